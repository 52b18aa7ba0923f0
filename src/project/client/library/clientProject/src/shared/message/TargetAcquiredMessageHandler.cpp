/*
 * Plays the "_targetAcquired" client effect event on the object the message targets; an id the
 * connection cannot resolve drops the message.
 */
#include "shared/message/TargetAcquiredMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace TargetAcquiredMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

TargetAcquiredMessageHandler::TargetAcquiredMessageHandler() :
	ZoneMessageHandler("TargetAcquiredMessageHandler", &TargetAcquiredMessageHandlerNamespace::ms_validator)
{
}

void TargetAcquiredMessageHandler::handleMessage(NetworkConnection & connection, TargetAcquiredMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getTargetId());
	if (!object)
		return;
	// Unlike the health and mana handlers, this CRC is not cached and is computed on every
	// message.
	PlayClientEffectEventEvent::fire(*object, std::shared_ptr<Object>(), Crc::calculate("_targetAcquired"));
}
