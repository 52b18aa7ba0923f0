/*
 * Forwards an AuctionPendingListResponseMessage unchanged to the session model through
 * AuctionPendingListResponseEvent.
 */
#include "shared/network/zone/message/AuctionPendingListResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace AuctionPendingListResponseMessageHandlerNamespace
{
	// Every message passes this validator.
	MessageValidatorTrue ms_validator;
}

AuctionPendingListResponseMessageHandler::AuctionPendingListResponseMessageHandler() :
	ZoneMessageHandler("AuctionPendingListResponseMessageHandler", &AuctionPendingListResponseMessageHandlerNamespace::ms_validator)
{
}

void AuctionPendingListResponseMessageHandler::handleMessage(NetworkConnection & connection, AuctionPendingListResponseMessage const & message)
{
	// Without a session, the answer is dropped and no event fires.
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	AuctionPendingListResponseEvent::get().fire(*session, message);
}
