/*
 * Fires ZoneStatusEvent on the game connection with the kill-objective count cast to uint32, the
 * team scores and the players; nothing fires when the connection is not a game connection.
 */
#include "shared/message/ZoneStatusMessageHandler.h"

#include "shared/game/SessionEvents.h"

#include "shared/message/MessageValidator.h"

namespace ZoneStatusMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ZoneStatusMessageHandler::ZoneStatusMessageHandler() :
	ZoneMessageHandler("ZoneStatusMessageHandler", &ZoneStatusMessageHandlerNamespace::ms_validator)
{
}

void ZoneStatusMessageHandler::handleMessage(NetworkConnection & connection, ZoneStatusMessage const & message)
{
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(ZoneStatusEvent::get(), static_cast<uint32>(message.getKillObjectiveCount()), message.getTeamScores(), message.getPlayers());
}
