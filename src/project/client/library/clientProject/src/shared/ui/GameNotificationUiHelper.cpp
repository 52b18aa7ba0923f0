/*
 * Answers the UI's "gameNotification|" labels from a list of notices that starts as a copy of the
 * manager's list and then follows its activated and deactivated events on the local event context.
 * Row labels go through the row families: getIndex turns a row number into a list index, adding
 * the page offset when paging is on. Other labels are matched whole against a fixed set.
 * onActivated restarts the banner timer and alter runs it down. Running a row's action or
 * dismissing it fires an event back on the same context.
 */
#include "shared/ui/GameNotificationUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/time/TimeSpan.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace GameNotificationUiHelperNamespace
{
	std::string_view const cs_gameNotificationDomain = "gameNotification|";

	// The row families, in the order of the enumeration below.
	enum Family
	{
		F_hasAction,
		F_hasDaysRemaining,
		F_hasHoursRemaining,
		F_hasNotification,
		F_hasTimer,
		F_isSelected,
		F_icon,
		F_intervalRemaining,
		// getString accepts the families from F_text through F_secondsRemaining as one range, so a
		// new string family must sit inside that range and any other family outside it.
		F_text,
		F_buttonText,
		F_daysRemaining,
		F_hoursRemaining,
		F_minutesRemaining,
		F_secondsRemaining,
		F_action,
		F_dismiss,
		F_select
	};

	// Built on the first call and shared by every instance; the prefixes are listed in the order
	// of Family.
	UiHelperLabels::RowFamilies & gameNotificationRowFamilies()
	{
		static UiHelperLabels::RowFamilies s_families(cs_gameNotificationDomain, {
			"gameNotification|hasAction_", "gameNotification|hasDaysRemaining_", "gameNotification|hasHoursRemaining_",
			"gameNotification|hasNotification_", "gameNotification|hasTimer_", "gameNotification|isSelected_",
			"gameNotification|icon_", "gameNotification|intervalRemaining_", "gameNotification|text_",
			"gameNotification|buttonText_", "gameNotification|daysRemaining_", "gameNotification|hoursRemaining_",
			"gameNotification|minutesRemaining_", "gameNotification|secondsRemaining_", "gameNotification|Action_",
			"gameNotification|Dismiss_", "gameNotification|Select_"});
		return s_families;
	}

	// Labels that are not rows: getBoolean and processUiEvent try them only once find reports a
	// negative family, and getInteger tries them after its prefix check.
	struct GameNotificationLabels
	{
		CrcString const canPageDown{"gameNotification|canPageDown"};
		CrcString const canPageUp{"gameNotification|canPageUp"};
		CrcString const showNotificationOpenTab{"gameNotification|showNotificationOpenTab"};
		CrcString const showNotificationWindow{"gameNotification|showNotificationWindow"};
		CrcString const displayMostRecent{"gameNotification|displayMostRecent"};
		CrcString const numberOfNotifications{"gameNotification|numberOfNotifications"};
		CrcString const selectedNotificationIndex{"gameNotification|selectedNotificationIndex"};
		CrcString const openNotificationWindow{"gameNotification|OpenNotificationWindow"};
		CrcString const closeNotificationWindow{"gameNotification|CloseNotificationWindow"};
		CrcString const pageDown{"gameNotification|PageDown"};
		CrcString const pageUp{"gameNotification|PageUp"};
	};

	GameNotificationLabels const & gameNotificationLabels()
	{
		static GameNotificationLabels const s_labels;
		return s_labels;
	}

}

using namespace GameNotificationUiHelperNamespace;

// Without settings, paging is off and the page size is 0; the banner's duration comes from the
// client config.
GameNotificationUiHelper::GameNotificationUiHelper(std::shared_ptr<GameSettings> const & staticData) :
	UiHelper(),
	m_pagingOn(staticData && staticData->isPageRelativeIndex()),
	m_pageSize(staticData ? staticData->getDataInteger(GameSettings::DI_notificationPageSize) : 0),
	m_context(GameNotificationManager::getLocalEventContext()),
	m_notifications(),
	m_windowOpen(false),
	m_page(0),
	m_selection(-1),
	m_mostRecentTimer(ClientGameConfig::getGameNotificationTimerSeconds())
{
	// Not sorted here, so the list keeps the manager's order until the first activation or
	// removal.
	GameNotificationManager::getNotifications(m_notifications);
	// Without a context nothing is subscribed or fired, and the list then changes only through
	// dismissals.
	if (m_context)
	{
		GameNotificationActivatedEvent::get().subscribe(*m_context, this, &GameNotificationUiHelper::onActivated);
		GameNotificationDeactivatedEvent::get().subscribe(*m_context, this, &GameNotificationUiHelper::onDeactivated);
	}
	// Expired: no banner until a notice arrives.
	m_mostRecentTimer.setElapsedTime(m_mostRecentTimer.getExpireTime());
}

