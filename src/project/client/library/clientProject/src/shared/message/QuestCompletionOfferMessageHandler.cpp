/*
 * Forwards an offer to hand a quest in, with the quest id, icon id and provider name, to the
 * session as "QuestCompletionOfferEvent".
 */
#include "shared/message/QuestCompletionOfferMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/message/MessageValidator.h"

namespace QuestCompletionOfferMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

QuestCompletionOfferMessageHandler::QuestCompletionOfferMessageHandler() :
	ZoneMessageHandler("QuestCompletionOfferMessageHandler", &QuestCompletionOfferMessageHandlerNamespace::ms_validator)
{
}

void QuestCompletionOfferMessageHandler::handleMessage(NetworkConnection & connection, QuestCompletionOfferMessage const & message)
{
	// Nothing is looked up or checked beyond the session. Without one, the offer is dropped.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		QuestCompletionOfferEvent::fire(*session, message.getQuestId(), message.getIconId(), message.getProviderName());
}
