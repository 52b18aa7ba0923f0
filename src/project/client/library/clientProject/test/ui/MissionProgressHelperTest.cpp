// The view model of one mission record over the helpers' test session, with mission files
// written by the template's own writer and the player's level and action points from its
// baselines.
#include "MissionUiTestKit.h"
#include "../core/ClientGameConfigTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/Os.h"

#include "shared/inventory/ItemTemplate.h"

namespace MissionProgressHelperTestNamespace
{
	using namespace MissionUiTestKitNamespace;

	// Tests MissionProgressHelper over a single mission record and the model; addRecord takes,
	// after the file and name, the completed iterations, the state, the choice index and the
	// awarded loot crc, in the order the tests pass them. As the tests read, state 0 is idle,
	// states 1 and 3 are waiting, 2 and 4 can be handed in, and 4 is failed. The player's level
	// and action points are changed through baselines, with the frame number advanced before they
	// are read, and timers move with the test clock. The bad-format subclass writes a shared
	// config whose percent format is "%s%n" before the base SetUp reads it.
	char const * const cs_hunt = "mission/hunt.mis";

	class MissionProgressHelperTest : public MissionUiFixture
	{
	protected:
		void SetUp() override
		{
			MissionUiFixture::SetUp();
			makeMissionPlayer();
		}

		MissionProgressHelper makeHelper(std::shared_ptr<MissionProgress> const & record)
		{
			// The helper is built from the record itself, so changes made to the record later show
			// through it.
			return MissionProgressHelper(record, m_model);
		}
	};

	// The configuration's loot-chance format asks for a text, not a number.
	class MissionProgressHelperBadFormatTest : public MissionProgressHelperTest
	{
	protected:
		void SetUp() override
		{
			// The names of templates and icons stay empty, as no kit files back them here.
			std::map<int, std::string> texts = {{105, "%s%n"}, {123, ""}, {124, ""}};
			for (int field = 73; field <= 78; ++field)
				texts[field] = "";
			// The file is written before the base SetUp, so the config is loaded from it.
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::Lists(), "0088", {}, texts).toIff());
			MissionProgressHelperTest::SetUp();
		}
	};
}

using namespace MissionProgressHelperTestNamespace;

TEST_F(MissionProgressHelperTest, anEmptyHelperAnswersEveryDefaultAndSendsNothing)
{
	setPlatinum(1000);
	// A helper over a null record answers defaults: false flags, zero counts, empty texts and a
	// level requirement of 1.
	MissionProgressHelper helper(nullptr, m_model);
	EXPECT_TRUE(helper.isIdle());
	for (bool const flag : {helper.isWaiting(), helper.isReadyForCompletion(), helper.isFailed(), helper.isCompleted(), helper.isAtRequiredIterations(),
			 helper.willIterationCompleteMission(), helper.isAvailable(), helper.areRequirementsCompleted(), helper.isLevelRequirementMet(),
			 helper.isActionPointCostAffordable(), helper.hasDungeon(), helper.hasMultiplayerDungeon(), helper.canBuyOffTimer(), helper.canBuyIteration(),
			 helper.hasMissionItemReward()})
		EXPECT_FALSE(flag);
	EXPECT_EQ(helper.getIterationsCompleted(), 0);
	EXPECT_EQ(helper.getIterationsRequired(), 0);
	EXPECT_EQ(helper.getIterationChoiceCount(), 0);
	EXPECT_EQ(helper.getActionPointCost(), 0);
	EXPECT_EQ(helper.getLevelRequirement(), 1);
	EXPECT_EQ(helper.getProgressRatio(), 0.0f);
	EXPECT_EQ(helper.getProgressPercentageText(), "0%");
	EXPECT_EQ(helper.getName(), "");
	EXPECT_EQ(helper.getTypeName(), "");
	EXPECT_EQ(helper.getTimeRemaining().getTotalSeconds(), 0);
	EXPECT_EQ(helper.getCashReward(true), 0);
	EXPECT_FALSE(helper.getAwardedLootItem());
	EXPECT_FALSE(helper.getActivationEffect());
	// Choice -1 of nothing is the shared empty choice, as any index outside the choices is.
	MissionProgressHelper::IterationChoice & empty = helper.getIterationChoice(-1);
	EXPECT_EQ(&empty, &helper.getIterationChoice(3));
	EXPECT_EQ(&empty, &helper.getCurrentIterationChoice());
	EXPECT_EQ(empty.getLootItemCount(MissionProgressHelper::getAnyRarity()), 0);
	EXPECT_EQ(empty.getLootItem(MissionProgressHelper::getAnyRarity(), 0).getName(), "");
	EXPECT_FALSE(empty.activate());
	// Each action on the null record sends no request, and the player hears nothing.
	helper.buyOffTimer();
	helper.completeIteration();
	helper.buyIteration();
	for (char const * const request : {"BuyOffMissionTimer", "CompleteMissionIteration", "BuyOffMissionIteration", "ActivateMission"})
		EXPECT_TRUE(receivedNamed(request).empty()) << request;
	EXPECT_TRUE(m_heard.lines.empty());
}

