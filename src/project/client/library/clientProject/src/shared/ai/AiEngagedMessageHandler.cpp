/*
 * Handles an AI engaged notice. It finds the object and, if the object has an AiBehaviorProperty,
 * sets that property's engaged flag from the message. Objects without the property ignore the
 * notice.
 */
#include "shared/ai/AiEngagedMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ai/AiBehaviorProperty.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace AiEngagedMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AiEngagedMessageHandler::AiEngagedMessageHandler() :
	ZoneMessageHandler("AiEngagedMessageHandler", &AiEngagedMessageHandlerNamespace::ms_validator)
{
}

void AiEngagedMessageHandler::handleMessage(NetworkConnection & connection, AiEngagedMessage const & message)
{
	// The cast gives the lookup the 32-bit id it takes; any wider bits of the message's id would
	// be dropped.
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getObjectId()));
	if (!object)
		return;
	if (AiBehaviorProperty * const property = AiBehaviorProperty::find(*object))
		property->setEngaged(message.getEngaged());
}
