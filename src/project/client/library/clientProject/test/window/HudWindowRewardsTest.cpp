// The rewards of a completed mission iteration on the heads-up display of a world view over a
// session on a loopback zone server: the icons' flights and sounds, the display's end with its
// pop-ups, and what waits for it.
#include "WorldViewSessionFixture.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "../core/ClientGameConfigTestKit.h"
#include "../game/DungeonTablesTestKit.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/PlayedSounds.h"
#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/MissionTestFiles.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/ui/table/PopUpTable.h"
#include "shared/window/HudWindow.h"
#include "shared/window/ImageMotionWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/window/PopUpWindow.h"
#include "shared/window/RewardEffectCompletedEvent.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/PlayerEvents.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/event/EventContext.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/CutsceneUiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiParameterTable.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace HudWindowRewardsTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	// The dungeon entered in SetUp, and the one writeMission gives a mission unless told
	// otherwise; aMissionWithoutADungeonChangesNothing passes an empty dungeon to show that such a
	// mission gets no display.
	char const * const cs_rewardDungeon = "dungeon/vault.dng";
	char const * const cs_rewardHudPage = "ui/hud/reward.uip";
	// SetUp puts these four names into the shared configuration's fields 132 to 135 and writes
	// each as a copy of the data's defaultsound.snd, so PlayedSounds can report them by name.
	char const * const cs_goldStartSound = "sound/gold_start.snd";
	char const * const cs_goldLandedSound = "sound/gold_landed.snd";
	char const * const cs_experienceStartSound = "sound/experience_start.snd";
	char const * const cs_experienceLandedSound = "sound/experience_landed.snd";
	// Given to ZoneSetupEvent as the zone's current mission; the navigation test checks that the
	// progress query was asked for this name.
	char const * const cs_currentMission = "mission/current.mis";

	// The configuration's values carry their field's number: display 56.25 s, flight 125.25 s
	// over the page's diagonal, 2126 icons 127.25 s apart; the icon names are empty (no image
	// atlases here), which flies the motions without drawing them.
	float const cs_displaySeconds = 56.25f;
	// The time an icon takes to cross the page's whole diagonal; shorter flights take the same
	// fraction of it as their fraction of the diagonal.
	float const cs_flightSeconds = 125.25f;

	// The heads-up page, 480 x 320, holds "gold_reward_target" at (40, 20), 40 x 20, and no
	// experience target: gold flies from (240, 160) to (60, 30), experience to (0, 0), which is
	// half the diagonal.
	float goldFlightSeconds()
	{
		// Gold starts at the page centre (240, 160) and ends at the target's centre (60, 30):
		// hypot(180, 130) ≈ 222.04 over hypot(480, 320) ≈ 576.89 is about 0.385, so the flight
		// takes about 48.21 s.
		return cs_flightSeconds * std::hypot(180.0f, 130.0f) / std::hypot(480.0f, 320.0f);
	}

	// From (240, 160) to (0, 0) is hypot(240, 160) ≈ 288.44, exactly half the diagonal, so 62.625
	// s; this is the longest flight here, so an update just past it lands every icon.
	float experienceFlightSeconds()
	{
		return cs_flightSeconds * 0.5f;
	}

	// Each pop-up tag maps to a page file, for example "level_up" to "ui/popup/level_up.uip";
	// shownPopUp reports the page's file name, so tests compare against this.
	std::string popUpPageOf(std::string const & tag)
	{
		return "ui/popup/" + tag + ".uip";
	}

	// The rewards of a mission's iteration choice and its final reward.
	struct Rewards
	{
		// Aggregate order matters in the case tables: {iterationCash, iterationExperience,
		// finalCash, finalExperience}, so {0, 0, 50, 60} is a final reward only.
		int32 iterationCash = 0;
		int32 iterationExperience = 0;
		int32 finalCash = 0;
		int32 finalExperience = 0;
	};

	// writeMission places one of these under "MissionReward" and another under the single
	// iteration choice's "IterationReward".
	DataEncoder rewardEncoder(int32 const cash, int32 const experience)
	{
		DataEncoder reward;
		reward.setInteger("cash", cash);
		reward.setInteger("experience", experience);
		return reward;
	}

	// Keeps the kinds of RewardEffectCompletedEvent in arrival order; in these cases gold lands as
	// 0 and experience as 1.
	struct LandedRewards
	{
		std::vector<int32> kinds;
		void onLanded(int32 const kind) { kinds.push_back(kind); }
	};

	// Answers the player's GetMissionProgressQuery with whatever progress the test set (null until
	// then) and keeps the last name asked, so a test can check which mission was looked up.
	struct ProgressAnswer
	{
		std::shared_ptr<MissionProgress> progress;
		CrcString asked;
		std::shared_ptr<MissionProgress> answer(CrcString const & name)
		{
			asked = name;
			return progress;
		}
	};

	class HudWindowRewardsTest : public WorldViewSessionFixture
	{
	protected:
		void SetUp() override
		{
			// Only fields 132 to 135 get real names (the reward sounds); the others listed, with
			// 73 to 78 added by the loop, are set to empty strings.
			std::map<int, std::string> texts = {{123, ""}, {124, ""}, {132, cs_goldStartSound}, {133, cs_goldLandedSound},
				{134, cs_experienceStartSound}, {135, cs_experienceLandedSound}};
			for (int field = 73; field <= 78; ++field)
				texts[field] = "";
			// Written before WorldViewSessionFixture::SetUp runs, like the sound files, so both
			// are on disk when that setup starts.
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::Lists(), "0088", {}, texts).toIff());
			// Read in binary and copied whole, so each reward sound file has the same bytes as the
			// data's default sound.
			std::ifstream silent(m_data.getPath() + "/sound/defaultsound.snd", std::ios::binary);
			std::stringstream bytes;
			bytes << silent.rdbuf();
			for (char const * const name : {cs_goldStartSound, cs_goldLandedSound, cs_experienceStartSound, cs_experienceLandedSound})
				m_data.writeFile(name, bytes.str());
			WorldViewSessionFixture::SetUp();
			// A page takes the screen's size when it is read.
			m_screenWidth = Os::getScreenWidth();
			m_screenHeight = Os::getScreenHeight();
			Os::setScreenSize(480, 320);
			// The sound lists may already be installed by an earlier fixture in this process; the
			// guard keeps them from being installed twice.
			if (!SoundTemplateList::isInstalled())
			{
				SampleList::install();
				SoundTemplateList::install();
				SoundTemplate::install();
			}

			// One boundary control named "gold_reward_target" at (40, 20), 40 x 20, whose centre
			// (60, 30) is where gold lands; with no experience target, experience falls back to
			// the page's origin.
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "hud");
			UiPageTestKit::emptyKindForm(page, "BNDC");
			UiPageTestKit::openCommon(page, UiPageTestKit::Common("gold_reward_target").at(40, 20).size(40, 20));
			UiPageTestKit::closeCommon(page);
			UiPageTestKit::closePage(page);
			m_data.writeFile(cs_rewardHudPage, page.toXml());
			m_data.writeFile(cs_rewardDungeon, DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
			DungeonTableFiles::Row row = DungeonTableFiles::row(cs_rewardDungeon, 2);
			row.hudPage = cs_rewardHudPage;
			loadDungeonTables(m_data, {row});
			// m_instanceId is fixed before SetUp runs, so HudWindowRewardsNoInstanceTest's default
			// id from its constructor is the one the zone is entered with.
			ZoneSetupEvent::fire(*m_session, CrcString(cs_rewardDungeon), cs_playerId, m_instanceId, false, 0, {}, CrcString(cs_currentMission), false);
			drain();
			ASSERT_TRUE(m_model->getZoneUiPage());
			// Confirms the 480 x 320 screen size was in force when the page was read, since all
			// flight times above are computed on that size.
			ASSERT_EQ(m_model->getZoneUiPage()->getWidth(), 480);

			// The template written in beforeModel; the queries below are answered for this object,
			// so it must exist first.
			m_player = fireCreate(cs_playerId, "object/reward_player.obt");
			ASSERT_TRUE(m_player);
			GetAutoAttackQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerAutoAttack);
			HasAnimationStateModifierQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerModifier);
			GetMissionProgressQuery::get().subscribe(*m_player, &m_progressAnswer, &ProgressAnswer::answer);
			// No settings are passed; the heads-up window is owned by this world view, and m_hud
			// only borrows it.
			m_window = new ClientGameServerWindow(nullptr, m_model);
			m_hud = &m_window->getHudWindow();
			// Landings are reported on UiParameterTable's local context; TearDown unsubscribes the
			// same pair.
			RewardEffectCompletedEvent::get().subscribe(UiParameterTable::getLocalEventContext(), &m_landed, &LandedRewards::onLanded);
			drain();
		}

		// The pop-up table and its pages must be installed and loaded here, before the session's
		// model exists, so every tag posted later has a page.
		void beforeModel() override
		{
			writeTemplate("object/reward_player.obt", {"MOTN"});
			if (!CutsceneList::isInstalled())
				SetupClientEngine::installCutscenes();
			if (!UiControlFactory::isInstalled())
				UiControlFactory::install();
			BoundaryUiControl::install();
			DataFileBuilder table;
			table.form("POPT").form("0001");
			// Seven tags, each registered with its own page file under popUpPageOf.
			for (char const * const tag : {"mission_completion", "mission_navigation", "level_up", "campaigns_all_complete", "mission_waiting_for_timer", "other", "queued"})
				table.chunk("DATA").str(tag).str(popUpPageOf(tag)).str("").u8(1).end();
			table.end().end();
			m_data.writeFile(PopUpTable::cms_fileName, table.toIff());
			DataFileBuilder popUp;
			// One empty 480 x 320 page is written under every tag's name; the pages differ only in
			// file name, which is all the tests compare.
			UiPageTestKit::openPage(popUp, 480, 320, "popup");
			UiPageTestKit::closePage(popUp);
			for (char const * const tag : {"mission_completion", "mission_navigation", "level_up", "campaigns_all_complete", "mission_waiting_for_timer", "other", "queued"})
				m_data.writeFile(popUpPageOf(tag), popUp.toXml());
			PopUpTable::install();
			PopUpTable::load();
		}

		void TearDown() override
		{
			// Subscriptions are removed before the base TearDown destroys the session and its
			// objects.
			RewardEffectCompletedEvent::get().unsubscribe(UiParameterTable::getLocalEventContext(), &m_landed, &LandedRewards::onLanded);
			// m_player stays null if SetUp stopped before creating it, and then nothing was
			// subscribed.
			if (m_player)
				GetMissionProgressQuery::get().unsubscribe(*m_player, &m_progressAnswer, &ProgressAnswer::answer);
			WorldViewSessionFixture::TearDown();
			Os::setScreenSize(m_screenWidth, m_screenHeight);
		}

		// The mission "mission/<name>.mis" of the dungeon given, written by the template's own
		// writer after an edit of its rewards.
		std::shared_ptr<MissionTemplate const> writeMission(std::string const & name, Rewards const & rewards, int32 const iterations = 2, char const * const dungeon = cs_rewardDungeon)
		{
			std::string const fileName = "mission/" + name + ".mis";
			std::string const baseName = "mission/" + name + "_base.mis";
			MissionTestFiles::Mission base;
			base.dungeon = dungeon;
			base.iterations = iterations;
			m_data.writeFile(baseName, MissionTestFiles::makeMission(base).toIff());
			std::shared_ptr<MissionTemplate> const mission = std::make_shared<MissionTemplate>(CrcString(baseName));
			DataEncoder edit;
			edit.setSubEncoder("MissionReward", rewardEncoder(rewards.finalCash, rewards.finalExperience));
			DataEncoder choice;
			choice.setSubEncoder("IterationReward", rewardEncoder(rewards.iterationCash, rewards.iterationExperience));
			// A list of exactly one iteration choice, with an empty encoder as the list's default.
			edit.setList("iteration choices", DataEncoder(), {choice});
			mission->decodeData(edit);
			XmlDataFileWriter writer((m_data.getPath() + "/" + fileName).c_str());
			mission->save(writer);
			return std::make_shared<MissionTemplate const>(CrcString(fileName));
		}

		// A record of the mission, ready for completion (state 2), with the iterations completed.
		static std::shared_ptr<MissionProgress> progressOf(std::shared_ptr<MissionTemplate const> const & mission, int32 const completed)
		{
			// The first argument is the tag "tag"; the remaining zeros and the empty Timestamp are
			// passed as they stand.
			return std::make_shared<MissionProgress>(CrcString("tag"), mission, completed, 2, 0, Timestamp(), 0u);
		}

		void complete(std::shared_ptr<MissionProgress> const & progress, bool const fromReadyState = false)
		{
			// fromReadyState selects the scaled reward of the "from the ready state" case: cash
			// only in that case's expectations.
			MissionIterationCompletedEvent::fire(*m_player, progress, fromReadyState);
		}

		void update(float const seconds)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			// Sent to the heads-up window directly, not through the world view, so only its
			// children age.
			m_hud->handleEvent(event);
		}

		std::string shownPopUp() const
		{
			std::shared_ptr<UiPage> const & page = m_hud->getPopUpWindow().getPage();
			// Empty when no pop-up page is up.
			return page ? page->getFileName().getStdString() : std::string();
		}

		// Every pop-up in the order shown, dismissing each.
		std::vector<std::string> dismissAll()
		{
			std::vector<std::string> shown;
			// At most ten pop-ups are collected, so a pop-up that does not close cannot hang the
			// test.
			for (int guard = 0; guard < 10 && !shownPopUp().empty(); ++guard)
			{
				shown.push_back(shownPopUp());
				// The same event a dismiss button would send; the next pop-up in the queue, if
				// any, takes its place.
				m_hud->getPopUpWindow().processUiEvent(CrcString("popup|Dismiss"), 1.0f);
			}
			return shown;
		}

		int32 m_screenWidth = 0;
		int32 m_screenHeight = 0;
		// Created fresh per test, so each zone has a new valid instance id unless a subclass
		// replaces it.
		UniqueId m_instanceId = UniqueId::create();
		HudWindow * m_hud = nullptr;
		LandedRewards m_landed;
		ProgressAnswer m_progressAnswer;
	};

	// The lobby's host window alone, over a page of 480 x 320 holding "gold_reward_target" at
	// (40, 20), 40 x 20, and no experience target.
	class LobbyHostWindowRewardsTest : public HudWindowRewardsTest
	{
	protected:
		// Runs the whole heads-up setup, then removes every window, the world view included, so
		// the host window created below is the only one handling rewards; m_hud is cleared to
		// match.
		void SetUp() override
		{
			HudWindowRewardsTest::SetUp();
			// The host window shows the kit's dungeon marks, drawn from image atlases.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			WindowManager::removeAllWindows();
			m_hud = nullptr;
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "host");
			UiPageTestKit::emptyKindForm(page, "BNDC");
			UiPageTestKit::openCommon(page, UiPageTestKit::Common("gold_reward_target").at(40, 20).size(40, 20));
			UiPageTestKit::closeCommon(page);
			UiPageTestKit::closePage(page);
			// The host reads its page under this name when constructed, so it must be written
			// first; it has the same gold target as the heads-up page.
			m_data.writeFile(LobbyHostWindow::cms_pageName, page.toXml());
			m_host = new LobbyHostWindow(nullptr, m_model, CrcString(), LobbyHostWindow::O_lobby);
			drain();
		}

		// Updates only the host window; its pop-up delays and flights age here.
		void hostUpdate(float const seconds)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			m_host->handleEvent(event);
		}

		// Rewards on the host start from the last touch, so a touch here moves every flight's
		// start point.
		void touchAt(int32 const x, int32 const y)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_touchBegan;
			event.x = x;
			event.y = y;
			m_host->handleEvent(event);
		}

		std::string hostPopUp() const
		{
			// Empty when no pop-up page is up, like shownPopUp.
			std::shared_ptr<UiPage> const & page = m_host->getPopUpWindow().getPage();
			return page ? page->getFileName().getStdString() : std::string();
		}

		LobbyHostWindow * m_host = nullptr;
	};

	// The zone is set up without a valid game instance.
	class HudWindowRewardsNoInstanceTest : public HudWindowRewardsTest
	{
	protected:
		HudWindowRewardsNoInstanceTest()
		{
			// Runs before SetUp, which then enters the zone with this default id.
			m_instanceId = UniqueId();
		}
	};
}

