/*
 * Turns an AdjustCashMessage into an AdjustCashEvent on the object it names, then, for a positive
 * amount with notify set, floats the client configuration's cash text over that object.
 */
#include "shared/message/AdjustCashMessageHandler.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/core/Crc.h"
#include "shared/core/StringUtilities.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"
#include "shared/property/AddOverheadTextEvent.h"

#include <string>

namespace AdjustCashMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AdjustCashMessageHandler::AdjustCashMessageHandler() :
	ZoneMessageHandler("AdjustCashMessageHandler", &AdjustCashMessageHandlerNamespace::ms_validator)
{
}

void AdjustCashMessageHandler::handleMessage(NetworkConnection & connection, AdjustCashMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	AdjustCashEvent::fire(*object, message.getAmount());
	// The event fires for every change, but only gains marked for notice get text: 25 with notify
	// goes on, while 0, -25 or a 25 without notify stop here.
	if (message.getAmount() < 1 || !message.getNotify())
		return;
	std::string text = ClientGameConfig::getCashAdjustedText();
	StringUtilities::replaceAll(text, "%AMOUNT%", std::to_string(message.getAmount()));
	static uint32 const s_addedCash = Crc::calculate("_addedCash");
	AddOverheadTextEvent::fire(*object, s_addedCash, text);
}
