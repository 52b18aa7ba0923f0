#include "shared/goal/GoToNextCampaignMissionGoalAction.h"

#include "shared/goal/GoalActionFactory.h"
#include "shared/mission/MissionProgressEvents.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"

#include "shared/object/Object.h"

char const * const GoToNextCampaignMissionGoalAction::cms_className = "GoToNextCampaignMissionGoalAction";

void GoToNextCampaignMissionGoalAction::install()
{
	GoalActionFactory::installAction<GoToNextCampaignMissionGoalAction>();
}

void GoToNextCampaignMissionGoalAction::execute(Object & player)
{
	CrcString const & campaign = getTemplate().getCampaign();
	int32 const rank = GetDungeonCategoryRankQuery::ask(player, campaign, 1);
	// Copied: asking for a record may make one, and the entries must not move meanwhile.
	DungeonCategoryMissionsTable::Rank const entries = DungeonCategoryMissionsTable::getRank(campaign, rank);
	for (DungeonCategoryMissionsTable::RankEntry const & entry : entries)
	{
		std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(player, entry.getMissionTemplateName());
		std::shared_ptr<MissionTemplate const> const missionTemplate = progress ? progress->getMissionTemplate() : nullptr;
		if (missionTemplate && !progress->isMissionComplete() && missionTemplate->isRequiredForCampaignCompletion())
		{
			goToMission(player, missionTemplate->FileResource::getName());
			return;
		}
	}
	// No mission of the rank is left to play: the campaign itself, at the rank asked, is
	// selected and its host page opened.
	CampaignSelectedEvent::fire(player, campaign, rank);
	showLobbyHost(player, campaign);
}
