/*
 * Answers the "goal|" UI labels from a list of GoalHelper entries built from the session player's
 * current goals. The constructor attaches to the player, builds the list and subscribes to player
 * changes. A player change detaches, reattaches and rebuilds; between rebuilds the player's
 * goal-selected and goal-completed events append or erase single entries. Row labels resolve
 * through one shared RowFamilies table, and rows outside the list read a shared empty GoalHelper,
 * so every getter can answer for any row. Whether a goal is new is asked of GameWindow on every
 * read and is never stored here.
 */
#include "shared/ui/GoalUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/game/SessionEvents.h"
#include "shared/goal/GetCurrentGoalsQuery.h"
#include "shared/goal/GoalAction.h"
#include "shared/goal/GoalActionFactory.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/GameWindow.h"

#include "shared/goal/GoalTable.h"
#include "shared/goal/GoalTemplate.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/CrcString.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"
#include "shared/random/UniqueId.h"

#include <algorithm>

namespace GoalUiHelperNamespace
{
	// Family values are positions in the prefix list of goalRowFamilies, so this order must match
	// that list: F_goalIsNew is "goal|goalIsNew_" and F_goalActivate is "goal|GoalActivate_".
	enum GoalFamily
	{
		F_goalIsNew,
		F_goalIcon,
		F_goalName,
		F_goalActivate
	};

	// Exact values index the exact-label list in the same way: E_goalCount is "goal|goalCount".
	enum GoalExact
	{
		E_hasNewGoals,
		E_goalCount,
		E_goalIndex
	};

	UiHelperLabels::RowFamilies & goalRowFamilies()
	{
		// Built once on first use and shared by every GoalUiHelper; "goal|" is the domain the
		// look-up works within.
		static UiHelperLabels::RowFamilies s_families("goal|", {"goal|goalIsNew_", "goal|goalIcon_", "goal|goalName_", "goal|GoalActivate_"},
			{"goal|hasNewGoals", "goal|goalCount", "goal|goalIndex"});
		return s_families;
	}

	// getName returns this by reference for a goal without a template, so it must outlive every
	// caller's pointer, which a namespace-scope constant does.
	std::string const cs_noGoalName;

	UniqueId characterIdOf(Object * const player)
	{
		// A null player yields the invalid id, which makes isNew false and makes activate skip the
		// acknowledgement.
		return player ? GetCharacterIdQuery::query(*player, UniqueId::cms_invalid) : UniqueId::cms_invalid;
	}
}

using namespace GoalUiHelperNamespace;

// ======================================================================

GoalUiHelper::GoalHelper::GoalHelper() :
	m_goalId(),
	m_template(),
	m_player(),
	m_icon()
{
}

GoalUiHelper::GoalHelper::GoalHelper(GoalId const & goalId, std::shared_ptr<GoalTemplate const> const & goalTemplate, std::shared_ptr<Object> const & player) :
	m_goalId(goalId),
	m_template(goalTemplate),
	m_player(player),
	m_icon()
{
	// Fetched once, and only for a template with a non-empty icon name; otherwise m_icon stays
	// empty and getImage leaves its output untouched.
	if (m_template && !m_template->getIcon().isEmpty())
		m_icon = IconList::fetch(m_template->getIcon());
}

GoalId const & GoalUiHelper::GoalHelper::getGoalId() const
{
	return m_goalId;
}

std::shared_ptr<GoalTemplate const> const & GoalUiHelper::GoalHelper::getTemplate() const
{
	return m_template;
}

std::shared_ptr<Object> const & GoalUiHelper::GoalHelper::getPlayer() const
{
	return m_player;
}

std::shared_ptr<Icon const> const & GoalUiHelper::GoalHelper::getIcon() const
{
	return m_icon;
}

std::string const & GoalUiHelper::GoalHelper::getName() const
{
	return m_template ? m_template->getName() : cs_noGoalName;
}

bool GoalUiHelper::GoalHelper::isNew() const
{
	if (!m_template)
		return false;
	UniqueId const characterId = characterIdOf(m_player.get());
	// Read from GameWindow on each call, so an activated goal reads as old on the next request
	// without the helper storing anything.
	return characterId.isValid() && !GameWindow::isGoalAcknowledged(characterId, m_goalId);
}

void GoalUiHelper::GoalHelper::activate() const
{
	if (!m_template)
		return;
	// When no action is built from the template, the goal is neither acknowledged nor run, so it
	// stays new.
	std::shared_ptr<GoalAction> const action = GoalActionFactory::create(m_template->getAction());
	if (!action)
		return;
	UniqueId const characterId = characterIdOf(m_player.get());
	// The goal is acknowledged before the action runs, so anything the action reads afterwards
	// already sees it as not new.
	if (characterId.isValid())
		GameWindow::acknowledgeGoal(characterId, m_goalId);
	if (m_player)
		action->execute(*m_player);
}

// ======================================================================

GoalUiHelper::GoalUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_session(session),
	m_player(),
	m_goals()
{
	// Without a session the list stays empty and nothing is subscribed; the destructor's
	// unsubscribe is guarded the same way.
	if (!m_session)
		return;
	attach(m_session->getPlayer());
	// attach must run first, because rebuild reads m_player and leaves the list empty while it is
	// null.
	rebuild();
	PlayerChangedEvent::get().subscribe(*m_session, this, &GoalUiHelper::onPlayerChanged);
}

GoalUiHelper::~GoalUiHelper()
{
	// The player's goal subscriptions are dropped before the session's, so no handler reaches this
	// object as destruction continues.
	detach();
	if (m_session)
		PlayerChangedEvent::get().unsubscribe(*m_session, this, &GoalUiHelper::onPlayerChanged);
}

