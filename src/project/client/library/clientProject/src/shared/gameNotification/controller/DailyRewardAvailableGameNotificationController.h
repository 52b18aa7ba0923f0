#ifndef INCLUDED_DailyRewardAvailableGameNotificationController_H
#define INCLUDED_DailyRewardAvailableGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/core/Types.h"

#include <memory>

class Timestamp;

// "DRAN": one notice while the server reports a daily reward waiting, withdrawn when it reports
// none or grants it. Once the player dismisses it, the character gets none again in this run
// ("dailyRewardAvailableNotificationEnabled" in the session preferences).
namespace DailyRewardAvailableGameNotificationControllerNamespace
{
	// FORM "DRAN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class DailyRewardAvailableGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	DailyRewardAvailableGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~DailyRewardAvailableGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onDataReceived(bool available, uint32 consecutiveRewards, Timestamp const & nextRewardTime);
	void onGranted(bool pinched, uint32 cash);

	std::shared_ptr<DailyRewardAvailableGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	std::shared_ptr<GameNotification> m_notification;
};

#endif
