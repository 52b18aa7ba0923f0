#include "shared/network/zone/message/QuestAvailabilityMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestCollaborators.h"
#include "shared/object/Object.h"
#include "shared/property/Property.h"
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
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	if (!player)
		return;
	if (std::shared_ptr<Property> const property = player->getProperty(ClientQuesterProperty::getPropertyClassId()))
		ClientQuesterProperty::setAvailableQuests(*property, message.getAvailableQuests(), message.getCurrentQuest());
}
