// The level-up and reward labels over the mission pages' session: campaigns that open at a
// level or after a campaign's first rank, the player's mission log, the reward events of the
// user interface and the player's action points.
#include "MissionUiTestKit.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/ui/ActiveCharacterUiHelper.h"
#include "shared/window/RewardEffectCompletedEvent.h"

#include "shared/player/PlayerEvents.h"

#include "shared/time/Timestamp.h"

namespace ActiveCharacterUiHelperTestNamespace
{
	using namespace MissionUiTestKitNamespace;

	// What the player hears of an activation, in order.
	struct ActivationLog
	{
		// Each line records one event with its arguments, in the order the events fired.
		std::vector<std::string> lines;
		void onCampaign(CrcString const & campaign, int32 const rank) { lines.push_back("CampaignSelected(" + campaign.getStdString() + "," + std::to_string(rank) + ")"); }
		// Formats the page, sub-page, target name and value, so an empty sub-page or target shows
		// as ",,".
		void onStatus(std::string const & page, std::string const & subPage, CrcString const & target, int32 const value)
		{
			lines.push_back("ShowStatusWindow(" + page + "," + subPage + "," + target.getStdString() + "," + std::to_string(value) + ")");
		}
	};

	// A player's experience with the span given.
	struct ExperienceAnswer
	{
		// Answers GetExperienceRatioQuery from this field. The test changes the field between
		// reads, so each read sees the current value.
		GetExperienceRatioQuery::Ratio ratio;
		GetExperienceRatioQuery::Ratio answer() { return ratio; }
	};

	// Missions, dungeon categories and the campaign table are written, then the table's entry is
	// run so the campaigns are loaded before any test.
	class ActiveCharacterUiHelperTest : public MissionUiFixture
	{
	protected:
		void SetUp() override
		{
			MissionUiFixture::SetUp();
			// Mission a needs two iterations. Missions a, c and d are required for their campaign;
			// b is not.
			for (auto const & [file, iterations, required] : std::vector<std::tuple<char const *, int32, bool>>{
					 {"mission/a.mis", 2, true}, {"mission/b.mis", 1, false}, {"mission/c.mis", 1, true}, {"mission/d.mis", 1, true}})
			{
				MissionTestFiles::Mission mission;
				mission.iterations = iterations;
				mission.requiredForCampaign = required;
				m_data.writeFile(file, MissionTestFiles::makeMission(mission).toIff());
			}
			loadDungeonCategories(m_data, {{"forest"}, {"hills"}, {"desert"}, {"secret", "", "", 1, false}, {"caves"}});
			// Each entry is a campaign, its level, the campaign it follows, and its missions.
			// Forest (level 1) holds a, b and c. Hills and desert open at level 5 after forest,
			// secret at level 9 after forest, and caves at level 7 after hills. Mission d is
			// listed under hills, secret, desert and caves.
			m_data.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({
				{"forest", 1, "", "", {{{"a", "mission/a.mis"}, {"b", "mission/b.mis"}, {"c", "mission/c.mis"}}}},
				{"hills", 5, "forest", "", {{{"d", "mission/d.mis"}}}},
				{"secret", 9, "forest", "", {{{"d", "mission/d.mis"}}}},
				{"desert", 5, "forest", "", {{{"d", "mission/d.mis"}}}},
				{"caves", 7, "hills", "", {{{"d", "mission/d.mis"}}}}}).toIff());
			DungeonTablesTestKitNamespace::runEntry("DungeonCategoryMissionsTable");
		}

		// Unsubscribes from the same object listen subscribed on, before the base fixture tears
		// down the session.
		void TearDown() override
		{
			if (m_listened)
			{
				CampaignSelectedEvent::get().unsubscribe(*m_listened, &m_activations, &ActivationLog::onCampaign);
				ShowStatusWindowEvent::get().unsubscribe(*m_listened, &m_activations, &ActivationLog::onStatus);
			}
			m_listened.reset();
			MissionUiFixture::TearDown();
		}

		void listen()
		{
			// The object is held in m_listened so TearDown unsubscribes from that object even if
			// m_player changes.
			m_listened = m_player;
			CampaignSelectedEvent::get().subscribe(*m_listened, &m_activations, &ActivationLog::onCampaign);
			ShowStatusWindowEvent::get().subscribe(*m_listened, &m_activations, &ActivationLog::onStatus);
		}

		static std::vector<std::string> namesOf(std::vector<ActiveCharacterUiHelper::CampaignEntry> const & entries)
		{
			std::vector<std::string> names;
			for (ActiveCharacterUiHelper::CampaignEntry const & entry : entries)
				names.push_back(entry.name.getStdString());
			return names;
		}

		// The label must be one the helper answers. Otherwise the expectation fails and false is
		// returned.
		static bool flag(ActiveCharacterUiHelper & helper, std::string const & label)
		{
			bool out = false;
			EXPECT_TRUE(helper.getBoolean(CrcString(label), out)) << label;
			return out;
		}

