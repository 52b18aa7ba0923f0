/*
 * Forwards a request for the status window to the connection's session as ShowStatusWindowEvent.
 * The event carries two texts, an object template name and the message's value narrowed to int32.
 * A message that reports its object template as unknown is not forwarded.
 */
#include "shared/network/zone/message/ShowStatusWindowMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace ShowStatusWindowMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ShowStatusWindowMessageHandler::ShowStatusWindowMessageHandler() :
	ZoneMessageHandler("ShowStatusWindowMessageHandler", &ShowStatusWindowMessageHandlerNamespace::ms_validator)
{
}

void ShowStatusWindowMessageHandler::handleMessage(NetworkConnection & connection, ShowStatusWindowMessage const & message)
{
	// Checked before the session lookup, so an unknown template is dropped even when a session
	// exists.
	if (message.isObjectTemplateUnknown())
		return;
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		ShowStatusWindowEvent::fire(*session, message.getFirstText(), message.getSecondText(), message.getObjectTemplateName(), static_cast<int32>(message.getValue()));
}
