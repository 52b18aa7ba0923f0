/*
 * Relays the store's purchase pre-check answer, made up of its purchase id and text, as a session
 * event.
 */
#include "shared/network/zone/message/InAppPurchasePrecheckResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace InAppPurchasePrecheckResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

InAppPurchasePrecheckResponseMessageHandler::InAppPurchasePrecheckResponseMessageHandler() :
	ZoneMessageHandler("InAppPurchasePrecheckResponseMessageHandler", &InAppPurchasePrecheckResponseMessageHandlerNamespace::ms_validator)
{
}

void InAppPurchasePrecheckResponseMessageHandler::handleMessage(NetworkConnection & connection, InAppPurchasePrecheckResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session there is no context to fire on, so the answer is discarded.
	if (!session)
		return;
	// Both values go on unchanged; this handler makes no decision from them.
	InAppPurchasePrecheckResponseEvent::get().fire(*session, message.getPurchaseId(), message.getText());
}
