/*
 * Keeps one notice for the number of friends who are online and not yet acknowledged, recounted on
 * each friend online, offline or removed event. activate subscribes to the three events and counts
 * once right away, so friends already online are counted without waiting for an event. recount
 * hands the count, the held notice and the serializer to a shared helper. m_notification is the
 * only state kept between calls.
 */
#include "shared/gameNotification/controller/FriendOnlineGameNotificationController.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

namespace FriendOnlineGameNotificationControllerNamespace
{
	Tag const cs_friendOnlineTag = makeTag("FOLN");
	char const * const cs_friendOnlineName = "FriendOnlineGameNotificationController";
	// Flag written on dismissal; nothing in this file reads it.
	char const * const cs_friendOnlineActiveKey = "friendsOnlineNotificationActive";

	std::shared_ptr<ControllerSerializer> s_friendOnlineSerializer;
}

using namespace FriendOnlineGameNotificationControllerNamespace;

FriendOnlineGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_friendOnlineTag, cs_friendOnlineName, makeTag("0000"))
{
}

// ======================================================================

void FriendOnlineGameNotificationController::install()
{
	ExitChain::add(remove, cs_friendOnlineName);
	s_friendOnlineSerializer = std::make_shared<FriendOnlineGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_friendOnlineTag, CrcString(cs_friendOnlineName), &GameNotificationControllerTable::createPlayerNotificationController<FriendOnlineGameNotificationController>, s_friendOnlineSerializer);
}

void FriendOnlineGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_friendOnlineTag);
	s_friendOnlineSerializer.reset();
}

FriendOnlineGameNotificationController::FriendOnlineGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_friendOnlineSerializer),
	m_notification()
{
}

FriendOnlineGameNotificationController::~FriendOnlineGameNotificationController() = default;

Tag FriendOnlineGameNotificationController::getTag() const
{
	return cs_friendOnlineTag;
}

CrcString FriendOnlineGameNotificationController::getName() const
{
	return CrcString(cs_friendOnlineName);
}

void FriendOnlineGameNotificationController::activate()
{
	FriendOfflineEvent::get().subscribe(*getPlayer(), this, &FriendOnlineGameNotificationController::onFriendOffline);
	FriendOnlineEvent::get().subscribe(*getPlayer(), this, &FriendOnlineGameNotificationController::onFriendOnline);
	FriendRemovedEvent::get().subscribe(*getPlayer(), this, &FriendOnlineGameNotificationController::onFriendRemoved);
	// Counts at once, so friends who were online before activation are included.
	recount();
}

void FriendOnlineGameNotificationController::deactivate()
{
	FriendOfflineEvent::get().unsubscribe(*getPlayer(), this, &FriendOnlineGameNotificationController::onFriendOffline);
	FriendOnlineEvent::get().unsubscribe(*getPlayer(), this, &FriendOnlineGameNotificationController::onFriendOnline);
	FriendRemovedEvent::get().unsubscribe(*getPlayer(), this, &FriendOnlineGameNotificationController::onFriendRemoved);
	m_notification.reset();
}

void FriendOnlineGameNotificationController::onFriendOffline(SocialManager::FriendData const &, std::string const &)
{
	recount();
}

void FriendOnlineGameNotificationController::onFriendOnline(SocialManager::FriendData const &, std::string const &)
{
	recount();
}

void FriendOnlineGameNotificationController::onFriendRemoved(UniqueId const &)
{
	recount();
}

void FriendOnlineGameNotificationController::recount()
{
	// Static, so it outlives the loop if the query hands this fallback back by reference.
	static SocialManager::FriendList const s_none;
	int32 count = 0;
	// Example: three friends online, one of them already acknowledged, gives a count of 2; a
	// friend who is offline adds nothing.
	for (SocialManager::FriendData const & friendData : GetFriendStatusDataQuery::query(*getPlayer(), s_none))
		if (friendData.online && !friendData.onlineAcknowledged)
			++count;

	// A count of 0 still goes to the helper, together with the held notice it works on.
	GameNotificationControllerSupport::showCount(*getManager(), cs_friendOnlineTag, m_notification, count, getTemplate(), *m_serializer, getPlayer());
}

void FriendOnlineGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	if (notification != m_notification)
		return;
	// Written as the player's choice; posting does not ask it (kept on purpose).
	GameNotificationControllerSupport::setCharacterFlag(*getPlayer(), cs_friendOnlineActiveKey, false);
	// Only the matching notice is dropped; the next friend event recounts from scratch.
	m_notification.reset();
}

void FriendOnlineGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	if (notification == m_notification)
		m_notification.reset();
}
