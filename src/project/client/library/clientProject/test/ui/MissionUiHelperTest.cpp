// The mission list and selection on the heads-up display of a world view over the helpers'
// test session: the campaign "forest" lists five missions, the player has records of three,
// and the requests reach the loopback zone server.
#include "MissionUiTestKit.h"
#include "UiSceneTestKit.h"

#include "shared/ui/MissionUiHelper.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/window/RespawnWindow.h"
#include "shared/window/GameWindowState.h"

#include "shared/dungeon/DungeonAccessData.h"

#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/graphics/Camera.h"
#include "shared/math/Math.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <fstream>
#include <sstream>
#include <variant>

namespace MissionUiHelperTestNamespace
{
	using namespace MissionUiTestKitNamespace;

	char const * const cs_music = "sound/lobby_music.snd";

	// Alpha (tag m0): the vault; choices "Slow" (600 s, loot, reward item) and "Fast" (no timer,
	// loot), the record on "Fast". Gamma (m2): no dungeon. Epsilon (m4): the vault, ready.
	// Beta (m1) and Delta (m3) have no record.
	class MissionUiHelperTest : public MissionUiFixture
	{
	protected:
		void SetUp() override
		{
			MissionUiFixture::SetUp();
			MissionFile alpha;
			alpha.name = "Alpha";
			alpha.dungeon = cs_vault;
			alpha.cash = 100;
			alpha.choices = {{"Slow", 600, cs_lootTable, 5, 10, 20, cs_reward}, {"Fast", 0, cs_lootTable, 0, 1, 2, ""}};
			writeMission("mission/m0.mis", alpha);
			for (auto const & [index, name] : std::vector<std::pair<int, char const *>>{{1, "Beta"}, {2, "Gamma"}, {3, "Delta"}, {4, "Epsilon"}})
			{
				MissionFile file;
				file.name = name;
				file.dungeon = index == 2 ? "" : cs_vault;
				writeMission("mission/m" + std::to_string(index) + ".mis", file);
			}
			writeCampaign(rank({"m0", "m1", "m2", "m3", "m4"}));
			makeMissionPlayer();
			addRecord("mission/m0.mis", "m0", 0, 0, 1);
			addRecord("mission/m2.mis", "m2");
			addRecord("mission/m4.mis", "m4", 0, 2);
			m_log.campaign = CrcString("forest");
			m_log.selectedTag = CrcString("m0");
			// The lobby's music, a silent sound.
			std::ifstream silent(m_data.getPath() + "/sound/defaultsound.snd", std::ios::binary);
			std::stringstream bytes;
			bytes << silent.rdbuf();
			m_data.writeFile(cs_music, bytes.str());
			if (!SoundTemplateList::isInstalled())
			{
				SampleList::install();
				SoundTemplateList::install();
				SoundTemplate::install();
			}
			std::string const settings = GameSettingsFile::makeWithPages(0, true, {{"menu"}, {"inventory"}}, 0, {}, {3, 4, 5, cs_pageSize}, GameSettingsFile::Joystick(), "", cs_music);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, settings.data(), static_cast<int32>(settings.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
		}

		void TearDown() override
		{
			if (m_sessionHeardSubscribed)
				MissionSelectedEvent::get().unsubscribe(*m_session, &m_sessionHeard, &HeardEvents::onSelected);
			MissionUiFixture::TearDown();
		}

		static std::vector<std::pair<std::string, std::string>> rank(std::vector<std::string> const & tags)
		{
			std::vector<std::pair<std::string, std::string>> entries;
			for (std::string const & tag : tags)
				entries.emplace_back(tag, "mission/" + tag + ".mis");
			return entries;
		}

		static MissionUiHelper & missionsOf(UiParameterInterface & host)
		{
			for (std::shared_ptr<UiParameterInterfaceHelper> const & helper : host.getHelpers())
				if (MissionUiHelper * const missions = dynamic_cast<MissionUiHelper *>(helper.get()))
					return *missions;
			throw std::logic_error("no mission helper");
		}

		static std::vector<std::string> listed(MissionUiHelper const & missions)
		{
			std::vector<std::string> names;
			for (std::shared_ptr<MissionProgressHelper> const & helper : missions.getMissions())
				names.push_back(helper->getName());
			return names;
		}

		size_t warningsWith(std::string const & text) const
		{
			return static_cast<size_t>(std::count_if(m_errors.warnings().begin(), m_errors.warnings().end(), [&text](std::string const & warning) { return warning.find(text) != std::string::npos; }));
		}

		HeardEvents m_sessionHeard;
		bool m_sessionHeardSubscribed = false;
	};
}

using namespace MissionUiHelperTestNamespace;

TEST_F(MissionUiHelperTest, theLabelsOfTheListTheSelectionAndItsChoicesAndLoot)
{
	HudWindow & hud = openHud();
	MissionUiHelper & missions = missionsOf(hud);
	EXPECT_EQ(listed(missions), (std::vector<std::string>{"Alpha", "Gamma", "Epsilon"}));
	EXPECT_EQ(missions.getSelectedMissionTag(), CrcString("m0"));

	typedef std::variant<bool, int32, std::string, float> Answer;
	struct Row
	{
		std::string label;
		Answer answer;
	};
	std::vector<Row> const rows = {
		{"mission|missionCount", int32(3)},
		{"mission|missionIndex", int32(0)},
		{"mission|missionSelected", true},
		{"mission|missionName_0", std::string("Alpha")},
		{"mission|missionName_1", std::string("Gamma")},
		{"mission|missionName_2", std::string("Epsilon")},
		{"mission|missionName_m2", std::string("Gamma")},
		{"mission|missionSelected_0", true},
		{"mission|missionSelected_1", false},
		{"mission|missionHasDungeon_0", true},
		{"mission|missionHasDungeon_1", false},
		{"mission|missionHasTimer_0", true},
		{"mission|missionHasTimer_1", false},
		{"mission|missionIterationReadyForCompletion_2", true},
		{"mission|missionIdle_2", false},
		{"mission|missionHasMultiplayerDungeon_0", true},
		{"mission|missionProgressPercentage_1", std::string("0%")},
		{"mission|missionHasDungeonAccess_1", true},
		{"mission|missionHasDungeonAccess_0", false},
		{"mission|selectedMissionName", std::string("Alpha")},
		{"mission|selectedMissionType", std::string("Story")},
		{"mission|selectedMissionIterationChoiceIndex", int32(1)},
		{"mission|selectedMissionIterationChoiceCount", int32(2)},
		{"mission|selectedMissionIterationChoiceIndexMatch_1", true},
		{"mission|selectedMissionIterationChoiceIndexMatch_0", false},
		// The first choice has a timer, the current one has none.
		{"mission|selectedMissionHasTimer_current", true},
		{"mission|selectedMissionHasTimer_1", false},
		{"mission|selectedMissionHasTimer_9", true},
		{"mission|selectedMissionIterationChoiceName_current", std::string("Fast")},
		{"mission|selectedMissionIterationChoiceName_0", std::string("Slow")},
		{"mission|selectedMissionIterationChoiceName_2", std::string("")},
		{"mission|selectedMissionHasIterationItemReward_0", true},
		{"mission|selectedMissionHasIterationItemReward_current", false},
		{"mission|selectedMissionIterationItemRewardName_0", std::string("Reward")},
		// One iteration, none done: the mission's reward comes with it.
		{"mission|selectedMissionCashReward_0", int32(110)},
		{"mission|selectedMissionCashReward_current", int32(101)},
		{"mission|selectedMissionExperienceReward_0", int32(20)},
		{"mission|selectedMissionLootItemExists_any:current", true},
		{"mission|selectedMissionLootItemExists_any:current:1", true},
		{"mission|selectedMissionLootItemExists_any:current:2", false},
		{"mission|selectedMissionLootItemsExistForRarity_rare:0", true},
		{"mission|selectedMissionLootItemsExistForRarity_epic:0", false},
		{"mission|selectedMissionLootItemCount_any:0", int32(2)},
		{"mission|selectedMissionLootItemName_rare:0:0", std::string("Ruby")},
		{"mission|selectedMissionLootItemName_any:current:1", std::string("Ruby")},
		{"mission|selectedMissionLootItemChance_common:current:0", std::string("37.5%")},
		{"mission|selectedMissionLootRarityChance_rare:current", std::string("12.5%")},
		{"mission|selectedMissionLootItemIndex_rare:0:0", int32(-1)},
		{"mission|missionActivating", false},
		{"mission|missionActivatingVerb", std::string("")},
		{"mission|missionActivatingEffectTimeRatio", 0.0f},
		// Keys outside the list answer the empty helper's defaults.
		{"mission|missionName_3", std::string("")},
		{"mission|missionName_-1", std::string("")},
		{"mission|missionIdle_-1", true},
		{"mission|missionIdle_3", true},
		{"mission|missionHasDungeon_3", false},
		{"mission|missionSelected_-1", false},
		{"mission|missionActionPointCost_-1", int32(0)},
		{"mission|missionActionPointCost_3", int32(0)},
		{"mission|missionLevelRequirement_3", int32(1)},
		{"mission|missionProgressRatio_-1", 0.0f},
		{"mission|missionProgressPercentage_3", std::string("0%")},
		{"mission|missionHasTimer_-1", false},
		{"mission|missionHasDungeonAccess_3", true},
		{"mission|noDungeonAccessReason_3", std::string("")},
		{"mission|selectedMissionCashReward_5", int32(0)},
		// Not digits: read as the current choice, with a warning.
		{"mission|selectedMissionIterationChoiceName_-1", std::string("Fast")},
		{"mission|selectedMissionLootItemName_rare:5:0", std::string("")},
		{"mission|selectedMissionLootItemName_rare:0:9", std::string("")},
		{"mission|selectedMissionLootItemName_rare:0:-1", std::string("")},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.label);
		if (bool const * const flag = std::get_if<bool>(&row.answer))
			EXPECT_EQ(hud.getBoolean(CrcString(row.label)), *flag);
		else if (int32 const * const number = std::get_if<int32>(&row.answer))
			EXPECT_EQ(hud.getInteger(CrcString(row.label)), *number);
		else if (float const * const ratio = std::get_if<float>(&row.answer))
			EXPECT_EQ(hud.getFloat(CrcString(row.label)), *ratio);
		else
			EXPECT_EQ(hud.getString(CrcString(row.label)), std::get<std::string>(row.answer));
	}

