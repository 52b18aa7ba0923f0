// The five kinds of the character's own progress through the running manager: a granted
// achievement, the level of the auto-advancement option, a daily reward waiting, the first
// death and the missions ready for completion; what each posts, withdraws and remembers.
#include "GameNotificationControllersTestKit.h"

#include "shared/gameNotification/controller/AchievementAddedGameNotificationController.h"
#include "shared/gameNotification/controller/AutoAdvancementGameNotificationController.h"
#include "shared/gameNotification/controller/DailyRewardAvailableGameNotificationController.h"
#include "shared/gameNotification/controller/FirstDeathGameNotificationController.h"
#include "shared/gameNotification/controller/MissionReadyForCompletionGameNotificationController.h"
#include "shared/game/DailyRewardManager.h"
#include "shared/game/QuestAndInteractionEvents.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/AchievementTable.h"
#include "shared/player/CharacterOptionTable.h"

#include "testSupport/MissionTestFiles.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace ProgressGameNotificationControllersTestNamespace
{
	using namespace GameNotificationControllersTestKit;

	// Option name shared by the advancement kind's DATA chunk and the character option table; its
	// CRC is the option id the advancement test fires in CharacterOptionChangedEvent.
	char const * const cs_progressOption = "auto_advance";

	// The first name of "category<n>" whose CRC has the top bit set, or clear.
	std::string categoryWithTopBit(bool const set)
	{
		// The loop has no bound and returns at the first index whose CRC bit matches, so each call
		// gives one fixed name; the achievement test takes one of each so that both a non-negative
		// and a negative context get formatted.
		for (int index = 0;; ++index)
		{
			std::string const name = "category" + std::to_string(index);
			// Bit 31 is the sign bit once the CRC is cast to int32, which is how the expected
			// status context prints it.
			if (((CrcString(name).getCrc() & 0x80000000u) != 0) == set)
				return name;
		}
	}

	// What the status window was asked for, on the player.
	class StatusRequests
	{
	public:
		// Both handlers are registered for this player object with this instance as receiver; the
		// destructor removes the same two pairs, and the fixture resets the recorder in TearDown
		// before the base teardown runs.
		explicit StatusRequests(Object & player) : m_player(player)
		{
			ShowStatusWindowEvent::get().subscribe(m_player, this, &StatusRequests::onShow);
			CampaignSelectedEvent::get().subscribe(m_player, this, &StatusRequests::onCampaign);
		}

		~StatusRequests()
		{
			ShowStatusWindowEvent::get().unsubscribe(m_player, this, &StatusRequests::onShow);
			CampaignSelectedEvent::get().unsubscribe(m_player, this, &StatusRequests::onCampaign);
		}

		// Copying is deleted because the subscriptions are tied to the this pointer of the
		// instance that made them.
		StatusRequests(StatusRequests const &) = delete;
		StatusRequests & operator=(StatusRequests const &) = delete;

		// Each request in arrival order as one string, "status <window> <context> <value>" or
		// "campaign <name> <rank>"; tests compare whole strings, so the spacing matters and an
		// empty campaign name leaves two spaces.
		std::vector<std::string> shown;

	private:
		// The CrcString argument is ignored; only window, context and value reach the record.
		void onShow(std::string const & window, std::string const & context, CrcString const &, int32 const value)
		{
			shown.push_back("status " + window + " " + context + " " + std::to_string(value));
		}

		void onCampaign(CrcString const & campaign, int32 const rank)
		{
			shown.push_back("campaign " + campaign.getStdString() + " " + std::to_string(rank));
		}

		Object & m_player;
	};

	class ProgressGameNotificationControllersTest : public ControllersFixture
	{
	protected:
		// Order: base setup first, then the five controller installs, then the kind data, then the
		// recorder, which needs the base fixture's m_player.
		void SetUp() override
		{
			ControllersFixture::SetUp();
			AchievementAddedGameNotificationController::install();
			AutoAdvancementGameNotificationController::install();
			DailyRewardAvailableGameNotificationController::install();
			FirstDeathGameNotificationController::install();
			MissionReadyForCompletionGameNotificationController::install();

			// The achievement test expects the shown context to be the category CRC and the index,
			// not the context string given here.
			KindEntry achievement{"ACHN", "Achieved %ACHIEVEMENT%", statusBlock("ACHN", "achievements", "unused")};
			KindEntry advancement{"ADVN", "Choose your path", DataFileBuilder()};
			// Built by hand because it carries more than a status page: an ADVN form, version
			// 0000, whose DATA chunk holds the level 10 and the option name, followed by an
			// information page block.
			advancement.block.form("ADVN").form("0000").chunk("DATA").i32(10).str(cs_progressOption).end().append(pageBlock("OIWA", "ui/info/advance.uip")).end().end();
			KindEntry reward{"DRAN", "Daily reward", statusBlock("DRAN", "daily_reward", "claim")};
			KindEntry death{"FDTN", "First death", statusBlock("FDTN", "help", "dying")};
			// Mission kind: an MRCN form, version 0001, holding only a page block.
			KindEntry mission{"MRCN", "Ready: %MISSION%", DataFileBuilder()};
			mission.block.form("MRCN").form("0001").append(pageBlock("SMNA", "ui/info/leave.uip")).end().end();
			loadKinds({achievement, advancement, reward, death, mission});
			m_requests = std::make_unique<StatusRequests>(*m_player);
		}

		// The recorder is dropped first so that it unsubscribes while the base fixture's player
		// and events still exist.
		void TearDown() override
		{
			m_requests.reset();
			ControllersFixture::TearDown();
		}

		// rows holds (achievement id, display name) pairs and categories the category of the row
		// at the same index, so categories needs at least rows.size() entries; each record gets a
		// zeroed RWRD chunk and an empty ACHC chunk.
		void loadAchievements(std::vector<std::pair<std::string, std::string>> const & rows, std::vector<std::string> const & categories)
		{
			DataFileBuilder table;
			table.form("ACHT").form("0004");
			for (size_t index = 0; index < rows.size(); ++index)
				table.form("ACHD").form("0005").chunk("DATA").str(rows[index].first).str(rows[index].second).str("").str("").str(categories[index]).str("").end()
					.chunk("RWRD").i32(0).str("").i32(0).i32(0).str("").end().chunk("ACHC").end().end().end();
			table.end().end();
			// The file has to be written before load parses it; install comes first, then load.
			m_kit.writeFile(AchievementTable::cms_fileName, table.toIff());
			AchievementTable::install();
			AchievementTable::load();
		}

		// A failing ASSERT_TRUE returns only from this helper, not from the calling test, which
		// then goes on with its next checks.
		void executeLast()
		{
			ASSERT_TRUE(lastActivated());
			lastActivated()->executeAction();
		}

		std::unique_ptr<StatusRequests> m_requests;
	};
}

