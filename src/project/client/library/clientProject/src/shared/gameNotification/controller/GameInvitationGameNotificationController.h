#ifndef INCLUDED_GameInvitationGameNotificationController_H
#define INCLUDED_GameInvitationGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/game/SocialManager.h"

#include "shared/dungeon/DungeonTable.h"

#include <map>
#include <memory>
#include <string>

// "GAMN": a notice per friend who invites the player to a game in the dungeon the friend is
// in ("%PLAYER%", "%CAMPAIGN%", "%DUNGEON%"), re-texted by the friend's next invitation and
// withdrawn when the friend goes offline. An inviter who is no friend, or a friend in another
// dungeon, posts nothing.
namespace GameInvitationGameNotificationControllerNamespace
{
	// FORM "GAMN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class GameInvitationGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	GameInvitationGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~GameInvitationGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onFriendOffline(SocialManager::FriendData const & friendData, std::string const & name);
	void onGameInvitation(UniqueId const & inviterId, DungeonTable::Dungeon const & dungeon);

	std::shared_ptr<GameInvitationGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	// By inviter.
	std::map<UniqueId, std::shared_ptr<GameNotification>> m_notifications;
};

#endif
