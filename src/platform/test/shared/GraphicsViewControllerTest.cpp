/*
 * Feeds touches, shakes and orientation questions to a GraphicsViewController and reads the window
 * events it makes through a RecordingWindow. Positions go in as points and arrive multiplied by
 * the controller's scale. The describe helper writes each input event as kind@x,y, so a whole
 * sequence compares as one string.
 */
#include "headless/HeadlessView.h"
#include "shared/EAGLView.h"
#include "shared/GraphicsViewController.h"

#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/WindowManager.h"

#include "testSupport/RecordingWindow.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GraphicsViewControllerTestNamespace
{
	std::string describe(std::vector<WindowEvent> const & events)
	{
		std::string text;
		for (WindowEvent const & event : RecordingWindow::getInputEvents(events))
			text += std::to_string(event.kind) + "@" + std::to_string(event.x) + "," + std::to_string(event.y) + " ";
		return text;
	}

	class GraphicsViewControllerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestEngine::installWithoutObjectSystems();
			WindowManager::addWindow(new RecordingWindow(m_events));
		}

		void TearDown() override
		{
			SetupSharedEngine::remove();
		}

		ScopedThrowingErrorHandler m_errors;
		HeadlessView m_view{1136, 640, nullptr};
		EAGLView m_glView{m_view};
		std::vector<WindowEvent> m_events;
	};
}

using namespace GraphicsViewControllerTestNamespace;

TEST_F(GraphicsViewControllerTest, eachHandlerHandsOnTheTouchesWhosePhaseFitsInPixels)
{
	// Scale 2 doubles each point, so 100, 50 arrives as 200, 100. Each handler passes on only the
	// touches in its own phase, so the stationary touch 1 never appears. An end arrives as a move
	// to the last place, 11, followed by the end, 10.
	GraphicsViewController controller(m_glView, 2.0f);
	InputSink::Touch const still{1, 5.0f, 5.0f, InputSink::TP_stationary};
	controller.touchesBegan({{2, 100.0f, 50.0f, InputSink::TP_began}, still});
	controller.touchesMoved({still, {2, 110.0f, 60.0f, InputSink::TP_moved}});
	controller.touchesEnded({{2, 110.0f, 60.0f, InputSink::TP_ended}, still});
	EXPECT_EQ(describe(m_events), "9@200,100 11@220,120 11@220,120 10@220,120 ");
}

TEST_F(GraphicsViewControllerTest, aCancelledGestureEndsEveryTouchAtItsLastPlace)
{
	GraphicsViewController controller(m_glView, 1.0f);
	controller.touchesBegan({{1, 10.0f, 10.0f, InputSink::TP_began}});
	controller.touchesBegan({{1, 10.0f, 10.0f, InputSink::TP_stationary}, {2, 300.0f, 200.0f, InputSink::TP_began}});
	// Clears the setup's events so only the cancellation's are compared.
	m_events.clear();
	controller.touchesCancelled({{1, 10.0f, 10.0f, InputSink::TP_cancelled}, {2, 300.0f, 200.0f, InputSink::TP_cancelled}});
	// Every cancelled touch is moved to its last place and ended, and the window manager tracks no
	// touch afterwards.
	EXPECT_EQ(describe(m_events), "11@10,10 10@10,10 11@300,200 10@300,200 ");
	EXPECT_EQ(WindowManager::getNumberOfTrackedTouches(), 0);
}

TEST_F(GraphicsViewControllerTest, theShakeIsMotionAndTheScaleIsNeverBelowOne)
{
	GraphicsViewController controller(m_glView, 0.5f);
	// A scale below 1, here 0.5, is raised to 1.
	EXPECT_EQ(controller.getScale(), 1.0f);
	controller.motionBegan();
	controller.motionEnded();
	controller.motionCancelled();
	// The three motion calls become kinds 13, 14 and 15, each at 0,0.
	EXPECT_EQ(describe(m_events), "13@0,0 14@0,0 15@0,0 ");
}

TEST_F(GraphicsViewControllerTest, theInterfaceStaysInLandscapeAndALockKeepsTheFirstOrientation)
{
	GraphicsViewController controller(m_glView, 1.0f);
	EXPECT_EQ(controller.supportedInterfaceOrientations(), 24);
	// Before the first rotation the lock has no effect; portrait (1, 2) is always refused.
	EXPECT_TRUE(controller.shouldAutorotate(true));
	for (int orientation : {1, 2})
		EXPECT_FALSE(controller.shouldAutorotateToInterfaceOrientation(orientation, false));
	EXPECT_TRUE(controller.shouldAutorotateToInterfaceOrientation(4, true));

	// Once rotated, a lock keeps the orientation given here, 3. Autorotation is refused while
	// locked, and 4 is refused when locked but allowed when unlocked.
	controller.didRotateFromInterfaceOrientation(3);
	EXPECT_FALSE(controller.shouldAutorotate(true));
	EXPECT_TRUE(controller.shouldAutorotate(false));
	EXPECT_FALSE(controller.shouldAutorotateToInterfaceOrientation(4, true));
	EXPECT_TRUE(controller.shouldAutorotateToInterfaceOrientation(3, true));
	EXPECT_TRUE(controller.shouldAutorotateToInterfaceOrientation(4, false));
}
