/*
 * Fires a quest-offer event on the session with the provider object, quest id, icon id and
 * provider name.
 */
#include "shared/network/zone/message/QuestOfferMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace QuestOfferMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

QuestOfferMessageHandler::QuestOfferMessageHandler() :
	ZoneMessageHandler("QuestOfferMessageHandler", &QuestOfferMessageHandlerNamespace::ms_validator)
{
}

void QuestOfferMessageHandler::handleMessage(NetworkConnection & connection, QuestOfferMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	// The name and icon come from the message, not from the object, so they are available even
	// when this lookup fails.
	std::shared_ptr<Object> const provider = ZoneHandlerTargets::findObject(connection, message.getProviderId());
	QuestOfferEvent::fire(*session, provider, message.getQuestId(), message.getIconId(), message.getProviderName());
}
