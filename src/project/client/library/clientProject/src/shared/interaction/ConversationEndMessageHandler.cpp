/*
 * Turns the zone server's end-of-conversation message into ConversationEndEvent on the named
 * character, with the local player. The validator accepts every message; the only check is that
 * both objects are found through the connection.
 */
#include "shared/interaction/ConversationEndMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace ConversationEndMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ConversationEndMessageHandler::ConversationEndMessageHandler() :
	ZoneMessageHandler("ConversationEndMessageHandler", &ConversationEndMessageHandlerNamespace::ms_validator)
{
}

bool ConversationEndMessageHandler::namesObjects() const
{
	return true;
}

void ConversationEndMessageHandler::appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const
{
	ConversationEndMessage const message(reader);
	// The character is the message's only named object; the player comes from the connection
	// instead.
	objectIds.push_back(message.getNpcId());
}

void ConversationEndMessageHandler::handleMessage(NetworkConnection & connection, ConversationEndMessage const & message)
{
	std::shared_ptr<Object> const character = ZoneHandlerTargets::findObject(connection, message.getNpcId());
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	if (character && player)
		ConversationEndEvent::fire(*character, *player);
}
