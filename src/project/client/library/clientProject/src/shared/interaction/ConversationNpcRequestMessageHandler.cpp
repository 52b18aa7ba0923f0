/*
 * Turns the zone server's conversation request into ConversationNpcRequestEvent on the character.
 * The event carries the request id, the offered response ids in message order and the connection's
 * session. Every message passes the validator.
 */
#include "shared/interaction/ConversationNpcRequestMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace ConversationNpcRequestMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ConversationNpcRequestMessageHandler::ConversationNpcRequestMessageHandler() :
	ZoneMessageHandler("ConversationNpcRequestMessageHandler", &ConversationNpcRequestMessageHandlerNamespace::ms_validator)
{
}

bool ConversationNpcRequestMessageHandler::namesObjects() const
{
	return true;
}

void ConversationNpcRequestMessageHandler::appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const
{
	ConversationNpcRequestMessage const message(reader);
	// Only the character's id is listed; the player and the session are taken from the connection.
	objectIds.push_back(message.getNpcId());
}

void ConversationNpcRequestMessageHandler::handleMessage(NetworkConnection & connection, ConversationNpcRequestMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	std::shared_ptr<Object> const character = ZoneHandlerTargets::findObject(connection, message.getNpcId());
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	// The session is checked too, because the event passes it on by reference; if any of the three
	// is missing, the message is dropped without a report.
	if (session && character && player)
		ConversationNpcRequestEvent::fire(*character, *player, message.getRequestId(), message.getResponseIds(), *session);
}