	// A malformed choice warns once per label and reads the current choice.
	size_t const before = warningsWith("has bad format");
	EXPECT_EQ(hud.getInteger(CrcString("mission|selectedMissionLootItemCount_rare:x")), 1);
	EXPECT_EQ(hud.getInteger(CrcString("mission|selectedMissionLootItemCount_rare:x")), 1);
	EXPECT_EQ(warningsWith("mission ui param 'mission|selectedMissionLootItemCount_rare:x' has bad format, expected mission|selectedMissionLootItemCount_rarity:choice:item"), 1u);
	EXPECT_EQ(warningsWith("has bad format"), before + 1);
	EXPECT_EQ(hud.getString(CrcString("mission|selectedMissionIterationChoiceName_first")), "Fast");
	// An item that is not digits, or a tail without a choice, names no item: none exists there,
	// though the rarity holds two.
	EXPECT_FALSE(hud.getBoolean(CrcString("mission|selectedMissionLootItemExists_any:current:x")));
	EXPECT_FALSE(hud.getBoolean(CrcString("mission|selectedMissionLootItemExists_any")));
	EXPECT_EQ(warningsWith("mission ui param 'mission|selectedMissionIterationChoiceName_first' has bad format, expected mission|selectedMissionIterationChoiceName_choice"), 1u);

