#include "shared/message/ConnectToZoneServiceMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/UserAuthConnection.h"

#include "shared/message/MessageValidator.h"

#include <vector>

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
	bool const inserted = registerHandler(ZoneConnection::getHandlerMap());
	registerHandler(UserAuthConnection::getHandlerMap());
	return inserted;
}

void ConnectToZoneServiceMessageHandler::handleMessage(NetworkConnection & connection, ConnectToZoneServiceMessage const & message)
{
	GameConnection * const game = GameConnection::from(connection);
	if (!game)
		return;
	std::vector<NetworkAddress> addresses = message.getAddresses();
	game->applyNat64Prefix(addresses);
	game->fire(ConnectToZoneServiceEvent::get(), addresses);
}
