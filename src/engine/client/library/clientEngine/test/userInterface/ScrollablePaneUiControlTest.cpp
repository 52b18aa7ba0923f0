/*
 * Drives a 200 × 100 pane over 500-wide content with touches, and draws it to check scrolling, tap
 * routing and scaling. drag leaves the finger down so each test chooses how the touch ends. settle
 * advances the injected clock through 30 updates so any glide finishes. draw returns only the
 * probe origins of the one frame it renders.
 */
#include "shared/userInterface/ScrollablePaneUiControl.h"

#include "shared/userInterface/UiRenderer.h"

#include "ScrollTestKit.h"

#include <gtest/gtest.h>

namespace ScrollablePaneUiControlTestNamespace
{
	using ScrollTestKit::touch;

	// A pane 200 × 100 at (0, 0) over content 500 wide: it scrolls only horizontally, at rest
	// between -300 and 0.
	class ScrollablePaneUiControlTest : public ScrollTestKit::Fixture
	{
	protected:
		void SetUp() override
		{
			Fixture::SetUp();
			m_pane->setSize(200, 100);
			m_pane->setScrollSize(500, 0);
		}

		void drag(int32 const fromX, std::initializer_list<int32> const toX, int32 const y = 50)
		{
			send(*m_pane, touch(WindowEvent::K_touchBegan, fromX, y));
			for (int32 const x : toX)
				send(*m_pane, touch(WindowEvent::K_touchMoved, x, y));
		}

		std::string draw()
		{
			m_log.clear();
			m_pane->renderTree(m_renderer, m_interface, std::string(), Vector2d(0.0f, 0.0f));
			return m_log;
		}

		UiRenderer m_renderer;
		std::shared_ptr<ScrollablePaneUiControl> m_pane = std::make_shared<ScrollablePaneUiControl>();
	};
}

using namespace ScrollablePaneUiControlTestNamespace;

TEST_F(ScrollablePaneUiControlTest, aDragMayOvershootByHalfAndTheContentSettlesBetweenTheEnds)
{
	addProbe(m_pane, "content", 500, 100);

	// Held at -500 while dragged, shown at -300 - 200 / 2 = -400.
	drag(190, {150, 100, -900});
	// The finger travels 1090 pixels left, but the held position stops at -500, the content width
	// negated.
	EXPECT_EQ(m_pane->getHorizontalPosition(), -500);
	EXPECT_EQ(draw(), "content@(-400,0) ");
	send(*m_pane, touch(WindowEvent::K_touchEnded, -900, 50));
	settle(*m_pane);
	// At rest it returns to 200 - 500 = -300.
	EXPECT_EQ(m_pane->getHorizontalPosition(), -300);
	EXPECT_EQ(draw(), "content@(-300,0) ");

	// Held at 200, shown at 100; back to 0.
	drag(10, {40, 900});
	EXPECT_EQ(m_pane->getHorizontalPosition(), 200);
	EXPECT_EQ(draw(), "content@(100,0) ");
	// An input reset settles it back to 0, just as a lift would.
	send(*m_pane, touch(WindowEvent::K_resetInput, 0, 0));
	settle(*m_pane);
	EXPECT_EQ(m_pane->getHorizontalPosition(), 0);

	// A flick glides on after the release and still comes to rest inside the range.
	drag(190, {170});
	// The sixteenth of a second before the move to 130 gives that move a time span, so the release
	// carries a velocity to glide with.
	m_clock.advanceSeconds(0.0625);
	send(*m_pane, touch(WindowEvent::K_touchMoved, 130, 50));
	send(*m_pane, touch(WindowEvent::K_touchEnded, 130, 50));
	m_clock.advanceSeconds(0.5);
	send(*m_pane, ScrollTestKit::update());
	EXPECT_LT(m_pane->getHorizontalPosition(), -60) << "the glide goes beyond where the finger left";
	settle(*m_pane);
	EXPECT_GE(m_pane->getHorizontalPosition(), -300);
	EXPECT_LE(m_pane->getHorizontalPosition(), 0);

	// The vertical axis does not scroll: its content is not taller than the pane.
	drag(100, {100}, 90);
	send(*m_pane, touch(WindowEvent::K_touchMoved, 100, 10));
	send(*m_pane, touch(WindowEvent::K_touchMoved, 100, -500));
	EXPECT_EQ(m_pane->getVerticalPosition(), 0);
}

