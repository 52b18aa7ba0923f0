#include "shared/network/zone/message/QuestAdvanceMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestCollaborators.h"
#include "shared/object/Object.h"
#include "shared/property/Property.h"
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
	if (std::shared_ptr<Property> const property = quester->getProperty(ClientQuesterProperty::getPropertyClassId()))
		ClientQuesterProperty::advanceQuest(*property, message.getQuestId());
}
