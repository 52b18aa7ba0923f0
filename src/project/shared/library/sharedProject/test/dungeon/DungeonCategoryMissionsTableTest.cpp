// The campaigns table read from hand-written bytes with the missions' files: the look-ups,
// the next mission, the unlock rules answered by a test player (its level and its mission
// progress records), a missing progress record, the validation messages, and repeated loads.
#include "shared/dungeon/DungeonCategoryMissionsTable.h"

#include "MissionPlayerAnswers.h"

#include "testSupport/MissionTestFiles.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"
#include "shared/time/Timestamp.h"

#include "testSupport/DungeonTableFiles.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace MissionTestFiles;

namespace DungeonCategoryMissionsTableTestNamespace
{
	// Each campaign row gives its name, level, required campaign, UI scene and ranks, each rank a
	// list of tag and mission pairs, as the look-up test reads them back; every mission named here
	// has a file written in SetUp.
	std::vector<Campaign> threeCampaigns()
	{
		return {
			{"alpha", 1, "", "ui/alpha", {{{"first", "mission/a1.mis"}, {"side", "mission/a2.mis"}, {"third", "mission/a3.mis"}}, {{"later", "mission/a4.mis"}}}},
			// Level 5 after alpha; a1 is listed again.
			{"beta", 5, "alpha", "", {{{"b", "mission/b1.mis"}, {"again", "mission/a1.mis"}}}},
			// Hidden, after a campaign that does not exist; an empty first rank.
			{"gamma", 1, "nowhere", "", {{}, {{"g", "mission/g1.mis"}}}},
		};
	}

	class DungeonCategoryMissionsTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			// Mission files are written before the campaigns table is loaded; a listed mission
			// with no file falls back to mission/default.mis with a warning, as the last test
			// shows.
			m_kit.writeFile("mission/a1.mis", makeMission({"dungeon/one.dng", 1}).toIff());
			// No dungeon, and not needed to finish the campaign.
			m_kit.writeFile("mission/a2.mis", makeMission({"", 1, 1, {}, false}).toIff());
			// a3 requires a1; the tests below find it open only from level 3 and complete only at
			// two completions.
			m_kit.writeFile("mission/a3.mis", makeMission({"dungeon/one.dng", 2, 3, {"mission/a1.mis"}}).toIff());
			m_kit.writeFile("mission/a4.mis", makeMission({"dungeon/two.dng"}).toIff());
			m_kit.writeFile("mission/b1.mis", makeMission({"dungeon/three.dng"}).toIff());
			m_kit.writeFile("mission/g1.mis", makeMission({}).toIff());
			// A mission file that no campaign lists.
			m_kit.writeFile("mission/loose.mis", makeMission({}).toIff());
			// The category table knows alpha and beta only; gamma has no record until hideGamma
			// writes one.
			m_kit.writeFile(DungeonTableFiles::cms_categoryTableName, DungeonTableFiles::makeCategoryTable({{"alpha"}, {"beta"}}).toIff());
			writeCampaigns(threeCampaigns());
			// The configuration, category table and mission list are installed along with the
			// campaigns table, and runChain loads all of them.
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			DungeonCategoryTable::install();
			MissionTemplateList::install();
			DungeonCategoryMissionsTable::install();
			runChain();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		void writeCampaigns(std::vector<Campaign> const & campaigns)
		{
			m_kit.writeFile(DungeonCategoryMissionsTable::cms_fileName, makeCampaignTable(campaigns).toIff());
		}

		void runChain()
		{
			// Runs every entry by index, so a second call reloads every installed table from the
			// files as they stand.
			for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
				ProjectInitializeChain::runEntry(index);
		}

		void hideGamma()
		{
			DungeonTableFiles::Category gamma{"gamma"};
			// gamma gets a category record only so that it can be hidden; alpha and beta are
			// written again so they stay visible.
			gamma.visible = false;
			m_kit.writeFile(DungeonTableFiles::cms_categoryTableName, DungeonTableFiles::makeCategoryTable({{"alpha"}, {"beta"}, gamma}).toIff());
			runChain();
		}

