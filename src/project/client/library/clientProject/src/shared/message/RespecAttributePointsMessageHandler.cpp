/*
 * Sets a known object's spent strength, dexterity and intelligence points, and respecifies its
 * skills too when the message asks.
 */
#include "shared/message/RespecAttributePointsMessageHandler.h"

#include "shared/game/PlayerSessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/statistic/StatisticEvents.h"

namespace RespecAttributePointsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RespecAttributePointsMessageHandler::RespecAttributePointsMessageHandler() :
	ZoneMessageHandler("RespecAttributePointsMessageHandler", &RespecAttributePointsMessageHandlerNamespace::ms_validator)
{
}

void RespecAttributePointsMessageHandler::handleMessage(NetworkConnection & connection, RespecAttributePointsMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getNetworkId());
	if (!object)
		return;
	// Starts false, and the same local is given to both fires, attribute points first.
	bool changed = false;
	SetSpentAttributePointsEvent::fire(*object, message.getStrength(), message.getDexterity(), message.getIntelligence(), changed);
	// Skipped when the message's respec-skills flag is false; the attribute points are set either
	// way.
	if (message.getRespecSkills())
		RespecSkillsEvent::fire(*object, changed);
}
