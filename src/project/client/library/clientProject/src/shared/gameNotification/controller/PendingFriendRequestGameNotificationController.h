#ifndef INCLUDED_PendingFriendRequestGameNotificationController_H
#define INCLUDED_PendingFriendRequestGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/game/SocialManager.h"

#include <memory>
#include <string>
#include <vector>

// "PFRN": one notice counting the friend requests waiting for the player's answer
// ("%QUANTITY%"), kept from the query at activation and the friend events after it:
// re-texted while the count is above 0, withdrawn at 0 or below. A dismissal keeps the
// count; the next event that leaves it above 0 posts a new notice.
namespace PendingFriendRequestGameNotificationControllerNamespace
{
	// FORM "PFRN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class PendingFriendRequestGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	PendingFriendRequestGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~PendingFriendRequestGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onInitialData(SocialManager::FriendList const & friends, SocialManager::FriendList const & requests, std::vector<std::string> const & ignored);
	void onRequestsAdded(uint32 count);
	void onRequestsRemoved(uint32 count);
	void refresh();

	std::shared_ptr<PendingFriendRequestGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	// Not clamped at 0; wide, so that no run of events overflows it.
	int64 m_count;
	std::shared_ptr<GameNotification> m_notification;
};

#endif