	// A selected loot item is kept with its choice, rarity and index.
	hud.processUiEvent(CrcString("mission|SelectedMissionLootItemSelect_rare:0"), 1.0f);
	EXPECT_EQ(hud.getInteger(CrcString("mission|selectedMissionLootItemIndex_rare:current:3")), 0);
	EXPECT_EQ(hud.getInteger(CrcString("mission|selectedMissionLootItemIndex_common:0:0")), -1);
	EXPECT_EQ(hud.getString(CrcString("mission|selectedMissionSelectedLootItemName")), "Ruby");
	EXPECT_EQ(hud.getString(CrcString("mission|selectedMissionSelectedLootItemDescription")), "Ruby of the mission");
	EXPECT_FALSE(hud.getBoolean(CrcString("mission|selectedMissionSelectedLootItemOwned")));
}

TEST_F(MissionUiHelperTest, aListedMissionNamedLikeAnIndexIsFoundByItsName)
{
	writeCampaign({{"2", "mission/m0.mis"}, {"m2", "mission/m2.mis"}, {"m4", "mission/m4.mis"}});
	addRecord("mission/m0.mis", "2", 0, 0, 1);
	HudWindow & hud = openHud();
	EXPECT_EQ(hud.getString(CrcString("mission|missionName_2")), "Alpha");
	EXPECT_EQ(hud.getString(CrcString("mission|missionName_1")), "Gamma");
}

