/*
 * Checks ClientEngineMainLoop: how each frame's elapsed time is measured and clamped, quit
 * requests and an empty window stack, one-shot debug reports, the update and render time sums, the
 * frame sleep, the sizing of the on-screen warning collectors, setup and teardown, the alter task
 * manager, and the order of audio, callback and window updates within a frame. The fixture
 * installs the shared and client engines over a TestDataKit and adds a RecordingWindow. Each time
 * that window updates, it advances the injected clock by the test's next frame duration, so the
 * time one frame "takes" is what the next frame measures. TearDown removes the shared engine.
 */
#include "shared/audio/Audio.h"
#include "shared/core/ClientAlterTaskManager.h"
#include "shared/core/ClientEngineMainLoop.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/WarningCollector.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/task/Task.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/RecordingAudio.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/RecordingWindow.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ClientEngineMainLoopTestNamespace
{
	// Linear search over all debug flags by full name, returning -1 when none matches.
	int findFlag(std::string const & name)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
				return i;
		return -1;
	}

	// An ASSERT failure here returns only from this helper, not from the calling test.
	void setFlag(char const * const key, bool const value)
	{
		int const index = findFlag(std::string("ClientEngine/ClientEngineMainLoop/") + key);
		ASSERT_GE(index, 0) << key;
		DebugFlags::setFlagValue(index, value);
	}

	bool getFlag(char const * const key)
	{
		return DebugFlags::getFlagValue(findFlag(std::string("ClientEngine/ClientEngineMainLoop/") + key));
	}

	// The client engine over a data kit, with a recording window whose update takes the
	// time the test gives each frame on the injected clock.
	class ClientEngineMainLoopTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			SetupSharedEngine::remove();
		}

		// The configuration is ini-style text handed to the data kit. The window is added after
		// the client engine is installed.
		void install(std::string const & configuration = std::string())
		{
			m_kit.installEngine(SetupSharedEngine::Data(), configuration);
			SetupClientEngine::install(SetupClientEngine::Data());
			// Frames beyond m_frameSeconds advance the clock by nothing, but m_frame counts every
			// update.
			WindowManager::addWindow(new RecordingWindow(m_events, [this](WindowEvent const &) {
				if (m_frame < m_frameSeconds.size())
					m_clock.advanceSeconds(m_frameSeconds[m_frame]);
				++m_frame;
			}));
		}

		// Returns each frame's answer in order; true means the loop should go on.
		std::vector<bool> runFrames(size_t const count)
		{
			std::vector<bool> answers;
			for (size_t i = 0; i < count; ++i)
				answers.push_back(ClientEngineMainLoop::runMainLoopOnce());
			return answers;
		}

		ScopedThrowingErrorHandler m_errors;
		InjectedClock m_clock;
		TestDataKit m_kit;
		std::vector<WindowEvent> m_events;
		std::vector<double> m_frameSeconds;
		size_t m_frame = 0;
	};
}

using namespace ClientEngineMainLoopTestNamespace;

namespace ClientEngineMainLoopTestNamespace
{
	struct FrameTimeCase
	{
		char const * name;
		char const * configuration;
		std::vector<double> frameSeconds;
		std::vector<float> expectedUpdates;
	};

	// Lets gtest print a case by its name instead of its bytes.
	void PrintTo(FrameTimeCase const & entry, std::ostream * const stream)
	{
		*stream << entry.name;
	}

	// One test per case: the engine installs once per process, since what it puts on the
	// InitializeChain stays there.
	class ClientEngineMainLoopFrameTimeTest : public ClientEngineMainLoopTest, public ::testing::WithParamInterface<FrameTimeCase>
	{
	};

	// Each frame hands the windows the previous frame's time. The first frame sees the clock's
	// initial second: 1.0, then 0.02, then 0.03. A fixed rate gives 1/60 whatever the frame took.
	// With a maximum of 0.05, the initial second and the 0.2 both clamp to 0.05, and 0.01 passes.
	// With a maximum of 5, the 3-second frame still reports 1.0, a cap of the window manager's
	// own.
	FrameTimeCase const cms_frameTimeCases[] = {
		{"theFirstFrameMeasuresTheClocksInitialSecond", "", {0.02, 0.03, 0.0}, {1.0f, 0.02f, 0.03f}},
		{"aFixedFrameRate", "[ClientEngine/ClientEngineMainLoop]\nsimulateFixedFrameRate=true\n", {0.2, 0.2}, {0.016666668f, 0.016666668f}},
		{"theMaximumFrameTime", "[ClientEngine/ClientEngineMainLoop]\nmaximumFrameTime=0.05\n", {0.2, 0.01, 0.0}, {0.05f, 0.05f, 0.01f}},
		{"theWindowManagersOwnSecond", "[ClientEngine/ClientEngineMainLoop]\nmaximumFrameTime=5\n", {3.0, 0.0}, {1.0f, 1.0f}},
	};
}

