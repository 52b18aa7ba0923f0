/*
 * Resolves the mission named by the CRC in a progress message to its template. It then fires a
 * mission-progress event on the local player with the iteration count, state, choice index, timer
 * start and loot item CRC.
 */
#include "shared/network/zone/message/MissionProgressMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/AssetName.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace MissionProgressMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

MissionProgressMessageHandler::MissionProgressMessageHandler() :
	ZoneMessageHandler("MissionProgressMessageHandler", &MissionProgressMessageHandlerNamespace::ms_validator)
{
}

void MissionProgressMessageHandler::handleMessage(NetworkConnection & connection, MissionProgressMessage const & message)
{
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	// The CRC is looked up among asset names with the "mis" tag; an unknown CRC yields an empty
	// name and ends handling before any template is fetched.
	CrcString const missionName = AssetName::find(message.getMissionCrc(), "mis");
	if (missionName.isEmpty())
		return;
	std::shared_ptr<MissionTemplate const> const mission = MissionTemplateList::fetch(missionName);
	if (player && mission)
		MissionProgressEvent::get().fire(*player, mission, message.getNumberOfIterationsCompleted(), message.getState(), message.getIterationChoiceIndex(), message.getTimerStart(), message.getLootItemCrc());
}
