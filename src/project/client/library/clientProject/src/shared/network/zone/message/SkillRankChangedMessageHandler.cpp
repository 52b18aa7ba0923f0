/*
 * Reports a change of skill rank to the local player object. The skill's CRC is resolved to a name
 * through FileSystem's lookup among "skl" files. SkillRankChangedEvent then fires on the player
 * with that name and the new rank.
 */
#include "shared/network/zone/message/SkillRankChangedMessageHandler.h"

#include "shared/game/PlayerSessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/file/FileSystem.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace SkillRankChangedMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SkillRankChangedMessageHandler::SkillRankChangedMessageHandler() :
	ZoneMessageHandler("SkillRankChangedMessageHandler", &SkillRankChangedMessageHandlerNamespace::ms_validator)
{
}

void SkillRankChangedMessageHandler::handleMessage(NetworkConnection & connection, SkillRankChangedMessage const & message)
{
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	CrcString skillName;
	// The player is tested first, so the file lookup runs only when a player exists. If either the
	// player or the lookup fails, the message is dropped.
	if (player && FileSystem::findFileNameByCrc(message.getSkillCrc(), "skl", skillName))
		SkillRankChangedEvent::fire(*player, skillName, message.getRank());
}