using namespace HudWindowRewardsTestNamespace;

TEST_F(HudWindowRewardsTest, eachRewardAboveNothingPlaysItsStartSoundAndFliesItsIconsAndTheLastIterationAddsTheFinalReward)
{
	struct Case
	{
		char const * name;
		Rewards rewards;
		int32 completed;
		std::vector<std::string> startSounds;
		std::vector<int32> landed;
		std::vector<std::string> landedSounds;
		bool fromReadyState = false;
	};
	Case const cases[] = {
		{"gold only", {40, 0, 0, 0}, 1, {cs_goldStartSound}, {0}, {cs_goldLandedSound}},
		{"experience only", {0, 30, 0, 0}, 1, {cs_experienceStartSound}, {1}, {cs_experienceLandedSound}},
		{"both", {40, 30, 0, 0}, 1, {cs_goldStartSound, cs_experienceStartSound}, {0, 1}, {cs_goldLandedSound, cs_experienceLandedSound}},
		{"a final reward before the last iteration counts nothing", {0, 0, 50, 60}, 1, {}, {}, {}},
		{"the last iteration adds the final gold", {0, 0, 50, 0}, 2, {cs_goldStartSound}, {0}, {cs_goldLandedSound}},
		{"a loss does not fly", {-40, -30, 0, 0}, 1, {}, {}, {}},
		// Together beyond the 32-bit range, which must not wrap round to a loss.
		{"the sums pass the 32-bit range", {std::numeric_limits<int32>::max(), 0, 1, 0}, 2, {cs_goldStartSound}, {0}, {cs_goldLandedSound}},
		// Scaled by the kit's multipliers, cash by 0.5 and experience by 0.
		{"from the ready state", {40, 30, 0, 0}, 1, {cs_goldStartSound}, {0}, {cs_goldLandedSound}, true},
	};
	// Each case writes its own mission file ("case0", "case1", …), so no case reads back another's
	// saved rewards.
	int index = 0;
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		std::shared_ptr<MissionTemplate const> const mission = writeMission("case" + std::to_string(index++), c.rewards);
		m_landed.kinds.clear();
		// Motions are counted before completing, so only the new flights are compared with the
		// number of kinds expected to land.
		int const motions = m_hud->getImageMotionWindow().getNumberOfMotions();
		PlayedSounds sounds;
		complete(progressOf(mission, c.completed), c.fromReadyState);
		EXPECT_EQ(sounds.getNames(), c.startSounds);
		EXPECT_EQ(m_hud->getImageMotionWindow().getNumberOfMotions() - motions, static_cast<int>(c.landed.size()));
		// The display runs whatever flew.
		EXPECT_TRUE(m_hud->isRewardRunning());
		sounds.clear();
		// 62.635 s is past the longest flight, so every flight has landed; kinds and sounds are
		// then sorted, because their order is not what these cases check.
		update(experienceFlightSeconds() + 0.01f);
		std::vector<int32> landed = m_landed.kinds;
		std::sort(landed.begin(), landed.end());
		EXPECT_EQ(landed, c.landed);
		std::vector<std::string> landedSounds = sounds.getNames();
		std::sort(landedSounds.begin(), landedSounds.end());
		std::vector<std::string> expectedSounds = c.landedSounds;
		std::sort(expectedSounds.begin(), expectedSounds.end());
		EXPECT_EQ(landedSounds, expectedSounds);
		// Clears the mission pop-ups before the next case so they do not queue up.
		dismissAll();
	}
}

