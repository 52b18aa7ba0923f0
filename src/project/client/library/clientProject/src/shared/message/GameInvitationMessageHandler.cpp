/*
 * Fires GameInvitationEvent on the local player's object with the invitation's instance id and the
 * dungeon that DungeonTable returns for the message's dungeon CRC.
 */
#include "shared/message/GameInvitationMessageHandler.h"

#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"

namespace GameInvitationMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GameInvitationMessageHandler::GameInvitationMessageHandler() :
	ZoneMessageHandler("GameInvitationMessageHandler", &GameInvitationMessageHandlerNamespace::ms_validator)
{
}

void GameInvitationMessageHandler::handleMessage(NetworkConnection & connection, GameInvitationMessage const & message)
{
	// The player comes from the connection, not from the message; when none is found the
	// invitation is dropped.
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	if (!player)
		return;
	GameInvitationEvent::get().fire(*player, message.getInstanceId(), DungeonTable::getDungeon(message.getDungeonCrc()));
}