TEST_P(ClientEngineMainLoopFrameTimeTest, eachFrameHandsTheWindowsThePreviousFramesTimeClamped)
{
	FrameTimeCase const & c = GetParam();
	m_frameSeconds = c.frameSeconds;
	install(c.configuration);
	// One frame per expected update, since each frame updates the window once.
	runFrames(c.expectedUpdates.size());
	std::vector<float> const updates = RecordingWindow::getUpdateTimes(m_events);
	ASSERT_EQ(updates.size(), c.expectedUpdates.size());
	for (size_t i = 0; i < updates.size(); ++i)
		EXPECT_NEAR(updates[i], c.expectedUpdates[i], 1.0e-6f) << "frame " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientEngineMainLoopFrameTimeTest, ::testing::ValuesIn(cms_frameTimeCases),
	[](::testing::TestParamInfo<FrameTimeCase> const & testCase) { return std::string(testCase.param.name); });

// After a quit request, a frame returns false before the frame number advances or the windows
// update, so only the first frame's update is recorded.
TEST_F(ClientEngineMainLoopTest, aQuitRequestStopsTheFrameBeforeItIsCountedAndEveryLaterFrameAnswersFalse)
{
	install();
	EXPECT_EQ(runFrames(1), std::vector<bool>{true});
	uint32 const frameNumber = Os::getFrameNumber();

	Os::requestQuit();
	EXPECT_EQ(runFrames(3), (std::vector<bool>{false, false, false}));
	EXPECT_EQ(Os::getFrameNumber(), frameNumber);
	EXPECT_EQ(RecordingWindow::getUpdateTimes(m_events).size(), 1u);
}

// Once the window stack has been empty, every frame answers false. The frame number still
// advances, though (three frames give +3), and a window added later is updated on each of the two
// later frames.
TEST_F(ClientEngineMainLoopTest, anEmptyWindowStackStopsTheLoopForGoodButLaterFramesStillRun)
{
	install();
	WindowManager::removeAllWindows();
	uint32 const frameNumber = Os::getFrameNumber();
	EXPECT_EQ(runFrames(1), std::vector<bool>{false});

	std::vector<WindowEvent> events;
	WindowManager::addWindow(new RecordingWindow(events));
	EXPECT_EQ(runFrames(2), (std::vector<bool>{false, false}));
	EXPECT_EQ(Os::getFrameNumber(), frameNumber + 3);
	EXPECT_EQ(RecordingWindow::getUpdateTimes(events).size(), 2u);
}

TEST_F(ClientEngineMainLoopTest, theLeakReportRunsOnceThenTheFlagReadsFalse)
{
	// The table is kept alive past its use, so the leak report has something to name.
	m_kit.writeFile("system/held.tab", "name\nvalue\n");
	install();
	// A table held past its use is what the report names.
	std::shared_ptr<DataTable const> const held = DataTableList::fetch(CrcString("system/held.tab"));

	// Over two frames the report appears once, because the flag is cleared after the first.
	// memoryDump below is likewise cleared after one frame.
	setFlag("reportFileResourceLeaks", true);
	runFrames(2);
	EXPECT_FALSE(getFlag("reportFileResourceLeaks"));
	int reports = 0;
	for (std::string const & warning : m_errors.warnings())
		reports += warning.find("FileResource leaks reported") != std::string::npos ? 1 : 0;
	EXPECT_EQ(reports, 1);

	setFlag("memoryDump", true);
	runFrames(1);
	EXPECT_FALSE(getFlag("memoryDump"));
}

// The sum covers the window updates' own time: 0.25 + 0.5 = 0.75 over two frames. Passing true
// returns the sum and resets it, so the next read is 0 and the third frame alone gives 0.125.
TEST_F(ClientEngineMainLoopTest, theUpdateTimeSumsTheFramesWorkUntilItIsReset)
{
	m_frameSeconds = {0.25, 0.5, 0.125};
	install();
	runFrames(2);
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::getUpdateTime(false), 0.75f);
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::getUpdateTime(true), 0.75f);
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::getUpdateTime(false), 0.0f);
	runFrames(1);
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::getUpdateTime(true), 0.125f);

	// addRenderTime returns the running sum: 0.5, then 0.75.
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::addRenderTime(0.5f), 0.5f);
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::addRenderTime(0.25f), 0.75f);
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::getRenderTime(true), 0.75f);
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::getRenderTime(false), 0.0f);
}

