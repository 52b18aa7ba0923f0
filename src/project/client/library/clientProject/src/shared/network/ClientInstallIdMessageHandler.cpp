/*
 * Stores the install id the server sends for the whole client rather than for each connection.
 */
#include "shared/network/ClientInstallIdMessageHandler.h"

#include "shared/message/MessageValidator.h"
#include "shared/network/GameConnectionServices.h"

namespace ClientInstallIdMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ClientInstallIdMessageHandler::ClientInstallIdMessageHandler() :
	TypedMessageHandler<ClientInstallIdMessage>("ClientInstallIdMessageHandler", &ClientInstallIdMessageHandlerNamespace::ms_validator)
{
}

void ClientInstallIdMessageHandler::handleMessage(NetworkConnection & connection, ClientInstallIdMessage const & message)
{
	// The connection is not used, so the id is set the same way whichever connection brings it.
	GameConnectionServices::setClientInstallId(message.getInstallId());
}