TEST_F(MissionProgressHelperTest, theChoiceCountsTheMissionRewardForTheIterationToComeAndTheHelperOnlyOnceItIsDone)
{
	MissionFile file;
	file.iterations = 3;
	file.cash = 100;
	file.experience = 50;
	file.choices = {{"Quick", 0, "", 0, 10, 5, ""}};
	writeMission(cs_hunt, file);
	struct Case
	{
		int32 completed;
		bool willComplete;
		int32 choiceCash;
		int32 helperCash;
		int32 helperExperience;
		char const * percentage;
	};
	// The mission's 100 cash counts in the choice only when the next iteration completes it (2 of
	// 3 gives 110); the helper's own reward adds it only at 3 of 3, giving 110 cash and 5 + 50 =
	// 55 experience.
	Case const cases[] = {
		{1, false, 10, 10, 5, "33%"},
		{2, true, 110, 10, 5, "67%"},
		{3, false, 10, 110, 55, "100%"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.completed);
		MissionProgressHelper helper = makeHelper(addRecord(cs_hunt, "hunt", c.completed));
		EXPECT_EQ(helper.willIterationCompleteMission(), c.willComplete);
		EXPECT_EQ(helper.getCurrentIterationChoice().getCashReward(), c.choiceCash);
		EXPECT_EQ(helper.getCashReward(false), c.helperCash);
		EXPECT_EQ(helper.getExperienceReward(false), c.helperExperience);
		EXPECT_EQ(helper.getProgressPercentageText(), c.percentage);
		EXPECT_EQ(helper.isCompleted(), c.completed == 3);
	}
	// The names checked here come from the default MissionFile fields.
	EXPECT_EQ(makeHelper(addRecord(cs_hunt, "hunt", 2)).getName(), "Mission");
	EXPECT_EQ(makeHelper(addRecord(cs_hunt, "hunt", 2)).getTypeName(), "Story");
	EXPECT_EQ(makeHelper(addRecord(cs_hunt, "hunt", 2)).getTypeVerb(), "Hunting");
}

// The progress text is kept between asks, and follows the record's count at once.
TEST_F(MissionProgressHelperTest, theProgressTextFollowsTheRecordsIterations)
{
	MissionFile file;
	file.iterations = 3;
	writeMission(cs_hunt, file);
	std::shared_ptr<MissionProgress> const record = addRecord(cs_hunt, "hunt", 1);
	MissionProgressHelper helper = makeHelper(record);
	EXPECT_EQ(helper.getProgressPercentageText(), "33%");
	for (auto const & [completed, text] : std::vector<std::pair<int32, std::string>>{{2, "67%"}, {0, "0%"}, {3, "100%"}})
	{
		// Only the completed count changes, the other fields are copied back, and the same helper
		// reports the new percentage without being rebuilt.
		record->set(completed, record->getState(), record->getIterationChoiceIndex(), record->getTimerStart(), record->getLootItemCrc());
		EXPECT_EQ(helper.getProgressPercentageText(), text) << completed;
	}
}

// The player's level and action points are read once a frame: a change shows from the next
// frame on.
TEST_F(MissionProgressHelperTest, thePlayersLevelAndActionPointsShowFromTheNextFrame)
{
	MissionFile file;
	file.level = 5;
	file.actionPointCost = 4;
	writeMission(cs_hunt, file);
	writeCampaign({{"hunt", cs_hunt}});
	MissionProgressHelper helper = makeHelper(addRecord(cs_hunt, "hunt"));
	struct Case
	{
		uint32_t level;
		uint32_t actionPoints;
		bool levelMet;
		bool affordable;
	};
	// The player starts at level 4 with 3 action points.
	Case const cases[] = {{4, 3, false, false}, {5, 3, true, false}, {5, 4, true, true}, {4, 4, false, true}, {4, 3, false, false}};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(testing::Message() << "level " << c.level << ", action points " << c.actionPoints);
		PlayerBaselines baselines;
		baselines.level = c.level;
		baselines.counters[10] = c.actionPoints;
		unpackPlayerBaselines(*m_player, baselines);
		// The frame number is advanced before each read, since a change only shows from the next
		// frame.
		Os::incrementFrameNumber();
		EXPECT_EQ(helper.isLevelRequirementMet(), c.levelMet);
		EXPECT_EQ(helper.areRequirementsCompleted(), c.levelMet);
		EXPECT_EQ(helper.isActionPointCostAffordable(), c.affordable);
		// Both requirements must hold: e.g. level 5 with 3 points meets the level but not the cost
		// of 4, so the mission is not available.
		EXPECT_EQ(helper.isAvailable(), c.levelMet && c.affordable);
	}
}

