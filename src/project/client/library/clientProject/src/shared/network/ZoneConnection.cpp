#include "shared/network/ZoneConnection.h"

#include "shared/core/ClientBridge.h"

MessageHandlerMap & ZoneConnection::getHandlerMap()
{
	static MessageHandlerMap s_handlers;
	return s_handlers;
}

ZoneConnection::ZoneConnection(std::shared_ptr<EventContextOwner> const & owner) :
	GameConnection(owner)
{
	// The zone messages' handlers are registered in the table by the game's handler installs.
	setServerEncrypter();
}

ZoneConnection::~ZoneConnection() = default;

MessageHandler * ZoneConnection::findHandler(uint32 const type) const
{
	if (MessageHandler * const handler = MessageHandler::findHandler(getHandlerMap(), type))
		return handler;
	return NetworkConnection::findHandler(type);
}

void ZoneConnection::onConnected()
{
	GameConnection::onConnected();
	ClientBridge::onZoneConnected(std::static_pointer_cast<ZoneConnection>(shared_from_this()));
}
