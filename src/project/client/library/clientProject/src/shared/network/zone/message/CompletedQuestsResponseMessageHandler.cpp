/*
 * Copies a character's completed-quest list into a std::map from uint32 keys to int32 values. It
 * then fires that map on the connection's session together with the message's object id.
 */
#include "shared/network/zone/message/CompletedQuestsResponseMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"

namespace CompletedQuestsResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CompletedQuestsResponseMessageHandler::CompletedQuestsResponseMessageHandler() :
	ZoneMessageHandler("CompletedQuestsResponseMessageHandler", &CompletedQuestsResponseMessageHandlerNamespace::ms_validator)
{
}

void CompletedQuestsResponseMessageHandler::handleMessage(NetworkConnection & connection, CompletedQuestsResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	// The map is built fresh on each message, so listeners receive only this response's entries.
	std::map<uint32, int32> completedQuests;
	// Hinting at end() keeps each insert cheap when the entries come in ascending key order. As
	// with any std::map emplace, a repeated key keeps its first value and ignores later ones.
	for (auto const & entry : message.getCompletedQuests())
		completedQuests.emplace_hint(completedQuests.end(), entry.first, static_cast<int32>(entry.second));
	CompletedQuestsReceivedEvent::get().fire(*session, message.getObjectId(), completedQuests);
}
