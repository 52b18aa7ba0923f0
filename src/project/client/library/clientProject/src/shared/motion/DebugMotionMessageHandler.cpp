/*
 * Routes the server's debug transform and path for one object to that object's client motion
 * property, which keeps them for drawing.
 */
#include "shared/motion/DebugMotionMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/motion/ClientMotionProperty.h"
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
	// A message naming an object this connection cannot find is dropped.
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	// dynamic_cast yields null both for a missing property (get() on an empty pointer) and for a
	// motion property of another class, so both are skipped.
	if (ClientMotionProperty * const motion = dynamic_cast<ClientMotionProperty *>(object->getProperty(MotionProperty::getClassPropertyId()).get()))
		motion->setServerDebugMotion(message.getTransform(), message.getPath());
}
