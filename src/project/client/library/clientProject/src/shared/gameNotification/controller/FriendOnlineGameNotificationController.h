#ifndef INCLUDED_FriendOnlineGameNotificationController_H
#define INCLUDED_FriendOnlineGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/game/SocialManager.h"

#include <memory>
#include <string>

// "FOLN": one notice counting the friends whose coming online is news ("%QUANTITY%"), counted
// again at every friend event: re-texted while the count is 1 or more, withdrawn at 0. A
// dismissal writes "friendsOnlineNotificationActive" false for the character, which nothing
// reads: the notice comes back at the next count that finds such a friend.
namespace FriendOnlineGameNotificationControllerNamespace
{
	// FORM "FOLN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class FriendOnlineGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	FriendOnlineGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~FriendOnlineGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onFriendOffline(SocialManager::FriendData const & friendData, std::string const & name);
	void onFriendOnline(SocialManager::FriendData const & friendData, std::string const & name);
	void onFriendRemoved(UniqueId const & id);
	void recount();

	std::shared_ptr<FriendOnlineGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	std::shared_ptr<GameNotification> m_notification;
};

#endif