TEST_F(ScrollablePaneUiControlTest, aTapReachesTheChildUnderTheFingerOnlyWhenItLiftsAtTheContentPoint)
{
	std::shared_ptr<ScrollTestKit::ProbeControl> const left = addProbe(m_pane, "left", 250, 100);
	std::shared_ptr<ScrollTestKit::ProbeControl> const right = addProbe(m_pane, "right", 250, 100);
	right->setOffset(250, 0);
	left->takesTouchEnd = true;
	right->takesTouchEnd = true;

	// Scrolled to -100: the point (170, 30) shows content (270, 30), inside the right child.
	drag(150, {120, 50});
	send(*m_pane, touch(WindowEvent::K_touchEnded, 50, 50));
	settle(*m_pane);
	ASSERT_EQ(m_pane->getHorizontalPosition(), -100);

	m_log.clear();
	EXPECT_FALSE(send(*m_pane, touch(WindowEvent::K_touchBegan, 170, 30)));
	send(*m_pane, touch(WindowEvent::K_touchMoved, 189, 30));
	EXPECT_EQ(m_log, "") << "a press and a move short of the threshold reach no child";
	EXPECT_TRUE(send(*m_pane, touch(WindowEvent::K_touchEnded, 189, 30)));
	// The child hears both the began and the ended only at the lift, each at the lift's content
	// point 189 + 100 = 289, inside the right child that starts at 250.
	EXPECT_EQ(m_log, "right:began@(289,30) right:ended@(289,30) ");

	// The later child declines: the earlier one is offered the tap; the result stays true.
	right->takesTouchEnd = false;
	left->takesTouchEnd = false;
	m_log.clear();
	send(*m_pane, touch(WindowEvent::K_touchBegan, 20, 30));
	EXPECT_TRUE(send(*m_pane, touch(WindowEvent::K_touchEnded, 20, 30)));
	// Both children decline; each hears the touch at content point 20 + 100 = 120, the later child
	// first.
	EXPECT_EQ(m_log, "right:began@(120,30) right:ended@(120,30) left:began@(120,30) left:ended@(120,30) ");

	// Outside the pane: not handled.
	EXPECT_FALSE(send(*m_pane, touch(WindowEvent::K_touchEnded, 20, 300)));
}

TEST_F(ScrollablePaneUiControlTest, aDragConsumesTheLiftAndChildrenHearOnlyUpdates)
{
	std::shared_ptr<ScrollTestKit::ProbeControl> const child = addProbe(m_pane, "child", 500, 100);
	child->takesTouchEnd = true;
	m_log.clear();
	// Moving from 100 to 79 covers 21 pixels, past the threshold, so the touch becomes a drag and
	// the child never hears it.
	drag(100, {79, 60});
	EXPECT_TRUE(send(*m_pane, touch(WindowEvent::K_touchEnded, 60, 50)));
	send(*m_pane, touch(WindowEvent::K_resetInput, 0, 0));
	send(*m_pane, ScrollTestKit::update());
	EXPECT_EQ(m_log, "");
	// The update still reaches the child, which counts it without logging.
	EXPECT_EQ(child->updates, 1);
}

TEST_F(ScrollablePaneUiControlTest, rescalingFollowsTheVerticalFactorWhenProportional)
{
	m_pane->setScrollSize(500, 300);
	// Proportional: the width follows the vertical factor 1.0, so both sizes stay as they were.
	m_pane->scale(2.0f, 1.0f);
	EXPECT_EQ(m_pane->getScrollWidth(), 500);
	EXPECT_EQ(m_pane->getScrollHeight(), 300);
	m_pane->setScaleScrollWidthProportional(false);
	m_pane->scale(2.0f, 1.5f);
	// With proportional scaling off, each size takes its own factor: 500 × 2 = 1000 and 300 × 1.5
	// = 450.
	EXPECT_EQ(m_pane->getScrollWidth(), 1000);
	EXPECT_EQ(m_pane->getScrollHeight(), 450);
}
