/*
 * Turns an auction search response arriving on a zone connection into an event on that
 * connection's session, handing over the message object itself; a connection without a session
 * drops the response.
 */
#include "shared/network/zone/message/AuctionSearchResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace AuctionSearchResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address, so it has to
	// outlive the handler.
	MessageValidatorTrue ms_validator;
}

AuctionSearchResponseMessageHandler::AuctionSearchResponseMessageHandler() :
	ZoneMessageHandler("AuctionSearchResponseMessageHandler", &AuctionSearchResponseMessageHandlerNamespace::ms_validator)
{
}

void AuctionSearchResponseMessageHandler::handleMessage(NetworkConnection & connection, AuctionSearchResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// With no session there is nothing to fire on, so the response ends here without an error.
	if (!session)
		return;
	AuctionSearchResponseEvent::get().fire(*session, message);
}
