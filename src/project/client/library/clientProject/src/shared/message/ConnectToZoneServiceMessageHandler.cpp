/*
 * Registers this one handler in both the ZoneConnection and UserAuthConnection handler maps, and
 * relays the message's addresses through the game connection with ConnectToZoneServiceEvent.
 */
#include "shared/message/ConnectToZoneServiceMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/UserAuthConnection.h"

#include "shared/message/MessageValidator.h"

namespace ConnectToZoneServiceMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ConnectToZoneServiceMessageHandler::ConnectToZoneServiceMessageHandler() :
	ZoneMessageHandler("ConnectToZoneServiceMessageHandler", &ConnectToZoneServiceMessageHandlerNamespace::ms_validator)
{
}

bool ConnectToZoneServiceMessageHandler::install()
{
	// Only the zone insertion decides the result; whatever the UserAuthConnection registration
	// returns is ignored.
	bool const inserted = registerHandler(ZoneConnection::getHandlerMap());
	registerHandler(UserAuthConnection::getHandlerMap());
	return inserted;
}

void ConnectToZoneServiceMessageHandler::handleMessage(NetworkConnection & connection, ConnectToZoneServiceMessage const & message)
{
	if (GameConnection * const game = GameConnection::from(connection))
		game->fireAddresses(ConnectToZoneServiceEvent::get(), message.getAddresses());
}
