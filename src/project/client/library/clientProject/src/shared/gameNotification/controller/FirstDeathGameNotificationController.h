#ifndef INCLUDED_FirstDeathGameNotificationController_H
#define INCLUDED_FirstDeathGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include <memory>

// "FDTN": one notice at the first death of a character that had not died yet when the kind
// was activated ("GetDeathsQuery" 0); then it listens no more.
namespace FirstDeathGameNotificationControllerNamespace
{
	// FORM "FDTN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class FirstDeathGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	FirstDeathGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~FirstDeathGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onAddDeath();
	void forget(std::shared_ptr<GameNotification> const & notification);

	std::shared_ptr<FirstDeathGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	std::shared_ptr<GameNotification> m_notification;
	bool m_subscribed;
};

#endif