// Gold and experience each get one motion; gold lands at 48.21 s, experience at 62.625 s.
TEST_F(HudWindowRewardsTest, goldFliesFromThePageCentreToItsTargetInTheFlightTimeScaledByDistanceAndLandsOnce)
{
	complete(progressOf(writeMission("gold", {40, 30, 0, 0}), 1));
	ASSERT_EQ(m_hud->getImageMotionWindow().getNumberOfMotions(), 2);
	update(goldFlightSeconds() * 0.999f);
	EXPECT_TRUE(m_landed.kinds.empty());
	update(goldFlightSeconds() * 0.002f);
	EXPECT_EQ(m_landed.kinds, std::vector<int32>{0});
	// Without its target the experience flies to the page's origin: half the diagonal.
	update(experienceFlightSeconds() - goldFlightSeconds() * 1.001f - 0.01f);
	EXPECT_EQ(m_landed.kinds, std::vector<int32>{0});
	update(0.02f);
	EXPECT_EQ(m_landed.kinds, (std::vector<int32>{0, 1}));
	// The later icons of each flight land without telling again.
	update(200.0f);
	update(200.0f);
	EXPECT_EQ(m_landed.kinds, (std::vector<int32>{0, 1}));
}

// A pop-up already up before the display starts should stay up.
TEST_F(HudWindowRewardsTest, theDisplayEndsAfterTheConfiguredTimeWithTheMissionCompletionPopUpFirst)
{
	m_hud->getPopUpWindow().post(CrcString("other"), {}, 0.0f);
	complete(progressOf(writeMission("timed", {40, 0, 0, 0}), 1));
	// 56.0 of the 56.25 s have passed, so the display still runs; the queued pop-up posted next
	// must wait behind the mission's.
	update(cs_displaySeconds - 0.25f);
	EXPECT_TRUE(m_hud->isRewardRunning());
	EXPECT_EQ(shownPopUp(), popUpPageOf("other"));
	m_hud->getPopUpWindow().post(CrcString("queued"), {}, 0.0f);
	// Now 56.5 s: the display has ended and the mission's completion pop-up is placed ahead of
	// "queued".
	update(0.5f);
	EXPECT_FALSE(m_hud->isRewardRunning());
	// The pop-up that was up stays; the mission's goes ahead of what waits.
	EXPECT_EQ(dismissAll(), (std::vector<std::string>{popUpPageOf("other"), popUpPageOf("mission_completion"), popUpPageOf("queued")}));

	// Nothing to fly still runs the display, and a second completion starts it over.
	complete(progressOf(writeMission("empty", {}), 1));
	// 55.25 s into the first display a second completion restarts the timer; 55.25 s later the
	// second is still running with no pop-up up, and after 1.5 s more (56.75) it ends with a
	// single completion pop-up.
	update(cs_displaySeconds - 1.0f);
	complete(progressOf(writeMission("again", {}), 1));
	update(cs_displaySeconds - 1.0f);
	EXPECT_TRUE(m_hud->isRewardRunning());
	EXPECT_EQ(shownPopUp(), "");
	update(1.5f);
	EXPECT_EQ(dismissAll(), std::vector<std::string>{popUpPageOf("mission_completion")});
}

