/*
 * Passes a server request to track a client event to the game connection. The event id is turned
 * into a name through ServerTrackedEventTable and fired as ServerTrackingRequestEvent. When
 * GameConnection::from yields nothing, the message is ignored.
 */
#include "shared/network/zone/message/ServerTrackedEventMessageHandler.h"

#include "shared/game/SessionEvents.h"

#include "shared/player/serverTrackedEvent/ServerTrackedEventTable.h"

#include "shared/message/MessageValidator.h"

namespace ServerTrackedEventMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ServerTrackedEventMessageHandler::ServerTrackedEventMessageHandler() :
	ZoneMessageHandler("ServerTrackedEventMessageHandler", &ServerTrackedEventMessageHandlerNamespace::ms_validator)
{
}

void ServerTrackedEventMessageHandler::handleMessage(NetworkConnection & connection, ServerTrackedEventMessage const & message)
{
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(ServerTrackingRequestEvent::get(), ServerTrackedEventTable::getEventName(message.getEventId()));
}
