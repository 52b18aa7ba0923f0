#ifndef INCLUDED_MessageHandlerTimeSyncResponse_H
#define INCLUDED_MessageHandlerTimeSyncResponse_H

#include "shared/message/MessageHandler.h"
#include "shared/network/TimeSyncResponseMessage.h"

// Hands the server's answer to the connection's clock synchronisation.
class MessageHandlerTimeSyncResponse : public TypedMessageHandler<TimeSyncResponseMessage>
{
public:
	// Registers a handler in the engine's own table, which every connection kind falls back on.
	static void install();

	MessageHandlerTimeSyncResponse();

protected:
	void handleMessage(NetworkConnection & connection, TimeSyncResponseMessage const & message) override;
};

#endif
