/*
 * Loads one page holding a list, a wheel and a scrollable pane, stored at 240 × 160 and shown at
 * 480 × 320, so every size and position doubles. It checks the scaled sizes, the images drawn in
 * order, and a tap that turns into a list event. The fixture sets 20 rows, row 0 selected and 3
 * wheel cells before any page is loaded.
 */
#include "shared/userInterface/ListUiControl.h"
#include "shared/userInterface/ScrollablePaneUiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/WheelUiControl.h"
#include "shared/window/WindowEvent.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/TextureKitFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace UiPageTestKit;

namespace ScrollControlPageTestNamespace
{
	// A page stored at 240 × 160 shown on the 480 × 320 screen: everything doubles. A list of
	// image rows, a wheel of image cells and a pane over a wide image, each from its form.
	DataFileBuilder scrollingPage()
	{
		std::string const texture = TextureKitFiles::cms_defaultDdsName;
		DataFileBuilder tree;
		openPage(tree, 240, 160, "test");

		// List "0004" holds vertical, clip and proportional flags, 100 × 20 rows, then the count,
		// selection and event prefix labels; its underscroll and overscroll images follow.
		tree.form("LUIC").form("0004").chunk("DATA").i8(1).i8(1).i8(1).i32(100).i32(20).str("test|rows").str("test|selected").str("test|pick_").end();
		textureImageForm(tree, texture, 0xff0000ffu);
		textureImageForm(tree, texture, 0xff00ff00u);
		tree.end().end();
		// The list is 100 × 50 at the corner; its single child image, 100 × 20, is drawn once per
		// shown row.
		openCommon(tree, Common("Rows").size(100, 50));
		imageKindForm(tree, texture, 0xffff0000u);
		openCommon(tree, Common("row").size(100, 20));
		closeCommon(tree);
		closeCommon(tree);

		// A wheel with the clip flag off and 60 × 20 cells, placed at (120, 0) with a size of 60 ×
		// 80.
		tree.form("WUIC").form("0001").chunk("DATA").str("test|cells").str("test|turn:").i8(0).i32(60).i32(20).end().end().end();
		openCommon(tree, Common("Wheel").at(120, 0).size(60, 80));
		imageKindForm(tree, texture, 0xffff0000u);
		openCommon(tree, Common("cell").size(60, 20));
		closeCommon(tree);
		closeCommon(tree);

		// A pane with clip off and proportional scroll width on, scrolling 300 × 50 over a child
		// of the same size.
		tree.form("SPUC").form("0000").chunk("DATA").i8(0).i8(1).i32(300).i32(50).end().end().end();
		openCommon(tree, Common("Pane").at(0, 100).size(100, 50));
		imageKindForm(tree, texture, 0xffff0000u);
		openCommon(tree, Common("wide").size(300, 50));
		closeCommon(tree);
		closeCommon(tree);

		closePage(tree);
		return tree;
	}

	class ScrollControlPageTest : public UiPageFixture
	{
	protected:
		void SetUp() override
		{
			UiPageFixture::SetUp();
			parameters.integers["test|rows"] = 20;
			parameters.integers["test|selected"] = 0;
			parameters.integers["test|cells"] = 3;
		}

		std::vector<std::pair<Vector2d, Vector2d>> drawnImages(UiPage & page)
		{
			UiRenderer uiRenderer;
			// Renders from the page origin and gathers every image of every pass in draw order.
			page.render(uiRenderer, parameters, Vector2d(0.0f, 0.0f), true, std::string());
			std::vector<std::pair<Vector2d, Vector2d>> images;
			for (auto const & pass : uiRenderer.getDrawCommand().getPasses())
				for (UiRenderer::UiDrawCommand::ImageItem const & image : pass->images)
					images.emplace_back(image.position, image.size);
			return images;
		}
	};
}

using namespace ScrollControlPageTestNamespace;

TEST_F(ScrollControlPageTest, aPageOfTheThreeKindsLoadsScalesDrawsAndTakesATap)
{
	std::shared_ptr<UiPage> const page = load("ui/scrolling.uip", scrollingPage());
	auto const list = std::dynamic_pointer_cast<ListUiControl>(page->findControl(CrcString("Rows")));
	auto const wheel = std::dynamic_pointer_cast<WheelUiControl>(page->findControl(CrcString("Wheel")));
	auto const pane = std::dynamic_pointer_cast<ScrollablePaneUiControl>(page->findControl(CrcString("Pane")));
	ASSERT_TRUE(list && wheel && pane);

	// The list's cells follow the vertical factor across too; the pane's scroll width likewise.
	EXPECT_EQ(list->getItemWidth(), 200);
	EXPECT_EQ(list->getItemHeight(), 40);
	EXPECT_EQ(wheel->getBackgroundWidth(), 120);
	EXPECT_EQ(wheel->getBackgroundHeight(), 40);
	EXPECT_EQ(pane->getScrollWidth(), 600);
	EXPECT_EQ(pane->getScrollHeight(), 100);

	// Rows at 0, 40 and 80 of the list 100 high; wheel cells from 160 - 40 = 120 / 2 = 60 down
	// (the last touching the bottom at 160); the pane's content at its corner.
	std::vector<std::pair<Vector2d, Vector2d>> const expected = {
		{Vector2d(0.0f, 0.0f), Vector2d(200.0f, 40.0f)},
		{Vector2d(0.0f, 40.0f), Vector2d(200.0f, 40.0f)},
		{Vector2d(0.0f, 80.0f), Vector2d(200.0f, 40.0f)},
		{Vector2d(240.0f, 60.0f), Vector2d(120.0f, 40.0f)},
		{Vector2d(240.0f, 100.0f), Vector2d(120.0f, 40.0f)},
		{Vector2d(240.0f, 140.0f), Vector2d(120.0f, 40.0f)},
		{Vector2d(0.0f, 200.0f), Vector2d(600.0f, 100.0f)},
	};
	EXPECT_EQ(drawnImages(*page), expected);

	// A tap on the list's second row, through the page.
	WindowEvent tap;
	tap.kind = WindowEvent::K_touchBegan;
	tap.touchId = 4;
	tap.x = 50;
	tap.y = 50;
	// (50, 50) lies in the second row, which spans 40 to 80 on screen; the touch start is handled.
	EXPECT_EQ(page->processInputEvent(tap, parameters, std::string()), 1);
	tap.kind = WindowEvent::K_touchEnded;
	EXPECT_EQ(page->processInputEvent(tap, parameters, std::string()), 1);
	ASSERT_EQ(parameters.uiEvents.size(), 1u);
	// The release fires the list's event prefix followed by the row index, 1.
	EXPECT_EQ(parameters.uiEvents[0].first, "test|pick_1");
}
