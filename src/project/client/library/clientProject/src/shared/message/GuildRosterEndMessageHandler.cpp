/*
 * Tells the session that a guild's roster is finished, firing "GuildRosterEndEvent" with the guild
 * id.
 */
#include "shared/message/GuildRosterEndMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace GuildRosterEndMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GuildRosterEndMessageHandler::GuildRosterEndMessageHandler() :
	ZoneMessageHandler("GuildRosterEndMessageHandler", &GuildRosterEndMessageHandlerNamespace::ms_validator)
{
}

void GuildRosterEndMessageHandler::handleMessage(NetworkConnection & connection, GuildRosterEndMessage const & message)
{
	// Carries only the guild id. Without a session the message is dropped.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		GuildRosterEndEvent::get().fire(*session, message.getGuildId());
}
