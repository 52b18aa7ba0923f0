/*
 * Clamps a reported mana into range, floats the difference over the object when it rose or the
 * message asks to notify, and then stores the clamped value with SetCurrentManaEvent.
 */
#include "shared/message/SetCurrentManaMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"
#include "shared/property/AddOverheadTextEvent.h"

#include <algorithm>

namespace SetCurrentManaMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetCurrentManaMessageHandler::SetCurrentManaMessageHandler() :
	ZoneMessageHandler("SetCurrentManaMessageHandler", &SetCurrentManaMessageHandlerNamespace::ms_validator)
{
}

void SetCurrentManaMessageHandler::handleMessage(NetworkConnection & connection, SetCurrentManaMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	// Both queries default to 0 when unanswered.
	float const current = GetCurrentManaQuery::ask(*object, 0.0f);
	float const maximum = GetMaximumManaQuery::ask(*object, 0.0f);
	float const mana = std::max(std::min(message.getMana(), maximum), 0.0f);
	float const change = mana - current;
	// With notify set, a fall or no change also floats, in the added-mana style: current 30 and a
	// report of 20 show a change of -10.
	if (change > 0.0f || message.getNotify())
	{
		static uint32 const s_addedMana = Crc::calculate("_addedMana");
		AddOverheadTextEvent::fire(*object, s_addedMana, ZoneHandlerTargets::formatAmount(change));
		if (change > 0.0f)
			PlayClientEffectEventEvent::fire(*object, nullptr, s_addedMana);
	}
	// Stored whether or not anything floated.
	SetCurrentManaEvent::fire(*object, mana);
}
