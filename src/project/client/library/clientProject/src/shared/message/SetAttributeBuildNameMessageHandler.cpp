/*
 * Passes a build's new name to the connection's player as SetAttributeBuildNameEvent, with the
 * build index and name taken from the message as they are; without a player the message is
 * dropped.
 */
#include "shared/message/SetAttributeBuildNameMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/statistic/StatisticEvents.h"

namespace SetAttributeBuildNameMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetAttributeBuildNameMessageHandler::SetAttributeBuildNameMessageHandler() :
	ZoneMessageHandler("SetAttributeBuildNameMessageHandler", &SetAttributeBuildNameMessageHandlerNamespace::ms_validator)
{
}

void SetAttributeBuildNameMessageHandler::handleMessage(NetworkConnection & connection, SetAttributeBuildNameMessage const & message)
{
	// The name is neither checked nor trimmed here.
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		SetAttributeBuildNameEvent::fire(*player, message.getBuildIndex(), message.getName());
}
