/*
 * Passes one batch of a guild's members, with the guild id, to the session as
 * "GuildRosterSegmentEvent".
 */
#include "shared/message/GuildRosterSegmentMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace GuildRosterSegmentMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GuildRosterSegmentMessageHandler::GuildRosterSegmentMessageHandler() :
	ZoneMessageHandler("GuildRosterSegmentMessageHandler", &GuildRosterSegmentMessageHandlerNamespace::ms_validator)
{
}

void GuildRosterSegmentMessageHandler::handleMessage(NetworkConnection & connection, GuildRosterSegmentMessage const & message)
{
	// The members are handed on as the message holds them, with no filtering or merging here. With
	// no session, the batch is dropped.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		GuildRosterSegmentEvent::get().fire(*session, message.getGuildId(), message.getMembers());
}
