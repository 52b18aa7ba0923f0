#ifndef INCLUDED_GoalAction_H
#define INCLUDED_GoalAction_H

#include "shared/core/CrcString.h"

#include <memory>

class Object;

// What the client does when the player activates a goal: made from the goal's action template
// by GoalActionFactory and run once on the player's object. No action talks to the server:
// each fires, on the player, the events that select a campaign and a mission or ask for a page
// of the status window, or sets a state of the user interface.
class GoalAction
{
public:
	virtual ~GoalAction();

	virtual void execute(Object & player) = 0;

protected:
	// Selects the campaign (and rank) that lists the mission (none and 0 when no campaign
	// does), then either opens the host page of the lobby when the mission is ready to
	// complete, or selects the mission and shows its information.
	static void goToMission(Object & player, CrcString const & missionName);
	// The lobby's host page ("lobby_host") with the campaign's name as its context.
	static void showLobbyHost(Object & player, CrcString const & campaign);
};

// An action of one template class (ActionTemplate), holding its template: the factory's
// builder of that class calls construct.
template <typename ActionTemplate, typename Action>
class TemplatedGoalAction : public GoalAction
{
public:
	typedef ActionTemplate Template;

	static std::shared_ptr<GoalAction> construct(std::shared_ptr<Template const> const & actionTemplate)
	{
		return std::make_shared<Action>(actionTemplate);
	}

	explicit TemplatedGoalAction(std::shared_ptr<Template const> const & actionTemplate) :
		m_template(actionTemplate)
	{
	}

protected:
	Template const & getTemplate() const
	{
		return *m_template;
	}

private:
	std::shared_ptr<Template const> const m_template;
};

#endif
