#include "shared/userInterface/WheelUiControl.h"

#include "shared/userInterface/UiRenderer.h"

#include "ScrollTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace WheelUiControlTestNamespace
{
	using ScrollTestKit::touch;

	// A wheel 60 × 120 of five items 40 high: at position 0 item 0 sits in the middle, at y 40.
	// The screen's density is 1, so that every move drags (the list's tests show the threshold).
	class WheelUiControlTest : public ScrollTestKit::Fixture
	{
	protected:
		void SetUp() override
		{
			Fixture::SetUp();
			Os::setScreenDpi(1.0f);
			m_wheel->setSize(60, 120);
			m_wheel->setBackgroundSize(60, 40);
			m_wheel->setLabels(CrcString("test|items"), CrcString("test|pick:"));
			m_interface.integers["test|items"] = 5;
		}

		std::string draw(std::string const & suffix = std::string())
		{
			m_log.clear();
			m_wheel->renderTree(m_renderer, m_interface, suffix, Vector2d(0.0f, 0.0f));
			return m_log;
		}

		// Drags the column by the distance in two moves, then lets it go and settle.
		int dragAndSettle(int32 const distance, std::string const & suffix = std::string())
		{
			int32 const start = 60;
			send(*m_wheel, touch(WindowEvent::K_touchBegan, 30, start), suffix);
			send(*m_wheel, touch(WindowEvent::K_touchMoved, 30, start + distance / 2), suffix);
			send(*m_wheel, touch(WindowEvent::K_touchMoved, 30, start + distance), suffix);
			send(*m_wheel, touch(WindowEvent::K_touchEnded, 30, start + distance), suffix);
			settle(*m_wheel, suffix);
			return m_wheel->getScrollPosition();
		}

		void moveTo(int32 const position)
		{
			send(*m_wheel, touch(WindowEvent::K_touchBegan, 30, 60));
			send(*m_wheel, touch(WindowEvent::K_touchMoved, 30, 60 - m_wheel->getScrollPosition() + position));
		}

		UiRenderer m_renderer;
		std::shared_ptr<WheelUiControl> m_wheel = std::make_shared<WheelUiControl>();
	};
}

using namespace WheelUiControlTestNamespace;

TEST_F(WheelUiControlTest, fiveItemsComeToRestOnAnItemBoundary)
{
	addProbe(m_wheel, "item", 60, 40);
	EXPECT_EQ(draw(), "item@0(0,40) item@1(0,80) item@2(0,120) ");

	struct Case
	{
		int32 distance;
		int rest;
	};
	// Each drag from where the last one came to rest.
	Case const cases[] = {{-50, -40}, {-19, -40}, {-21, -80}, {-500, -160}, {45, -120}, {1000, 0}};
	for (Case const & c : cases)
		EXPECT_EQ(dragAndSettle(c.distance), c.rest) << c.distance;

	// Pulled beyond either end: to -(120 + 160) or 120 before it snaps back.
	moveTo(-1000);
	EXPECT_EQ(m_wheel->getScrollPosition(), -280);
	moveTo(1000);
	EXPECT_EQ(m_wheel->getScrollPosition(), 120);
	EXPECT_EQ(draw(), "") << "item 0 at y 160 is below the wheel";
	send(*m_wheel, touch(WindowEvent::K_resetInput, 0, 0));
	settle(*m_wheel);
	EXPECT_EQ(m_wheel->getScrollPosition(), 0);
}

TEST_F(WheelUiControlTest, theSelectionChangesWhenAnItemCentrePassesTheWheelCentre)
{
	draw();
	ASSERT_EQ(m_wheel->getItemCount(), 5);
	moveTo(-19);
	EXPECT_EQ(events(), "");
	EXPECT_EQ(m_wheel->getSelectedIndex(), 0);
	moveTo(-20);
	EXPECT_EQ(events(), "event:test|pick:1 ");
	EXPECT_EQ(m_wheel->getSelectedIndex(), 1);
	moveTo(-400);
	EXPECT_EQ(events(), "event:test|pick:1 event:test|pick:4 ") << "held to the last item";

	// A step moves by one item inside the resting range and reports at once.
	WindowEvent step = touch(WindowEvent::K_step, 30, 60);
	step.amount = 1.0f;
	send(*m_wheel, step);
	EXPECT_EQ(m_wheel->getScrollPosition(), -160);
	EXPECT_EQ(events(), "event:test|pick:1 event:test|pick:4 ");
	send(*m_wheel, step);
	EXPECT_EQ(m_wheel->getScrollPosition(), -120);
	EXPECT_EQ(events(), "event:test|pick:1 event:test|pick:4 event:test|pick:3 ");

	// Back to item 0 without an event; the next report that finds another item sends it.
	m_wheel->resetScrolling();
	EXPECT_EQ(m_wheel->getSelectedIndex(), 0);
	step.amount = -1.0f;
	send(*m_wheel, step);
	EXPECT_EQ(events(), "event:test|pick:1 event:test|pick:4 event:test|pick:3 event:test|pick:1 ");
}

TEST_F(WheelUiControlTest, withoutItemsNothingIsDrawnAndTheSelectionStaysAtZero)
{
	addProbe(m_wheel, "item", 60, 40);
	m_interface.integers["test|items"] = 0;
	EXPECT_EQ(draw(), "");
	EXPECT_EQ(dragAndSettle(-100), 0);
	EXPECT_EQ(m_wheel->getSelectedIndex(), 0);
	EXPECT_EQ(events(), "");
}

TEST_F(WheelUiControlTest, itCountsItsItemsWithoutTheSuffixWhenDrawingAndWithItForInput)
{
	addProbe(m_wheel, "item", 60, 40);
	m_wheel->setLabels(CrcString("test|items:"), CrcString("test|pick:"));
	m_interface.integers["test|items:"] = 3;
	m_interface.integers["test|items:7"] = 5;

	// Drawn inside row 7 of a list: three items, each with its own index as the suffix.
	moveTo(-80);
	EXPECT_EQ(draw("7"), "item@0(0,-40) item@1(0,0) item@2(0,40) ");
	// Handled inside that row: five items, so the column rests as low as item 4.
	EXPECT_EQ(dragAndSettle(-400, "7"), -160);
}

TEST_F(WheelUiControlTest, drawingFindsTheVisibleItemsDirectlyAndACellBelowOnePixelDrawsNothing)
{
	addProbe(m_wheel, "item", 60, 40);
	m_interface.integers["test|items"] = INT32_MAX;
	moveTo(-4000000);
	EXPECT_EQ(m_wheel->getScrollPosition(), -4000000);
	// Item k is centred at -40k: 100000 sits in the middle, the outer ones touch the edges.
	EXPECT_EQ(draw(), "item@99998(0,-40) item@99999(0,0) item@100000(0,40) item@100001(0,80) item@100002(0,120) ");

	for (int32 const height : {0, -40})
	{
		m_wheel->setBackgroundSize(60, height);
		EXPECT_EQ(draw(), "") << height;
		// Without a cell the column is the wheel's height: it springs back to 0, the glide's
		// step counting as 1.
		EXPECT_EQ(dragAndSettle(-35), 0) << height;
	}
}
