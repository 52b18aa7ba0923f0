/*
 * Forwards the two counts of a global-metrics response as a session event.
 */
#include "shared/network/zone/message/GlobalMetricsResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace GlobalMetricsResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GlobalMetricsResponseMessageHandler::GlobalMetricsResponseMessageHandler() :
	ZoneMessageHandler("GlobalMetricsResponseMessageHandler", &GlobalMetricsResponseMessageHandlerNamespace::ms_validator)
{
}

void GlobalMetricsResponseMessageHandler::handleMessage(NetworkConnection & connection, GlobalMetricsResponseMessage const & message)
{
	// Both counts are converted to uint32 for the event, so a negative or wider integer value
	// would wrap modulo 2^32; without a session the response is dropped.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		GlobalMetricsResponseEvent::get().fire(*session, static_cast<uint32>(message.getFirstCount()), static_cast<uint32>(message.getSecondCount()));
}
