/*
 * Runs the whole Linux client headless through ClientRunTest and checks its start-up and shutdown:
 * frame times, the exit chain, the working directory, the renderer, the game's initialize chain
 * and tables, screen density, SIGTERM, scripted touches and window events, argument errors, old
 * paks and the device id and preferences files. A launch hook runs inside the live program and
 * copies what it sees into locals that are checked after run returns. Cases whose start-up state
 * lasts for the whole process use runInChild, which turns the child's result into its exit status.
 */
#include "ClientRunTestKit.h"

#include "headless/ScriptedInput.h"
#include "linux/ClientApplication.h"
#include "linux/DeviceIdFile.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"

#include "shared/cluster/ClusterTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/AccountFirstEventTable.h"
#include "shared/player/GoldTrackingCategoryTable.h"
#include "shared/window/GameWindow.h"

#include "shared/core/Os.h"

#include "shared/setup/SetupSharedEngine.h"
#include "shared/time/DebugOutput.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/ScriptedTouches.h"

#include "testSupport/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ClientApplicationTestNamespace
{
	int modeOf(std::string const & path)
	{
		struct stat status;
		// Gives only the permission bits, or -1 if the path can't be stat'ed; lstat reports a
		// link's own mode rather than its target's.
		return lstat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 0777) : -1;
	}

	class ClientApplicationTest : public ClientRunTest
	{
	protected:
		std::vector<WindowEvent> m_signalWindowEvents;
	};
}

using namespace ClientApplicationTestNamespace;

TEST_F(ClientApplicationTest, aHeadlessRunOfFiveFramesEndsThroughTheExitChainInTheDataDirectory)
{
	std::string const start = getWorkingDirectory();
	// The 0.5 given time is above the configured maximumFrameTime of 0.05 and appears cut to it in
	// the expected updates, as the first frame.
	int const status = run({"--frames", "5", "[ClientEngine/ClientEngineMainLoop]", "maximumFrameTime=0.05"}, recordingHooks({0.01, 0.02, 0.03, 0.04, 0.5}));
	EXPECT_EQ(status, 0);

	std::vector<float> const updates = RecordingWindow::getUpdateTimes(m_events);
	ASSERT_EQ(updates.size(), 5u);
	float const expected[] = {0.05f, 0.01f, 0.02f, 0.03f, 0.04f};
	for (size_t i = 0; i < 5; ++i)
		EXPECT_NEAR(updates[i], expected[i], 1.0e-6f) << "frame " << i + 1;

	EXPECT_TRUE(ms_exitEntryRan);
	EXPECT_FALSE(SetupSharedEngine::isInstalled());
	// The starter data kit holds every file the start-up reads.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
	// One working directory is recorded per frame; five entries, all the kit's canonical path,
	// show that every frame ran in the data directory, and the next check shows the start
	// directory was restored.
	EXPECT_EQ(m_directories, std::vector<std::string>(5, std::filesystem::canonical(m_kit.getPath()).string()));
	EXPECT_EQ(getWorkingDirectory(), start);
}

TEST_F(ClientApplicationTest, aHeadlessRunRendersEveryFrameThroughTheNullRenderer)
{
	// The frame metrics, printed at the end of each rendered scene, name the renderer.
	class RecordingSink : public DebugOutput::Sink
	{
	public:
		void beginFrame() override {}
		void write(char const * const text) override { lines.push_back(text); }
		std::vector<std::string> lines;
	};
	std::shared_ptr<RecordingSink> const sink = std::make_shared<RecordingSink>();
	ClientApplication::Hooks hooks;
	hooks.launched = [&sink] { DebugOutput::setSink(sink); };
	int const status = run({"--frames", "3", "[ClientEngine/SetupClientEngine]", "renderer=null", "[ClientEngine/Graphics]", "displayMetrics=true"}, hooks);
	// The sink is removed right after the run so it isn't left installed for later tests.
	DebugOutput::setSink(nullptr);
	EXPECT_EQ(status, 0);
	// Three rendered frames, so each line appears once per frame.
	EXPECT_EQ(std::count(sink->lines.begin(), sink->lines.end(), "Hardware: Null Renderer\n"), 3);
	EXPECT_EQ(std::count(sink->lines.begin(), sink->lines.end(), "Version: Null Driver\n"), 3);
}