TEST_F(HudWindowRewardsTest, aLevelUpDuringTheDisplayGoesToTheFrontWhenItEndsAndANavigationToTheBack)
{
	std::shared_ptr<MissionTemplate const> const mission = writeMission("held", {40, 0, 0, 0});
	// With this progress the navigation event has something to show; without it nothing is posted,
	// as checked at the end.
	m_progressAnswer.progress = progressOf(mission, 1);
	struct Case
	{
		char const * name;
		bool busy;
		bool navigationFirst;
		std::vector<std::string> shown;
	};
	Case const cases[] = {
		{"idle", false, false, {popUpPageOf("mission_completion"), popUpPageOf("level_up"), popUpPageOf("mission_navigation")}},
		{"idle, the navigation first", false, true, {popUpPageOf("mission_completion"), popUpPageOf("level_up"), popUpPageOf("mission_navigation")}},
		{"busy", true, false,
			{popUpPageOf("other"), popUpPageOf("level_up"), popUpPageOf("mission_completion"), popUpPageOf("queued"), popUpPageOf("mission_navigation")}},
	};
	// Each case completes the same mission, and pop-ups are dismissed at its end, so cases start
	// clean.
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		if (c.busy)
		{
			m_hud->getPopUpWindow().post(CrcString("other"), {}, 0.0f);
			m_hud->getPopUpWindow().post(CrcString("queued"), {}, 0.0f);
		}
		complete(progressOf(mission, 1));
		if (c.navigationFirst)
			DungeonMissionNavigationEvent::fire(*m_player);
		PlayerAdvancedLevelEvent::get().fire(*m_player);
		if (!c.navigationFirst)
			DungeonMissionNavigationEvent::fire(*m_player);
		// While the display runs, level-up and navigation are held; only a pop-up posted before
		// it, "other", is up.
		EXPECT_EQ(shownPopUp(), c.busy ? popUpPageOf("other") : "");
		// Past the display: completion first, then the level-up, and the navigation last whichever
		// event came first.
		update(cs_displaySeconds + 0.01f);
		EXPECT_EQ(dismissAll(), c.shown);
	}
	EXPECT_EQ(m_progressAnswer.asked, CrcString(cs_currentMission));

	// Without a display both are posted at once.
	PlayerAdvancedLevelEvent::get().fire(*m_player);
	DungeonMissionNavigationEvent::fire(*m_player);
	EXPECT_EQ(dismissAll(), (std::vector<std::string>{popUpPageOf("level_up"), popUpPageOf("mission_navigation")}));
	// No progress of the current mission: no navigation.
	m_progressAnswer.progress.reset();
	DungeonMissionNavigationEvent::fire(*m_player);
	EXPECT_EQ(shownPopUp(), "");
}