// Labels are kept in places chosen by their CRCs' low bits, a few places a CRC; five labels of
// the same low bits make the last take an earlier one's place, where it must find its own row.
TEST_F(MissionUiHelperTest, aLabelTakingAnothersPlaceAnswersItsOwnRow)
{
	HudWindow & hud = openHud();
	// The tails read as indexes up to the first other character: "0x..." the first row, "1x..."
	// the second.
	auto const lowBits = [](std::string const & label) { return CrcString(label).getCrc() & 0xffffu; };
	std::vector<std::string> firstRows = {"mission|missionName_0x0"};
	uint32 const bits = lowBits(firstRows.front());
	for (int tail = 1; firstRows.size() < 4; ++tail)
		if (std::string const label = "mission|missionName_0x" + std::to_string(tail); lowBits(label) == bits)
			firstRows.push_back(label);
	std::string secondRow;
	for (int tail = 0; secondRow.empty(); ++tail)
		if (std::string const label = "mission|missionName_1x" + std::to_string(tail); lowBits(label) == bits)
			secondRow = label;

	for (std::string const & label : firstRows)
		EXPECT_EQ(hud.getString(CrcString(label)), "Alpha") << label;
	EXPECT_EQ(hud.getString(CrcString(secondRow)), "Gamma");
	for (std::string const & label : firstRows)
		EXPECT_EQ(hud.getString(CrcString(label)), "Alpha") << label;
	EXPECT_EQ(hud.getString(CrcString(secondRow)), "Gamma");
}

TEST_F(MissionUiHelperTest, aHudStartSendsTheRequestInTheSameFrameOnlyWithAccessAndOtherwiseRestoresTheMusic)
{
	HudWindow & hud = openHud();
	// Without access to the vault nothing goes out, and the lobby music comes back.
	GameWindow::setPrimaryTrack(nullptr);
	hud.processUiEvent(CrcString("mission|SelectedMissionQuickJoin"), 1.0f);
	EXPECT_TRUE(receivedNamed("ActivateMission").empty());
	EXPECT_FALSE(m_model->isAwaitingPlayer());
	ASSERT_NE(GameWindowState::get().primaryTrack->getSoundTemplate(), nullptr);
	EXPECT_EQ(GameWindowState::get().primaryTrack->getSoundTemplate()->getFileName().getStdString(), cs_music);

	DungeonAccessDataUpdateEvent::get().fire(*m_session, std::map<uint32, DungeonAccessData>{{CrcString(cs_vault).getCrc(), DungeonAccessData()}});
	hud.processUiEvent(CrcString("mission|SelectedMissionActivate_1"), 1.0f);
	// Mission id, choice, single player.
	EXPECT_EQ(payloadsOf("ActivateMission"), std::vector<std::string>{missionId("mission/m0.mis") + WireBuilder().u32(1).bytes() + std::string(1, '\0')});
	EXPECT_TRUE(m_model->isAwaitingPlayer());
	EXPECT_FALSE(missionsOf(hud).getActivationState());

	// A mission without a dungeon is sent and leaves the transfer flag alone.
	m_model->setAwaitingPlayer(false);
	hud.processUiEvent(CrcString("mission|MissionSelect_1"), 1.0f);
	EXPECT_EQ(missionsOf(hud).getSelectedMissionTag(), CrcString("m2"));
	hud.processUiEvent(CrcString("mission|SelectedMissionQuickJoin"), 1.0f);
	EXPECT_EQ(payloadsOf("ActivateMission").size(), 1u);
	EXPECT_FALSE(m_model->isAwaitingPlayer());
}

