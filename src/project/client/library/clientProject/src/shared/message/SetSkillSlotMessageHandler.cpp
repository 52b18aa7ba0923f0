/*
 * Resolves the object the message names, turns the skill CRC into a ".skl" file name, and fires
 * SetSkillSlotEvent with the slot index and that name.
 */
#include "shared/message/SetSkillSlotMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/file/FileSystem.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/skill/SkillEvents.h"

namespace SetSkillSlotMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetSkillSlotMessageHandler::SetSkillSlotMessageHandler() :
	ZoneMessageHandler("SetSkillSlotMessageHandler", &SetSkillSlotMessageHandlerNamespace::ms_validator)
{
}

void SetSkillSlotMessageHandler::handleMessage(NetworkConnection & connection, SetSkillSlotMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getNetworkId());
	if (!object)
		return;
	// Stays default-constructed for CRC 0, and that is what the event then receives.
	CrcString skillName;
	// The file lookup runs only for a nonzero CRC.
	if (message.getSkillCrc() != 0 && !FileSystem::findFileNameByCrc(message.getSkillCrc(), "skl", skillName))
		return;
	SetSkillSlotEvent::fire(*object, message.getSlotIndex(), skillName);
}
