#ifndef INCLUDED_UnspentSkillPointsGameNotificationController_H
#define INCLUDED_UnspentSkillPointsGameNotificationController_H

#include "shared/gameNotification/controller/UnspentPointsGameNotificationControllerSupport.h"

#include <memory>

// "USPN": one notice counting the skill points left to spend ("%QUANTITY%"), from
// "GetNumberOfSkillPointsQuery" at activation and "AvailableSkillPointsChangedEvent", which
// the skill property fires when the server changes a rank or resets the ranks.
namespace UnspentSkillPointsGameNotificationControllerNamespace
{
	// FORM "USPN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class UnspentSkillPointsGameNotificationController : public UnspentPointsGameNotificationControllerSupport
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	UnspentSkillPointsGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~UnspentSkillPointsGameNotificationController() override;

	void activate() override;
	void deactivate() override;

private:
	static void remove();

	void onPoints(int32 points);
};

#endif