// Must unsubscribe the same handlers on the same context that the constructor subscribed.
GameNotificationUiHelper::~GameNotificationUiHelper()
{
	if (!m_context)
		return;
	GameNotificationActivatedEvent::get().unsubscribe(*m_context, this, &GameNotificationUiHelper::onActivated);
	GameNotificationDeactivatedEvent::get().unsubscribe(*m_context, this, &GameNotificationUiHelper::onDeactivated);
}

bool GameNotificationUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = gameNotificationRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	if (row.family < 0)
	{
		GameNotificationLabels const & l = gameNotificationLabels();
		// Worked in int64 so that page times size can't overflow; with a page size of 5 and 12
		// notices, page 1 gives 10 < 12 (true) and page 2 gives 15 < 12 (false).
		if (label == l.canPageDown)
			out = (static_cast<int64>(m_page) + 1) * m_pageSize < static_cast<int64>(m_notifications.size());
		else if (label == l.canPageUp)
			out = m_page > 0;
		else if (label == l.showNotificationOpenTab)
			out = !m_notifications.empty() && !m_windowOpen;
		else if (label == l.showNotificationWindow)
			out = m_windowOpen;
		else if (label == l.displayMostRecent)
			out = !m_mostRecentTimer.isExpired();
		else
			return false;
		return true;
	}
	// Checked before find, so a selected index answers even when no notice is at that row.
	if (row.family == F_isSelected)
	{
		out = getIndex(row.row) == m_selection;
		return true;
	}
	// Null for a row past the list; each "has" family then answers false rather than declining the
	// label.
	GameNotification const * const notification = find(row.row);
	switch (row.family)
	{
	case F_hasAction: out = notification && notification->hasAction(); break;
	case F_hasDaysRemaining: out = notification && notification->hasDaysRemaining(); break;
	case F_hasHoursRemaining: out = notification && notification->hasHoursRemaining(); break;
	case F_hasNotification: out = notification != nullptr; break;
	case F_hasTimer: out = notification && notification->hasExpirationTime(); break;
	// Icon, text, time and event families are not booleans, so the label is left to other
	// handlers.
	default: return false;
	}
	return true;
}

bool GameNotificationUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = gameNotificationRowFamilies().find(label);
	if (row.family != F_icon)
		return false;
	if (GameNotification const * const notification = find(row.row))
		if (std::shared_ptr<Icon const> const & icon = notification->getIcon())
			out = icon->getImage();
	// True for any icon row, leaving out unchanged when the row has no notice or the notice has no
	// icon.
	return true;
}

bool GameNotificationUiHelper::getInteger(CrcString const & label, int32 & out)
{
	// Only a prefix check; the row families don't apply to integers.
	if (!UiHelperLabels::hasPrefix(label, cs_gameNotificationDomain))
		return false;
	GameNotificationLabels const & l = gameNotificationLabels();
	if (label == l.numberOfNotifications)
		out = static_cast<int32>(m_notifications.size());
	else if (label == l.selectedNotificationIndex)
		out = m_selection;
	else
		return false;
	return true;
}

bool GameNotificationUiHelper::getInterval(CrcString const & label, TimeSpan & out)
{
	UiHelperLabels::RowFamilies::Row const row = gameNotificationRowFamilies().find(label);
	if (row.family != F_intervalRemaining)
		return false;
	if (GameNotification const * const notification = find(row.row))
		out = notification->getTimeRemaining();
	// As with getImage, an empty row is still answered and out is left as it was.
	return true;
}

bool GameNotificationUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = gameNotificationRowFamilies().find(label);
	if (row.family < F_text || row.family > F_secondsRemaining)
		return false;
	GameNotification const * const notification = find(row.row);
	// The label is claimed but out is untouched for a row with no notice.
	if (!notification)
		return true;
	switch (row.family)
	{
	case F_text: out = &notification->getText(); break;
	case F_buttonText: out = &notification->getButtonText(); break;
	case F_daysRemaining: out = &notification->getDaysRemainingText(); break;
	case F_hoursRemaining: out = &notification->getHoursRemainingText(); break;
	case F_minutesRemaining: out = &notification->getMinutesRemainingText(); break;
	// F_secondsRemaining is the only family left in the range.
	default: out = &notification->getSecondsRemainingText(); break;
	}
	return true;
}

