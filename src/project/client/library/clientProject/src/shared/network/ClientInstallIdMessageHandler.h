#ifndef INCLUDED_ClientInstallIdMessageHandler_H
#define INCLUDED_ClientInstallIdMessageHandler_H

#include "shared/ClientInstallIdMessage.h"
#include "shared/message/MessageHandler.h"

// Hands the installation's install id to the window system, which keeps it.
class ClientInstallIdMessageHandler : public TypedMessageHandler<ClientInstallIdMessage>
{
public:
	ClientInstallIdMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ClientInstallIdMessage const & message) override;
};

#endif
