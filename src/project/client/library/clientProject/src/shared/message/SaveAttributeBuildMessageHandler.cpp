/*
 * Forwards a SaveAttributeBuildMessage to the connection's player as SetAttributeBuildEvent,
 * carrying the build index and the strength, dexterity and intelligence values unchanged; with no
 * player found the message is dropped.
 */
#include "shared/message/SaveAttributeBuildMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/statistic/StatisticEvents.h"

namespace SaveAttributeBuildMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SaveAttributeBuildMessageHandler::SaveAttributeBuildMessageHandler() :
	ZoneMessageHandler("SaveAttributeBuildMessageHandler", &SaveAttributeBuildMessageHandlerNamespace::ms_validator)
{
}

void SaveAttributeBuildMessageHandler::handleMessage(NetworkConnection & connection, SaveAttributeBuildMessage const & message)
{
	// The player pointer is scoped to the if, so it is held only for the event call.
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		SetAttributeBuildEvent::fire(*player, message.getBuildIndex(), message.getStrength(), message.getDexterity(), message.getIntelligence());
}