TEST_F(ClientEngineMainLoopTest, aFrameSleepsOnlyForAPositiveSleepTime)
{
	install();
	// Measures real wall time with steady_clock, since the sleep isn't on the injected clock.
	auto const realFrame = [this](int const milliseconds) {
		ClientEngineMainLoop::setFrameSleepTime(milliseconds);
		auto const start = std::chrono::steady_clock::now();
		runFrames(1);
		return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
	};
	EXPECT_GE(realFrame(30), 30);
	// Were the value's size slept, these would take a second.
	EXPECT_LT(realFrame(0), 1000);
	EXPECT_LT(realFrame(-1000), 1000);
}

TEST_F(ClientEngineMainLoopTest, onScreenWarningsKeepTheNewestLinesOldestFirst)
{
	install();
	std::shared_ptr<WarningCollector> const warnings = ClientEngineMainLoop::getOnScreenWarnings();
	ASSERT_TRUE(warnings);
	warnings->setMaximumWarnings(20);
	for (int i = 0; i < 25; ++i)
		ClientEngineMainLoop::addOnScreenWarning("line " + std::to_string(i));

	struct Lines : public WarningCollector::Callback
	{
		void visit(WarningCollector::Queue const & warnings) override { lines.assign(warnings.begin(), warnings.end()); }
		std::vector<std::string> lines;
	} lines;
	warnings->visit(lines);
	ASSERT_EQ(lines.lines.size(), 20u);
	EXPECT_EQ(lines.lines.front(), "line 5");
	EXPECT_EQ(lines.lines.back(), "line 24");
}

TEST_F(ClientEngineMainLoopTest, eachInitializeRunSizesBothWarningCollectorsToHalfTheScreenInDefaultFontLines)
{
	Os::setScreenSize(1136, 640);
	install();
	// Before the InitializeChain runs, the collector keeps the class default.
	int const defaultCapacity = WarningCollector::cms_defaultMaximumWarnings;
	EXPECT_EQ(ClientEngineMainLoop::getOnScreenWarnings()->getMaximumWarnings(), defaultCapacity);
	InitializeChain::run();
	int const lineHeight = FontList::getDefaultFont()->getLineHeight();
	ASSERT_GT(lineHeight, 0);
	// Half of a 640-pixel screen is 320 pixels, divided by the default font's line height. The
	// ASSERT_NE keeps the check from passing by coincidence with the default.
	int const capacity = 320 / lineHeight;
	ASSERT_NE(capacity, defaultCapacity);
	EXPECT_EQ(ClientEngineMainLoop::getOnScreenWarnings()->getMaximumWarnings(), capacity);
	EXPECT_EQ(ErrorReporter::getWarningCollector()->getMaximumWarnings(), capacity);

	// A later run on a taller screen sizes them again.
	Os::setScreenSize(1136, 1280);
	// At 1280 pixels the capacity becomes 640 divided by the line height.
	InitializeChain::run();
	EXPECT_EQ(ClientEngineMainLoop::getOnScreenWarnings()->getMaximumWarnings(), 640 / FontList::getDefaultFont()->getLineHeight());
}

TEST_F(ClientEngineMainLoopTest, aSetUpAfterTheEngineWasRemovedSizesTheCollectorsAgain)
{
	Os::setScreenSize(1136, 640);
	install();
	SetupSharedEngine::remove();
	// The reinstalled window records into m_events again, so the first install's events are
	// dropped.
	m_events.clear();
	install();
	InitializeChain::run();
	int const lineHeight = FontList::getDefaultFont()->getLineHeight();
	ASSERT_GT(lineHeight, 0);
	EXPECT_EQ(ClientEngineMainLoop::getOnScreenWarnings()->getMaximumWarnings(), 320 / lineHeight);
	EXPECT_EQ(ErrorReporter::getWarningCollector()->getMaximumWarnings(), 320 / lineHeight);
}

TEST(ClientEngineMainLoopWarnings, aLineHeightOfZeroGivesNoLinesWithoutDividingAndAnEmptyCollectorKeepsItsFirstLine)
{
	// Integer division of half the height: 320 / 14 gives 22, and 641 halves to 320. A line height
	// of zero or less gives 0 without dividing.
	EXPECT_EQ(ClientEngineMainLoop::computeWarningCapacity(640, 14), 22);
	EXPECT_EQ(ClientEngineMainLoop::computeWarningCapacity(641, 1), 320);
	EXPECT_EQ(ClientEngineMainLoop::computeWarningCapacity(640, 0), 0);
	EXPECT_EQ(ClientEngineMainLoop::computeWarningCapacity(640, -5), 0);

	WarningCollector collector;
	// Even with a capacity of 0, the collector keeps the newest line, "second".
	collector.setMaximumWarnings(0);
	collector.add("first");
	collector.add("second");
	struct Lines : public WarningCollector::Callback
	{
		void visit(WarningCollector::Queue const & warnings) override { lines.assign(warnings.begin(), warnings.end()); }
		std::vector<std::string> lines;
	} lines;
	collector.visit(lines);
	EXPECT_EQ(lines.lines, std::vector<std::string>{"second"});
}