TEST_F(MissionProgressHelperTest, theRemainingTimeIsNeverBelowZeroAndIsTheWholeDurationWhenIdle)
{
	MissionFile file;
	file.choices = {{"Long", 600, "", 7, 0, 0, ""}, {"Instant", 0, "", 0, 0, 0, ""}};
	writeMission(cs_hunt, file);
	setPlatinum(7);

	// Idle at choice 0, the whole 600 seconds remain, the ratio is 0 and the timer cannot be
	// bought off.
	MissionProgressHelper idle = makeHelper(addRecord(cs_hunt, "hunt", 0, 0, 0));
	EXPECT_EQ(idle.getTimeRemaining().getTotalSeconds(), 600);
	EXPECT_EQ(idle.getTimerProgressRatio(), 0.0f);
	EXPECT_FALSE(idle.canBuyOffTimer());

	MissionProgressHelper waiting = makeHelper(addRecord(cs_hunt, "hunt", 0, 1, 0));
	m_clock->advanceCalendarSeconds(150);
	// 150 of 600 seconds have passed: 450 remain and the ratio is 150 / 600 = 0.25.
	EXPECT_EQ(waiting.getTimeRemaining().getTotalSeconds(), 450);
	EXPECT_FLOAT_EQ(waiting.getTimerProgressRatio(), 0.25f);
	EXPECT_TRUE(waiting.canBuyOffTimer());
	// 6 platinum is below the choice's price of 7.
	setPlatinum(6);
	EXPECT_FALSE(waiting.canBuyOffTimer());
	m_clock->advanceCalendarSeconds(10000);
	// Far past the end, the remaining time holds at 0 and the ratio at 1.
	EXPECT_EQ(waiting.getTimeRemaining().getTotalSeconds(), 0);
	EXPECT_EQ(waiting.getTimerProgressRatio(), 1.0f);

	// A choice without a timer is done at once while waiting.
	MissionProgressHelper instant = makeHelper(addRecord(cs_hunt, "hunt", 0, 3, 1));
	EXPECT_EQ(instant.getTimerProgressRatio(), 1.0f);
	EXPECT_EQ(instant.getTimeRemaining().getTotalSeconds(), 0);

	// Buying off the timer goes out only while waiting.
	idle.buyOffTimer();
	EXPECT_TRUE(payloadsOf("BuyOffMissionTimer").empty());
	waiting.buyOffTimer();
	EXPECT_EQ(payloadsOf("BuyOffMissionTimer"), std::vector<std::string>{missionId(cs_hunt)});
}

TEST_F(MissionProgressHelperTest, aMissionWithoutADungeonHasNoIterationPrice)
{
	setPlatinum(1000);
	for (bool const dungeon : {false, true})
	{
		SCOPED_TRACE(dungeon);
		// The records are cleared, so each pass starts with only the record it adds.
		m_log.records.clear();
		MissionFile file;
		file.dungeon = dungeon ? cs_vault : "";
		file.iterationBuyOff = 50;
		writeMission(cs_hunt, file);
		MissionProgressHelper helper = makeHelper(addRecord(cs_hunt, "hunt"));
		// The iteration price applies only with a dungeon: 50 with the vault, 0 without.
		EXPECT_EQ(helper.getIterationBuyOffPlatinumPrice(), dungeon ? 50 : 0);
		EXPECT_EQ(helper.canBuyIteration(), dungeon);
		EXPECT_EQ(helper.hasMultiplayerDungeon(), dungeon);
		helper.buyIteration();
		EXPECT_EQ(payloadsOf("BuyOffMissionIteration"), dungeon ? std::vector<std::string>{missionId(cs_hunt)} : std::vector<std::string>());
	}
	setPlatinum(49);
	// 49 platinum is below the price of 50.
	EXPECT_FALSE(makeHelper(addRecord(cs_hunt, "hunt")).canBuyIteration());
}