bool GameNotificationUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = gameNotificationRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	if (row.family == F_action)
	{
		int64 const index = getIndex(row.row);
		if (UiHelperLabels::isInList(index, m_notifications.size()))
		{
			// Held: the action may end the notice.
			std::shared_ptr<GameNotification> const notification = m_notifications[static_cast<size_t>(index)];
			// The event fires even for a notice without an action.
			if (notification->hasAction())
				notification->executeAction();
			if (m_context)
				GameNotificationActionExecutedEvent::fire(*m_context, notification);
		}
		// The window closes even when the row is outside the list.
		m_windowOpen = false;
		return true;
	}
	if (row.family == F_dismiss)
	{
		int64 const index = getIndex(row.row);
		if (UiHelperLabels::isInList(index, m_notifications.size()))
		{
			std::shared_ptr<GameNotification> const notification = m_notifications[static_cast<size_t>(index)];
			// Removed before the event fires; the local copy keeps the notice alive for the event.
			remove(notification);
			if (m_context)
				GameNotificationDismissedEvent::fire(*m_context, notification);
			if (m_notifications.empty())
				m_windowOpen = false;
		}
		return true;
	}
	if (row.family == F_select)
	{
		// Not range-checked, so a selection may point past the list, and isSelected then matches
		// that index.
		m_selection = static_cast<int32>(getIndex(row.row));
		return true;
	}
	// A remaining row family (text, icon and so on) is not an event.
	if (row.family >= 0)
		return false;
	GameNotificationLabels const & l = gameNotificationLabels();
	if (label == l.openNotificationWindow)
		m_windowOpen = true;
	else if (label == l.closeNotificationWindow)
		m_windowOpen = false;
	else if (label == l.pageDown)
	{
		// Page numbers only move within 0 and int32's maximum.
		if (m_page < std::numeric_limits<int32>::max())
			++m_page;
	}
	else if (label == l.pageUp)
	{
		if (m_page > 0)
			--m_page;
	}
	else
		return false;
	return true;
}

void GameNotificationUiHelper::alter(float const elapsedTime)
{
	// Once expired, the timer stays expired until onActivated resets it.
	if (m_mostRecentTimer.isExpired())
		return;
	// An empty list ends the banner at once instead of letting it run out.
	if (m_notifications.empty())
		m_mostRecentTimer.setElapsedTime(m_mostRecentTimer.getExpireTime());
	else
		m_mostRecentTimer.setElapsedTime(m_mostRecentTimer.getElapsedTime() + elapsedTime);
}

std::vector<std::shared_ptr<GameNotification>> const & GameNotificationUiHelper::getNotifications() const
{
	return m_notifications;
}

bool GameNotificationUiHelper::isWindowOpen() const
{
	return m_windowOpen;
}

int32 GameNotificationUiHelper::getPage() const
{
	return m_page;
}

void GameNotificationUiHelper::onActivated(std::shared_ptr<GameNotification> const & notification)
{
	m_notifications.push_back(notification);
	// Appending and then sorting puts the new notice in its place by creation time; the reset
	// shows the banner.
	sort();
	m_mostRecentTimer.reset();
}

void GameNotificationUiHelper::onDeactivated(std::shared_ptr<GameNotification> const & notification)
{
	// Only removes the notice; unlike a dismissal, no event is fired back.
	remove(notification);
}

// Removes the first matching pointer and re-sorts; returns false and changes nothing when the
// notice is absent.
bool GameNotificationUiHelper::remove(std::shared_ptr<GameNotification> const & notification)
{
	std::vector<std::shared_ptr<GameNotification>>::iterator const found = std::find(m_notifications.begin(), m_notifications.end(), notification);
	if (found == m_notifications.end())
		return false;
	m_notifications.erase(found);
	sort();
	return true;
}

void GameNotificationUiHelper::sort()
{
	// Newest first, by creation time descending; std::sort isn't stable, so notices with equal
	// times may swap.
	std::sort(m_notifications.begin(), m_notifications.end(), [](std::shared_ptr<GameNotification> const & a, std::shared_ptr<GameNotification> const & b) { return a->getCreationTime() > b->getCreationTime(); });
}

int64 GameNotificationUiHelper::getIndex(int32 const row) const
{
	// With paging on, page 2, a page size of 5 and row 3 give index 13; without paging the row
	// number is the index.
	return m_pagingOn ? static_cast<int64>(m_page) * m_pageSize + row : row;
}

GameNotification const * GameNotificationUiHelper::find(int32 const row) const
{
	int64 const index = getIndex(row);
	// Null for any index that isInList rejects, which covers rows past the end of the last page.
	return UiHelperLabels::isInList(index, m_notifications.size()) ? m_notifications[static_cast<size_t>(index)].get() : nullptr;
}
