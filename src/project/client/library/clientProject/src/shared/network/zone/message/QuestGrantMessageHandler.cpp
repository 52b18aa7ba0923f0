/*
 * Grants a quest to the named quester's quester property. It then fires the _onQuestGrant client
 * effect event on the provider, if found, with the quester passed along.
 */
#include "shared/network/zone/message/QuestGrantMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"
#include "shared/quest/ClientQuesterProperty.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"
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
	if (ClientQuesterProperty * const property = ClientQuesterProperty::find(*quester))
		property->grantQuest(message.getQuestId());
	// The effect does not depend on the grant, so a quester without a quester property still
	// triggers it; a missing quester ends handling before either step.
	if (std::shared_ptr<Object> const provider = ZoneHandlerTargets::findObject(connection, message.getProviderId()))
		PlayClientEffectEventEvent::fire(*provider, quester, QuestGrantMessageHandlerNamespace::cs_onQuestGrant);
}
