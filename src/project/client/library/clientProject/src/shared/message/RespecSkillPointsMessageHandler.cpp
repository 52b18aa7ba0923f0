/*
 * Unlike RespecMessageHandler, it resolves the connection's own player rather than a target id,
 * and fires RespecSkillsEvent on it; with no player nothing fires.
 */
#include "shared/message/RespecSkillPointsMessageHandler.h"

#include "shared/game/PlayerSessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace RespecSkillPointsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RespecSkillPointsMessageHandler::RespecSkillPointsMessageHandler() :
	ZoneMessageHandler("RespecSkillPointsMessageHandler", &RespecSkillPointsMessageHandlerNamespace::ms_validator)
{
}

void RespecSkillPointsMessageHandler::handleMessage(NetworkConnection & connection, RespecSkillPointsMessage const & message)
{
	// findPlayer takes only the connection, so the event always lands on that connection's player.
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	if (!player)
		return;
	bool changed = false;
	RespecSkillsEvent::fire(*player, changed);
}