TEST_F(MissionProgressHelperTest, eachItemIsListedUnderItsRarityAndUnderAnyAndALevelUpRebuildsTheLists)
{
	MissionFile file;
	file.choices = {{"Loot", 0, cs_lootTable, 0, 0, 0, ""}};
	writeMission(cs_hunt, file);
	MissionProgressHelper helper = makeHelper(addRecord(cs_hunt, "hunt"));
	MissionProgressHelper::IterationChoice & choice = helper.getIterationChoice(0);
	CrcString const any = MissionProgressHelper::getAnyRarity();
	CrcString const common("common");
	CrcString const rare("rare");
	// The loot level follows the player's level, which starts at 4.
	EXPECT_EQ(choice.getLootLevel(), 4);
	EXPECT_EQ(choice.getLootItemCount(any), 2);
	EXPECT_EQ(choice.getLootItemCount(common), 1);
	EXPECT_EQ(choice.getLootItemCount(rare), 1);
	EXPECT_EQ(choice.getLootItem(any, 0).getName(), "Stone");
	EXPECT_EQ(choice.getLootItem(any, 1).getName(), "Ruby");
	EXPECT_EQ(choice.getLootItem(common, 0).getName(), "Stone");
	EXPECT_EQ(choice.getLootItem(rare, 0).getName(), "Ruby");
	EXPECT_EQ(choice.getLootItem(rare, 0).getDescription(), "Ruby of the mission");
	// An index outside a rarity's list gives the empty item.
	EXPECT_EQ(choice.getLootItem(rare, 1).getName(), "");
	EXPECT_EQ(choice.getLootItem(rare, -1).getName(), "");
	// The list's half is shared by weight: the stone weighs 3, the ruby 1.
	EXPECT_EQ(choice.getLootItem(common, 0).getChanceText(), "37.5%");
	EXPECT_EQ(choice.getLootItem(any, 1).getChanceText(), "12.5%");
	EXPECT_EQ(choice.getRarityChanceText(common), "37.5%");
	EXPECT_EQ(choice.getRarityChanceText(rare), "12.5%");
	// "any" has no chance text of its own.
	EXPECT_EQ(choice.getRarityChanceText(any), "0.0%");
	EXPECT_EQ(choice.getRarityChanceText(CrcString("epic")), "0.0%");

	// At level 5 the lists are rebuilt: only the crown remains, as rare, with the whole 50%.
	setPlayerLevel(*m_player, 5);
	EXPECT_EQ(choice.getLootItemCount(any), 1);
	EXPECT_EQ(choice.getLootLevel(), 5);
	EXPECT_EQ(choice.getLootItemCount(common), 0);
	EXPECT_EQ(choice.getLootItem(rare, 0).getName(), "Crown");
	EXPECT_EQ(choice.getRarityChanceText(rare), "50.0%");
}

TEST_F(MissionProgressHelperTest, handingInNeedsAReadyRecordAndTellsThePlayerItWaits)
{
	writeMission(cs_hunt, MissionFile());
	for (int32 const state : {0, 1, 2, 3, 4})
	{
		SCOPED_TRACE(state);
		m_heard.lines.clear();
		MissionProgressHelper helper = makeHelper(addRecord(cs_hunt, "hunt", 0, state));
		EXPECT_EQ(helper.isFailed(), state == 4);
		helper.completeIteration();
		// A failed record (state 4) can be handed in just as a ready one (state 2).
		bool const ready = state == 2 || state == 4;
		EXPECT_EQ(payloadsOf("CompleteMissionIteration"), ready ? std::vector<std::string>{missionId(cs_hunt)} : std::vector<std::string>());
		// The player hears "WaitingOnMissionCompletion" only when the request goes out.
		EXPECT_EQ(m_heard.lines, ready ? std::vector<std::string>{"WaitingOnMissionCompletion"} : std::vector<std::string>());
	}
}

TEST_F(MissionProgressHelperTest, theAwardedLootItemIsFoundByItsNameCrc)
{
	writeMission(cs_hunt, MissionFile());
	MissionProgressHelper found = makeHelper(addRecord(cs_hunt, "hunt", 1, 0, 0, CrcString(cs_ruby).getCrc()));
	ASSERT_TRUE(found.getAwardedLootItem());
	EXPECT_EQ(found.getAwardedLootItem()->getName(), "Ruby");
	// A crc that matches no loot item gives no awarded item.
	EXPECT_FALSE(makeHelper(addRecord(cs_hunt, "hunt", 1, 0, 0, CrcString("item/none.itm").getCrc())).getAwardedLootItem());
}

TEST_F(MissionProgressHelperBadFormatTest, aChanceFormatThatTakesNoNumberGivesWayToTheDefault)
{
	ASSERT_EQ(ClientGameConfig::getPercentFormat(), "%s%n");
	MissionFile file;
	file.choices = {{"Loot", 0, cs_lootTable, 0, 0, 0, ""}};
	writeMission(cs_hunt, file);
	MissionProgressHelper helper = makeHelper(addRecord(cs_hunt, "hunt"));
	// The same texts as with the default format show that the format which takes no number is not
	// used.
	EXPECT_EQ(helper.getIterationChoice(0).getLootItem(CrcString("common"), 0).getChanceText(), "37.5%");
	EXPECT_EQ(helper.getIterationChoice(0).getRarityChanceText(CrcString("rare")), "12.5%");
}
