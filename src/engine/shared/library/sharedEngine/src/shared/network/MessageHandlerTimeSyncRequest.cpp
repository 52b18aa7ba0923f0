/*
 * Registers a handler for the clock request in NetworkConnection's table, with
 * MessageHandlerTimeSyncRequestNamespace::ms_validator as its validator. The handler answers each
 * request on the connection it arrived on.
 */
#include "shared/network/MessageHandlerTimeSyncRequest.h"

#include "shared/message/MessageValidator.h"
#include "shared/network/NetworkConnection.h"
#include "shared/network/RemoteTimeSource.h"
#include "shared/network/TimeSyncResponseMessage.h"

namespace MessageHandlerTimeSyncRequestNamespace
{
	MessageValidatorTrue ms_validator;
}

void MessageHandlerTimeSyncRequest::install()
{
	MessageHandler::registerHandler(NetworkConnection::getHandlerMap(), TimeSyncRequestMessage::getStaticType(), std::make_shared<MessageHandlerTimeSyncRequest>());
}

MessageHandlerTimeSyncRequest::MessageHandlerTimeSyncRequest() :
	TypedMessageHandler<TimeSyncRequestMessage>("MessageHandlerTimeSyncRequest", &MessageHandlerTimeSyncRequestNamespace::ms_validator)
{
}

void MessageHandlerTimeSyncRequest::handleMessage(NetworkConnection & connection, TimeSyncRequestMessage const & message)
{
	// The requester's own time comes back unchanged beside this side's local time, so the receiver
	// can set it against its own clock on arrival, as NetworkConnection::onTimeSyncResponse does.
	connection.send(TimeSyncResponseMessage(message.getRequestTime(), RemoteTimeSource::getLocalTime()));
}