TEST_F(ClientEngineMainLoopTest, theSetUpInstallsTheMainLoopWithTheFlagsAndASecondSetUpIsFatal)
{
	install();
	EXPECT_TRUE(ClientEngineMainLoop::isInstalled());
	EXPECT_TRUE(ClientAlterTaskManager::isInstalled());
	EXPECT_EQ(ClientAlterTaskManager::getNumberOfThreads(), 0);
	EXPECT_TRUE(getFlag("reportFrameStart"));
	// The kit is a search path, as in development: warnings show on screen.
	EXPECT_TRUE(getFlag("displayOnScreenWarnings"));
	// A second client setup is fatal because its entry is already on the ExitChain. Running the
	// ExitChain afterwards uninstalls both the main loop and the alter task manager.
	EXPECT_FATAL(SetupClientEngine::install(SetupClientEngine::Data()), "already on the ExitChain");

	ExitChain::run();
	EXPECT_FALSE(ClientEngineMainLoop::isInstalled());
	EXPECT_FALSE(ClientAlterTaskManager::isInstalled());
}

// With zero threads, submit runs the task on the caller before returning, and onCompleted follows
// run.
TEST_F(ClientEngineMainLoopTest, theAlterTaskManagerRunsATaskAtOnceOnTheCaller)
{
	install();
	struct CountingTask : public Task
	{
		void run() override { ++runs; }
		void onCompleted() override { completedAfterRun = runs == 1; }
		int runs = 0;
		bool completedAfterRun = false;
	};
	std::shared_ptr<CountingTask> const task = std::make_shared<CountingTask>();
	ClientAlterTaskManager::submit(task);
	EXPECT_EQ(task->runs, 1);
	EXPECT_TRUE(task->completedAfterRun);
}

namespace ClientEngineMainLoopTestNamespace
{
	// Where the frame's callback notes that it ran; a plain function pointer has no capture.
	std::vector<std::string> * ms_frameSteps = nullptr;

	// Requires ms_frameSteps to point at a live vector; the test below sets it and then clears it.
	void noteCallback(float const elapsedSeconds)
	{
		ms_frameSteps->push_back("callback " + std::to_string(elapsedSeconds));
	}
}

// Audio, the callback, then the windows, each with the same clamped time.
TEST_F(ClientEngineMainLoopTest, eachFrameUpdatesAudioBeforeTheCallbackAndTheWindowsWithTheSameTime)
{
	// The initial second and the 0.2 both clamp to 0.05, and 0.01 passes, so audio time advances
	// by 0.05 + 0.05 + 0.01 = 0.11.
	m_frameSeconds = {0.2, 0.01};
	install("[ClientEngine/ClientEngineMainLoop]\nmaximumFrameTime=0.05\n");
	std::vector<std::string> steps;
	ms_frameSteps = &steps;
	RecordingAudio audio;
	// Logs each audio call together with the latest time audio was altered with.
	audio.setObserver([&steps, &audio](std::string const & call) { steps.push_back(call + " " + std::to_string(audio.getAlterTimes().back())); });
	std::vector<WindowEvent> events;
	// A second window records the windows step; the fixture's window still advances the clock.
	WindowManager::addWindow(new RecordingWindow(events, [&steps](WindowEvent const & event) { steps.push_back("windows " + std::to_string(event.elapsedSeconds)); }));

	float const audioTime = Audio::getTime();
	for (int frame = 0; frame < 3; ++frame)
		ClientEngineMainLoop::runMainLoopOnce(&noteCallback);
	ms_frameSteps = nullptr;
	std::vector<std::string> const expected = {
		"alter 0.050000", "callback 0.050000", "windows 0.050000",
		"alter 0.050000", "callback 0.050000", "windows 0.050000",
		"alter 0.010000", "callback 0.010000", "windows 0.010000",
	};
	EXPECT_EQ(steps, expected);
	EXPECT_NEAR(Audio::getTime() - audioTime, 0.11f, 1e-5f);

	// A quit request stops the frame before audio.
	Os::requestQuit();
	ClientEngineMainLoop::runMainLoopOnce(&noteCallback);
	// The fourth frame, after the quit request, makes no audio call, so only three calls are
	// recorded.
	EXPECT_EQ(audio.getCalls().size(), 3u);
}
