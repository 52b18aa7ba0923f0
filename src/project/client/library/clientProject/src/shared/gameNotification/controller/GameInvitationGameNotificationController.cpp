/*
 * Turns game invitations from friends into notices, one per inviter, built from the kind's shared
 * status-page serializer. install() creates that serializer and registers the kind. Between
 * activate() and deactivate() each controller listens for invitations and for friends going
 * offline. An invitation is posted only when the inviter is in the player's friend list and that
 * friend's game instance is in the invited dungeon; a repeat from the same inviter re-texts the
 * notice it already holds. Going offline withdraws the inviter's notice, while a dismissal or
 * expiry only forgets it.
 */
#include "shared/gameNotification/controller/GameInvitationGameNotificationController.h"

#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"

#include "shared/dungeon/DungeonCategoryTable.h"

#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

namespace GameInvitationGameNotificationControllerNamespace
{
	Tag const cs_gameInvitationTag = makeTag("GAMN");
	char const * const cs_gameInvitationName = "GameInvitationGameNotificationController";

	std::shared_ptr<ControllerSerializer> s_gameInvitationSerializer;
}

using namespace GameInvitationGameNotificationControllerNamespace;

GameInvitationGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_gameInvitationTag, cs_gameInvitationName, makeTag("0000"))
{
}

// ======================================================================

void GameInvitationGameNotificationController::install()
{
	// remove() later undoes both of the next two steps: the table entry and the shared serializer.
	ExitChain::add(remove, cs_gameInvitationName);
	s_gameInvitationSerializer = std::make_shared<GameInvitationGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_gameInvitationTag, CrcString(cs_gameInvitationName), &GameNotificationControllerTable::createPlayerNotificationController<GameInvitationGameNotificationController>, s_gameInvitationSerializer);
}

void GameInvitationGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_gameInvitationTag);
	s_gameInvitationSerializer.reset();
}

// Every controller shares the installed serializer; its own shared_ptr keeps the settings alive
// after remove() resets the static one.
GameInvitationGameNotificationController::GameInvitationGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_gameInvitationSerializer),
	m_notifications()
{
}

GameInvitationGameNotificationController::~GameInvitationGameNotificationController() = default;

Tag GameInvitationGameNotificationController::getTag() const
{
	return cs_gameInvitationTag;
}

CrcString GameInvitationGameNotificationController::getName() const
{
	return CrcString(cs_gameInvitationName);
}

void GameInvitationGameNotificationController::activate()
{
	FriendOfflineEvent::get().subscribe(*getPlayer(), this, &GameInvitationGameNotificationController::onFriendOffline);
	GameInvitationEvent::get().subscribe(*getPlayer(), this, &GameInvitationGameNotificationController::onGameInvitation);
}

void GameInvitationGameNotificationController::deactivate()
{
	FriendOfflineEvent::get().unsubscribe(*getPlayer(), this, &GameInvitationGameNotificationController::onFriendOffline);
	GameInvitationEvent::get().unsubscribe(*getPlayer(), this, &GameInvitationGameNotificationController::onGameInvitation);
	// The map is cleared only after both subscriptions end, and nothing is withdrawn from the
	// manager here; a dismissal that arrives later finds no entry and erases nothing.
	m_notifications.clear();
}

void GameInvitationGameNotificationController::onGameInvitation(UniqueId const & inviterId, DungeonTable::Dungeon const & dungeon)
{
	// Static, so the reference the query answers stays valid when it falls back to this default;
	// an empty list makes every invitation post nothing.
	static SocialManager::FriendList const s_none;
	SocialManager::FriendList const & friends = GetFriendStatusDataQuery::query(*getPlayer(), s_none);
	// A linear search by id; when no friend has that id the iterator stops at friends.end().
	SocialManager::FriendList::const_iterator inviter = friends.begin();
	while (inviter != friends.end() && inviter->id != inviterId)
		++inviter;
	// The friend's dungeon id, cast to 32 bits, is compared with the CRC of the dungeon's name. An
	// inviter missing from the list, or in another dungeon, posts nothing and leaves any notice
	// already held for them unchanged.
	if (inviter == friends.end() || static_cast<uint32>(inviter->gameInstance.getDungeonId()) != dungeon.getName().getCrc())
		return;

	// The friend's name goes in markup-safe.
	GameNotification::Placeholders const placeholders{
		{CrcString("%PLAYER%"), CrcString(UiRenderer::makeMarkupSafe(inviter->name.getStdString()))},
		{CrcString("%CAMPAIGN%"), DungeonCategoryTable::getCategory(dungeon.getCategoryName()).displayName},
		{CrcString("%DUNGEON%"), CrcString(dungeon.getDisplayName())}};
	std::map<UniqueId, std::shared_ptr<GameNotification>>::const_iterator const held = m_notifications.find(inviterId);
	// A second invitation from the same inviter only swaps the texts of the notice already posted,
	// so each inviter has at most one notice at a time.
	if (held != m_notifications.end())
	{
		held->second->setPlaceholders(placeholders);
		return;
	}
	// The action uses the kind's status-page settings with no context override and value 0.
	std::shared_ptr<GameNotification> const notification = std::make_shared<GameNotification>(getTemplate(), m_serializer->createAction(getPlayer(), std::string(), 0), placeholders, Timestamp());
	// Kept under the inviter's id, so the next invitation or that friend going offline can find
	// it.
	m_notifications[inviterId] = notification;
	getManager()->post(cs_gameInvitationTag, notification);
}

void GameInvitationGameNotificationController::onFriendOffline(SocialManager::FriendData const & friendData, std::string const &)
{
	// The offline friend's id is the inviter key; a friend with no held notice changes nothing.
	GameNotificationControllerSupport::withdrawEntry(*getManager(), m_notifications, friendData.id);
}

void GameInvitationGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// The manager has already ended this notice, so it is only dropped from the map, matched by
	// address; a notice the map does not hold is ignored.
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}

void GameInvitationGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}
