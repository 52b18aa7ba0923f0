/*
 * Handles the patch-server address reply. Its address list goes to fireAddresses, which rewrites
 * the IPv4 entries with the connection's NAT64 prefix and fires patchServiceAddresses on the
 * owner.
 */
#include "shared/network/PatchServerAddressResponseMessageHandler.h"

#include "shared/message/MessageValidator.h"
#include "shared/network/UserAuthConnection.h"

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
	// The rewrite works on a copy, so the message's list stays unchanged.
	if (GameConnection * const gameConnection = GameConnection::from(connection))
		gameConnection->fireAddresses(UserAuthConnection::Events::patchServiceAddresses(), message.getAddresses());
}
