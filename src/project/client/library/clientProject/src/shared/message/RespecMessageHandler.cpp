/*
 * Turns a RespecMessage into a RespecEvent on the object it targets, looked up through the
 * receiving connection; a target the connection cannot resolve drops the message.
 */
#include "shared/message/RespecMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/statistic/StatisticEvents.h"

namespace RespecMessageHandlerNamespace
{
	// The base is handed this object's address, so it lives at namespace scope.
	MessageValidatorTrue ms_validator;
}

RespecMessageHandler::RespecMessageHandler() :
	ZoneMessageHandler("RespecMessageHandler", &RespecMessageHandlerNamespace::ms_validator)
{
}

void RespecMessageHandler::handleMessage(NetworkConnection & connection, RespecMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getTargetId());
	if (!object)
		return;
	bool changed = false;
	RespecEvent::fire(*object, changed);
}
