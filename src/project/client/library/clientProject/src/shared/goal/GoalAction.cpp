/*
 * Holds the steps that goal actions share: moving to a mission and opening the lobby host page.
 * Both only fire events on the player or set a user-interface state.
 */
#include "shared/goal/GoalAction.h"

#include "shared/game/SessionEvents.h"
#include "shared/mission/MissionProgressEvents.h"

#include "shared/userInterface/UiStateRegistry.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"

#include "shared/object/Object.h"

#include <string>

namespace GoalActionNamespace
{
	std::string const cs_lobbyHostWindow("lobby_host");
	CrcString const cs_missionInfoState("-shared:mission_info");
}

using namespace GoalActionNamespace;

GoalAction::~GoalAction() = default;

void GoalAction::goToMission(Object & player, CrcString const & missionName)
{
	// Copied: the handlers below may change what the caller's name refers to.
	CrcString const mission = missionName;
	// The campaign is selected before the progress check, so it is set on both paths below.
	DungeonCategoryMissionsTable::MissionRank const missionRank = DungeonCategoryMissionsTable::getMissionRank(mission);
	CampaignSelectedEvent::fire(player, missionRank.campaign, missionRank.rank);
	std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(player, mission);
	// A missing record counts as not ready, so the mission is selected and its information shown.
	if (progress && progress->isReadyToComplete())
	{
		showLobbyHost(player, missionRank.campaign);
		return;
	}
	MissionSelectedEvent::fire(player, mission);
	// Sets the shared mission-information state to index 1 after the mission selection has fired.
	UiStateRegistry::setStateIndex(cs_missionInfoState, 1);
}

void GoalAction::showLobbyHost(Object & player, CrcString const & campaign)
{
	// Passes the campaign's text as the page context, with an empty object template and 0.
	ShowStatusWindowEvent::fire(player, cs_lobbyHostWindow, campaign.getStdString(), CrcString(), 0);
}