using namespace ProgressGameNotificationControllersTestNamespace;

TEST_F(ProgressGameNotificationControllersTest, anAchievementPostsOnceUntilDismissedAndOpensItsCategoryAndIndex)
{
	// positive prints as a non-negative int32 context, negative as a negative one.
	std::string const positive = categoryWithTopBit(false);
	std::string const negative = categoryWithTopBit(true);
	// Explorer and First Blood share the positive category; Deep Diver is alone in the negative
	// one.
	loadAchievements({{"b_explorer", "Explorer"}, {"a_first", "First Blood"}, {"c_deep", "Deep Diver"}}, {positive, positive, negative});
	start();
	uint32 const explorer = CrcString("b_explorer").getCrc();
	uint32 const first = CrcString("a_first").getCrc();
	// One results object is reused for each grant; no check reads it.
	AchievementGrantResults results;

	// The same id twice, and an id nobody knows: one notice.
	AddAchievementsEvent::fire(*m_player, {explorer, explorer, 12345u}, results);
	// 12345 matches no row, and the repeated explorer id adds nothing.
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Achieved Explorer"});
	// An id already shown posts nothing; another does.
	AddAchievementsEvent::fire(*m_player, {explorer, first}, results);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Achieved First Blood"});
	// Sorted by id within the category: "a_first" is 0, "b_explorer" 1.
	executeLast();
	// 64 chars hold "status achievements ", a signed 32-bit number of up to 11 characters and ":0
	// 0".
	char expected[64];
	// The context is the category CRC printed as a signed int32, a colon and the achievement's
	// index in that category; the status value is 0.
	snprintf(expected, sizeof(expected), "status achievements %d:0 0", static_cast<int32>(CrcString(positive).getCrc()));
	EXPECT_EQ(m_requests->shown, std::vector<std::string>{expected});

	// A category whose CRC has the top bit gives a negative context.
	m_requests->shown.clear();
	AddAchievementsEvent::fire(*m_player, {CrcString("c_deep").getCrc()}, results);
	executeLast();
	ASSERT_EQ(m_requests->shown.size(), 1u);
	snprintf(expected, sizeof(expected), "status achievements %d:0 0", static_cast<int32>(CrcString(negative).getCrc()));
	EXPECT_EQ(m_requests->shown[0], expected);
	// rfind at position 0 checks only for a prefix, here proving the context starts with a minus
	// sign.
	EXPECT_EQ(m_requests->shown[0].rfind("status achievements -", 0), 0u);
	// Drains Deep Diver's activation so the next check sees only the dismissal.
	takeLog();

	// Dismissed, it is forgotten: the next grant of the id posts again.
	dismiss(m_listener->activated.front());
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated Achieved Explorer"});
	AddAchievementsEvent::fire(*m_player, {explorer}, results);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Achieved Explorer"});
}

