/*
 * Applies the server's ability effect to an object. The object and its "aet" file name are found
 * from the message's id and CRC, and the message is dropped if the lookup fails. The death effect
 * first zeroes the object's health and plays the "_death" client effect event, then is added like
 * any other effect.
 */
#include "shared/ability/message/AddAbilityEffectMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerPropertyTemplate.h"

namespace AddAbilityEffectMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddAbilityEffectMessageHandler::AddAbilityEffectMessageHandler() :
	ZoneMessageHandler("AddAbilityEffectMessageHandler", &AddAbilityEffectMessageHandlerNamespace::ms_validator)
{
}

void AddAbilityEffectMessageHandler::handleMessage(NetworkConnection & connection, AddAbilityEffectMessage const & message)
{
	std::shared_ptr<Object> object;
	CrcString name;
	if (!ZoneHandlerTargets::findObjectAndFile(connection, message.getObjectId(), message.getTemplateNameCrc(), "aet", object, name))
		return;
	if (name == CrcString(PlayerPropertyTemplate::getSystemAbilityEffectFileName(PlayerPropertyTemplate::SAE_death)))
	{
		// The event CRC is computed once, on the first death message handled.
		static uint32 const s_death = Crc::calculate("_death");
		SetCurrentHealthEvent::fire(*object, 0.0f);
		PlayClientEffectEventEvent::fire(*object, nullptr, s_death);
	}
	// What the effect property writes back is not used here.
	bool added = false;
	// The effect is added with no source object passed.
	AddAbilityEffectEvent::fire(*object, name, nullptr, added);
}
