/*
 * Passes a guild invitation to the session model and to the local player's object, each by its own
 * "GuildAddInviteEvent" fire with the guild name.
 */
#include "shared/message/GuildAddInviteMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"

namespace GuildAddInviteMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GuildAddInviteMessageHandler::GuildAddInviteMessageHandler() :
	ZoneMessageHandler("GuildAddInviteMessageHandler", &GuildAddInviteMessageHandlerNamespace::ms_validator)
{
}

void GuildAddInviteMessageHandler::handleMessage(NetworkConnection & connection, GuildAddInviteMessage const & message)
{
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		GuildAddInviteEvent::get().fire(*session, message.getGuildName());
	// Not tied to the session check above. The player's fire happens or not on its own, so either,
	// both or neither may be told.
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		GuildAddInviteEvent::get().fire(*player, message.getGuildName());
}
