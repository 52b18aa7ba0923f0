/*
 * Forwards an AuctionCompleteListResponseMessage unchanged to the session model through
 * AuctionCompleteListResponseEvent.
 */
#include "shared/network/zone/message/AuctionCompleteListResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace AuctionCompleteListResponseMessageHandlerNamespace
{
	// Every message passes this validator.
	MessageValidatorTrue ms_validator;
}

AuctionCompleteListResponseMessageHandler::AuctionCompleteListResponseMessageHandler() :
	ZoneMessageHandler("AuctionCompleteListResponseMessageHandler", &AuctionCompleteListResponseMessageHandlerNamespace::ms_validator)
{
}

void AuctionCompleteListResponseMessageHandler::handleMessage(NetworkConnection & connection, AuctionCompleteListResponseMessage const & message)
{
	// Without a session, the answer is dropped and no event fires.
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	AuctionCompleteListResponseEvent::get().fire(*session, message);
}
