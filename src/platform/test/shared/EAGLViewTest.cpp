/*
 * Runs an EAGLView over a headless view with the engine installed and checks its frame pacing. A
 * pacing thread asks the main thread for a frame through wakeMainThread, and runRequestedFrame on
 * the main thread runs it. Each frame's update reaches a RecordingWindow, whose callback checks
 * that frames never overlap and that no new request comes while one runs. Further tests cover
 * stopping, the background state, and rendering turned off while updates go on.
 */
#include "headless/HeadlessView.h"
#include "shared/ApplicationState.h"
#include "shared/EAGLView.h"
#include "shared/GraphicsViewController.h"

#include "shared/core/ClientBridge.h"

#include "shared/setup/SetupClientEngine.h"

#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/WindowManager.h"

#include "testSupport/RecordingWindow.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace EAGLViewTestNamespace
{
	// The headless view, counting the pacing thread's calls.
	class CountingView : public HeadlessView
	{
	public:
		CountingView() : HeadlessView(1136, 640, nullptr) {}

		void wakeMainThread() override
		{
			++wakes;
			HeadlessView::wakeMainThread();
		}

		std::atomic<int> wakes{0};
	};

	// Counts this process's threads from the entries in /proc/self/task, so the thread counts need
	// a system with /proc.
	size_t countThreads()
	{
		size_t count = 0;
		for (auto const & entry : std::filesystem::directory_iterator("/proc/self/task"))
			count += entry.is_directory() ? 1 : 0;
		return count;
	}

	class EAGLViewTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			SetupClientEngine::install(SetupClientEngine::Data());
			ClientBridge::install(nullptr);
			// Called for each frame's update. Yielding 1000 times gives the pacing thread time to
			// call wakeMainThread early. An unchanged count shows the thread waits until the frame
			// ends.
			WindowManager::addWindow(new RecordingWindow(m_events, [this](WindowEvent const &) {
				// Nothing else may run a frame, or ask for one, while this one runs.
				EXPECT_FALSE(m_inFrame);
				m_inFrame = true;
				int const wakes = m_view.wakes;
				for (int i = 0; i < 1000; ++i)
					std::this_thread::yield();
				EXPECT_EQ(m_view.wakes, wakes);
				m_inFrame = false;
			}));
			// Frames run only in the active state, as inTheBackgroundAFrameReturnsAtOnce shows.
			ApplicationState::set(ApplicationState::S_active);
			ASSERT_TRUE(m_glView.initialise());
		}

		void TearDown() override
		{
			// Stops the pacing thread before the engine is removed.
			m_glView.stopAltering();
			SetupSharedEngine::remove();
		}

		// The main thread's loop: waits for the pacing thread's call and runs the frame.
		int runPacedFrames(int const count)
		{
			int run = 0;
			// At most 200 tries, each waiting up to 50 for a wake, so a stalled thread shows up as
			// a short count and the test does not hang.
			for (int attempt = 0; attempt < 200 && run < count; ++attempt)
			{
				if (m_glView.runRequestedFrame())
					++run;
				else
					m_view.waitForEvents(50);
			}
			return run;
		}

		size_t getUpdates() const
		{
			return RecordingWindow::getUpdateTimes(m_events).size();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		CountingView m_view;
		EAGLView m_glView{m_view};
		std::vector<WindowEvent> m_events;
		bool m_inFrame = false;
	};
}

using namespace EAGLViewTestNamespace;

TEST_F(EAGLViewTest, startingTwiceMakesOnePacingThreadAndStoppingTwiceIsHarmless)
{
	size_t const threads = countThreads();
	m_glView.startAltering();
	m_glView.startAltering();
	// The second startAltering adds no thread.
	EXPECT_EQ(countThreads(), threads + 1);
	EXPECT_EQ(runPacedFrames(3), 3);

	m_glView.stopAltering();
	m_glView.stopAltering();
	EXPECT_EQ(countThreads(), threads);
	EXPECT_FALSE(m_glView.isAltering());
	EXPECT_EQ(getUpdates(), 3u);
}

TEST_F(EAGLViewTest, thePacingThreadWaitsForEachFrameSoFramesNeitherOverlapNorQueueUp)
{
	m_glView.startAltering();
	EXPECT_EQ(runPacedFrames(5), 5);
	m_glView.stopAltering();
	// One call per frame, and at most the one the thread had made when it stopped.
	EXPECT_GE(m_view.wakes, 5);
	EXPECT_LE(m_view.wakes, 6);
	EXPECT_EQ(m_view.getNumberOfPresents(), 5);
}

TEST_F(EAGLViewTest, whileStoppedNoFrameRuns)
{
	GraphicsViewController controller(m_glView, 1.0f);
	controller.startAnimation();
	EXPECT_EQ(runPacedFrames(2), 2);
	controller.stopAnimation();
	int const wakes = m_view.wakes;
	// With the animation stopped no request arrives, so all 200 tries run no frame.
	EXPECT_EQ(runPacedFrames(1), 0);
	EXPECT_EQ(m_view.wakes, wakes);
	EXPECT_EQ(getUpdates(), 2u);
	EXPECT_FALSE(m_glView.isRendering());

	controller.startAnimation();
	EXPECT_EQ(runPacedFrames(1), 1);
	EXPECT_EQ(getUpdates(), 3u);
}

TEST_F(EAGLViewTest, inTheBackgroundAFrameReturnsAtOnce)
{
	ApplicationState::set(ApplicationState::S_background);
	m_glView.runMainLoopOnce();
	// In the background both calls return before updating or presenting. Once the state is active
	// again, layoutSubviews runs one full frame.
	m_glView.layoutSubviews();
	EXPECT_EQ(getUpdates(), 0u);
	EXPECT_EQ(m_view.getNumberOfPresents(), 0);
	EXPECT_EQ(m_glView.getNumberOfFramesRun(), 0u);

	ApplicationState::set(ApplicationState::S_active);
	m_glView.layoutSubviews();
	EXPECT_EQ(getUpdates(), 1u);
	EXPECT_EQ(m_view.getNumberOfPresents(), 1);
}

TEST_F(EAGLViewTest, withRenderingOffTheGameStillUpdates)
{
	GraphicsViewController controller(m_glView, 1.0f);
	// viewDidDisappear turns rendering off. The game keeps updating, but nothing is presented
	// until startRendering.
	controller.viewDidDisappear();
	m_glView.runMainLoopOnce();
	m_glView.runMainLoopOnce();
	EXPECT_EQ(getUpdates(), 2u);
	EXPECT_EQ(m_view.getNumberOfPresents(), 0);

	m_glView.startRendering();
	m_glView.runMainLoopOnce();
	EXPECT_EQ(m_view.getNumberOfPresents(), 1);
}
