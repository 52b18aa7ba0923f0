#ifndef INCLUDED_PlatinumChangedGameNotificationController_H
#define INCLUDED_PlatinumChangedGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerSerializer.h"
#include "shared/game/SessionEvents.h"

#include "shared/core/Types.h"

#include <memory>
#include <vector>

class LocalEventContext;

// "PCHN": one notice of the platinum that arrived ("%AMOUNT%"), adding up the rises of the
// account's balance (received less spent, from "AccountDataEvent" on the notification event
// context) since it was posted; a drop only lowers the base of the next rise. A dismissal
// takes the balance from "GetPlatinumAvailableQuery" as the new base. The balance is taken
// as that query answers it (GetPlatinumAvailableQuery::balance, held within the 32-bit range),
// so that a balance past that range never reads as a rise; the sum is held in 64 bits and
// shown held within the 32-bit range.
namespace PlatinumChangedGameNotificationControllerNamespace
{
	// FORM "PCHN" > an empty FORM "0000"; nothing to edit or check.
	class ControllerSerializer : public GameNotificationControllerSerializer
	{
	public:
		void read(DataFileReadInterface & reader) override;
		void write(DataFileWriteInterface & writer) const override;
		void decodeData(DataEncoder const & encoder) override;
		void encodeData(DataEncoder & encoder) const override;
		void validate() const override;
	};
}

class PlatinumChangedGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	PlatinumChangedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~PlatinumChangedGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onAccountData(uint32 received, uint32 spent, bool, int16, int16, uint32, int16, int16, Timestamp const &, std::vector<AccountReferralEntry> const &, std::vector<uint32> const &);
	int64 askPlatinumAvailable() const;

	std::shared_ptr<LocalEventContext> m_context;
	int64 m_lastPlatinum;
	int64 m_gained;
	std::shared_ptr<GameNotification> m_notification;
};

#endif
