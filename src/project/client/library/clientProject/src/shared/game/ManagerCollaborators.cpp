/*
 * Keeps one namespace-level map from mission id to campaign name and rank. setMissions copies a
 * whole map over it and getCampaignAndRank looks missions up in it.
 */
#include "shared/game/ManagerCollaborators.h"

namespace ManagerCollaboratorsNamespace
{
	std::map<uint32, std::pair<CrcString, int>> ms_missionCampaigns;
}

using namespace ManagerCollaboratorsNamespace;

std::pair<CrcString, int> DungeonCategoryMissionsTable::getCampaignAndRank(uint32 const missionId)
{
	std::map<uint32, std::pair<CrcString, int>>::const_iterator const found = ms_missionCampaigns.find(missionId);
	return found != ms_missionCampaigns.end() ? found->second : std::pair<CrcString, int>(CrcString(), 0);
}

// Assignment discards every earlier entry, so a mission missing from the new map then reads as
// unlisted.
void DungeonCategoryMissionsTable::setMissions(std::map<uint32, std::pair<CrcString, int>> const & missions) { ms_missionCampaigns = missions; }