TEST_F(ProgressGameNotificationControllersTest, advancingExactlyToTheLevelWithTheOptionSetPostsAndSwitchingItOffWithdraws)
{
	DataFileBuilder options;
	// Two options in chunk 0003, auto_advance and other, each followed by a u32 and two i8 fields;
	// the CRC of each name is what CharacterOptionChangedEvent carries.
	options.form("COPT").chunk("0003").str(cs_progressOption).u32(1).i8(0).i8(0).str("other").u32(1).i8(0).i8(0).end().end();
	m_kit.writeFile(CharacterOptionTable::cms_fileName, options.toIff());
	CharacterOptionTable::install();
	// Runs the table's initialize entry so the options are loaded before the controller starts.
	runProjectEntry("CharacterOptionTable");
	uint32 const option = CrcString(cs_progressOption).getCrc();

	// Already at the level when activated: nothing.
	m_answers->level = 10;
	// Being at level 10 already at activation posts nothing; only a level event reaching exactly
	// 10 does, as the steps trace.
	start();
	EXPECT_TRUE(liveTexts().empty());

	// A nonzero level fires a level advance at that level; a zero level fires an option change
	// with option and value instead.
	struct Step
	{
		char const * what;
		int32 level;
		uint32 option;
		int32 value;
		std::vector<std::string> logged;
	};
	// Trace: 9 and 11 post nothing, 10 posts; changing the other option or switching this one on
	// leaves the notice up; switching it off withdraws, and a second off finds nothing to
	// withdraw.
	Step const steps[] = {
		{"9 is not the level", 9, 0, 0, {}},
		{"10 is", 10, 0, 0, {"activated Choose your path"}},
		{"11 is not", 11, 0, 0, {}},
		{"another option off", 0, CrcString("other").getCrc(), 0, {}},
		{"the option on again", 0, option, 1, {}},
		{"the option off withdraws", 0, option, 0, {"deactivated Choose your path"}},
		{"off again: nothing held", 0, option, 0, {}},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		if (step.level)
		{
			m_answers->level = step.level;
			PlayerAdvancedLevelEvent::get().fire(*m_player);
		}
		else
			CharacterOptionChangedEvent::get().fire(*m_player, step.option, step.value);
		EXPECT_EQ(takeLog(), step.logged);
	}

	// The notice opens its information page.
	m_answers->level = 10;
	PlayerAdvancedLevelEvent::get().fire(*m_player);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"Choose your path"});
}

TEST_F(ProgressGameNotificationControllersTest, aDailyRewardPostsOnceAndOnceDismissedNeverAgainForThatCharacterInThisRun)
{
	start();
	// A default Timestamp; no check here depends on it.
	Timestamp const next;
	DailyRewardDataReceivedEvent::get().fire(*m_player, true, 3u, next);
	// A second report with a different count does not post a second notice.
	DailyRewardDataReceivedEvent::get().fire(*m_player, true, 4u, next);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Daily reward"});
	lastActivated()->executeAction();
	EXPECT_EQ(m_requests->shown, std::vector<std::string>{"status daily_reward claim 0"});
	takeLog();
	// A report with availability false withdraws the notice.
	DailyRewardDataReceivedEvent::get().fire(*m_player, false, 4u, next);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated Daily reward"});
	DailyRewardDataReceivedEvent::get().fire(*m_player, true, 4u, next);
	// A granted reward withdraws the notice that the report just before posted.
	DailyRewardGrantedEvent::get().fire(*m_player, false, 100u);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated Daily reward", "deactivated Daily reward"}));

	// Dismissed: none again for this character, even from a new controller.
	DailyRewardDataReceivedEvent::get().fire(*m_player, true, 4u, next);
	// The dismissal is remembered: the report right after posts nothing, which is why the log ends
	// with the deactivation.
	dismiss(lastActivated());
	DailyRewardDataReceivedEvent::get().fire(*m_player, true, 4u, next);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated Daily reward", "deactivated Daily reward"}));
	// Answers for another player with the same character id; after the switch nothing posts, so
	// the flag is keyed on the character, not the player object.
	m_otherAnswers = std::make_unique<PlayerAnswers>(*m_otherPlayer);
	m_otherAnswers->characterId = m_answers->characterId;
	changePlayer(m_otherPlayer);
	DailyRewardDataReceivedEvent::get().fire(*m_otherPlayer, true, 4u, next);
	EXPECT_TRUE(takeLog().empty());
	// Another character has its own flag.
	m_otherAnswers->characterId = makeId(2);
	DailyRewardDataReceivedEvent::get().fire(*m_otherPlayer, true, 4u, next);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Daily reward"});
}

