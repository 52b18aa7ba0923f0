/*
 * Turns an auction statistics response arriving on a zone connection into an event on that
 * connection's session, handing over the whole message; a connection without a session drops the
 * response.
 */
#include "shared/network/zone/message/AuctionStatisticsResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace AuctionStatisticsResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address, so it has to
	// outlive the handler.
	MessageValidatorTrue ms_validator;
}

AuctionStatisticsResponseMessageHandler::AuctionStatisticsResponseMessageHandler() :
	ZoneMessageHandler("AuctionStatisticsResponseMessageHandler", &AuctionStatisticsResponseMessageHandlerNamespace::ms_validator)
{
}

void AuctionStatisticsResponseMessageHandler::handleMessage(NetworkConnection & connection, AuctionStatisticsResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// With no session there is nothing to fire on, so the statistics are dropped without an error.
	if (!session)
		return;
	AuctionStatisticsResponseEvent::get().fire(*session, message);
}
