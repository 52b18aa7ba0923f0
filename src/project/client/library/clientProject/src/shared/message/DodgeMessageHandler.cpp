/*
 * Floats the fixed text "DODGE" over the object a DodgeMessage targets, keyed by the CRC of
 * "_dodge"; a target not found on the connection shows nothing.
 */
#include "shared/message/DodgeMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/property/AddOverheadTextEvent.h"

namespace DodgeMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

DodgeMessageHandler::DodgeMessageHandler() :
	ZoneMessageHandler("DodgeMessageHandler", &DodgeMessageHandlerNamespace::ms_validator)
{
}

void DodgeMessageHandler::handleMessage(NetworkConnection & connection, DodgeMessage const & message)
{
	// Computed once on the first call, even if that call's target is not found.
	static uint32 const s_dodge = Crc::calculate("_dodge");
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getTargetId()))
		AddOverheadTextEvent::fire(*object, s_dodge, "DODGE");
}
