/*
 * Tells the session that a guild's roster is about to arrive, firing "GuildRosterBeginEvent" with
 * the guild id.
 */
#include "shared/message/GuildRosterBeginMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace GuildRosterBeginMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GuildRosterBeginMessageHandler::GuildRosterBeginMessageHandler() :
	ZoneMessageHandler("GuildRosterBeginMessageHandler", &GuildRosterBeginMessageHandlerNamespace::ms_validator)
{
}

void GuildRosterBeginMessageHandler::handleMessage(NetworkConnection & connection, GuildRosterBeginMessage const & message)
{
	// No order across begin, segment and end messages is checked here; the listeners get them as
	// they come.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		GuildRosterBeginEvent::get().fire(*session, message.getGuildId());
}
