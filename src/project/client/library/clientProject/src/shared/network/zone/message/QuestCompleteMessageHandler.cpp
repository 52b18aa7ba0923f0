/*
 * Completes a quest on the named quester's quester property. Then, if the provider object is
 * found, it fires the _onQuestComplete client effect event on the provider with the quester passed
 * along.
 */
#include "shared/network/zone/message/QuestCompleteMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"
#include "shared/quest/ClientQuesterProperty.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace QuestCompleteMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
	// Computed when the program starts.
	uint32 const cs_onQuestComplete = Crc::calculate("_onQuestComplete");
}

QuestCompleteMessageHandler::QuestCompleteMessageHandler() :
	ZoneMessageHandler("QuestCompleteMessageHandler", &QuestCompleteMessageHandlerNamespace::ms_validator)
{
}

void QuestCompleteMessageHandler::handleMessage(NetworkConnection & connection, QuestCompleteMessage const & message)
{
	std::shared_ptr<Object> const quester = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!quester)
		return;
	if (ClientQuesterProperty * const property = ClientQuesterProperty::find(*quester))
		property->completeQuest(message.getQuestId());
	// The provider step runs even when the quester has no quester property, so the effect can play
	// without any completion; an unknown provider id only skips the effect.
	if (std::shared_ptr<Object> const provider = ZoneHandlerTargets::findObject(connection, message.getProviderId()))
		PlayClientEffectEventEvent::fire(*provider, quester, QuestCompleteMessageHandlerNamespace::cs_onQuestComplete);
}
