/*
 * Relays an AdjustHealthPotionsMessage as an AdjustHealthPotionsEvent on the object it names, and
 * plays the client effect event keyed by the CRC of "_potion" on that object when the count went
 * down.
 */
#include "shared/message/AdjustHealthPotionsMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace AdjustHealthPotionsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AdjustHealthPotionsMessageHandler::AdjustHealthPotionsMessageHandler() :
	ZoneMessageHandler("AdjustHealthPotionsMessageHandler", &AdjustHealthPotionsMessageHandlerNamespace::ms_validator)
{
}

void AdjustHealthPotionsMessageHandler::handleMessage(NetworkConnection & connection, AdjustHealthPotionsMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	AdjustHealthPotionsEvent::fire(*object, message.getChange());
	// Only a fall plays the effect: a change of -1 plays it, 0 or +2 do not, and the event has
	// already fired either way.
	if (message.getChange() < 0)
	{
		static uint32 const s_potion = Crc::calculate("_potion");
		PlayClientEffectEventEvent::fire(*object, nullptr, s_potion);
	}
}
