/*
 * Declares the handler for TradeModifyMessage, built on the ZoneMessageHandler template with
 * itself and the message type as arguments.
 */
#ifndef INCLUDED_TradeModifyMessageHandler_H
#define INCLUDED_TradeModifyMessageHandler_H

#include "shared/message/TradeMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The partner's new offer.
class TradeModifyMessageHandler : public ZoneMessageHandler<TradeModifyMessageHandler, TradeModifyMessage>
{
public:
	TradeModifyMessageHandler();

protected:
	// Overrides the base class's hook for this message type.
	void handleMessage(NetworkConnection & connection, TradeModifyMessage const & message) override;
};

#endif