TEST_F(MissionUiHelperTest, selectingAReadyMissionHandsItInAndARankWithoutItClearsTheSelection)
{
	HudWindow & hud = openHud();
	MissionUiHelper & missions = missionsOf(hud);
	MissionSelectedEvent::get().subscribe(*m_session, &m_sessionHeard, &HeardEvents::onSelected);
	m_sessionHeardSubscribed = true;
	// The display and its respawn window both hear the selection; it is handed in once.
	hud.processUiEvent(CrcString("mission|MissionSelect_2"), 1.0f);
	EXPECT_EQ(missions.getSelectedMissionTag(), CrcString("m4"));
	EXPECT_EQ(payloadsOf("CompleteMissionIteration"), std::vector<std::string>{missionId("mission/m4.mis")});
	EXPECT_TRUE(missions.wasRecentlyCompleted());
	EXPECT_TRUE(hud.getBoolean(CrcString("mission|selectedMissionIterationWasRecentlyCompleted")));
	// Selecting it again sends nothing.
	hud.processUiEvent(CrcString("mission|MissionSelect_2"), 1.0f);
	EXPECT_TRUE(receivedNamed("CompleteMissionIteration").empty());

	// Rows asked before the list changes answer from the new list after it.
	EXPECT_EQ(hud.getString(CrcString("mission|missionName_0")), "Alpha");
	EXPECT_EQ(hud.getString(CrcString("mission|missionName_m2")), "Gamma");
	// Rank 2 lists only Beta, of which the player has no record.
	m_data.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({{"forest", 1, "", "", {rank({"m0", "m2", "m4"}), rank({"m1"})}}}).toIff());
	DungeonTablesTestKitNamespace::runEntry("DungeonCategoryMissionsTable");
	CampaignSelectedEvent::fire(*m_player, CrcString("forest"), 2);
	EXPECT_TRUE(missions.getMissions().empty());
	EXPECT_EQ(missions.getSelectedMissionTag(), CrcString());
	// Each host's helper tells the session.
	ASSERT_FALSE(m_sessionHeard.lines.empty());
	for (std::string const & line : m_sessionHeard.lines)
		EXPECT_EQ(line, "MissionSelected()");
	EXPECT_EQ(hud.getInteger(CrcString("mission|missionIndex")), -1);
	EXPECT_EQ(hud.getString(CrcString("mission|missionName_0")), "");
	EXPECT_EQ(hud.getString(CrcString("mission|missionName_m2")), "");
	CampaignSelectedEvent::fire(*m_player, CrcString("forest"), 1);
	EXPECT_EQ(hud.getString(CrcString("mission|missionName_0")), "Alpha");
	EXPECT_EQ(hud.getString(CrcString("mission|missionName_m2")), "Gamma");

	// Deselecting tells the player.
	m_heard.lines.clear();
	hud.processUiEvent(CrcString("mission|DeselectMission"), 1.0f);
	EXPECT_EQ(m_heard.lines, std::vector<std::string>{"MissionSelected()"});
}

