/*
 * Implements the patch connection. It has two event types, one for file parts and one for
 * whole-file answers, and a handler map shared by every patch connection. Its lookup tries that
 * map before the engine's. Each construction registers the two file handlers into the shared map.
 */
#include "shared/network/PatchConnection.h"

#include "shared/core/CrcString.h"
#include "shared/message/FileTransferMessages.h"
#include "shared/network/FilePartMessageHandler.h"
#include "shared/network/FileResponseMessageHandler.h"

EventType<CrcString const &, int32, uint8 const *, uint32> const & PatchConnection::Events::receivedFilePart()
{
	// A function-local static, so every call returns the same event object, both for firing and
	// for listening.
	static EventType<CrcString const &, int32, uint8 const *, uint32> const s_event("ReceivedFilePartEvent");
	return s_event;
}

EventType<CrcString const &, int32> const & PatchConnection::Events::receivedFile()
{
	static EventType<CrcString const &, int32> const s_event("ReceivedFileEvent");
	return s_event;
}

MessageHandlerMap & PatchConnection::getHandlerMap()
{
	static MessageHandlerMap s_handlers;
	return s_handlers;
}

PatchConnection::PatchConnection(std::shared_ptr<EventContextOwner> const & owner) :
	GameConnection(owner)
{
	MessageHandler::registerHandler(getHandlerMap(), FilePartMessage::getStaticType(), std::make_shared<FilePartMessageHandler>());
	MessageHandler::registerHandler(getHandlerMap(), FileResponseMessage::getStaticType(), std::make_shared<FileResponseMessageHandler>());
}

PatchConnection::~PatchConnection() = default;

MessageHandler * PatchConnection::findHandler(uint32 const type) const
{
	// Its own table is tried first, so a type registered in both tables resolves here.
	if (MessageHandler * const handler = MessageHandler::findHandler(getHandlerMap(), type))
		return handler;
	return NetworkConnection::findHandler(type);
}
