/*
 * Forwards an AdjustInventorySlotsMessage's change as an AdjustInventorySlotsEvent on the object
 * it names; an id with no object found on the connection drops the message without a trace.
 */
#include "shared/message/AdjustInventorySlotsMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace AdjustInventorySlotsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AdjustInventorySlotsMessageHandler::AdjustInventorySlotsMessageHandler() :
	ZoneMessageHandler("AdjustInventorySlotsMessageHandler", &AdjustInventorySlotsMessageHandlerNamespace::ms_validator)
{
}

void AdjustInventorySlotsMessageHandler::handleMessage(NetworkConnection & connection, AdjustInventorySlotsMessage const & message)
{
	// The shared pointer held in the condition keeps the object alive while the event runs.
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		AdjustInventorySlotsEvent::get().fire(*object, message.getChange());
}
