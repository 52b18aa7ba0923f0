/*
 * Passes a change in a known object's auction slots in use on to that object through
 * AdjustAuctionSlotsInUseEvent.
 */
#include "shared/message/AdjustAuctionSlotsInUseMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace AdjustAuctionSlotsInUseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AdjustAuctionSlotsInUseMessageHandler::AdjustAuctionSlotsInUseMessageHandler() :
	ZoneMessageHandler("AdjustAuctionSlotsInUseMessageHandler", &AdjustAuctionSlotsInUseMessageHandlerNamespace::ms_validator)
{
}

void AdjustAuctionSlotsInUseMessageHandler::handleMessage(NetworkConnection & connection, AdjustAuctionSlotsInUseMessage const & message)
{
	// An unknown object id drops the message, and the change is forwarded exactly as received.
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		AdjustAuctionSlotsInUseEvent::fire(*object, message.getChange());
}
