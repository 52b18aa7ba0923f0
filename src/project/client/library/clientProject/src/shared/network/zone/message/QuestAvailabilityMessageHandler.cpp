/*
 * Passes the available quests and the current quest in the message to the local player's quester
 * property.
 */
#include "shared/network/zone/message/QuestAvailabilityMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"
#include "shared/quest/ClientQuesterProperty.h"

#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace QuestAvailabilityMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

QuestAvailabilityMessageHandler::QuestAvailabilityMessageHandler() :
	ZoneMessageHandler("QuestAvailabilityMessageHandler", &QuestAvailabilityMessageHandlerNamespace::ms_validator)
{
}

void QuestAvailabilityMessageHandler::handleMessage(NetworkConnection & connection, QuestAvailabilityMessage const & message)
{
	// Unlike the abandon, advance, grant and complete handlers, this target is the connection's
	// player, not an object id from the message.
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	if (!player)
		return;
	// A player without a quester property drops the update.
	if (ClientQuesterProperty * const property = ClientQuesterProperty::find(*player))
		property->setAvailableQuests(message.getAvailableQuests(), message.getCurrentQuest());
}
