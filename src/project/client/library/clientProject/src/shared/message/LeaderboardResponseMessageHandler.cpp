/*
 * Copies a leaderboard page's entries into rows of character name and value, then fires
 * "ReceivedLeaderboardDataEvent" on the session.
 */
#include "shared/message/LeaderboardResponseMessageHandler.h"

#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace LeaderboardResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

LeaderboardResponseMessageHandler::LeaderboardResponseMessageHandler() :
	ZoneMessageHandler("LeaderboardResponseMessageHandler", &LeaderboardResponseMessageHandlerNamespace::ms_validator)
{
}

void LeaderboardResponseMessageHandler::handleMessage(NetworkConnection & connection, LeaderboardResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	// Reserved to the entry count, so three entries give three rows in the same order with no
	// regrowth. An empty page still fires, with no rows.
	DynamicData::LeaderboardRows rows;
	rows.reserve(message.getEntries().size());
	for (LeaderboardEntry const & entry : message.getEntries())
		rows.emplace_back(entry.characterName, entry.value);
	ReceivedLeaderboardDataEvent::get().fire(*session, rows);
}