std::shared_ptr<DynamicData> const & GoalUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<Object> const & GoalUiHelper::getPlayer() const
{
	return m_player;
}

std::vector<std::shared_ptr<GoalUiHelper::GoalHelper>> const & GoalUiHelper::getGoals() const
{
	return m_goals;
}

GoalUiHelper::GoalHelper const & GoalUiHelper::getGoal(int64 const index) const
{
	static GoalHelper const s_noGoal;
	// Any index outside [0, size), such as -1 or the goal count, returns the shared empty
	// GoalHelper, whose name is empty and which is never new.
	return UiHelperLabels::isInList(index, m_goals.size()) ? *m_goals[static_cast<size_t>(index)] : s_noGoal;
}

// ----------------------------------------------------------------------

bool GoalUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = goalRowFamilies().find(label);
	// A goalIsNew_ row answers for that goal only; hasNewGoals is true when any listed goal is new
	// and false for an empty list.
	if (row.family == F_goalIsNew)
		out = getGoal(row.row).isNew();
	else if (row.exact == E_hasNewGoals)
		out = std::any_of(m_goals.begin(), m_goals.end(), [](std::shared_ptr<GoalHelper> const & goal) { return goal->isNew(); });
	else
		return false;
	return true;
}

bool GoalUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = goalRowFamilies().find(label);
	if (row.family != F_goalIcon)
		return false;
	// Returns true even when the goal has no icon, leaving out unchanged, so the label still
	// counts as handled.
	if (std::shared_ptr<Icon const> const & icon = getGoal(row.row).getIcon())
		out = icon->getImage();
	return true;
}

bool GoalUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = goalRowFamilies().find(label);
	// goalCount is the list length; goalIndex always answers 0.
	if (row.exact == E_goalCount)
		out = static_cast<int32>(m_goals.size());
	else if (row.exact == E_goalIndex)
		out = 0;
	else
		return false;
	return true;
}

bool GoalUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = goalRowFamilies().find(label);
	if (row.family != F_goalName)
		return false;
	// The pointer refers into the goal's template or to cs_noGoalName, so it stays valid while the
	// template is held.
	out = &getGoal(row.row).getName();
	return true;
}

bool GoalUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = goalRowFamilies().find(label);
	if (row.family != F_goalActivate)
		return false;
	// Held: the action may change the list.
	if (UiHelperLabels::isInList(row.row, m_goals.size()))
	{
		std::shared_ptr<GoalHelper> const goal = m_goals[static_cast<size_t>(row.row)];
		goal->activate();
	}
	// A row outside the list still counts as handled, with nothing run.
	return true;
}

// ----------------------------------------------------------------------

void GoalUiHelper::attach(std::shared_ptr<Object> const & player)
{
	m_player = player;
	if (!m_player)
		return;
	// Completion and selection are heard from this player's object only, so every new player needs
	// its own subscription through attach.
	GoalCompletedEvent::get().subscribe(*m_player, this, &GoalUiHelper::onGoalCompleted);
	GoalSelectedEvent::get().subscribe(*m_player, this, &GoalUiHelper::onGoalSelected);
}

void GoalUiHelper::detach()
{
	if (m_player)
	{
		GoalCompletedEvent::get().unsubscribe(*m_player, this, &GoalUiHelper::onGoalCompleted);
		GoalSelectedEvent::get().unsubscribe(*m_player, this, &GoalUiHelper::onGoalSelected);
	}
	// Reset even when already null, so calling detach twice is harmless.
	m_player.reset();
}

void GoalUiHelper::rebuild()
{
	// Cleared first, so a missing player or goal list leaves no goals rather than the previous
	// player's.
	m_goals.clear();
	if (!m_player)
		return;
	GetCurrentGoalsQuery::Goals const * const goals = GetCurrentGoalsQuery::ask(*m_player);
	if (!goals)
		return;
	// Goal ids without a template are skipped, so every listed GoalHelper has a template; the list
	// keeps the order the query returned.
	for (GoalId const & goalId : *goals)
		if (std::shared_ptr<GoalTemplate const> const goalTemplate = GoalTable::getGoalTemplate(goalId))
			m_goals.push_back(std::make_shared<GoalHelper>(goalId, goalTemplate, m_player));
}

bool GoalUiHelper::isListed(GoalId const & goalId) const
{
	return std::any_of(m_goals.begin(), m_goals.end(), [&goalId](std::shared_ptr<GoalHelper> const & goal) { return goal->getGoalId() == goalId; });
}

// Order matters: detach unsubscribes through the old m_player, attach replaces it, and rebuild
// then reads the new player's goals.
void GoalUiHelper::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	detach();
	attach(player);
	rebuild();
}

void GoalUiHelper::onGoalCompleted(GoalId const & goalId)
{
	// Only the first match is erased; onGoalSelected never lists an id twice, so it is the only
	// one.
	std::vector<std::shared_ptr<GoalHelper>>::iterator const found = std::find_if(m_goals.begin(), m_goals.end(), [&goalId](std::shared_ptr<GoalHelper> const & goal) { return goal->getGoalId() == goalId; });
	if (found != m_goals.end())
		m_goals.erase(found);
}

void GoalUiHelper::onGoalSelected(GoalId const & goalId)
{
	// A goal already listed is not listed again: its completion would leave a stale copy.
	if (!m_player || isListed(goalId))
		return;
	// A newly selected goal is appended after those read by the last rebuild, and is ignored when
	// it has no template.
	if (std::shared_ptr<GoalTemplate const> const goalTemplate = GoalTable::getGoalTemplate(goalId))
		m_goals.push_back(std::make_shared<GoalHelper>(goalId, goalTemplate, m_player));
}
