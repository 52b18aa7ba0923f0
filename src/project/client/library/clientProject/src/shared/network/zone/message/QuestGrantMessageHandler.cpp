#include "shared/network/zone/message/QuestGrantMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/game/QuestCollaborators.h"
#include "shared/object/Object.h"
#include "shared/property/Property.h"
#include "shared/message/MessageValidator.h"

namespace QuestGrantMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
	// Computed when the program starts.
	uint32 const cs_onQuestGrant = Crc::calculate("_onQuestGrant");
}

QuestGrantMessageHandler::QuestGrantMessageHandler() :
	ZoneMessageHandler("QuestGrantMessageHandler", &QuestGrantMessageHandlerNamespace::ms_validator)
{
}

void QuestGrantMessageHandler::handleMessage(NetworkConnection & connection, QuestGrantMessage const & message)
{
	std::shared_ptr<Object> const quester = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!quester)
		return;
	if (std::shared_ptr<Property> const property = quester->getProperty(ClientQuesterProperty::getPropertyClassId()))
		ClientQuesterProperty::grantQuest(*property, message.getQuestId());
	if (std::shared_ptr<Object> const provider = ZoneHandlerTargets::findObject(connection, message.getProviderId()))
		PlayClientEffectEventEvent::fire(*provider, quester, QuestGrantMessageHandlerNamespace::cs_onQuestGrant);
}