TEST_F(MissionUiHelperTest, aPlayerChangeEmptiesTheListAtOnce)
{
	HudWindow & hud = openHud();
	MissionUiHelper & missions = missionsOf(hud);
	ASSERT_EQ(missions.getMissions().size(), 3u);
	// The new character has no campaign selected: the old character's missions go.
	m_model->setPlayerId(cs_otherId);
	std::shared_ptr<Object> const other = makeOther();
	ASSERT_TRUE(other);
	ASSERT_EQ(m_model->getPlayer(), other);
	EXPECT_TRUE(missions.getMissions().empty());
	EXPECT_EQ(missions.getSelectedMissionTag(), CrcString());
	EXPECT_EQ(hud.getInteger(CrcString("mission|missionCount")), 0);
	EXPECT_EQ(hud.getString(CrcString("mission|selectedMissionName")), "");
}

TEST_F(MissionUiHelperTest, aSceneStartWaitsForTheTurnAndTheEffectSilencesTheMusicAndACancelBringsItBack)
{
	DungeonAccessDataUpdateEvent::get().fire(*m_session, std::map<uint32, DungeonAccessData>{{CrcString(cs_vault).getCrc(), DungeonAccessData()}});
	std::shared_ptr<UiScene> const scene = std::make_shared<UiScene>(m_settings, m_model, std::weak_ptr<Object>(), CrcString());
	MissionUiHelper missions(m_settings, m_model, scene);
	float const seconds = ClientGameConfig::getMissionUiDefaultSeconds();
	ASSERT_GT(seconds, 0.5f);
	std::shared_ptr<SoundTemplate const> const playing = SoundTemplateList::fetch(CrcString("sound/defaultsound.snd"));
	GameWindow::setPrimaryTrack(playing);
	GameWindow::setSecondaryTrack(playing);

	missions.processUiEvent(CrcString("mission|SelectedMissionQuickJoin"), 1.0f);
	EXPECT_EQ(missions.getActivationState(), 1);
	bool activating = false;
	EXPECT_TRUE(missions.getBoolean(CrcString("mission|missionActivating"), activating));
	EXPECT_TRUE(activating);
	EXPECT_EQ(GameWindowState::get().primaryTrack->getSoundTemplate(), playing);
	// The scene is at its front already: the first step silences both tracks.
	missions.alter(0.25f);
	EXPECT_EQ(missions.getActivationState(), 2);
	EXPECT_EQ(GameWindowState::get().primaryTrack->getSoundTemplate(), nullptr);
	EXPECT_EQ(GameWindowState::get().secondaryTrack->getSoundTemplate(), nullptr);
	std::string verb;
	std::string const * verbText = &verb;
	ASSERT_TRUE(missions.getString(CrcString("mission|missionActivatingVerb"), verbText));
	EXPECT_EQ(*verbText, "Hunting");
	missions.alter(seconds - 0.25f);
	float ratio = 0.0f;
	ASSERT_TRUE(missions.getFloat(CrcString("mission|missionActivatingEffectTimeRatio"), ratio));
	EXPECT_NEAR(ratio, (seconds - 0.25f) / seconds, 1e-5f);
	EXPECT_TRUE(receivedNamed("ActivateMission").empty());
	missions.alter(0.5f);
	EXPECT_EQ(missions.getActivationState(), 0);
	EXPECT_EQ(payloadsOf("ActivateMission").size(), 1u);
	// Started: the music stays off for the transfer.
	EXPECT_EQ(GameWindowState::get().primaryTrack->getSoundTemplate(), nullptr);

	// A cancel while idle brings the lobby music back.
	missions.processUiEvent(CrcString("mission|CancelMissionActivation"), 1.0f);
	std::shared_ptr<SoundTemplate const> const music = GameWindowState::get().primaryTrack->getSoundTemplate();
	ASSERT_NE(music, nullptr);
	EXPECT_EQ(music->getFileName().getStdString(), cs_music);
	EXPECT_EQ(GameWindowState::get().secondaryTrack->getSoundTemplate(), nullptr);

	// A cancel during the effect sends nothing.
	m_model->setAwaitingPlayer(false);
	missions.processUiEvent(CrcString("mission|SelectedMissionQuickJoin"), 1.0f);
	missions.alter(0.25f);
	missions.processUiEvent(CrcString("mission|CancelMissionActivation"), 1.0f);
	missions.alter(seconds + 1.0f);
	EXPECT_TRUE(receivedNamed("ActivateMission").empty());
	EXPECT_EQ(missions.getActivationState(), 0);
}

