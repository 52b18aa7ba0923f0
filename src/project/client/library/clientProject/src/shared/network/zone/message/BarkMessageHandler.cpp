/*
 * Resolves the bark file name from the CRC the server sends and fires a bark event on the
 * connection's session with that name. The message carries only the CRC, not the name.
 */
#include "shared/network/zone/message/BarkMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/BarkAndAiLevelEvents.h"
#include "shared/message/AssetName.h"
#include "shared/message/MessageValidator.h"

namespace BarkMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

BarkMessageHandler::BarkMessageHandler() :
	ZoneMessageHandler("BarkMessageHandler", &BarkMessageHandlerNamespace::ms_validator)
{
}

void BarkMessageHandler::handleMessage(NetworkConnection & connection, BarkMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	// The search is made with the "brk" kind; an empty name stops here, so listeners never receive
	// an empty bark name.
	CrcString const barkName = AssetName::find(message.getBarkNameCrc(), "brk");
	if (!barkName.isEmpty())
		BarkEvent::fire(*session, barkName);
}
