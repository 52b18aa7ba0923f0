#include "shared/userInterface/ListUiControl.h"

#include "shared/core/CrcString.h"
#include "shared/userInterface/FolderUiControl.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiStateRegistry.h"
#include "shared/userInterface/expression/UiExpression_Boolean.h"

#include "ScrollTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>

// This file is compiled together with others of its folder: its names stay apart.
namespace ListUiControlTestScope
{

namespace ListUiControlTestNamespace
{
	using ScrollTestKit::touch;
	using ScrollTestKit::update;

	// A vertical list 100 × 50 of rows 10 high: five rows show at once. Twenty rows from the
	// label "test|rows" give a resting range of [-150, 0].
	class ListUiControlTest : public ScrollTestKit::Fixture
	{
	protected:
		void SetUp() override
		{
			Fixture::SetUp();
			m_list->setSize(100, 50);
			m_list->setVertical(true);
			m_list->setItemSize(100, 10);
			m_list->setLabels(CrcString("test|rows"), CrcString("test|selected"), CrcString("test|pick_"));
			m_interface.integers["test|rows"] = 20;
			m_interface.integers["test|selected"] = 0;
		}

		std::string draw(std::string const & suffix = std::string())
		{
			m_log.clear();
			m_list->renderTree(m_renderer, m_interface, suffix, Vector2d(0.0f, 0.0f));
			return m_log;
		}

		void drag(int32 const fromY, std::initializer_list<int32> const toY)
		{
			send(*m_list, touch(WindowEvent::K_touchBegan, 50, fromY));
			for (int32 const y : toY)
				send(*m_list, touch(WindowEvent::K_touchMoved, 50, y));
		}

