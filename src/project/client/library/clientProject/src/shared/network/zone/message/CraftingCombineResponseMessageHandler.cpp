/*
 * Fires the combine success flag from the response on the connection's session; a connection
 * without a session drops it.
 */
#include "shared/network/zone/message/CraftingCombineResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace CraftingCombineResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CraftingCombineResponseMessageHandler::CraftingCombineResponseMessageHandler() :
	ZoneMessageHandler("CraftingCombineResponseMessageHandler", &CraftingCombineResponseMessageHandlerNamespace::ms_validator)
{
}

void CraftingCombineResponseMessageHandler::handleMessage(NetworkConnection & connection, CraftingCombineResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// With no session there is nothing to fire on, so the result is dropped.
	if (!session)
		return;
	CraftingCombineResponseEvent::get().fire(*session, message.getSuccess());
}