TEST_F(ClientApplicationTest, theStartUpInstallsTheClientGameWithItsConfigurationLoaded)
{
	std::vector<std::string> entries;
	std::string prompt;
	std::vector<size_t> startUpTables;
	ClientApplication::Hooks hooks;
	hooks.launched = [&entries, &prompt, &startUpTables] {
		entries = ProjectInitializeChain::getEntryNames();
		prompt = ClientGameConfig::getEnterChatText();
		startUpTables = {AccountFirstEventTable::getRows().size(), ClusterTable::getClusters().size(), GoldTrackingCategoryTable::getCategories().size()};
	};
	EXPECT_EQ(run({"--frames", "1"}, hooks), 0);
	// The game library's tables, then the client game's tables, configuration, notification
	// controller table, refill-price lookup and deal-of-the-day settings, for the loading window
	// to run.
	EXPECT_EQ(entries, (std::vector<std::string>{"SharedGameConfig", "AccountFlagTable", "CharacterFlagTable", "CharacterOptionTable", "ClassTable", "ContentFilter", "DailyRewardTable", "DungeonCategoryTable", "DungeonStyleTable", "DungeonTable", "EquipmentSlotTable", "DeferredLootTable", "GameEventTable", "ItunesStore", "LootCategoryTable", "MissionItemRewardEffectTable", "MissionTypeTable", "OcclusionSlotTable", "QuestStatusCategoryTable", "QuestStatusTable", "QuestTagTable", "ServerTrackedEventTable", "StatisticTable", "TeamTable", "UsableConditionCategoryTable", "WearableTable", "ZoneFlagTable", "EmoteTable", "AbilityTimerTable", "ItemSetTable", "PlayerPropertyTemplate", "CharacterCreationTable", "LeaderboardTable", "PowerupTable", "TutorialTable", "GuildRank", "DungeonCategoryMissionsTable", "GoalTable", "MissionGoalFactory", "AlertTable", "CameraTable", "ClientGameConfig", "ClientAvatarPageCustomizationTable", "EmailTable", "GestureTable", "NotifyTable", "PlatinumVendorTable", "PopUpTable", "VendorCategoryTable", "WearableImageAtlasTable", "ConTable", "GameNotificationControllerTable", "ActionPointUiHelper", "DealOfTheDayWindow"}));
	EXPECT_EQ(prompt, "Say something");
	// The engine's chain has read the game library's start-up tables from the kit.
	EXPECT_EQ(startUpTables, (std::vector<size_t>{3, 1, 2}));
}

TEST_F(ClientApplicationTest, theDisplaysDensityWinsOverTheConfigurationsAndNeitherGivesTheDefault)
{
	struct Case
	{
		float displayDpi;
		char const * configured;
		float expected;
	};
	Case const cases[] = {
		{0.0f, nullptr, 163.0f},
		{0.0f, "screenDpi=120", 120.0f},
		{96.0f, "screenDpi=120", 96.0f},
		{96.0f, nullptr, 96.0f},
	};
	// The game's initialize chain lives as long as its process, so each start has its own;
	// the child answers the density it saw at the launch.
	for (Case const & c : cases)
	{
		float dpi = -1.0f;
		ClientApplication::Hooks hooks;
		hooks.headlessDisplayDpi = c.displayDpi;
		hooks.launched = [&dpi] { dpi = Os::getScreenDpi(); };
		std::vector<std::string> arguments = {"--frames", "1"};
		if (c.configured)
		{
			arguments.push_back("[SharedEngine/Os]");
			arguments.push_back(c.configured);
		}
		// The child answers the rounded density, or 255 if its run failed, so a failed start can
		// match no expected case; dpi starts at -1 for the same reason.
		int const answer = runInChild(arguments, hooks, [&dpi](int const status) { return status == 0 ? static_cast<int>(std::lround(dpi)) : 255; });
		EXPECT_EQ(answer, static_cast<int>(c.expected)) << "display " << c.displayDpi << ", " << (c.configured ? c.configured : "nothing configured");
	}
}

