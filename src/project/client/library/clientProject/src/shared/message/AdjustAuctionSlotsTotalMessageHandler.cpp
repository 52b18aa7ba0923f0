/*
 * Passes a change in a known object's total auction slots on to that object through
 * AdjustAuctionSlotsTotalEvent.
 */
#include "shared/message/AdjustAuctionSlotsTotalMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace AdjustAuctionSlotsTotalMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AdjustAuctionSlotsTotalMessageHandler::AdjustAuctionSlotsTotalMessageHandler() :
	ZoneMessageHandler("AdjustAuctionSlotsTotalMessageHandler", &AdjustAuctionSlotsTotalMessageHandlerNamespace::ms_validator)
{
}

void AdjustAuctionSlotsTotalMessageHandler::handleMessage(NetworkConnection & connection, AdjustAuctionSlotsTotalMessage const & message)
{
	// An unknown object id drops the message, and the change is forwarded exactly as received.
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		AdjustAuctionSlotsTotalEvent::fire(*object, message.getChange());
}
