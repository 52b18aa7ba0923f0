/*
 * Advances a quest on the quester named in the message by calling advanceQuest on that object's
 * quester property.
 */
#include "shared/network/zone/message/QuestAdvanceMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"
#include "shared/quest/ClientQuesterProperty.h"

#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace QuestAdvanceMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

QuestAdvanceMessageHandler::QuestAdvanceMessageHandler() :
	ZoneMessageHandler("QuestAdvanceMessageHandler", &QuestAdvanceMessageHandlerNamespace::ms_validator)
{
}

void QuestAdvanceMessageHandler::handleMessage(NetworkConnection & connection, QuestAdvanceMessage const & message)
{
	std::shared_ptr<Object> const quester = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!quester)
		return;
	// Any object id the connection resolves is accepted; if the object is missing or has no
	// quester property, the message is silently dropped.
	if (ClientQuesterProperty * const property = ClientQuesterProperty::find(*quester))
		property->advanceQuest(message.getQuestId());
}
