/*
 * Finishes a store purchase through ClientBridge with the store id, transaction id and success
 * flag from the message.
 */
#include "shared/network/zone/message/InAppPurchaseResponseMessageHandler.h"

#include "shared/core/ClientBridge.h"
#include "shared/message/MessageValidator.h"

namespace InAppPurchaseResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

InAppPurchaseResponseMessageHandler::InAppPurchaseResponseMessageHandler() :
	ZoneMessageHandler("InAppPurchaseResponseMessageHandler", &InAppPurchaseResponseMessageHandlerNamespace::ms_validator)
{
}

void InAppPurchaseResponseMessageHandler::handleMessage(NetworkConnection & connection, InAppPurchaseResponseMessage const & message)
{
	// No session or player is needed, so the connection goes unused and the call always happens.
	static_cast<void>(connection);
	ClientBridge::finishPurchase(message.getStoreId(), message.getTransactionId(), message.getSuccess());
}
