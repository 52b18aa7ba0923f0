/*
 * Declares the handler class for ZoneCompletedMessage, built on the ZoneMessageHandler template
 * with itself and the message type as arguments.
 */
#ifndef INCLUDED_ZoneCompletedMessageHandler_H
#define INCLUDED_ZoneCompletedMessageHandler_H

#include "shared/message/ZoneCompletedMessage.h"
#include "shared/network/ZoneMessageHandler.h"

// The zone is complete: "ZoneCompletedEvent" on the session model.
class ZoneCompletedMessageHandler : public ZoneMessageHandler<ZoneCompletedMessageHandler, ZoneCompletedMessage>
{
public:
	ZoneCompletedMessageHandler();

protected:
	// The message parameter is unnamed in the definition, because only its arrival matters.
	void handleMessage(NetworkConnection & connection, ZoneCompletedMessage const & message) override;
};

#endif
