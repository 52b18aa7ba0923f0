/*
 * Routes the server's debug behaviour drawables to the addressed object's AI behaviour property.
 * It drops incomplete messages and objects the connection cannot find. It does nothing when the
 * object's property under that id is absent or is not a ClientAiBehaviorProperty.
 */
#include "shared/ai/DebugAiBehaviorMessageHandler.h"

#include "shared/ai/ClientAiBehaviorProperty.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionCollaborators.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace DebugAiBehaviorMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

DebugAiBehaviorMessageHandler::DebugAiBehaviorMessageHandler() :
	ZoneMessageHandler("DebugAiBehaviorMessageHandler", &DebugAiBehaviorMessageHandlerNamespace::ms_validator)
{
}

void DebugAiBehaviorMessageHandler::handleMessage(NetworkConnection & connection, DebugAiBehaviorMessage const & message)
{
	// Reading stopped at the drawable; the factory has said so.
	if (!message.isComplete())
		return;
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getObjectId()));
	if (!object)
		return;
	std::shared_ptr<Property> const property = object->getProperty(SessionPropertyIds::getAiBehaviorProperty());
	// The cast also yields null when the object has no such property, because property.get() is
	// then null.
	if (ClientAiBehaviorProperty * const behavior = dynamic_cast<ClientAiBehaviorProperty *>(property.get()))
		behavior->setDebugDrawables(message.getDrawables());
}
