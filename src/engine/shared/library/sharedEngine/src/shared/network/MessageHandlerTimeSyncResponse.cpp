/*
 * Registers a handler for the clock answer in NetworkConnection's table. Each answer's request and
 * responder times are passed to the connection that received it, which feeds them to its
 * RemoteTimeSource together with its own arrival time.
 */
#include "shared/network/MessageHandlerTimeSyncResponse.h"

#include "shared/message/MessageValidator.h"
#include "shared/network/NetworkConnection.h"

namespace MessageHandlerTimeSyncResponseNamespace
{
	MessageValidatorTrue ms_validator;
}

void MessageHandlerTimeSyncResponse::install()
{
	MessageHandler::registerHandler(NetworkConnection::getHandlerMap(), TimeSyncResponseMessage::getStaticType(), std::make_shared<MessageHandlerTimeSyncResponse>());
}

MessageHandlerTimeSyncResponse::MessageHandlerTimeSyncResponse() :
	TypedMessageHandler<TimeSyncResponseMessage>("MessageHandlerTimeSyncResponse", &MessageHandlerTimeSyncResponseNamespace::ms_validator)
{
}

void MessageHandlerTimeSyncResponse::handleMessage(NetworkConnection & connection, TimeSyncResponseMessage const & message)
{
	connection.onTimeSyncResponse(message.getRequestTime(), message.getResponderTime());
}