TEST_F(MissionUiHelperTest, aSceneTurnedAwayTurnsBackAtTheTurnRateBeforeTheEffectAndTheRequest)
{
	DungeonAccessDataUpdateEvent::get().fire(*m_session, std::map<uint32, DungeonAccessData>{{CrcString(cs_vault).getCrc(), DungeonAccessData()}});
	float const rate = ClientGameConfig::getMissionUiTurnRate();
	float const seconds = ClientGameConfig::getMissionUiDefaultSeconds();
	ASSERT_GT(rate, 0.0f);
	ASSERT_GT(seconds, 0.5f);
	// The scene turns the player's copy by 0.25 of a second's turn for 100 pixels.
	float const yaw = rate * 0.25f;
	ASSERT_LT(yaw, Math::degreesToRadians(180.0f));
	UiSceneTestKit::Fields fields;
	fields.yawScale = Math::radiansToDegrees(yaw) / 100.0f;
	m_data.writeFile("uiscene/mission.ust", UiSceneTestKit::makeTemplate(fields));
	Camera::install();
	UiSceneTemplateList::install();
	std::shared_ptr<UiScene> const scene = std::make_shared<UiScene>(m_settings, m_model, m_player, CrcString("uiscene/mission.ust"));
	ASSERT_TRUE(scene->getFocusCopy());
	WindowEvent touch;
	touch.touchId = 1;
	touch.kind = WindowEvent::K_touchBegan;
	touch.x = 100;
	scene->handleEvent(touch);
	touch.kind = WindowEvent::K_touchMoved;
	touch.x = 200;
	scene->handleEvent(touch);
	ASSERT_NEAR(scene->getYaw(), yaw, 1e-5f);

	MissionUiHelper missions(m_settings, m_model, scene);
	std::shared_ptr<SoundTemplate const> const playing = SoundTemplateList::fetch(CrcString("sound/defaultsound.snd"));
	GameWindow::setPrimaryTrack(playing);
	GameWindow::setSecondaryTrack(playing);
	// The second choice, remembered through both stages.
	missions.processUiEvent(CrcString("mission|SelectedMissionActivate_1"), 1.0f);
	ASSERT_EQ(missions.getActivationState(), 1);
	// Locked while it starts: a touch turns nothing.
	touch.x = 300;
	scene->handleEvent(touch);
	EXPECT_NEAR(scene->getYaw(), yaw, 1e-5f);

	// Two tenths turn it back by two tenths of the rate; the music plays on and nothing goes out.
	for (int step = 1; step <= 2; ++step)
	{
		SCOPED_TRACE(step);
		missions.alter(0.1f);
		EXPECT_EQ(missions.getActivationState(), 1);
		EXPECT_NEAR(scene->getYaw(), yaw - rate * 0.1f * static_cast<float>(step), 1e-4f);
		EXPECT_EQ(GameWindowState::get().primaryTrack->getSoundTemplate(), playing);
		EXPECT_EQ(GameWindowState::get().secondaryTrack->getSoundTemplate(), playing);
		float ratio = 1.0f;
		ASSERT_TRUE(missions.getFloat(CrcString("mission|missionActivatingEffectTimeRatio"), ratio));
		EXPECT_EQ(ratio, 0.0f);
		EXPECT_TRUE(receivedNamed("ActivateMission").empty());
	}
	// The third reaches the front: the effect stage silences both tracks.
	missions.alter(0.1f);
	EXPECT_EQ(scene->getYaw(), 0.0f);
	EXPECT_EQ(missions.getActivationState(), 2);
	EXPECT_EQ(GameWindowState::get().primaryTrack->getSoundTemplate(), nullptr);
	EXPECT_EQ(GameWindowState::get().secondaryTrack->getSoundTemplate(), nullptr);
	EXPECT_TRUE(receivedNamed("ActivateMission").empty());

	// The effect's time counts from there.
	missions.alter(seconds - 0.1f);
	EXPECT_EQ(missions.getActivationState(), 2);
	EXPECT_TRUE(receivedNamed("ActivateMission").empty());
	missions.alter(0.2f);
	EXPECT_EQ(missions.getActivationState(), 0);
	EXPECT_EQ(payloadsOf("ActivateMission"), std::vector<std::string>{missionId("mission/m0.mis") + WireBuilder().u32(1).bytes() + std::string(1, '\0')});
	// Started: the scene turns again.
	touch.kind = WindowEvent::K_touchMoved;
	touch.x = 300;
	scene->handleEvent(touch);
	EXPECT_NEAR(scene->getYaw(), yaw, 1e-5f);
}

