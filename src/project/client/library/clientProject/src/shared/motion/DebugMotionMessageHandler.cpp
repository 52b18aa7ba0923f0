#include "shared/motion/DebugMotionMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/PropertyCollaborators.h"
#include "shared/message/MessageValidator.h"
#include "shared/motion/MotionProperty.h"
#include "shared/object/Object.h"

namespace DebugMotionMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

DebugMotionMessageHandler::DebugMotionMessageHandler() :
	ZoneMessageHandler("DebugMotionMessageHandler", &DebugMotionMessageHandlerNamespace::ms_validator)
{
}

void DebugMotionMessageHandler::handleMessage(NetworkConnection & connection, DebugMotionMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	if (std::shared_ptr<Property> const property = object->getProperty(MotionProperty::getClassPropertyId()))
		ClientMotionProperty::setServerDebugMotion(*property, message.getTransform(), message.getPath());
}
