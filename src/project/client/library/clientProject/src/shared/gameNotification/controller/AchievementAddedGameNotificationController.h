#ifndef INCLUDED_AchievementAddedGameNotificationController_H
#define INCLUDED_AchievementAddedGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/player/PlayerEvents.h"

#include <map>
#include <memory>
#include <vector>

// "ACHN": a notice per achievement newly granted ("AddAchievementsEvent" on the player),
// "%ACHIEVEMENT%" its name; its button opens the status page at the achievement's display
// category and index ("%d:%d", the category's CRC as a signed number). An id the achievement
// table does not know, or one already shown, posts nothing.
namespace AchievementAddedGameNotificationControllerNamespace
{
	// FORM "ACHN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class AchievementAddedGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	AchievementAddedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~AchievementAddedGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onAddAchievements(std::vector<uint32> const & achievementIds, AchievementGrantResults & results);

	std::shared_ptr<AchievementAddedGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	// By achievement name.
	std::map<std::string, std::shared_ptr<GameNotification>> m_notifications;
};

#endif