TEST_F(ClientApplicationTest, sigtermDuringARunTakesTheTerminatePath)
{
	ClientApplication::Hooks hooks = recordingHooks({});
	// A copy keeps the original launch hook so the replacement can still call it after
	// hooks.launched is overwritten.
	ClientApplication::Hooks const recording = hooks;
	hooks.launched = [this, recording] {
		recording.launched();
		WindowManager::addWindow(new RecordingWindow(m_signalWindowEvents, [this](WindowEvent const &) {
			if (RecordingWindow::getUpdateTimes(m_signalWindowEvents).size() == 2)
				raise(SIGTERM);
		}));
	};
	// No frame limit is given, so only the signal can end this run.
	EXPECT_EQ(run({}, hooks), 0);
	// The frame that saw the signal ends; no other begins.
	EXPECT_EQ(RecordingWindow::getUpdateTimes(m_signalWindowEvents).size(), 2u);
	EXPECT_EQ(RecordingWindow::getUpdateTimes(m_events).size(), 2u);
	EXPECT_TRUE(ms_exitEntryRan);
	ASSERT_FALSE(m_errors.informations().empty());
	EXPECT_EQ(m_errors.informations().back(), "quillmarch: 2 frames ran; ended by signal 15 (Terminated), status 0");
	// The handler in force before the run is back.
	struct sigaction action;
	sigaction(SIGTERM, nullptr, &action);
	// SIG_DFL is expected because the test process had no handler of its own before the run.
	EXPECT_EQ(action.sa_handler, SIG_DFL);
}

TEST_F(ClientApplicationTest, scriptedTouchesReachTheGameAndClosingTheWindowEndsTheRun)
{
	// The touch script writes its steps into this input, so both must live until run returns.
	ScriptedInput input;
	ScriptedTouches touches(input);
	touches.drag(1, 10.7f, 20.2f, 30.0f, 20.2f, 1);
	touches.shake(2);
	input.window(4, ScriptedInput::W_close);
	ClientApplication::Hooks hooks = recordingHooks({});
	hooks.input = &input;
	EXPECT_EQ(run({}, hooks), 0);
	EXPECT_TRUE(input.isFinished());
	EXPECT_EQ(RecordingWindow::getUpdateTimes(m_events).size(), 4u);
	std::string text;
	for (WindowEvent const & event : RecordingWindow::getInputEvents(m_events))
		text += std::to_string(event.kind) + "@" + std::to_string(event.x) + "," + std::to_string(event.y) + " ";
	EXPECT_EQ(text, "9@10,20 11@30,20 13@0,0 11@30,20 10@30,20 14@0,0 ");
	EXPECT_TRUE(ms_exitEntryRan);
	ASSERT_FALSE(m_errors.informations().empty());
	// There is no frame limit, so closing the window on frame 4 is what ends the run after four
	// updates.
	EXPECT_EQ(m_errors.informations().back(), "quillmarch: 4 frames ran; ended by closing the window, status 0");
}

TEST_F(ClientApplicationTest, whileInactiveOrMinimisedNoFrameRunsAndComingBackResetsTheLaunchReason)
{
	ScriptedInput input;
	input.window(2, ScriptedInput::W_focusLost);
	// Frames stop at two, so every later step is due at once, one after the other.
	input.call(2, [] { ClientBridge::setLaunchReason(2); });
	input.window(2, ScriptedInput::W_minimised);
	input.window(2, ScriptedInput::W_restored);
	input.call(2, [this] {
		// Restoring resets the launch reason set while in the background, and still only two
		// frames have updated.
		EXPECT_EQ(ClientBridge::getLaunchReason(), 0);
		EXPECT_EQ(RecordingWindow::getUpdateTimes(m_events).size(), 2u);
	});
	input.window(2, ScriptedInput::W_focusGained);
	ClientApplication::Hooks hooks = recordingHooks({});
	hooks.input = &input;
	// Gaining focus lets frames resume, so the run reaches its limit of four.
	EXPECT_EQ(run({"--frames", "4"}, hooks), 0);
	EXPECT_TRUE(input.isFinished());
	EXPECT_EQ(RecordingWindow::getUpdateTimes(m_events).size(), 4u);
}

