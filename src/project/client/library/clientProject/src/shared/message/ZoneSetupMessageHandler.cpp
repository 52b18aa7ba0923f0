/*
 * Resolves the mission template file name from the message's CRC and fires ZoneSetupEvent on the
 * game connection with it and the message's dungeon, player, instance, host, entry, flags and
 * follow-up fields.
 */
#include "shared/message/ZoneSetupMessageHandler.h"

#include "shared/game/SessionEvents.h"

#include "shared/message/AssetName.h"
#include "shared/message/MessageValidator.h"

namespace ZoneSetupMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ZoneSetupMessageHandler::ZoneSetupMessageHandler() :
	ZoneMessageHandler("ZoneSetupMessageHandler", &ZoneSetupMessageHandlerNamespace::ms_validator)
{
}

void ZoneSetupMessageHandler::handleMessage(NetworkConnection & connection, ZoneSetupMessage const & message)
{
	GameConnection * const game = GameConnection::from(connection);
	// On a connection that is not a game connection the message is dropped before any lookup.
	if (!game)
		return;
	uint32 const missionCrc = message.getMissionTemplateCrc();
	// CRC 0 skips the lookup and its warning, giving a default CrcString.
	CrcString const missionName = missionCrc != 0 ? AssetName::findOrWarn(missionCrc, ".mis", "mission template, ZoneSetupMessageHandler") : CrcString();
	game->fire(ZoneSetupEvent::get(), message.getDungeonTemplateName(), message.getPlayerNetworkId(), message.getInstanceId(), message.isHost(), message.getDungeonEntryCrc(), message.getZoneFlags(), missionName, message.getFollowupDungeonAvailable());
}