TEST_F(MissionUiHelperTest, theRespawnWindowAnswersFromItsOwnHelperAndASelectionHeardByBothIsHandedInOnce)
{
	HudWindow & hud = openHud();
	RespawnWindow & respawn = hud.getRespawnWindow();
	MissionUiHelper & own = missionsOf(respawn);
	ASSERT_NE(&own, &missionsOf(hud));
	EXPECT_EQ(own.getScene(), nullptr);
	EXPECT_EQ(listed(own), (std::vector<std::string>{"Alpha", "Gamma", "Epsilon"}));
	EXPECT_EQ(respawn.getInteger(CrcString("mission|missionCount")), 3);
	EXPECT_EQ(respawn.getInteger(CrcString("mission|missionIndex")), 0);
	EXPECT_TRUE(respawn.getBoolean(CrcString("mission|missionSelected_0")));
	EXPECT_EQ(respawn.getString(CrcString("mission|missionName_1")), "Gamma");
	EXPECT_EQ(respawn.getString(CrcString("mission|selectedMissionName")), "Alpha");

	// A ready mission selected on the display: both helpers take it, one request goes out.
	hud.processUiEvent(CrcString("mission|MissionSelect_2"), 1.0f);
	EXPECT_EQ(payloadsOf("CompleteMissionIteration"), std::vector<std::string>{missionId("mission/m4.mis")});
	for (UiParameterInterface * const host : std::vector<UiParameterInterface *>{&hud, &respawn})
	{
		SCOPED_TRACE(host == &hud ? "display" : "respawn window");
		EXPECT_EQ(missionsOf(*host).getSelectedMissionTag(), CrcString("m4"));
		EXPECT_TRUE(missionsOf(*host).wasRecentlyCompleted());
		EXPECT_EQ(host->getInteger(CrcString("mission|missionIndex")), 2);
		EXPECT_EQ(host->getString(CrcString("mission|selectedMissionName")), "Epsilon");
		EXPECT_TRUE(host->getBoolean(CrcString("mission|selectedMissionIterationWasRecentlyCompleted")));
	}

	// A selection made on the respawn window reaches the display too.
	respawn.processUiEvent(CrcString("mission|MissionSelect_1"), 1.0f);
	EXPECT_EQ(hud.getString(CrcString("mission|selectedMissionName")), "Gamma");
	EXPECT_EQ(respawn.getString(CrcString("mission|selectedMissionName")), "Gamma");
	EXPECT_FALSE(respawn.getBoolean(CrcString("mission|selectedMissionIterationWasRecentlyCompleted")));
	EXPECT_TRUE(receivedNamed("CompleteMissionIteration").empty());

	// The ready mission chosen again in a later frame, from the respawn window, is handed in once more.
	Os::incrementFrameNumber();
	respawn.processUiEvent(CrcString("mission|MissionSelect_2"), 1.0f);
	EXPECT_EQ(payloadsOf("CompleteMissionIteration"), std::vector<std::string>{missionId("mission/m4.mis")});
	EXPECT_TRUE(missionsOf(hud).wasRecentlyCompleted());
}