TEST_F(ClientApplicationTest, badArgumentsEndTheProgramBeforeAnythingIsInstalled)
{
	struct Case
	{
		std::vector<std::string> arguments;
		int status;
	};
	// Each malformed option, a zero size, a negative frame count or a missing data directory
	// returns 2; --help returns 0; in no case is the engine installed or an exit entry added.
	Case const cases[] = {
		{{"--bogus"}, 2},
		{{"--size", "0x0"}, 2},
		{{"--frames", "-3"}, 2},
		{{"--data-dir", "/nonexistent/quillmarch-data"}, 2},
		{{"--help"}, 0},
	};
	for (Case const & c : cases)
	{
		EXPECT_EQ(run(c.arguments), c.status);
		EXPECT_FALSE(SetupSharedEngine::isInstalled());
		EXPECT_EQ(ExitChain::getNumberOfEntries(), 0);
	}
}

TEST_F(ClientApplicationTest, twoStartsSetAsideOldPaksOnceAndKeepOneDeviceId)
{
	ASSERT_EQ(mkdir(caches().c_str(), 0700), 0);
	m_user.writeFile("caches/pak.cfg", "old paks");
	// A child process, so the second start sees only what the first left on disk.
	ASSERT_EQ(runInChild({"--frames", "1"}), 0);
	EXPECT_FALSE(std::filesystem::exists(m_user / "caches/pak.cfg"));
	EXPECT_EQ(readWholeFile(m_user / "caches/62020.txt"), "62020");

	std::string const idPath = documents() + "/" + DeviceIdFile::cms_fileName;
	std::string const id = readWholeFile(idPath);
	ASSERT_EQ(id.size(), 36u);
	EXPECT_EQ(id.substr(0, 4), "qel:");
	// The id is 36 characters: the four-character prefix then 32 lowercase hex digits.
	EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 4), std::string::npos) << id;
	EXPECT_EQ(modeOf(idPath), 0600);
	EXPECT_EQ(modeOf(documents()), 0700);

	m_user.writeFile("caches/pak.cfg", "new paks");
	ASSERT_EQ(runInChild({"--frames", "1"}), 0);
	// The marker from the first start is present, so the second start leaves pak.cfg alone.
	EXPECT_EQ(readWholeFile(m_user / "caches/pak.cfg"), "new paks");
	// The stored id is read back, not made again.
	EXPECT_EQ(readWholeFile(idPath), id);
}

TEST_F(ClientApplicationTest, aLinkPlantedAtTheDeviceIdIsNotFollowed)
{
	ASSERT_EQ(mkdir(documents().c_str(), 0700), 0);
	std::string const target = m_user.writeFile("elsewhere.txt", "not an id");
	std::string const idPath = documents() + "/" + DeviceIdFile::cms_fileName;
	ASSERT_EQ(symlink(target.c_str(), idPath.c_str()), 0);

	// The planted link is not followed: the target keeps its text, and the link is replaced by a
	// regular file that holds a new id.
	EXPECT_EQ(run({"--frames", "1"}), 0);
	EXPECT_EQ(readWholeFile(target), "not an id");
	struct stat status;
	ASSERT_EQ(lstat(idPath.c_str(), &status), 0);
	EXPECT_TRUE(S_ISREG(status.st_mode));
	EXPECT_EQ(readWholeFile(idPath).substr(0, 4), "qel:");
}

TEST_F(ClientApplicationTest, afterTheLaunchTheGameKnowsTheDeviceByThePlatformsStoredId)
{
	// An id an earlier installation stored, in a form of its own.
	ASSERT_EQ(mkdir(documents().c_str(), 0700), 0);
	m_user.writeFile("documents/" + std::string(DeviceIdFile::cms_fileName), "IWM:00.1a.2b.3c.4d.5e");
	std::string seen;
	ClientApplication::Hooks hooks;
	hooks.launched = [&seen] { seen = GameWindow::getDeviceId(); };
	EXPECT_EQ(run({"--frames", "1"}, hooks), 0);
	// A stored id is used as it stands, even in a form the program would not make itself.
	EXPECT_EQ(seen, "IWM:00.1a.2b.3c.4d.5e");
	// The preferences keep it (scrambled) for the next run.
	std::string const preferences = readWholeFile(documents() + "/" + GameWindow::cms_preferencesFileName);
	EXPECT_NE(preferences.find("<form tag=\"0007\">"), std::string::npos);
	// The raw id is absent from the preferences file, which is readable only by its owner.
	EXPECT_EQ(preferences.find("IWM:"), std::string::npos);
	EXPECT_EQ(modeOf(documents() + "/" + GameWindow::cms_preferencesFileName), 0600);
}