		static int32 number(ActiveCharacterUiHelper & helper, std::string const & label)
		{
			// The -7 start value makes a label that is answered but not written show up as -7.
			int32 out = -7;
			EXPECT_TRUE(helper.getInteger(CrcString(label), out)) << label;
			return out;
		}

		std::shared_ptr<Object> m_listened;
		ActivationLog m_activations;
	};
}

using namespace ActiveCharacterUiHelperTestNamespace;

TEST_F(ActiveCharacterUiHelperTest, awardFlagsStayAFullTimeAfterTheLastAward)
{
	makeMissionPlayer();
	ActiveCharacterUiHelper helper(m_model);
	float const awardTime = ClientGameConfig::getActiveCharacterTimerSeconds();
	float const pointTime = ClientGameConfig::getActiveCharacterSecondTimerSeconds();
	ASSERT_GT(awardTime, 0.0f);
	ASSERT_GT(pointTime, 0.0f);
	EXPECT_FALSE(flag(helper, "activeCharacter|cashAwardEffectRecentlyPlayed"));

	RewardEffectCompletedEvent::fire(0);
	EXPECT_TRUE(flag(helper, "activeCharacter|cashAwardEffectRecentlyPlayed"));
	EXPECT_FALSE(flag(helper, "activeCharacter|experienceAwardEffectRecentlyPlayed"));
	// The second award at 0.6 restarts the timer. At 1.2 in total, 0.6 has passed since the last
	// award, so the flag is still up. After a further 0.5, 1.1 has passed, so it is down.
	helper.alter(awardTime * 0.6f);
	RewardEffectCompletedEvent::fire(0);
	helper.alter(awardTime * 0.6f);
	EXPECT_TRUE(flag(helper, "activeCharacter|cashAwardEffectRecentlyPlayed"));
	helper.alter(awardTime * 0.5f);
	EXPECT_FALSE(flag(helper, "activeCharacter|cashAwardEffectRecentlyPlayed"));

	// Events 1 and 2 raise the experience flag and leave the cash flag down. 1.01 of the award
	// time then clears it.
	RewardEffectCompletedEvent::fire(1);
	RewardEffectCompletedEvent::fire(2);
	EXPECT_TRUE(flag(helper, "activeCharacter|experienceAwardEffectRecentlyPlayed"));
	EXPECT_FALSE(flag(helper, "activeCharacter|cashAwardEffectRecentlyPlayed"));
	helper.alter(awardTime * 1.01f);
	EXPECT_FALSE(flag(helper, "activeCharacter|experienceAwardEffectRecentlyPlayed"));

	// Only a gain of action points raises the flag.
	ActionPointsChangedEvent::get().fire(*m_player, 2u, 3u, Timestamp(), Timestamp());
	EXPECT_FALSE(flag(helper, "activeCharacter|gainedActionPointRecently"));
	ActionPointsChangedEvent::get().fire(*m_player, 4u, 3u, Timestamp(), Timestamp());
	EXPECT_TRUE(flag(helper, "activeCharacter|gainedActionPointRecently"));
	// 0.9 and then 0.2 make 1.1 of the point time, which is past the timer.
	helper.alter(pointTime * 0.9f);
	EXPECT_TRUE(flag(helper, "activeCharacter|gainedActionPointRecently"));
	helper.alter(pointTime * 0.2f);
	EXPECT_FALSE(flag(helper, "activeCharacter|gainedActionPointRecently"));
}

TEST_F(ActiveCharacterUiHelperTest, theLevelsCampaignsAndTheirActivation)
{
	makeMissionPlayer(5);
	listen();
	// The log's rank 3 is the rank that activation passes with the chosen campaign.
	m_log.rank = 3;
	ActiveCharacterUiHelper helper(m_model);
	EXPECT_EQ(namesOf(helper.getLevelCampaigns()), (std::vector<std::string>{"hills", "desert"}));
	EXPECT_TRUE(flag(helper, "activeCharacter|unlockedCampaignsThisLevel"));
	EXPECT_EQ(number(helper, "activeCharacter|levelUnlockedCampaignsCount"), 2);
	EXPECT_EQ(number(helper, "activeCharacter|level"), 5);

	// Past the list, or before it: nothing.
	helper.processUiEvent(CrcString("activeCharacter|LevelUnlockedCampaignActivate_2"), 1.0f);
	EXPECT_TRUE(helper.processUiEvent(CrcString("activeCharacter|LevelUnlockedCampaignActivate_-1"), 1.0f));
	EXPECT_TRUE(m_activations.lines.empty());
	// Entry 1 is desert. Activating it fires CampaignSelected with rank 3, then opens the status
	// window on lobby_host with an empty sub-page and target.
	EXPECT_TRUE(helper.processUiEvent(CrcString("activeCharacter|LevelUnlockedCampaignActivate_1"), 1.0f));
	EXPECT_EQ(m_activations.lines, (std::vector<std::string>{"CampaignSelected(desert,3)", "ShowStatusWindow(lobby_host,,,0)"}));

	// A level that opens nothing empties the list.
	setPlayerLevel(*m_player, 6);
	PlayerAdvancedLevelEvent::get().fire(*m_player);
	EXPECT_TRUE(helper.getLevelCampaigns().empty());
	EXPECT_FALSE(flag(helper, "activeCharacter|unlockedCampaignsThisLevel"));
	EXPECT_EQ(number(helper, "activeCharacter|levelAttributePoints"), SharedGameConfig::getAttributePointsPerLevel());
}

