/*
 * Declares the handler that UserAuthConnection registers for PatchServerAddressResponseMessage;
 * listeners get the addresses only after GameConnection::fireAddresses has applied any 12-byte
 * prefix.
 */
#ifndef INCLUDED_PatchServerAddressResponseMessageHandler_H
#define INCLUDED_PatchServerAddressResponseMessageHandler_H

#include "shared/PatchServerAddressResponseMessage.h"
#include "shared/message/MessageHandler.h"

// Announces the patch servers, mapped onto the connection's NAT64 prefix.
class PatchServerAddressResponseMessageHandler : public TypedMessageHandler<PatchServerAddressResponseMessage>
{
public:
	PatchServerAddressResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, PatchServerAddressResponseMessage const & message) override;
};

#endif
