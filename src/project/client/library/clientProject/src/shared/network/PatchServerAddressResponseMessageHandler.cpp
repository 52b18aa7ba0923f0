#include "shared/network/PatchServerAddressResponseMessageHandler.h"

#include "shared/message/MessageValidator.h"
#include "shared/network/UserAuthConnection.h"

#include <vector>

namespace PatchServerAddressResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

PatchServerAddressResponseMessageHandler::PatchServerAddressResponseMessageHandler() :
	TypedMessageHandler<PatchServerAddressResponseMessage>("PatchServerAddressResponseMessageHandler", &PatchServerAddressResponseMessageHandlerNamespace::ms_validator)
{
}

void PatchServerAddressResponseMessageHandler::handleMessage(NetworkConnection & connection, PatchServerAddressResponseMessage const & message)
{
	GameConnection * const gameConnection = GameConnection::from(connection);
	if (!gameConnection)
		return;
	std::vector<NetworkAddress> addresses = message.getAddresses();
	gameConnection->applyNat64Prefix(addresses);
	gameConnection->fire(UserAuthConnection::Events::patchServiceAddresses(), addresses);
}
