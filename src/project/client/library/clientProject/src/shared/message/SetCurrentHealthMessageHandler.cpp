/*
 * Clamps a reported health into range, shows the difference from the current value over the
 * object, and then stores the clamped value with SetCurrentHealthEvent.
 */
#include "shared/message/SetCurrentHealthMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"
#include "shared/property/AddOverheadTextEvent.h"

#include <algorithm>

namespace SetCurrentHealthMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetCurrentHealthMessageHandler::SetCurrentHealthMessageHandler() :
	ZoneMessageHandler("SetCurrentHealthMessageHandler", &SetCurrentHealthMessageHandlerNamespace::ms_validator)
{
}

void SetCurrentHealthMessageHandler::handleMessage(NetworkConnection & connection, SetCurrentHealthMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	// Both queries answer 0 when nothing replies, so an object with no maximum clamps every report
	// to 0.
	float const current = GetCurrentHealthQuery::ask(*object, 0.0f);
	float const maximum = GetMaximumHealthQuery::ask(*object, 0.0f);
	float const health = std::max(std::min(message.getHealth(), maximum), 0.0f);
	// Example: current 80, maximum 100, report 120 gives health 100 and change 20, a rise; a
	// report of -5 gives health 0.
	float const change = health - current;
	if (change > 0.0f)
	{
		// Function-local static: the CRC is computed on the first rise only and then reused.
		static uint32 const s_addedHealth = Crc::calculate("_addedHealth");
		AddOverheadTextEvent::fire(*object, s_addedHealth, ZoneHandlerTargets::formatAmount(change));
		PlayClientEffectEventEvent::fire(*object, nullptr, s_addedHealth);
	}
	else if (change < 0.0f)
	{
		static uint32 const s_subtractedHealth = Crc::calculate("_subtractedHealth");
		AddOverheadTextEvent::fire(*object, s_subtractedHealth, ZoneHandlerTargets::formatAmount(change));
	}
	// Fires even when the change is 0, so the value is always stored.
	SetCurrentHealthEvent::fire(*object, health);
}
