/*
 * Fires the cutscene name carried by the message on the connection's session; a connection without
 * a session drops it.
 */
#include "shared/network/zone/message/CutsceneMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"

namespace CutsceneMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CutsceneMessageHandler::CutsceneMessageHandler() :
	ZoneMessageHandler("CutsceneMessageHandler", &CutsceneMessageHandlerNamespace::ms_validator)
{
}

void CutsceneMessageHandler::handleMessage(NetworkConnection & connection, CutsceneMessage const & message)
{
	// The session is tested inside the if condition, so nothing fires when there is none.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		CutsceneEvent::fire(*session, message.getCutsceneName());
}