// The display runs 56.25 s; each cutscene starts with 5 s left.
TEST_F(HudWindowRewardsTest, aCutsceneLongerThanWhatIsLeftLengthensTheDisplayAndAShorterOneChangesNothing)
{
	m_data.writeFile("cutscene/short.cut", CutsceneFiles::lasting(2.0f));
	m_data.writeFile("cutscene/long.cut", CutsceneFiles::lasting(10.0f));
	std::shared_ptr<Cutscene const> const shortCutscene = std::make_shared<Cutscene const>(CrcString("cutscene/short.cut"));
	std::shared_ptr<Cutscene const> const longCutscene = std::make_shared<Cutscene const>(CrcString("cutscene/long.cut"));
	// Without a display nothing changes.
	CutsceneUiControlTriggeredEvent::fire(longCutscene);
	EXPECT_FALSE(m_hud->isRewardRunning());

	complete(progressOf(writeMission("shown", {40, 0, 0, 0}), 1));
	update(cs_displaySeconds - 5.0f);
	CutsceneUiControlTriggeredEvent::fire(shortCutscene);
	// The 2 s cutscene ends within the 5 s left, so the display still ends at 56.25 s: running at
	// 56.15, over at 56.35.
	update(4.9f);
	EXPECT_TRUE(m_hud->isRewardRunning());
	update(0.2f);
	EXPECT_FALSE(m_hud->isRewardRunning());
	dismissAll();

	complete(progressOf(writeMission("lengthened", {40, 0, 0, 0}), 1));
	update(cs_displaySeconds - 5.0f);
	CutsceneUiControlTriggeredEvent::fire(longCutscene);
	// The 10 s cutscene outlasts the 5 s left: at 61.15 s the display still runs with no pop-up;
	// at 61.35 s it has ended and the completion pop-up shows.
	update(9.9f);
	EXPECT_TRUE(m_hud->isRewardRunning());
	EXPECT_EQ(shownPopUp(), "");
	update(0.2f);
	EXPECT_FALSE(m_hud->isRewardRunning());
	EXPECT_EQ(shownPopUp(), popUpPageOf("mission_completion"));
}

