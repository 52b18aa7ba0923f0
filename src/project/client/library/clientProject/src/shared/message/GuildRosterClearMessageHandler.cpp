/*
 * Tells the session that a guild's roster is to be emptied, firing "GuildRosterClearEvent" with
 * the guild id.
 */
#include "shared/message/GuildRosterClearMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace GuildRosterClearMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GuildRosterClearMessageHandler::GuildRosterClearMessageHandler() :
	ZoneMessageHandler("GuildRosterClearMessageHandler", &GuildRosterClearMessageHandlerNamespace::ms_validator)
{
}

void GuildRosterClearMessageHandler::handleMessage(NetworkConnection & connection, GuildRosterClearMessage const & message)
{
	// Only the guild id is passed. The handler keeps no roster and drops the message when there is
	// no session.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		GuildRosterClearEvent::get().fire(*session, message.getGuildId());
}
