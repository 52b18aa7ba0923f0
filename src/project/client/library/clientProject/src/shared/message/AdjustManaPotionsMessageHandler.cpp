/*
 * Relays an AdjustManaPotionsMessage as an AdjustManaPotionsEvent on the object it names, and on a
 * fall plays the same "_potion" client effect event that the health potion handler uses.
 */
#include "shared/message/AdjustManaPotionsMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace AdjustManaPotionsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AdjustManaPotionsMessageHandler::AdjustManaPotionsMessageHandler() :
	ZoneMessageHandler("AdjustManaPotionsMessageHandler", &AdjustManaPotionsMessageHandlerNamespace::ms_validator)
{
}

void AdjustManaPotionsMessageHandler::handleMessage(NetworkConnection & connection, AdjustManaPotionsMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	AdjustManaPotionsEvent::fire(*object, message.getChange());
	// The event fires for any change first; only a negative one, such as -1, adds the effect.
	if (message.getChange() < 0)
	{
		static uint32 const s_potion = Crc::calculate("_potion");
		PlayClientEffectEventEvent::fire(*object, nullptr, s_potion);
	}
}
