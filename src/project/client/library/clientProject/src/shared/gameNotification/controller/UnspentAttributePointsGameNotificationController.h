#ifndef INCLUDED_UnspentAttributePointsGameNotificationController_H
#define INCLUDED_UnspentAttributePointsGameNotificationController_H

#include "shared/gameNotification/controller/UnspentPointsGameNotificationControllerSupport.h"

#include <memory>

// "UAPN": one notice counting the attribute points left to spend ("%QUANTITY%"), from
// "GetNumberOfAttributePointsQuery" at activation and "AvailableAttributePointsChangedEvent".
namespace UnspentAttributePointsGameNotificationControllerNamespace
{
	// FORM "UAPN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class UnspentAttributePointsGameNotificationController : public UnspentPointsGameNotificationControllerSupport
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	UnspentAttributePointsGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~UnspentAttributePointsGameNotificationController() override;

	void activate() override;
	void deactivate() override;

private:
	static void remove();

	void onPoints(int32 points);
};

#endif
