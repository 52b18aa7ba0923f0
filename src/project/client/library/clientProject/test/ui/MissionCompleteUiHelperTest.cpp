// The mission-complete page over the helpers' test session: made by the heads-up display's
// reward display in a dungeon zone, or directly as a host makes it; the requests reach the
// loopback zone server.
#include "MissionUiTestKit.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/ui/MissionCompleteUiHelper.h"
#include "shared/ui/table/PopUpTable.h"
#include "shared/window/PopUpWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonAccessData.h"

#include "shared/userInterface/UiPage.h"

#include <cmath>

namespace MissionCompleteUiHelperTestNamespace
{
	using namespace MissionUiTestKitNamespace;

	// Writes a four-mission rank and a pop-up table that maps "mission_completion" to a blank 480
	// by 320 page. Pages are built either by the HUD's reward display, once a
	// MissionIterationCompletedEvent has run out the reward timer, or directly from a progress
	// record through make(). Labels are read through ask() and its wrappers, each of which fails
	// the test when the page does not answer the label, and requests sent out are checked by name.
	// beforePlayer() runs between writing the rank and making the player; the dungeon subclass
	// uses it to fire the vault's zone setup.
	char const * const cs_first = "mission/first.mis";
	char const * const cs_second = "mission/second.mis";
	char const * const cs_town = "mission/town.mis";
	char const * const cs_last = "mission/last.mis";
	char const * const cs_failing = "mission/failing.mis";

	// The rank: first (vault), town (no dungeon), second (vault), last (vault). "first" takes
	// three iterations and rewards 1001 cash, 2001 experience and the reward item once done;
	// its choice gives 7 cash and 9 experience with the reward item.
	class MissionCompleteUiHelperTest : public MissionUiFixture
	{
	protected:
		void SetUp() override
		{
			MissionUiFixture::SetUp();
			MissionFile first;
			first.name = "First";
			first.dungeon = cs_vault;
			first.iterations = 3;
			first.cash = 1001;
			first.experience = 2001;
			first.item = cs_reward;
			// The choice's 300 is its timer and 4 the platinum price of buying that timer off, as
			// the buy-off test reads; 7 and 9 are its cash and experience.
			first.choices = {{"Timed", 300, "", 4, 7, 9, cs_reward}};
			writeMission(cs_first, first);
			MissionFile town;
			town.name = "Town";
			writeMission(cs_town, town);
			// These two missions are named by their own file paths, which is why tests compare
			// getName() to cs_second and cs_last.
			for (char const * const name : {cs_second, cs_last})
			{
				MissionFile file;
				file.name = name;
				file.dungeon = cs_vault;
				writeMission(name, file);
			}
			// The order of this list is the order of the rank that follow-ups are chosen from.
			writeCampaign({{"first", cs_first}, {"town", cs_town}, {"second", cs_second}, {"last", cs_last}});
			// The hook runs before the player is made; afterwards records exist for second, last
			// and town, while first has none until a test adds one.
			beforePlayer();
			makeMissionPlayer();
			addRecord(cs_second, "second");
			addRecord(cs_last, "last");
			addRecord(cs_town, "town");
		}

		// What a test sets up before the player is made.
		virtual void beforePlayer() {}

		void beforeModel() override
		{
			MissionUiFixture::beforeModel();
			DataFileBuilder table;
			// One row: the id "mission_completion", the page file, an empty string and a byte of
			// 1.
			table.form("POPT").form("0001").chunk("DATA").str("mission_completion").str("ui/popup/mission_completion.uip").str("").u8(1).end().end().end();
			m_data.writeFile(PopUpTable::cms_fileName, table.toIff());
			DataFileBuilder popUp;
			// An empty page named "popup" is opened and closed at once, then written out as XML.
			UiPageTestKit::openPage(popUp, 480, 320, "popup");
			UiPageTestKit::closePage(popUp);
			m_data.writeFile("ui/popup/mission_completion.uip", popUp.toXml());
			// The table is installed and loaded here, before the model is made.
			PopUpTable::install();
			PopUpTable::load();
		}

