/*
 * Mirrors the notification manager's live notices in a local vector. The constructor fills it from
 * the manager's current list, then subscribes to the activated and deactivated events, which
 * append or remove entries as they arrive. All of this happens only when the manager has a local
 * event context. The destructor unsubscribes the same two callbacks from that same kept context.
 */
#include "shared/window/standIn/GameNotificationUiHelper.h"

#include "shared/gameNotification/GameNotificationEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"

#include "shared/event/EventContext.h"

#include <algorithm>

GameNotificationUiHelper::GameNotificationUiHelper(std::shared_ptr<GameSettings> const & staticData) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_context(GameNotificationManager::getLocalEventContext()),
	m_notifications()
{
	// Without a context nothing is loaded or subscribed, so the list stays empty for the helper's
	// whole life.
	if (!m_context)
		return;
	// Fills the vector through its out parameter with the notices live at this moment.
	GameNotificationManager::getNotifications(m_notifications);
	GameNotificationActivatedEvent::get().subscribe(*m_context, this, &GameNotificationUiHelper::onActivated);
	GameNotificationDeactivatedEvent::get().subscribe(*m_context, this, &GameNotificationUiHelper::onDeactivated);
}

GameNotificationUiHelper::~GameNotificationUiHelper()
{
	// Matches the constructor's check: with no context nothing was subscribed, so there is nothing
	// to leave.
	if (!m_context)
		return;
	GameNotificationActivatedEvent::get().unsubscribe(*m_context, this, &GameNotificationUiHelper::onActivated);
	GameNotificationDeactivatedEvent::get().unsubscribe(*m_context, this, &GameNotificationUiHelper::onDeactivated);
}

std::shared_ptr<GameSettings> const & GameNotificationUiHelper::getStaticData() const
{
	return m_staticData;
}

std::vector<std::shared_ptr<GameNotification>> const & GameNotificationUiHelper::getNotifications() const
{
	return m_notifications;
}

void GameNotificationUiHelper::onActivated(std::shared_ptr<GameNotification> const & notification)
{
	// Appends even when the same notice is already present, so the vector keeps the order of
	// arrival.
	m_notifications.push_back(notification);
}

void GameNotificationUiHelper::onDeactivated(std::shared_ptr<GameNotification> const & notification)
{
	// shared_ptr equality compares the managed pointers, so this matches the same notice object.
	// Only the first match is erased, and a notice not in the list is ignored.
	std::vector<std::shared_ptr<GameNotification>>::iterator const found = std::find(m_notifications.begin(), m_notifications.end(), notification);
	if (found != m_notifications.end())
		m_notifications.erase(found);
}
