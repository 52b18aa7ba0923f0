/*
 * Fires SpendAttributePointEvent with the message's attribute on the object named by its network
 * id, which need not be the connection's player; an unknown id drops the message.
 */
#include "shared/message/SpendAttributePointMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/statistic/StatisticEvents.h"

namespace SpendAttributePointMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SpendAttributePointMessageHandler::SpendAttributePointMessageHandler() :
	ZoneMessageHandler("SpendAttributePointMessageHandler", &SpendAttributePointMessageHandlerNamespace::ms_validator)
{
}

void SpendAttributePointMessageHandler::handleMessage(NetworkConnection & connection, SpendAttributePointMessage const & message)
{
	// The object is held only for the scope of the if.
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getNetworkId()))
		SpendAttributePointEvent::fire(*object, message.getAttribute());
}