		MissionCompleteUiHelper make(std::shared_ptr<MissionProgress> const & record, bool const failed = false)
		{
			// failed defaults to false, so most tests build a page for an iteration that was
			// passed.
			return MissionCompleteUiHelper(m_model, record, failed);
		}

		template <typename Answer>
		static Answer ask(UiParameterInterfaceHelper & helper, char const * const label, bool (UiParameterInterfaceHelper::*get)(CrcString const &, Answer &))
		{
			// The answer is value-initialized, so a label the page does not answer yields false or
			// 0 after the failed expectation names it.
			Answer answer{};
			EXPECT_TRUE((helper.*get)(CrcString(label), answer)) << label;
			return answer;
		}

		static bool flag(UiParameterInterfaceHelper & helper, char const * const label) { return ask<bool>(helper, label, &UiParameterInterfaceHelper::getBoolean); }
		static int32 number(UiParameterInterfaceHelper & helper, char const * const label) { return ask<int32>(helper, label, &UiParameterInterfaceHelper::getInteger); }
		static std::string text(UiParameterInterfaceHelper & helper, char const * const label)
		{
			std::string const * answer = nullptr;
			EXPECT_TRUE(helper.getString(CrcString(label), answer)) << label;
			return answer ? *answer : std::string("<none>");
		}
	};

	// In the vault, with a mission of two iterations there; the zone is set up before the
	// player comes, as the server does.
	class MissionCompleteInDungeonTest : public MissionCompleteUiHelperTest
	{
	protected:
		void beforePlayer() override
		{
			MissionFile failing;
			failing.dungeon = cs_vault;
			failing.iterations = 2;
			failing.cash = 500;
			// The failing mission's only choice gives 15 cash and 7 experience; its 500 cash is
			// the mission's own reward.
			failing.choices = {{"", 0, "", 0, 15, 7, ""}};
			writeMission(cs_failing, failing);
			// The vault's zone setup names the failing mission and is fired before the player
			// exists; the session is drained before SetUp goes on.
			ZoneSetupEvent::fire(*m_session, CrcString(cs_vault), cs_playerId, UniqueId::create(), false, 0, {}, CrcString(cs_failing), false);
			drain();
		}
	};
}

using namespace MissionCompleteUiHelperTestNamespace;

TEST_F(MissionCompleteInDungeonTest, theHudsRewardDisplayShowsAFailedIterationScaledAndTruncatedAsItsFlyingRewardsAre)
{
	// With a multiplier of 1 the failed and passed passes would expect the same numbers.
	ASSERT_NE(SharedGameConfig::getReducedCashRewardMultiplier(), 1.0f);
	ASSERT_TRUE(m_model->getDungeon());
	HudWindow & hud = openHud();
	for (bool const failed : {true, false})
	{
		SCOPED_TRACE(failed);
		// A failed pass uses state 4 and a passed one state 2; with 1 of 2 iterations done, the
		// progress reads "50%".
		std::shared_ptr<MissionProgress> const record = addRecord(cs_failing, "failing", 1, failed ? 4 : 2);
		MissionIterationCompletedEvent::fire(*m_player, record, failed);
		ASSERT_TRUE(hud.isRewardRunning());
		// Running the HUD just past the reward timer ends the reward display and leaves the pop-up
		// page open.
		update(hud, ClientGameConfig::getRewardTimerSeconds() + 0.01f);
		EXPECT_FALSE(hud.isRewardRunning());
		PopUpWindow & popUp = hud.getPopUpWindow();
		ASSERT_TRUE(popUp.getPage());
		EXPECT_EQ(popUp.getPage()->getFileName().getStdString(), "ui/popup/mission_completion.uip");
		// With 1 of 2 iterations done, the mission's 500 is not added, so the base is the choice's
		// 15, e.g. trunc(15 × multiplier) when failed.
		int32 const cash = failed ? static_cast<int32>(std::trunc(15.0f * SharedGameConfig::getReducedCashRewardMultiplier())) : 15;
		int32 const experience = failed ? static_cast<int32>(std::trunc(7.0f * SharedGameConfig::getReducedExperienceRewardMultiplier())) : 7;
		EXPECT_EQ(popUp.getInteger(CrcString("missionComplete|cashReward")), cash);
		EXPECT_EQ(popUp.getInteger(CrcString("missionComplete|experienceReward")), experience);
		EXPECT_EQ(popUp.getBoolean(CrcString("missionComplete|failed")), failed);
		EXPECT_EQ(popUp.getString(CrcString("missionComplete|progressPercentage")), "50%");
		// The pop-up is dismissed before the next pass fires its own event.
		popUp.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	}
}

