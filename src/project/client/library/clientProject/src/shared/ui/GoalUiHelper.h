#ifndef INCLUDED_GoalUiHelper_H
#define INCLUDED_GoalUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/goal/GoalId.h"

#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GoalTemplate;
class Icon;
class Object;

// The goal list's labels (domain "goal"): the goals the session's player pursues, in the
// player's order, with their names, icons and whether each is new to the character, and the
// command that runs a goal's action. A goal stops being new once activated; that mark lives in
// the character's preferences, so it is read afresh at each request. The list is rebuilt when
// the player changes, grows on a goal's selection and shrinks on its completion.
class GoalUiHelper : public UiHelper
{
public:
	// One listed goal: its id, its template (empty when the id names none), its player and
	// the template's icon, fetched once.
	class GoalHelper
	{
	public:
		GoalHelper();
		GoalHelper(GoalId const & goalId, std::shared_ptr<GoalTemplate const> const & goalTemplate, std::shared_ptr<Object> const & player);

		GoalId const & getGoalId() const;
		std::shared_ptr<GoalTemplate const> const & getTemplate() const;
		std::shared_ptr<Object> const & getPlayer() const;
		std::shared_ptr<Icon const> const & getIcon() const;

		// Empty without a template.
		std::string const & getName() const;
		// False without a template or a valid character id.
		bool isNew() const;
		// Marks the goal seen for the character and runs its action on the player; nothing
		// without a template or an action.
		void activate() const;

	private:
		GoalId m_goalId;
		std::shared_ptr<GoalTemplate const> m_template;
		std::shared_ptr<Object> m_player;
		std::shared_ptr<Icon const> m_icon;
	};

	explicit GoalUiHelper(std::shared_ptr<DynamicData> const & session);
	~GoalUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<Object> const & getPlayer() const;
	std::vector<std::shared_ptr<GoalHelper>> const & getGoals() const;
	// The listed goal, or the shared empty one for an index outside the list.
	GoalHelper const & getGoal(int64 index) const;

private:
	GoalUiHelper(GoalUiHelper const &) = delete;
	GoalUiHelper & operator=(GoalUiHelper const &) = delete;

	void attach(std::shared_ptr<Object> const & player);
	void detach();
	void rebuild();
	bool isListed(GoalId const & goalId) const;

	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onGoalCompleted(GoalId const & goalId);
	void onGoalSelected(GoalId const & goalId);

	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> m_player;
	std::vector<std::shared_ptr<GoalHelper>> m_goals;
};

#endif