TEST_F(ProgressGameNotificationControllersTest, theFirstDeathOfACharacterWithoutDeathsPostsOnce)
{
	start();
	// Two deaths in a row post one notice.
	AddDeathEvent::fire(*m_player);
	AddDeathEvent::fire(*m_player);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated First death"});
	lastActivated()->executeAction();
	EXPECT_EQ(m_requests->shown, std::vector<std::string>{"status help dying 0"});

	// A character that has died before gets none.
	m_otherAnswers = std::make_unique<PlayerAnswers>(*m_otherPlayer);
	m_otherAnswers->deaths = 2;
	changePlayer(m_otherPlayer);
	// Drains whatever the switch logged so the next check sees only the death's effect.
	takeLog();
	AddDeathEvent::fire(*m_otherPlayer);
	EXPECT_TRUE(takeLog().empty());
	// Activated again while still without deaths, the first one posts again.
	changePlayer(m_player);
	AddDeathEvent::fire(*m_player);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated First death"});
}

TEST_F(ProgressGameNotificationControllersTest, eachReadyMissionPostsAtActivationAndItsCompletionWithdrawsOnlyItsOwn)
{
	MissionTestFiles::Mission plain;
	// Three mission files from the same default template, so all give the same notice text.
	for (char const * const name : {"mission/north.mis", "mission/lone.mis", "mission/failed.mis"})
		m_kit.writeFile(name, MissionTestFiles::makeMission(plain).toIff());
	// The campaign table lists only north, in category North at rank 1; lone and failed are in no
	// campaign.
	m_kit.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({{"North", 1, "", "", {{{"north", "mission/north.mis"}}}}}).toIff());
	MissionTemplateList::install();
	std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
	// The entry is installed only when the initialize chain does not already list it, so it is
	// never registered twice.
	if (std::find(names.begin(), names.end(), "DungeonCategoryMissionsTable") == names.end())
		DungeonCategoryMissionsTable::install();
	runProjectEntry("DungeonCategoryMissionsTable");
	// State is the fourth constructor argument; per the checks below, 2 counts as ready for
	// completion and 4 does not.
	auto const progress = [](char const * const name, int32 const state) {
		return std::make_shared<MissionProgress>(CrcString(), MissionTemplateList::fetch(CrcString(name)), 0, state, 0, Timestamp(), 0);
	};
	std::shared_ptr<MissionProgress> const north = progress("mission/north.mis", 2);
	std::shared_ptr<MissionProgress> const lone = progress("mission/lone.mis", 2);
	m_answers->missions = {north, lone, progress("mission/failed.mis", 4)};

	// Two ready, one failed: two notices, each for its campaign and rank (none for the lone one).
	changePlayer(m_player);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated Ready: Name", "activated Ready: Name"}));
	ASSERT_EQ(m_listener->activated.size(), 2u);
	for (std::shared_ptr<GameNotification> const & notice : m_listener->activated)
		notice->executeAction();
	// A set, since the order of the two notices is not fixed; three distinct requests come from
	// two actions, so one action asks for more than one page.
	std::set<std::string> const campaigns(m_requests->shown.begin(), m_requests->shown.end());
	EXPECT_EQ(campaigns, (std::set<std::string>{"campaign North 1", "campaign  0", "status lobby_host  0"}));

	// The north mission's iteration completed: only its notice goes.
	m_requests->shown.clear();
	takeLog();
	MissionIterationCompletedEvent::fire(*m_player, north, true);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated Ready: Name"});
	std::vector<std::shared_ptr<GameNotification>> live;
	GameNotificationManager::getNotifications(live);
	ASSERT_EQ(live.size(), 1u);
	// The remaining notice is the lone mission's, whose action first asks for a campaign of empty
	// name and rank 0.
	live[0]->executeAction();
	EXPECT_EQ(m_requests->shown.front(), "campaign  0");
	// A second completion of the same progress finds nothing left to withdraw.
	MissionIterationCompletedEvent::fire(*m_player, north, true);
	EXPECT_TRUE(takeLog().empty());

	// No dismissal is remembered: the lone mission, still ready, comes back at the next activation.
	dismiss(live[0]);
	m_answers->missions = {lone};
	changePlayer(m_otherPlayer);
	changePlayer(m_player);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated Ready: Name", "activated Ready: Name"}));
}
