/*
 * Forwards one guild member's status, with the guild id and the member, to the session as
 * "GuildMemberStatusEvent".
 */
#include "shared/message/GuildMemberStatusMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace GuildMemberStatusMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GuildMemberStatusMessageHandler::GuildMemberStatusMessageHandler() :
	ZoneMessageHandler("GuildMemberStatusMessageHandler", &GuildMemberStatusMessageHandlerNamespace::ms_validator)
{
}

void GuildMemberStatusMessageHandler::handleMessage(NetworkConnection & connection, GuildMemberStatusMessage const & message)
{
	// Without a session for this connection the message is dropped; nothing is kept here.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		GuildMemberStatusEvent::get().fire(*session, message.getGuildId(), message.getMember(), message.getStatus());
}
