/*
 * Floats "MISS" over the target of a missed attack, if the connection finds that object.
 */
#include "shared/message/MissMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/property/AddOverheadTextEvent.h"

namespace MissMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

MissMessageHandler::MissMessageHandler() :
	ZoneMessageHandler("MissMessageHandler", &MissMessageHandlerNamespace::ms_validator)
{
}

void MissMessageHandler::handleMessage(NetworkConnection & connection, MissMessage const & message)
{
	// Computed on the first call only, as a function-local static. "+xp" uses the same scheme with
	// its own key.
	static uint32 const s_miss = Crc::calculate("_miss");
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getTargetId()))
		AddOverheadTextEvent::fire(*object, s_miss, "MISS");
}
