#include "shared/network/zone/message/QuestAbandonMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestCollaborators.h"
#include "shared/object/Object.h"
#include "shared/property/Property.h"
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
	if (std::shared_ptr<Property> const property = quester->getProperty(ClientQuesterProperty::getPropertyClassId()))
		ClientQuesterProperty::abandonQuest(*property, message.getQuestId());
}
