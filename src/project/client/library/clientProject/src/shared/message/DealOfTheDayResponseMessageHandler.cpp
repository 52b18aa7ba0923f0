/*
 * Relays a DealOfTheDayResponseMessage to the connection's session as SetDealOfTheDayEvent with
 * the deal time, the vendor name and the deal value.
 */
#include "shared/message/DealOfTheDayResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace DealOfTheDayResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

DealOfTheDayResponseMessageHandler::DealOfTheDayResponseMessageHandler() :
	ZoneMessageHandler("DealOfTheDayResponseMessageHandler", &DealOfTheDayResponseMessageHandlerNamespace::ms_validator)
{
}

void DealOfTheDayResponseMessageHandler::handleMessage(NetworkConnection & connection, DealOfTheDayResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// No session means the answer is dropped; nothing here keeps it for later.
	if (!session)
		return;
	SetDealOfTheDayEvent::get().fire(*session, message.getDealTime(), message.getVendorName(), message.getDealValue());
}
