/*
 * Removes a quest from the quester named in the message by calling abandonQuest on that object's
 * quester property.
 */
#include "shared/network/zone/message/QuestAbandonMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"
#include "shared/quest/ClientQuesterProperty.h"

#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace QuestAbandonMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

QuestAbandonMessageHandler::QuestAbandonMessageHandler() :
	ZoneMessageHandler("QuestAbandonMessageHandler", &QuestAbandonMessageHandlerNamespace::ms_validator)
{
}

void QuestAbandonMessageHandler::handleMessage(NetworkConnection & connection, QuestAbandonMessage const & message)
{
	std::shared_ptr<Object> const quester = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!quester)
		return;
	// The quester may be any object the connection resolves, not only the local player; an object
	// without a quester property ignores the message.
	if (ClientQuesterProperty * const property = ClientQuesterProperty::find(*quester))
		property->abandonQuest(message.getQuestId());
}
