#ifndef INCLUDED_ClientVersionResponseMessageHandler_1_7_1_H
#define INCLUDED_ClientVersionResponseMessageHandler_1_7_1_H

#include "shared/ClientVersionResponseMessage_1_7_1.h"
#include "shared/message/MessageHandler.h"

// Announces the version verdict: accepted, or an update is required (an internal error counts as one).
class ClientVersionResponseMessageHandler_1_7_1 : public TypedMessageHandler<ClientVersionResponseMessage_1_7_1>
{
public:
	ClientVersionResponseMessageHandler_1_7_1();

protected:
	void handleMessage(NetworkConnection & connection, ClientVersionResponseMessage_1_7_1 const & message) override;
};

#endif
