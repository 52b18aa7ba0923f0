// The generated mission goals over hand-written campaigns and mission files: off in the kit's
// configuration, one sequence per dungeon rule, goals built on first use and answered from the
// goal map, missions in no campaign found by id only, the name format, and a goal map that ids
// naming no mission file never grow.
#include "GoalTestKit.h"

#include "shared/goal/GoalId.h"
#include "shared/goal/GoalTable.h"
#include "shared/goal/GoalTemplate.h"
#include "shared/goal/MissionGoalSequence.h"
#include "shared/goal/action/GoToMissionGoalActionTemplate.h"
#include "shared/goal/task/GoalTaskKinds.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/objectPrerequisite/MeetsRequirementsForMissionObjectPrerequisite.h"

#include "shared/core/Crc.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/MissionTestFiles.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace GoalTestKit;

namespace MissionGoalSequenceTestNamespace
{
	// Keeps the list's order and duplicates, so the checks see both the ranking order and a
	// mission listed twice.
	std::vector<std::string> goalIds(GoalSequence::GoalTemplates const & goals)
	{
		std::vector<std::string> ids;
		for (std::shared_ptr<GoalTemplate const> const & goal : goals)
			ids.push_back(goal->getId().getStdString());
		return ids;
	}

	// Goal sequences and goal ids are looked up by the CRC of their text.
	uint32 crcOf(char const * const text)
	{
		return CrcString(text).getCrc();
	}

	class MissionGoalSequenceTest : public GoalTest
	{
	protected:
		// Two missions without a dungeon (one listed twice), one with; two more in no campaign.
		void writeMissions(char const * const nameFormat = "Complete %MISSION_NAME%")
		{
			// Generation is off in the kit's configuration, so it is switched on here along with
			// the name format. The project chain at the end reloads the configuration, missions
			// and campaigns from these files.
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName,
				SharedGameKitFiles::makeConfigurationChanging({{"missionGoalSequenceEnabled", 1.0f}}, {{"missionGoalDescriptionFormat", nameFormat}}));
			m_kit.writeFile("mission/walk.mis", MissionTestFiles::makeMission({}).toIff());
			m_kit.writeFile("mission/talk.mis", MissionTestFiles::makeMission({}).toIff());
			m_kit.writeFile("mission/cave.mis", MissionTestFiles::makeMission({"dungeon/cave.dng"}).toIff());
			m_kit.writeFile("mission/lost.mis", MissionTestFiles::makeMission({"dungeon/lost.dng"}).toIff());
			m_kit.writeFile("mission/stray.mis", MissionTestFiles::makeMission({}).toIff());
			// Across the two ranks the entries run walk, cave, talk, walk. The sequence without a
			// dungeon therefore lists walk, talk, walk in that order, keeping the duplicate.
			writeCampaigns({{"a", "mission/walk.mis"}, {"b", "mission/cave.mis"}}, {{"c", "mission/talk.mis"}, {"d", "mission/walk.mis"}});
			runProjectChain();
		}

		// Replaces the campaign table file with one campaign, "north", whose ranks are given in
		// order. Callers rerun the DungeonCategoryMissionsTable entry to load it.
		void writeCampaigns(std::vector<std::pair<std::string, std::string>> const & first, std::vector<std::pair<std::string, std::string>> const & second)
		{
			MissionTestFiles::Campaign campaign;
			campaign.name = "north";
			campaign.ranks = {first, second};
			m_kit.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({campaign}).toIff());
		}

		// Null when no sequence has that name or when the sequence found is not a
		// MissionGoalSequence.
		static std::shared_ptr<MissionGoalSequence const> sequence(char const * const name)
		{
			return std::dynamic_pointer_cast<MissionGoalSequence const>(GoalTable::getGoalSequence(crcOf(name)));
		}

		// Runs only the named entry of the project chain. On failure, ASSERT_NE returns from this
		// helper alone.
		static void runEntry(char const * const name)
		{
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			auto const found = std::find(names.begin(), names.end(), name);
			ASSERT_NE(found, names.end());
			ProjectInitializeChain::runEntry(static_cast<int>(found - names.begin()));
		}
	};
}

using namespace MissionGoalSequenceTestNamespace;

TEST_F(MissionGoalSequenceTest, generationOffGivesOnlyTheDataSequences)
{
	// Without writeMissions, neither generated sequence exists, while the data sequences from the
	// kit remain.
	EXPECT_TRUE(GoalTable::getGeneratedSequences().empty());
	EXPECT_FALSE(GoalTable::getGoalSequence(crcOf("action_goals")));
	EXPECT_FALSE(GoalTable::getGoalSequence(crcOf("mission_goals")));
	EXPECT_FALSE(GoalTable::getDataSequences().empty());
}

