/*
 * Picks a mission the player has already completed and goes back to it.
 */
#include "shared/goal/ReplayMissionGoalAction.h"

#include "shared/goal/GoalActionFactory.h"
#include "shared/mission/MissionProgressEvents.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"

#include "shared/object/Object.h"

#include <vector>

char const * const ReplayMissionGoalAction::cms_className = "ReplayMissionGoalAction";

void ReplayMissionGoalAction::install()
{
	GoalActionFactory::installAction<ReplayMissionGoalAction>();
}

void ReplayMissionGoalAction::execute(Object & player)
{
	std::vector<CrcString> campaigns;
	// The table's campaign order fixes the scan order, and so decides which match comes last.
	DungeonCategoryMissionsTable::getCategoryNames(campaigns, false);
	// The last entry played wins.
	std::shared_ptr<MissionProgress> candidate;
	for (CrcString const & campaign : campaigns)
	{
		// Each campaign's entries come from the rank that the player's query reports for it.
		DungeonCategoryMissionsTable::Rank const entries = DungeonCategoryMissionsTable::getRank(campaign, GetDungeonCategoryRankQuery::ask(player, campaign, 1));
		for (DungeonCategoryMissionsTable::RankEntry const & entry : entries)
		{
			std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(player, entry.getMissionTemplateName());
			// Only records with a template and at least one completed iteration qualify. With
			// entries X (1 done), Y (0) and Z (2), the pick is Z.
			if (progress && progress->getMissionTemplate() && progress->getNumberOfIterationsCompleted() >= 1)
				candidate = progress;
		}
	}
	// Only the final pick is checked. If it is ready to complete, nothing happens, even when an
	// earlier match was not ready.
	if (candidate && !candidate->isReadyToComplete())
		goToMission(player, candidate->getMissionTemplate()->FileResource::getName());
}