		// Renders a rank as tag:template strings in listed order.
		static std::vector<std::string> missions(DungeonCategoryMissionsTable::Rank const & rank)
		{
			std::vector<std::string> names;
			for (DungeonCategoryMissionsTable::RankEntry const & entry : rank)
				names.push_back(entry.getMissionTag().getStdString() + ":" + entry.getMissionTemplateName().getStdString());
			return names;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace DungeonCategoryMissionsTableTestNamespace;

TEST_F(DungeonCategoryMissionsTableTest, campaignsAndRanksAreLookedUpByNameAndNumber)
{
	std::vector<CrcString> names;
	// true includes hidden campaigns; false leaves them out.
	DungeonCategoryMissionsTable::getCategoryNames(names, true);
	EXPECT_EQ(names, (std::vector<CrcString>{CrcString("alpha"), CrcString("beta"), CrcString("gamma")}));
	names.clear();
	// gamma has no category record: it counts as visible, until its record hides it.
	DungeonCategoryMissionsTable::getCategoryNames(names, false);
	EXPECT_EQ(names.size(), 3u);
	names.clear();
	hideGamma();
	DungeonCategoryMissionsTable::getCategoryNames(names, false);
	EXPECT_EQ(names, (std::vector<CrcString>{CrcString("alpha"), CrcString("beta")}));
	names.clear();
	// The level must match exactly: alpha and gamma need level 1, so only beta answers for 5, and
	// none answers for 6.
	DungeonCategoryMissionsTable::getCategoryNamesForLevel(5, names);
	EXPECT_EQ(names, std::vector<CrcString>{CrcString("beta")});
	names.clear();
	DungeonCategoryMissionsTable::getCategoryNamesForLevel(6, names);
	EXPECT_TRUE(names.empty());

	// Ranks count from 1. An unknown campaign answers 0 ranks, empty ranks, level -1 and an empty
	// requirement.
	EXPECT_EQ(DungeonCategoryMissionsTable::getNumberOfRanks(CrcString("alpha")), 2);
	EXPECT_EQ(DungeonCategoryMissionsTable::getNumberOfRanks(CrcString("delta")), 0);
	EXPECT_EQ(missions(DungeonCategoryMissionsTable::getRank(CrcString("alpha"), 1)),
		(std::vector<std::string>{"first:mission/a1.mis", "side:mission/a2.mis", "third:mission/a3.mis"}));
	EXPECT_EQ(missions(DungeonCategoryMissionsTable::getRank(CrcString("alpha"), 2)), std::vector<std::string>{"later:mission/a4.mis"});
	for (int32 const rank : {0, -1, 3})
		EXPECT_TRUE(DungeonCategoryMissionsTable::getRank(CrcString("alpha"), rank).empty()) << rank;
	EXPECT_TRUE(DungeonCategoryMissionsTable::getRank(CrcString("delta"), 1).empty());
	// gamma's first rank is the empty one in its table row.
	EXPECT_TRUE(DungeonCategoryMissionsTable::getRank(CrcString("gamma"), 1).empty());

	EXPECT_EQ(DungeonCategoryMissionsTable::getLevelRequirement(CrcString("beta")), 5);
	EXPECT_EQ(DungeonCategoryMissionsTable::getLevelRequirement(CrcString("delta")), -1);
	EXPECT_EQ(DungeonCategoryMissionsTable::getCampaignRequirement(CrcString("beta")), CrcString("alpha"));
	EXPECT_TRUE(DungeonCategoryMissionsTable::getCampaignRequirement(CrcString("delta")).isEmpty());
	EXPECT_EQ(DungeonCategoryMissionsTable::getUiScene(CrcString("alpha")), CrcString("ui/alpha"));

	// A mission in two campaigns belongs to the first.
	struct Case
	{
		char const * mission;
		char const * campaign;
		int32 rank;
		char const * tag;
	};
	// loose is in no campaign, so it answers an empty campaign, rank 0 and an empty tag;
	// getMissionRank by name and by checksum must agree for every row.
	Case const cases[] = {{"mission/a1.mis", "alpha", 1, "first"}, {"mission/a4.mis", "alpha", 2, "later"}, {"mission/b1.mis", "beta", 1, "b"}, {"mission/loose.mis", "", 0, ""}};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.mission);
		DungeonCategoryMissionsTable::MissionRank const rank = DungeonCategoryMissionsTable::getMissionRank(CrcString(row.mission));
		EXPECT_EQ(rank.campaign, CrcString(row.campaign));
		EXPECT_EQ(rank.rank, row.rank);
		EXPECT_EQ(DungeonCategoryMissionsTable::getMissionRank(CrcString(row.mission).getCrc()).rank, row.rank);
		EXPECT_EQ(DungeonCategoryMissionsTable::getMissionTag(CrcString(row.mission)), CrcString(row.tag));
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(DungeonCategoryMissionsTableTest, theNextMissionIsTheNextOfItsRankWithADungeon)
{
	struct Case
	{
		char const * mission;
		bool found;
		char const * next;
	};
	// found is true only when a later mission with a dungeon follows in the same rank. Otherwise
	// next becomes the first mission of the rank, a1 for rank 1 and a4 for rank 2, or empty for a
	// mission no campaign lists.
	Case const cases[] = {
		// a2 has no dungeon and is passed over.
		{"mission/a1.mis", true, "mission/a3.mis"},
		{"mission/a3.mis", false, "mission/a1.mis"},
		{"mission/a2.mis", false, "mission/a1.mis"},
		{"mission/a4.mis", false, "mission/a4.mis"},
		{"mission/loose.mis", false, ""},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.mission);
		// Starts non-empty so each row proves next is overwritten even when nothing is found.
		CrcString next("left over");
		EXPECT_EQ(DungeonCategoryMissionsTable::getNextMission(CrcString(row.mission), next), row.found);
		EXPECT_EQ(next, CrcString(row.next));
	}
}

TEST_F(DungeonCategoryMissionsTableTest, aCampaignOpensAtItsLevelOnceTheRequiredMissionsOfItsRequirementAreComplete)
{
	// The answers object gives the player's level and mission records through this event context;
	// a3 is set to two completions, which counts as complete.
	LocalEventContext player;
	MissionPlayerAnswers answers(player);
	answers.set("mission/a1.mis", 1, 0);
	answers.set("mission/a2.mis", 0, 0);
	answers.set("mission/a3.mis", 2, 0);
	struct Case
	{
		char const * what;
		int32 level;
		int32 a1Completed;
		bool a2Record;
		bool beta;
	};
	// beta needs level 5 and alpha's a1 and a3 complete; level 4 or an incomplete a1 keeps it
	// locked.
	Case const cases[] = {
		{"level 5, a1 complete", 5, 1, true, true},
		{"level 4", 4, 1, true, false},
		{"a1 not complete", 5, 0, true, false},
		// a2 is not required for the campaign: no record reads its template.
		{"no record of a2", 5, 1, false, true},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		answers.level = row.level;
		answers.set("mission/a1.mis", row.a1Completed, 0);
		if (row.a2Record)
			answers.set("mission/a2.mis", 0, 0);
		else
			answers.records.erase("mission/a2.mis");
		EXPECT_EQ(DungeonCategoryMissionsTable::isCampaignUnlocked(player, CrcString("beta")), row.beta);
	}
	// Without a record of a1, its template says it is required: locked.
	answers.level = 5;
	answers.records.erase("mission/a1.mis");
	EXPECT_FALSE(DungeonCategoryMissionsTable::isCampaignUnlocked(player, CrcString("beta")));
	// A record without a template is not complete.
	answers.records["mission/a1.mis"] = std::make_shared<MissionProgress>(CrcString(), std::shared_ptr<MissionTemplate const>(), 5, 0, 0, Timestamp(), 0);
	EXPECT_FALSE(DungeonCategoryMissionsTable::isCampaignUnlocked(player, CrcString("beta")));

	// An unknown requirement gives an empty rank: open.
	EXPECT_TRUE(DungeonCategoryMissionsTable::isCampaignUnlocked(player, CrcString("gamma")));
	// delta is no campaign at all, so it stays locked.
	EXPECT_FALSE(DungeonCategoryMissionsTable::isCampaignUnlocked(player, CrcString("delta")));
}

TEST_F(DungeonCategoryMissionsTableTest, aMissionOpensWithItsLevelItsRequiredMissionsAndItsCampaign)
{
	LocalEventContext player;
	MissionPlayerAnswers answers(player);
	answers.level = 3;
	answers.set("mission/a3.mis", 0, 0);
	answers.set("mission/loose.mis", 0, 0);
	struct Case
	{
		char const * what;
		int32 level;
		int32 a1Completed;
		int32 a1State;
		bool a1Record;
		bool a3;
	};
	// a3 needs level 3 and a1: a1 opens it when completed once or in state 1, 2 or 4, but not in
	// state 0 or 3, nor without a record.
	Case const cases[] = {
		{"a1 complete", 3, 1, 0, true, true},
		{"a1 waiting", 3, 0, 1, true, true},
		{"a1 ready", 3, 0, 2, true, true},
		{"a1 failed", 3, 0, 4, true, true},
		{"a1 idle", 3, 0, 0, true, false},
		{"a1 waiting again", 3, 0, 3, true, false},
		{"no record of a1", 3, 0, 0, false, false},
		{"level 2", 2, 1, 0, true, false},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		answers.level = row.level;
		if (row.a1Record)
			answers.set("mission/a1.mis", row.a1Completed, row.a1State);
		else
			answers.records.erase("mission/a1.mis");
		EXPECT_EQ(DungeonCategoryMissionsTable::isMissionUnlocked(player, CrcString("mission/a3.mis")), row.a3);
	}
	// No campaign lists it; no record of it.
	EXPECT_FALSE(DungeonCategoryMissionsTable::isMissionUnlocked(player, CrcString("mission/loose.mis")));
	// a4 has no record in this test, so it stays locked.
	EXPECT_FALSE(DungeonCategoryMissionsTable::isMissionUnlocked(player, CrcString("mission/a4.mis")));
	// b1 is in beta, which needs level 5.
	answers.set("mission/b1.mis", 0, 0);
	answers.set("mission/a1.mis", 1, 0);
	answers.set("mission/a2.mis", 0, 0);
	answers.set("mission/a3.mis", 2, 0);
	EXPECT_FALSE(DungeonCategoryMissionsTable::isMissionUnlocked(player, CrcString("mission/b1.mis")));
	answers.level = 5;
	// At level 5, with alpha's missions done, b1 opens.
	EXPECT_TRUE(DungeonCategoryMissionsTable::isMissionUnlocked(player, CrcString("mission/b1.mis")));

	// The dungeons: one no mission uses is open; "dungeon/one.dng" has a1 open.
	EXPECT_TRUE(DungeonCategoryMissionsTable::hasUnlockedMissionInDungeon(player, CrcString("dungeon/unused.dng")));
	EXPECT_TRUE(DungeonCategoryMissionsTable::hasUnlockedMissionInDungeon(player, CrcString("dungeon/one.dng")));
	// a4, the only mission on dungeon/two.dng, has no record and is locked.
	EXPECT_FALSE(DungeonCategoryMissionsTable::hasUnlockedMissionInDungeon(player, CrcString("dungeon/two.dng")));
}

TEST_F(DungeonCategoryMissionsTableTest, everyCampaignIsCompleteWhenEveryMissionIs)
{
	LocalEventContext player;
	MissionPlayerAnswers answers(player);
	// a3 is set apart because one completion does not finish it; its second completion makes every
	// campaign complete.
	for (char const * const mission : {"mission/a1.mis", "mission/a2.mis", "mission/a4.mis", "mission/b1.mis", "mission/g1.mis"})
		answers.set(mission, 1, 0);
	answers.set("mission/a3.mis", 1, 0);
	EXPECT_FALSE(DungeonCategoryMissionsTable::areAllCampaignsComplete(player));
	answers.set("mission/a3.mis", 2, 0);
	EXPECT_TRUE(DungeonCategoryMissionsTable::areAllCampaignsComplete(player));

	// A mission without a record is not complete, unless its campaign is hidden.
	answers.records.erase("mission/g1.mis");
	EXPECT_FALSE(DungeonCategoryMissionsTable::areAllCampaignsComplete(player));
	// Once gamma is hidden, its missing g1 record no longer counts.
	hideGamma();
	EXPECT_TRUE(DungeonCategoryMissionsTable::areAllCampaignsComplete(player));
}

TEST_F(DungeonCategoryMissionsTableTest, validationNamesTheReferrerAfterTwoBlanks)
{
	CrcString const referrer("goal/go.gol");
	// Known campaigns, alpha's ranks 2 and 0, and a listed mission raise no warning; rank 3, past
	// alpha's two ranks, warns below.
	DungeonCategoryMissionsTable::validateCampaign(CrcString("alpha"), referrer);
	DungeonCategoryMissionsTable::validateCampaignRank(CrcString("alpha"), 2, referrer);
	DungeonCategoryMissionsTable::validateCampaignRank(CrcString("alpha"), 0, referrer);
	DungeonCategoryMissionsTable::validateMission(CrcString("mission/a4.mis"), referrer);
	EXPECT_TRUE(m_errors.warnings().empty());

	struct Case
	{
		void (*validate)(CrcString const & referrer);
		char const * warning;
	};
	Case const cases[] = {
		{[](CrcString const & from) { DungeonCategoryMissionsTable::validateCampaign(CrcString("delta"), from); }, "goal/go.gol:  Unknown campaign delta"},
		{[](CrcString const & from) { DungeonCategoryMissionsTable::validateCampaignRank(CrcString("delta"), 1, from); }, "goal/go.gol:  Unknown campaign delta"},
		{[](CrcString const & from) { DungeonCategoryMissionsTable::validateCampaignRank(CrcString("alpha"), 3, from); }, "goal/go.gol:  Campaign alpha does not have a rank 3"},
		{[](CrcString const & from) { DungeonCategoryMissionsTable::validateMission(CrcString("mission/loose.mis"), from); },
			"goal/go.gol:  Mission template (mission/loose.mis) does not exist in the dungeon category missions table, but was found in the file system."},
		{[](CrcString const & from) { DungeonCategoryMissionsTable::validateMission(CrcString("mission/none.mis"), from); },
			"goal/go.gol:  Mission template (mission/none.mis) does not exist in the dungeon category missions table, and could not be found in the file system."},
	};
	for (Case const & row : cases)
	{
		// Each row starts with no warnings, so exactly one must be raised by its call.
		m_errors.clear();
		row.validate(referrer);
		ASSERT_EQ(m_errors.warnings().size(), 1u) << row.warning;
		EXPECT_NE(m_errors.warnings()[0].find(row.warning), std::string::npos) << m_errors.warnings()[0];
	}
}

TEST_F(DungeonCategoryMissionsTableTest, aSecondLoadLeavesOneCopyOfEverythingAndRemoveEmptiesTheTable)
{
	// A second load of the same table must not duplicate campaign names or rank entries.
	runChain();
	std::vector<CrcString> names;
	DungeonCategoryMissionsTable::getCategoryNames(names, true);
	EXPECT_EQ(names.size(), 3u);
	EXPECT_EQ(DungeonCategoryMissionsTable::getRank(CrcString("alpha"), 1).size(), 3u);
	LocalEventContext player;
	MissionPlayerAnswers answers(player);
	answers.set("mission/a1.mis", 1, 0);
	answers.set("mission/a2.mis", 0, 0);
	answers.set("mission/a4.mis", 0, 0);
	// A changed table replaces everything of the first.
	writeCampaigns({{"alpha", 1, "", "", {{{"x", "mission/a4.mis"}}}}});
	runChain();
	EXPECT_EQ(DungeonCategoryMissionsTable::getMissionRank(CrcString("mission/a1.mis")).rank, 0);
	EXPECT_TRUE(DungeonCategoryMissionsTable::hasUnlockedMissionInDungeon(player, CrcString("dungeon/one.dng")));
	EXPECT_EQ(DungeonCategoryMissionsTable::getMissionTag(CrcString("mission/a4.mis")), CrcString("x"));

	// After the exit the table holds no campaigns and getLocalEventContext answers empty.
	ExitChain::run();
	names.clear();
	DungeonCategoryMissionsTable::getCategoryNames(names, true);
	EXPECT_TRUE(names.empty());
	EXPECT_FALSE(DungeonCategoryMissionsTable::getLocalEventContext());
}

TEST_F(DungeonCategoryMissionsTableTest, anUnknownVersionIsFatalAndAMissingMissionIsTheDefault)
{
	// A version chunk of 0002 is reported as fatal.
	m_kit.writeFile(DungeonCategoryMissionsTable::cms_fileName, makeCampaignTable(threeCampaigns(), "0002").toIff());
	EXPECT_FATAL(runChain(), "[system/dungeoncategorymissions_table.xml] unknown version tag 0002, path=[");

	// A listed mission with no file costs one warning and takes the default resource, yet stays
	// listed at rank 1.
	writeCampaigns({{"alpha", 1, "", "", {{{"x", "mission/lost.mis"}}}}});
	runChain();
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("mission/lost.mis which does not exist, fetching default file resource mission/default.mis"), std::string::npos);
	EXPECT_EQ(DungeonCategoryMissionsTable::getMissionRank(CrcString("mission/lost.mis")).rank, 1);
}