		UiRenderer m_renderer;
		std::shared_ptr<ListUiControl> m_list = std::make_shared<ListUiControl>();
	};
}

using namespace ListUiControlTestNamespace;

TEST_F(ListUiControlTest, aDragPastTheThresholdScrollsShowsHalfTheOvershootAndSettlesInRange)
{
	addProbe(m_list, "row", 100, 10);

	// 19 pixels are not yet a drag; 25 are, and the list follows from the last point.
	drag(40, {21});
	EXPECT_EQ(m_list->getScrollPosition(), 0);
	drag(40, {30, 15});
	EXPECT_EQ(m_list->getScrollPosition(), -15);

	// Pulled far beyond the end: held at -max(V, C) = -200, shown at -150 - 50 / 2 = -175.
	send(*m_list, touch(WindowEvent::K_touchMoved, 50, -400));
	EXPECT_EQ(m_list->getScrollPosition(), -200);
	EXPECT_EQ(draw(), "row@17(0,-5) row@18(0,5) row@19(0,15) ");

	// Released outside the list: not handled, but the list glides back into its range.
	m_clock.advanceSeconds(0.0625);
	EXPECT_FALSE(send(*m_list, touch(WindowEvent::K_touchEnded, 50, -400)));
	settle(*m_list);
	EXPECT_EQ(m_list->getScrollPosition(), -150);
	// A row whose edge touches the list's draws too, as cells do wherever they touch.
	EXPECT_EQ(draw(), "row@14(0,-10) row@15(0,0) row@16(0,10) row@17(0,20) row@18(0,30) row@19(0,40) ");

	// Pulled down from the start: at most V, shown at half.
	drag(0, {25, 45});
	EXPECT_EQ(m_list->getScrollPosition(), -105);
	drag(0, {30, 200});
	EXPECT_EQ(m_list->getScrollPosition(), 50);
	EXPECT_EQ(draw(), "row@0(0,25) row@1(0,35) row@2(0,45) ");
	send(*m_list, touch(WindowEvent::K_resetInput, 0, 0));
	settle(*m_list);
	EXPECT_EQ(m_list->getScrollPosition(), 0);
}

TEST_F(ListUiControlTest, onlyTheRowsThatTouchTheListDrawWithTheirSuffixesAndTheirRoles)
{
	std::shared_ptr<ScrollTestKit::ProbeControl> const header = addProbe(m_list, "header", 100, 20);
	addProbe(m_list, "row", 100, 10);
	addProbe(m_list, "selected", 100, 10);
	addProbe(m_list, "unselected", 100, 10);
	addProbe(m_list, "footer", 100, 5);
	m_interface.integers["test|selected"] = 1;
	m_interface.integers["test|rows"] = 3;

	// The header, rows 0 to 2 from y 20, the footer (at y 50 it touches the list's edge).
	EXPECT_EQ(draw(), "header@(0,0) "
		"row@0(0,20) unselected@0(0,20) "
		"row@1(0,30) selected@1(0,30) "
		"row@2(0,40) unselected@2(0,40) "
		"footer@(0,50) ");

	// A list drawn inside a row of another takes that row's suffix before its own.
	m_interface.integers["test|rows"] = 20;
	m_interface.integers["test|inner"] = 2;
	std::shared_ptr<ListUiControl> const inner = std::make_shared<ListUiControl>();
	inner->setSize(100, 10);
	inner->setItemSize(50, 10);
	inner->setLabels(CrcString("test|inner"), CrcString("test|innerSelected"), CrcString());
	UiControl::addChild(m_list, inner);
	addProbe(inner, "cell", 50, 10);
	std::string const nested = draw();
	EXPECT_NE(nested.find("cell@3:0(0,50) cell@3:1(50,50) "), std::string::npos) << nested;
	EXPECT_NE(draw("7").find("header@7(0,0) row@7:0(0,20) "), std::string::npos) << "a suffix given to the list extends its rows'";
}

TEST_F(ListUiControlTest, drawingFindsTheVisibleRowsDirectlyWhateverTheCount)
{
	addProbe(m_list, "row", 100, 10);
	m_interface.integers["test|rows"] = INT32_MAX;
	send(*m_list, touch(WindowEvent::K_touchBegan, 50, 0));
	send(*m_list, touch(WindowEvent::K_touchMoved, 50, -1000000000));
	send(*m_list, touch(WindowEvent::K_touchMoved, 50, -2000000000));
	// The content is 2^31 × 10 long: the drag stops at the int32 end of the range.
	EXPECT_EQ(m_list->getScrollPosition(), -2000000000);
	EXPECT_EQ(draw(), "row@199999999(0,-10) row@200000000(0,0) row@200000001(0,10) row@200000002(0,20) row@200000003(0,30) row@200000004(0,40) row@200000005(0,50) ");

	// A row length below 1 along the axis shows and hits no row; across it changes nothing.
	for (int32 const height : {0, -10})
	{
		m_list->setItemSize(100, height);
		EXPECT_EQ(draw(), "") << height;
		send(*m_list, touch(WindowEvent::K_touchBegan, 50, 20));
		EXPECT_TRUE(send(*m_list, touch(WindowEvent::K_touchEnded, 50, 20))) << height;
		EXPECT_EQ(m_log, "") << height;
		EXPECT_EQ(events(), "") << height;
	}
	m_list->setItemSize(0, 10);
	m_list->resetScrolling();
	EXPECT_EQ(draw(), "row@0(0,0) row@1(0,10) row@2(0,20) row@3(0,30) row@4(0,40) row@5(0,50) ");
}

TEST_F(ListUiControlTest, aTapOnANewRowAppliesTheStatesAndSendsThePrefixWithTheRowSuffix)
{
	std::shared_ptr<ScrollTestKit::ProbeControl> const row = addProbe(m_list, "row", 100, 10);
	addProbe(m_list, "unselected", 100, 10);
	UiStateRegistry::AffectedStateList states;
	{
		DataFileBuilder chunk;
		chunk.form("TEST").chunk("AFST").str("tab").i32(3).end().end();
		std::string const bytes = chunk.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/states.iff", bytes.data(), static_cast<int32>(bytes.size()));
		reader->enterForm(makeTag("TEST"));
		reader->enterChunk(makeTag("AFST"));
		states.read(*reader);
	}
	m_list->setAffectedStates(states);

	// Scrolled by 15 so that the tap at y 27 falls on row 4, 2 pixels into it.
	drag(40, {20, 25});
	send(*m_list, touch(WindowEvent::K_touchEnded, 50, 25));
	settle(*m_list);
	ASSERT_EQ(m_list->getScrollPosition(), -15);
	m_log.clear();
	EXPECT_TRUE(send(*m_list, touch(WindowEvent::K_touchBegan, 50, 27)));
	EXPECT_EQ(m_log, "") << "a touch reaches the rows only when it ends";
	EXPECT_TRUE(send(*m_list, touch(WindowEvent::K_touchEnded, 50, 27)));
	EXPECT_EQ(m_log, "row:began@4(50,2) row:ended@4(50,2) ");
	EXPECT_EQ(events(), "event:test|pick_4 ");
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab")), 3);

	// The selected row: its children see the tap, nothing is sent.
	m_interface.integers["test|selected"] = 4;
	UiStateRegistry::setStateIndex(CrcString("tab"), 0);
	m_log.clear();
	m_interface.uiEvents.clear();
	row->takesTouchEnd = true;
	send(*m_list, touch(WindowEvent::K_touchBegan, 50, 27));
	send(*m_list, touch(WindowEvent::K_touchEnded, 50, 27));
	EXPECT_EQ(m_log, "row:began@4(50,2) row:ended@4(50,2) ");
	EXPECT_EQ(events(), "");
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab")), 0);

	// A touch that began elsewhere reaches the row but selects nothing; a drag consumes the end.
	m_log.clear();
	EXPECT_TRUE(send(*m_list, touch(WindowEvent::K_touchEnded, 50, 7, 9)));
	EXPECT_EQ(m_log, "row:began@2(50,2) row:ended@2(50,2) ");
	EXPECT_EQ(events(), "");
	m_log.clear();
	drag(27, {0});
	EXPECT_TRUE(send(*m_list, touch(WindowEvent::K_touchEnded, 50, 0)));
	EXPECT_EQ(m_log, "");
	EXPECT_EQ(events(), "");
}

TEST_F(ListUiControlTest, aScrollToItemRequestCentresTheItemAlsoInAHiddenFolder)
{
	std::shared_ptr<FolderUiControl> const folder = std::make_shared<FolderUiControl>();
	folder->setSize(100, 50);
	folder->setVisibility(UiExpression::Boolean::createFromLabel(CrcString("test|shown"), false));
	UiControl::addChild(folder, m_list);
	m_list->setName(CrcString("results"));
	addProbe(m_list, "row", 100, 10);

	WindowEvent request;
	request.kind = WindowEvent::K_userInterfaceNotification;
	request.nameCrc = CrcString("results").getCrc();
	request.secondValue = 10;
	request.flag = true;
	send(*folder, request);
	// 25 - 5 - 10 × 10: item 10 in the middle.
	EXPECT_EQ(m_list->getScrollPosition(), -80);

	// Not its name, a first value other than 0, an item beyond the count: nothing.
	WindowEvent other = request;
	other.nameCrc = CrcString("other").getCrc();
	other.secondValue = 0;
	send(*folder, other);
	other = request;
	other.firstValue = 1;
	other.secondValue = 0;
	send(*folder, other);
	other = request;
	other.secondValue = 20;
	send(*folder, other);
	EXPECT_EQ(m_list->getScrollPosition(), -80);

	// Held to the resting range; item 0 is taken even without rows.
	request.secondValue = 19;
	send(*folder, request);
	EXPECT_EQ(m_list->getScrollPosition(), -150);
	m_interface.integers["test|rows"] = 0;
	request.secondValue = 0;
	send(*folder, request);
	EXPECT_EQ(m_list->getScrollPosition(), 0);
}

TEST_F(ListUiControlTest, stepEventsMoveByOneRowInsideTheRestingRange)
{
	WindowEvent step = touch(WindowEvent::K_step, 50, 20);
	step.amount = -1.0f;
	send(*m_list, step);
	send(*m_list, step);
	EXPECT_EQ(m_list->getScrollPosition(), -20);
	step.amount = 0.5f;
	for (int i = 0; i < 3; ++i)
		send(*m_list, step);
	EXPECT_EQ(m_list->getScrollPosition(), 0);
	step.x = 500;
	step.amount = -1.0f;
	send(*m_list, step);
	EXPECT_EQ(m_list->getScrollPosition(), 0) << "a step outside the list";
}

TEST_F(ListUiControlTest, aDensityTooLargeForAThresholdNeverStartsADrag)
{
	Os::setScreenDpi(1.0e38f);
	drag(40, {30, -960});
	EXPECT_EQ(m_list->getScrollPosition(), 0);
}
}
