#ifndef INCLUDED_RegisterAccountGameNotificationController_H
#define INCLUDED_RegisterAccountGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/core/Types.h"

#include <memory>
#include <vector>

class LocalEventContext;
struct ParameterPair;

// "RAGN": reminds a player on a trial account to register it. The reminder is due at an
// activation while the account's "registrationDisplayDay" is -1 (never dismissed, or shown
// and not dismissed), or once the days of the month since its dismissal, counted with
// 30-day months, reach the table's display delay. A successful registration withdraws it.
namespace RegisterAccountGameNotificationControllerNamespace
{
	// FORM "RAGN" > FORM "0000" > CHUNK "DATA" {int8 display delay in days} and FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();

		void decodeData(DataEncoder const & encoder) override;
		void encodeData(DataEncoder & encoder) const override;
		// Warns of a delay outside 1 to 30, which is still used as it is.
		void validate() const override;

		int32 displayDelay = 0;

	protected:
		void readOwnData(DataFileReadInterface & reader) override;
		void writeOwnData(DataFileWriteInterface & writer) const override;
	};
}

class RegisterAccountGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	// Whether a reminder dismissed on that day of the month (-1: not dismissed) is due today.
	static bool isReminderDue(int32 dismissedDay, int32 today, int32 displayDelay);

	RegisterAccountGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~RegisterAccountGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onRegisterResponse(bool success, CrcString const & noticeName, std::vector<ParameterPair> const & parameters, int32 accountKind);

	std::shared_ptr<RegisterAccountGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	std::shared_ptr<LocalEventContext> m_context;
	std::shared_ptr<GameNotification> m_notification;
};

#endif
