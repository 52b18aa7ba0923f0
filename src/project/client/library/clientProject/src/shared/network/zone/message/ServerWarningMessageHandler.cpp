/*
 * Forwards server warning text to ClientEngineMainLoop's on-screen warnings. The connection is
 * ignored, so a warning shows the same way whichever connection carries it.
 */
#include "shared/network/zone/message/ServerWarningMessageHandler.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/message/MessageValidator.h"

namespace ServerWarningMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ServerWarningMessageHandler::ServerWarningMessageHandler() :
	ZoneMessageHandler("ServerWarningMessageHandler", &ServerWarningMessageHandlerNamespace::ms_validator)
{
}

void ServerWarningMessageHandler::handleMessage(NetworkConnection &, ServerWarningMessage const & message)
{
	// The prefix is joined before the call, so an empty text still shows the bare prefix.
	ClientEngineMainLoop::addOnScreenWarning("[server] " + message.getText());
}