TEST_F(HudWindowRewardsTest, theAllCampaignsPopUpOpensOnlyWhenEveryCampaignMissionIsComplete)
{
	// The table is installed only when the initialize chain lacks the entry, then loaded by
	// running that entry after its file is written.
	std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
	if (std::find(names.begin(), names.end(), "DungeonCategoryMissionsTable") == names.end())
		DungeonCategoryMissionsTable::install();
	MissionTemplateList::install();
	// One iteration, so progress with one completed iteration is a complete mission.
	std::shared_ptr<MissionTemplate const> const hunt = writeMission("hunt", {}, 1);
	loadDungeonCategories(m_data, {{"tutorial"}});
	m_data.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({{"tutorial", 1, "", "", {{{"hunting", "mission/hunt.mis"}}}}}).toIff());
	DungeonTablesTestKitNamespace::runEntry("DungeonCategoryMissionsTable");
	struct Case
	{
		char const * name;
		std::shared_ptr<MissionProgress> progress;
		bool shown;
	};
	Case const cases[] = {
		{"no progress", nullptr, false},
		{"not complete", progressOf(hunt, 0), false},
		{"complete", progressOf(hunt, 1), true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		m_progressAnswer.progress = c.progress;
		// The progress answer decides the case: none or incomplete shows nothing; complete posts
		// the all-campaigns pop-up.
		DungeonCategoryProgressEvent::fire(*m_player, CrcString("tutorial"), 1);
		EXPECT_EQ(dismissAll(), c.shown ? std::vector<std::string>{popUpPageOf("campaigns_all_complete")} : std::vector<std::string>());
	}
	EXPECT_EQ(m_progressAnswer.asked, CrcString("mission/hunt.mis"));
}