TEST_F(MissionCompleteUiHelperTest, theLastIterationAddsTheMissionRewardAndItsItem)
{
	for (int32 const completed : {2, 3})
	{
		SCOPED_TRACE(completed);
		MissionCompleteUiHelper page = make(addRecord(cs_first, "first", completed, 0));
		bool const last = completed == 3;
		EXPECT_EQ(flag(page, "missionComplete|missionItemWasAwarded"), last);
		EXPECT_EQ(flag(page, "missionComplete|allIterationsCompleted"), last);
		EXPECT_TRUE(flag(page, "missionComplete|iterationItemWasAwarded"));
		EXPECT_EQ(text(page, "missionComplete|iterationItemRewardName"), "Reward");
		EXPECT_EQ(text(page, "missionComplete|missionItemRewardName"), "Reward");
		// On the last iteration the mission reward is added to the choice's: 1001 + 7 = 1008 cash
		// and 2001 + 9 = 2010 experience; 2 of 3 gives the choice's 7 and 9 and "67%".
		EXPECT_EQ(number(page, "missionComplete|cashReward"), last ? 1008 : 7);
		EXPECT_EQ(number(page, "missionComplete|experienceReward"), last ? 2010 : 9);
		EXPECT_EQ(text(page, "missionComplete|progressPercentage"), last ? "100%" : "67%");
		EXPECT_EQ(number(page, "missionComplete|iterationsCompleted"), completed);
		EXPECT_EQ(number(page, "missionComplete|iterationsRequired"), 3);
		EXPECT_EQ(text(page, "missionComplete|name"), "First");
		EXPECT_EQ(text(page, "missionComplete|type"), "Story");
	}
}

TEST_F(MissionCompleteUiHelperTest, theLootItemShowsOnlyWhenOneWasAwarded)
{
	MissionCompleteUiHelper none = make(addRecord(cs_first, "first", 1));
	EXPECT_FALSE(flag(none, "missionComplete|lootItemWasAwarded"));
	std::shared_ptr<UiImage const> icon;
	// The icon label is answered even without a loot item, with a null image.
	EXPECT_TRUE(none.getImage(CrcString("missionComplete|lootItemIcon"), icon));
	EXPECT_EQ(icon, nullptr);
	for (char const * const label : {"missionComplete|lootItemName", "missionComplete|lootItemDescription", "missionComplete|lootItemModifications", "missionComplete|lootItemRequirements"})
		EXPECT_EQ(text(none, label), "") << label;

	// The sixth argument is the crc of the awarded loot item's file name.
	MissionCompleteUiHelper ruby = make(addRecord(cs_first, "first", 1, 0, 0, CrcString(cs_ruby).getCrc()));
	EXPECT_TRUE(flag(ruby, "missionComplete|lootItemWasAwarded"));
	EXPECT_EQ(text(ruby, "missionComplete|lootItemName"), "Ruby");
	EXPECT_EQ(text(ruby, "missionComplete|lootItemDescription"), "Ruby of the mission");
	bool unknown = false;
	// An unknown label, and a string label asked as a boolean, are both left unanswered.
	EXPECT_FALSE(none.getBoolean(CrcString("missionComplete|unknown"), unknown));
	EXPECT_FALSE(none.getBoolean(CrcString("missionComplete|name"), unknown));
}

