#ifndef INCLUDED_MessageHandlerTimeSyncRequest_H
#define INCLUDED_MessageHandlerTimeSyncRequest_H

#include "shared/message/MessageHandler.h"
#include "shared/network/TimeSyncRequestMessage.h"

// Answers the server's clock request on the connection it came on.
class MessageHandlerTimeSyncRequest : public TypedMessageHandler<TimeSyncRequestMessage>
{
public:
	// Registers a handler in the engine's own table, which every connection kind falls back on.
	static void install();

	MessageHandlerTimeSyncRequest();

protected:
	void handleMessage(NetworkConnection & connection, TimeSyncRequestMessage const & message) override;
};

#endif