TEST_F(HudWindowRewardsTest, aMissionWithoutADungeonChangesNothing)
{
	PlayedSounds sounds;
	// An empty dungeon: no display, no motions and no sounds; a null progress is handled the same
	// way.
	complete(progressOf(writeMission("nowhere", {40, 30, 0, 0}, 2, ""), 1));
	EXPECT_FALSE(m_hud->isRewardRunning());
	EXPECT_EQ(m_hud->getImageMotionWindow().getNumberOfMotions(), 0);
	EXPECT_EQ(sounds.total(), 0);
	complete(nullptr);
	EXPECT_FALSE(m_hud->isRewardRunning());
}

TEST_F(HudWindowRewardsNoInstanceTest, aZoneWithoutAValidInstanceIdChangesNothing)
{
	// The dungeon is loaded, so only the default instance id keeps the display from starting.
	ASSERT_TRUE(m_model->getDungeon());
	PlayedSounds sounds;
	complete(progressOf(writeMission("outside", {40, 30, 0, 0}), 1));
	EXPECT_FALSE(m_hud->isRewardRunning());
	EXPECT_EQ(m_hud->getImageMotionWindow().getNumberOfMotions(), 0);
	EXPECT_EQ(sounds.total(), 0);
	// A level-up is therefore posted at once.
	PlayerAdvancedLevelEvent::get().fire(*m_player);
	EXPECT_EQ(shownPopUp(), popUpPageOf("level_up"));
}

TEST_F(LobbyHostWindowRewardsTest, aFinalIterationFliesTheMissionRewardTooAndNothingFliesForNothing)
{
	struct Case
	{
		char const * name;
		Rewards rewards;
		int32 completed;
		std::vector<std::string> startSounds;
		std::vector<int32> landed;
		std::vector<std::string> landedSounds;
	};
	Case const cases[] = {
		{"an earlier iteration: the iteration's gold alone", {40, 0, 0, 60}, 1, {cs_goldStartSound}, {0}, {cs_goldLandedSound}},
		{"the final iteration adds the mission's experience", {40, 0, 0, 60}, 2, {cs_goldStartSound, cs_experienceStartSound}, {0, 1}, {cs_goldLandedSound, cs_experienceLandedSound}},
		{"no gold", {0, 30, 0, 0}, 1, {cs_experienceStartSound}, {1}, {cs_experienceLandedSound}},
		{"nothing", {0, 0, 0, 0}, 1, {}, {}, {}},
	};
	int index = 0;
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		std::shared_ptr<MissionTemplate const> const mission = writeMission("host" + std::to_string(index++), c.rewards);
		m_landed.kinds.clear();
		int const motions = m_host->getImageMotionWindow().getNumberOfMotions();
		PlayedSounds sounds;
		complete(progressOf(mission, c.completed));
		EXPECT_EQ(sounds.getNames(), c.startSounds);
		EXPECT_EQ(m_host->getImageMotionWindow().getNumberOfMotions() - motions, static_cast<int>(c.landed.size()));
		sounds.clear();
		// The full diagonal's time is longer than any flight on this page, so everything has
		// landed.
		hostUpdate(cs_flightSeconds + 0.01f);
		std::vector<int32> landed = m_landed.kinds;
		std::sort(landed.begin(), landed.end());
		EXPECT_EQ(landed, c.landed);
		std::vector<std::string> landedSounds;
		// Start-sound names are skipped, so only landing sounds are compared, whichever of the
		// start sounds this update also records.
		for (std::string const & name : sounds.getNames())
			if (name != cs_goldStartSound && name != cs_experienceStartSound)
				landedSounds.push_back(name);
		std::sort(landedSounds.begin(), landedSounds.end());
		std::vector<std::string> expected = c.landedSounds;
		std::sort(expected.begin(), expected.end());
		EXPECT_EQ(landedSounds, expected);
		// Long enough to end the display; the unbounded loop then dismisses every pop-up.
		hostUpdate(1000.0f);
		while (!hostPopUp().empty())
			m_host->getPopUpWindow().processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	}
}

