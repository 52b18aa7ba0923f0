#ifndef INCLUDED_TradeRequestGameNotificationController_H
#define INCLUDED_TradeRequestGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/core/Types.h"

#include <map>
#include <memory>

class DestroyObjectMessage;
class LocalEventContext;

// "TRQN": a notice per player the client holds who asks the local player to trade
// ("%PLAYER%", "Unknown" without a name); its button opens the status page with the
// requester's object id. Beginning or cancelling a trade with that player, or the player's
// object going away, withdraws it.
namespace TradeRequestGameNotificationControllerNamespace
{
	// FORM "TRQN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class TradeRequestGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	TradeRequestGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~TradeRequestGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onDestroyObject(DestroyObjectMessage const & message);
	void onTradeBegin(uint32 objectId);
	void onTradeCancel(uint32 objectId);
	void onTradeRequest(uint32 objectId);

	std::shared_ptr<TradeRequestGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	// The context subscribed to, left again in deactivate.
	std::shared_ptr<LocalEventContext> m_context;
	// By the requester's object id.
	std::map<uint32, std::shared_ptr<GameNotification>> m_notifications;
};

#endif