TEST_F(MissionCompleteUiHelperTest, theLastDungeonMissionOfItsRankCannotContinueAndItsContinueSendsNothing)
{
	// The vault is given access data, so a follow-up in the vault reports dungeon access.
	DungeonAccessDataUpdateEvent::get().fire(*m_session, std::map<uint32, DungeonAccessData>{{CrcString(cs_vault).getCrc(), DungeonAccessData()}});
	addRecord(cs_first, "first");
	MissionCompleteUiHelper page = make(addRecord(cs_last, "last", 1));
	EXPECT_FALSE(page.canContinue());
	EXPECT_FALSE(flag(page, "missionComplete|canContinue"));
	// The follow-up labels describe the rank's first mission with a dungeon.
	EXPECT_EQ(page.getFollowUp().getName(), "First");
	EXPECT_TRUE(flag(page, "missionComplete|followupMissionHasDungeonAccess"));
	// The event is still reported as handled, yet no ActivateMission request goes out.
	EXPECT_TRUE(page.processUiEvent(CrcString("missionComplete|QuickJoinFollowupMission"), 1.0f));
	EXPECT_TRUE(receivedNamed("ActivateMission").empty());

	// "second" goes on to "last", skipping nothing, and its continue starts it.
	MissionCompleteUiHelper second = make(addRecord(cs_second, "second", 1));
	EXPECT_TRUE(second.canContinue());
	EXPECT_EQ(second.getFollowUp().getName(), cs_last);
	second.processUiEvent(CrcString("missionComplete|QuickJoinFollowupMission"), 1.0f);
	// Exactly one ActivateMission request goes out.
	EXPECT_EQ(payloadsOf("ActivateMission").size(), 1u);
}

TEST_F(MissionCompleteUiHelperTest, aFollowUpWithoutADungeonHasAccessAndNoReasons)
{
	// "town" has no dungeon, so "first" goes on to "second"; a page about "town" itself names
	// the rank's first mission with a dungeon.
	MissionCompleteUiHelper first = make(addRecord(cs_first, "first", 1));
	EXPECT_EQ(first.getFollowUp().getName(), cs_second);
	// No access data is fired in this test, so the follow-up in the vault reports no access.
	EXPECT_FALSE(flag(first, "missionComplete|followupMissionHasDungeonAccess"));

	// With second's record erased, the follow-up has no dungeon, reports access, and gives empty
	// reasons and a zero action point cost.
	m_log.records.erase(CrcString(cs_second).getCrc());
	MissionCompleteUiHelper noRecord = make(addRecord(cs_first, "first", 1));
	EXPECT_TRUE(noRecord.canContinue());
	EXPECT_FALSE(noRecord.getFollowUp().hasDungeon());
	EXPECT_TRUE(flag(noRecord, "missionComplete|followupMissionHasDungeonAccess"));
	EXPECT_EQ(text(noRecord, "missionComplete|followUpMissionNoDungeonAccessReason"), "");
	EXPECT_EQ(text(noRecord, "missionComplete|followUpMissionNoDungeonAccessNotification"), "");
	EXPECT_EQ(number(noRecord, "missionComplete|followUpMissionActionPointCost"), 0);
}

TEST_F(MissionCompleteUiHelperTest, buyingOffTheTimerGoesOutOnlyWhileWaiting)
{
	// With 10 platinum the price of 4 is affordable, so canBuyOffTimer follows the waiting state
	// alone.
	setPlatinum(10);
	for (int32 const state : {0, 1, 2, 3})
	{
		SCOPED_TRACE(state);
		MissionCompleteUiHelper page = make(addRecord(cs_first, "first", 1, state));
		// States 1 and 3 are the waiting ones, as the tests here read.
		bool const waiting = state == 1 || state == 3;
		EXPECT_EQ(flag(page, "missionComplete|waiting"), waiting);
		EXPECT_EQ(flag(page, "missionComplete|canBuyOffTimer"), waiting);
		EXPECT_EQ(number(page, "missionComplete|timerBuyOffPlatinumPrice"), 4);
		// The event is handled in every state, but the request goes out only in the waiting ones.
		EXPECT_TRUE(page.processUiEvent(CrcString("missionComplete|BuyOffTimer"), 1.0f));
		EXPECT_EQ(payloadsOf("BuyOffMissionTimer"), waiting ? std::vector<std::string>{missionId(cs_first)} : std::vector<std::string>());
	}
}
