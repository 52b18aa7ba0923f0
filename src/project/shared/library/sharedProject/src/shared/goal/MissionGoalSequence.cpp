/*
 * Generates one goal per mission template, filtered by whether the mission has a dungeon. Results
 * are cached lazily in two mutable members: the full list, built on the first getGoalTemplates by
 * walking every campaign's ranks, and an id map, filled by that walk and by single lookups.
 * createGoalTemplate makes each goal: it names the goal from the configured description format,
 * gates it on the mission's requirements, and pairs a mission-completion task with a go-to-mission
 * action.
 */
#include "shared/goal/MissionGoalSequence.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/core/StringUtilities.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/file/FileSystem.h"
#include "shared/goal/GoalTemplate.h"
#include "shared/goal/action/GoToMissionGoalActionTemplate.h"
#include "shared/goal/task/GoalTaskKinds.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/mission/objectPrerequisite/MeetsRequirementsForMissionObjectPrerequisite.h"

#include <string>
#include <vector>

MissionGoalSequence::MissionGoalSequence(CrcString const & name, bool const withoutDungeon) :
	m_name(name),
	m_withoutDungeon(withoutDungeon),
	m_goals(),
	m_goalMap()
{
}

MissionGoalSequence::~MissionGoalSequence() = default;

CrcString const & MissionGoalSequence::getName() const
{
	return m_name;
}

GoalSequence::GoalTemplates const & MissionGoalSequence::getGoalTemplates() const
{
	// A non-empty list is returned as it is; an empty result is rebuilt on every call.
	if (!m_goals.empty())
		return m_goals;
	std::vector<CrcString> campaigns;
	DungeonCategoryMissionsTable::getCategoryNames(campaigns, false);
	for (CrcString const & campaign : campaigns)
	{
		int32 const numberOfRanks = DungeonCategoryMissionsTable::getNumberOfRanks(campaign);
		// Ranks run from 1 to numberOfRanks inclusive, so a campaign with zero ranks adds nothing.
		for (int32 rank = 1; rank <= numberOfRanks; ++rank)
			for (DungeonCategoryMissionsTable::RankEntry const & entry : DungeonCategoryMissionsTable::getRank(campaign, rank))
			{
				// Missions without a template, or with the other dungeon rule, give an empty
				// pointer and are dropped.
				std::shared_ptr<GoalTemplate const> const goal = createGoalTemplate(entry.getMissionTemplateName());
				if (goal)
					m_goals.push_back(goal);
			}
	}
	// A mission listed twice leaves its later goal in the map.
	for (std::shared_ptr<GoalTemplate const> const & goal : m_goals)
		m_goalMap[goal->getId().getCrc()] = goal;
	return m_goals;
}

std::shared_ptr<GoalTemplate const> MissionGoalSequence::getGoalTemplate(uint32 const goalId) const
{
	// The map is checked first. Otherwise the id is resolved to a ".mis" file whose name has that
	// CRC, and an id with no such file returns empty without being stored.
	auto const found = m_goalMap.find(goalId);
	if (found != m_goalMap.end())
		return found->second;
	CrcString missionName;
	if (!FileSystem::findFileNameByCrc(goalId, "mis", missionName))
		return std::shared_ptr<GoalTemplate const>();
	std::shared_ptr<GoalTemplate const> const goal = createGoalTemplate(missionName);
	// A mission file that fails createGoalTemplate stores an empty pointer, so later asks for it
	// return empty without searching again.
	m_goalMap.emplace(goalId, goal);
	return goal;
}

std::shared_ptr<GoalTemplate const> MissionGoalSequence::createGoalTemplate(CrcString const & missionName) const
{
	std::shared_ptr<MissionTemplate const> const mission = MissionTemplateList::fetch(missionName);
	// For example, in "action_goals" (m_withoutDungeon true), a mission with a dungeon has
	// hasDungeon() equal to true and is rejected.
	if (!mission || mission->hasDungeon() == m_withoutDungeon)
		return std::shared_ptr<GoalTemplate const>();
	std::string name = SharedGameConfig::getMissionGoalDescriptionFormat();
	// Every "%MISSION_NAME%" becomes the mission's display name. For example, "Complete
	// %MISSION_NAME%" with "Rescue" gives "Complete Rescue". The goal id below is the mission's
	// file resource name, not this display name.
	StringUtilities::replaceAll(name, "%MISSION_NAME%", mission->getName());
	ObjectPrerequisite::List const prerequisites{std::make_shared<MeetsRequirementsForMissionObjectPrerequisite const>(missionName)};
	return std::make_shared<GoalTemplate const>(mission->FileResource::getName(), name, mission->getIcon(), false, prerequisites,
		std::make_shared<MissionCompletionGoalTask const>(missionName), std::make_shared<GoToMissionGoalActionTemplate const>(missionName));
}

size_t MissionGoalSequence::getNumberOfMappedGoals() const
{
	// The count includes the empty entries stored for files whose mission did not qualify.
	return m_goalMap.size();
}