TEST_F(LobbyHostWindowRewardsTest, rewardsFlyFromTheLastTouchToTheirTargetOrThePagesOrigin)
{
	// A touch at the gold target's centre: the gold lands at the first update.
	touchAt(60, 30);
	complete(progressOf(writeMission("touched", {40, 30, 0, 0}), 1));
	ASSERT_EQ(m_host->getImageMotionWindow().getNumberOfMotions(), 2);
	hostUpdate(0.001f);
	EXPECT_EQ(m_landed.kinds, std::vector<int32>{0});
	// The experience flies from (60, 30) to (0, 0).
	float const experienceSeconds = cs_flightSeconds * std::hypot(60.0f, 30.0f) / std::hypot(480.0f, 320.0f);
	// Together with the first 0.001 s this comes to 0.99 of the flight; the next 0.02 of it lands
	// the experience.
	hostUpdate(experienceSeconds * 0.99f - 0.001f);
	EXPECT_EQ(m_landed.kinds, std::vector<int32>{0});
	hostUpdate(experienceSeconds * 0.02f);
	EXPECT_EQ(m_landed.kinds, (std::vector<int32>{0, 1}));
}

TEST_F(LobbyHostWindowRewardsTest, thePopUpsOfProgressShowAfterTheirDelaysAndACutsceneHoldsTheMissionsBack)
{
	float const completionDelay = ClientGameConfig::getLobbyHostTimerSeconds();
	float const waitingDelay = ClientGameConfig::getMissionWaitingTimerSeconds();
	// Must exceed the 1 s update before the cutscene, or the pop-up would show before the cutscene
	// fires.
	ASSERT_GT(completionDelay, 1.0f);
	complete(progressOf(writeMission("popped", {}), 1));
	EXPECT_EQ(hostPopUp(), "");
	hostUpdate(completionDelay + 0.01f);
	EXPECT_EQ(hostPopUp(), popUpPageOf("mission_completion"));
	m_host->getPopUpWindow().processUiEvent(CrcString("popup|Dismiss"), 1.0f);

	// A cutscene longer than what is left holds the pop-up until it has played.
	m_data.writeFile("cutscene/long.cut", CutsceneFiles::lasting(completionDelay + 10.0f));
	complete(progressOf(writeMission("held", {}), 1));
	hostUpdate(1.0f);
	CutsceneUiControlTriggeredEvent::fire(std::make_shared<Cutscene const>(CrcString("cutscene/long.cut")));
	// The cutscene fired at 1 s lasts the delay plus 10 s, so it ends at 11 s plus the delay:
	// nothing at 10.9 s plus the delay, the pop-up by 11.1 s.
	hostUpdate(completionDelay + 9.9f);
	EXPECT_EQ(hostPopUp(), "");
	hostUpdate(0.2f);
	EXPECT_EQ(hostPopUp(), popUpPageOf("mission_completion"));
	m_host->getPopUpWindow().processUiEvent(CrcString("popup|Dismiss"), 1.0f);

	// The waiting pop-up follows its own configured delay.
	MissionWaitingForLongTimerEvent::fire(*m_player);
	EXPECT_EQ(hostPopUp(), "");
	hostUpdate(waitingDelay + 0.01f);
	EXPECT_EQ(hostPopUp(), popUpPageOf("mission_waiting_for_timer"));
	m_host->getPopUpWindow().processUiEvent(CrcString("popup|Dismiss"), 1.0f);

	PlayerAdvancedLevelEvent::get().fire(*m_player);
	// A level-up on the host shows at once, without a delay.
	EXPECT_EQ(hostPopUp(), popUpPageOf("level_up"));
	m_host->getPopUpWindow().processUiEvent(CrcString("popup|Dismiss"), 1.0f);

	// Campaigns with a mission left show nothing; all complete, their pop-up.
	std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
	if (std::find(names.begin(), names.end(), "DungeonCategoryMissionsTable") == names.end())
		DungeonCategoryMissionsTable::install();
	MissionTemplateList::install();
	std::shared_ptr<MissionTemplate const> const hunt = writeMission("hunt", {}, 1);
	loadDungeonCategories(m_data, {{"tutorial"}});
	m_data.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({{"tutorial", 1, "", "", {{{"hunting", "mission/hunt.mis"}}}}}).toIff());
	DungeonTablesTestKitNamespace::runEntry("DungeonCategoryMissionsTable");
	// Incomplete progress of the campaign's only mission shows nothing; once complete, the
	// all-campaigns pop-up opens.
	m_progressAnswer.progress = progressOf(hunt, 0);
	DungeonCategoryProgressEvent::fire(*m_player, CrcString("tutorial"), 1);
	EXPECT_EQ(hostPopUp(), "");
	m_progressAnswer.progress = progressOf(hunt, 1);
	DungeonCategoryProgressEvent::fire(*m_player, CrcString("tutorial"), 1);
	EXPECT_EQ(hostPopUp(), popUpPageOf("campaigns_all_complete"));
}