// Forest's first rank needs every required mission complete (a twice, c once), while b may stay
// undone. A missing record for c also blocks the unlock.
TEST_F(ActiveCharacterUiHelperTest, aCompletedMissionOpensTheCampaignsItsFirstRankUnlocks)
{
	makeMissionPlayer();
	ActiveCharacterUiHelper helper(m_model);
	EXPECT_TRUE(helper.getMissionCampaigns().empty());
	struct Case
	{
		char const * what;
		int32 aDone;
		int32 bDone;
		int32 cDone;
		bool cRecorded;
		std::vector<std::string> opened;
	};
	Case const cases[] = {
		{"every needed mission done; one not needed left", 2, 0, 1, true, {"hills", "desert"}},
		{"one iteration of two", 1, 1, 1, true, {}},
		{"a needed mission incomplete", 2, 1, 0, true, {}},
		{"a mission without a record", 2, 1, 1, false, {}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		// Records are cleared so one case's progress does not carry into the next.
		m_log.records.clear();
		std::shared_ptr<MissionProgress> const a = addRecord("mission/a.mis", "a", c.aDone);
		addRecord("mission/b.mis", "b", c.bDone);
		if (c.cRecorded)
			addRecord("mission/c.mis", "c", c.cDone);
		// Every case reports completion of a's iteration. Only the records decide which campaigns
		// open.
		MissionIterationCompletedEvent::fire(*m_player, a, false);
		EXPECT_EQ(namesOf(helper.getMissionCampaigns()), c.opened);
		EXPECT_EQ(flag(helper, "activeCharacter|unlockedCampaignsThisMission"), !c.opened.empty());
	}
	// A mission belongs to the first campaign that lists it: hills, whose rank opens caves.
	std::shared_ptr<MissionProgress> const d = addRecord("mission/d.mis", "d", 1);
	MissionIterationCompletedEvent::fire(*m_player, d, false);
	EXPECT_EQ(namesOf(helper.getMissionCampaigns()), std::vector<std::string>{"caves"});
}

TEST_F(ActiveCharacterUiHelperTest, theLevelRatioAtTheCapIsTheRatioItself)
{
	// With no player, the ratio read answers true but leaves -1 untouched, and the level reads 0.
	ActiveCharacterUiHelper helper(m_model);
	float ratio = -1.0f;
	EXPECT_TRUE(helper.getFloat(CrcString("activeCharacter|levelProgressRatio"), ratio));
	EXPECT_EQ(ratio, -1.0f);
	EXPECT_EQ(number(helper, "activeCharacter|level"), 0);

	std::shared_ptr<Object> const capped = std::make_shared<Object>();
	ExperienceAnswer experience{{0.75f, 0.0f}};
	GetExperienceRatioQuery::get().subscribe(*capped, &experience, &ExperienceAnswer::answer);
	// The capped object becomes the player, so the helper's queries go to the ExperienceAnswer
	// subscribed on it.
	PlayerChangedEvent::fire(*m_model, capped);
	EXPECT_TRUE(helper.getFloat(CrcString("activeCharacter|levelProgressRatio"), ratio));
	EXPECT_EQ(ratio, 0.75f);
	// With a required amount of 0, the ratio 0.75 passes through as it is and the required
	// experience reads 0.
	EXPECT_EQ(number(helper, "activeCharacter|requiredExperience"), 0);
	// The current experience is the ratio times the required amount: 0.5 × 200 = 100.
	experience.ratio = {0.5f, 200.0f};
	EXPECT_TRUE(helper.getFloat(CrcString("activeCharacter|levelProgressRatio"), ratio));
	EXPECT_FLOAT_EQ(ratio, 0.5f);
	EXPECT_EQ(number(helper, "activeCharacter|currentExperience"), 100);
	EXPECT_EQ(number(helper, "activeCharacter|requiredExperience"), 200);
	// The player is cleared before the query is unsubscribed, so the helper holds no object whose
	// answer has gone.
	PlayerChangedEvent::fire(*m_model, nullptr);
	GetExperienceRatioQuery::get().unsubscribe(*capped, &experience, &ExperienceAnswer::answer);
}