TEST_F(MissionGoalSequenceTest, eachMissionHasItsGoalInTheSequenceOfItsDungeonRule)
{
	writeMissions();
	ASSERT_EQ(GoalTable::getGeneratedSequences().size(), 2u);
	std::shared_ptr<MissionGoalSequence const> const actions = sequence("action_goals");
	std::shared_ptr<MissionGoalSequence const> const missions = sequence("mission_goals");
	ASSERT_TRUE(actions);
	ASSERT_TRUE(missions);
	EXPECT_EQ(goalIds(actions->getGoalTemplates()), (std::vector<std::string>{"mission/walk.mis", "mission/talk.mis", "mission/walk.mis"}));
	EXPECT_EQ(goalIds(missions->getGoalTemplates()), std::vector<std::string>{"mission/cave.mis"});

	std::shared_ptr<GoalTemplate const> const cave = missions->getGoalTemplates().front();
	// The format's %MISSION_NAME% is replaced by the mission's name, which for these test missions
	// gives "Complete Name".
	EXPECT_EQ(cave->getName(), "Complete Name");
	EXPECT_FALSE(cave->getSystemMessageOnCompletion());
	ASSERT_EQ(cave->getPrerequisites().size(), 1u);
	EXPECT_TRUE(dynamic_cast<MeetsRequirementsForMissionObjectPrerequisite const *>(cave->getPrerequisites().front().get()));
	std::shared_ptr<MissionCompletionGoalTask const> const task = std::dynamic_pointer_cast<MissionCompletionGoalTask const>(cave->getTask());
	ASSERT_TRUE(task);
	EXPECT_EQ(task->getName(), CrcString("mission/cave.mis"));
	std::shared_ptr<GoToMissionGoalActionTemplate const> const action = std::dynamic_pointer_cast<GoToMissionGoalActionTemplate const>(cave->getAction());
	ASSERT_TRUE(action);
	EXPECT_EQ(action->getMission(), CrcString("mission/cave.mis"));

	// Through the goal table, and empty from the other sequence twice, the second time from the map.
	GoalId id;
	id.set(crcOf("mission_goals"), crcOf("mission/cave.mis"));
	// The goal table hands back the same object the sequence lists, not a second build.
	EXPECT_EQ(GoalTable::getGoalTemplate(id), cave);
	// The count is taken after the list was built, so the rise by one comes only from the miss on
	// cave.mis, which names a file but not one of this sequence's dungeon rule.
	size_t const mapped = actions->getNumberOfMappedGoals();
	EXPECT_FALSE(actions->getGoalTemplate(crcOf("mission/cave.mis")));
	EXPECT_EQ(actions->getNumberOfMappedGoals(), mapped + 1);
	EXPECT_FALSE(actions->getGoalTemplate(crcOf("mission/cave.mis")));
	EXPECT_EQ(actions->getNumberOfMappedGoals(), mapped + 1);

	// A mission in no campaign: found by its id where its dungeon rule matches, never listed.
	std::shared_ptr<GoalTemplate const> const lost = missions->getGoalTemplate(crcOf("mission/lost.mis"));
	ASSERT_TRUE(lost);
	EXPECT_EQ(lost->getId(), CrcString("mission/lost.mis"));
	// A second ask returns the same object, so the first ask stored it.
	EXPECT_EQ(missions->getGoalTemplate(crcOf("mission/lost.mis")), lost);
	EXPECT_FALSE(actions->getGoalTemplate(crcOf("mission/lost.mis")));
	// stray.mis has no dungeon, so the sequence without a dungeon finds it by id even though no
	// campaign lists it.
	EXPECT_TRUE(actions->getGoalTemplate(crcOf("mission/stray.mis")));
	// Finding missions by id does not add them to the listed goals.
	EXPECT_EQ(goalIds(missions->getGoalTemplates()), std::vector<std::string>{"mission/cave.mis"});
}

TEST_F(MissionGoalSequenceTest, goalsAreBuiltOnFirstUseAndASequenceWithoutGoalsScansAgain)
{
	writeMissions();
	// Built by the ask, not by the chain: the campaigns change before the first ask.
	writeCampaigns({{"a", "mission/walk.mis"}}, {});
	runEntry("DungeonCategoryMissionsTable");
	std::shared_ptr<MissionGoalSequence const> const missions = sequence("mission_goals");
	ASSERT_TRUE(missions);
	// The campaign table changed before this first ask, so the list built on the ask holds no goal
	// for cave.mis.
	EXPECT_TRUE(missions->getGoalTemplates().empty());
	writeCampaigns({{"a", "mission/walk.mis"}}, {{"b", "mission/cave.mis"}});
	runEntry("DungeonCategoryMissionsTable");
	// An empty list is not kept: the next ask scans the reloaded campaigns again.
	EXPECT_EQ(goalIds(missions->getGoalTemplates()), std::vector<std::string>{"mission/cave.mis"});
	// Once built, the list stays.
	writeCampaigns({{"a", "mission/walk.mis"}}, {});
	runEntry("DungeonCategoryMissionsTable");
	EXPECT_EQ(goalIds(missions->getGoalTemplates()), std::vector<std::string>{"mission/cave.mis"});
}

TEST_F(MissionGoalSequenceTest, aNameFormatWithoutTheMissionNameNamesEveryGoalAlike)
{
	writeMissions("Do the thing");
	for (std::shared_ptr<GoalTemplate const> const & goal : sequence("action_goals")->getGoalTemplates())
		EXPECT_EQ(goal->getName(), "Do the thing");
	// A sequence built directly names its goals with the same format.
	EXPECT_EQ(MissionGoalSequence(CrcString("action_goals"), true).createGoalTemplate(CrcString("mission/talk.mis"))->getName(), "Do the thing");
}

TEST_F(MissionGoalSequenceTest, idsThatNameNoMissionFileNeverGrowTheGoalMap)
{
	writeMissions();
	std::shared_ptr<MissionGoalSequence const> const actions = sequence("action_goals");
	ASSERT_TRUE(actions);
	actions->getGoalTemplates();
	// The baseline is taken after the list is built, so any growth below could come only from the
	// lookups.
	size_t const mapped = actions->getNumberOfMappedGoals();
	GoalId id;
	// Ten thousand consecutive ids that the test expects to name no mission file. Each lookup must
	// return null, and unlike the miss on cave.mis, none may add an entry.
	for (uint32 goal = 0; goal < 10000; ++goal)
	{
		id.set(crcOf("action_goals"), 0x51000000u + goal);
		EXPECT_FALSE(GoalTable::getGoalTemplate(id));
	}
	EXPECT_EQ(actions->getNumberOfMappedGoals(), mapped);
}
