/*
 * Builds slider bars from "SLIC" data trees. Each tree holds three images, a DATA chunk with the
 * vertical flag, knob size and float label, and a common block that places the bar at (10, 20).
 * Touches go through dispatch and come back from events() as label=value; drawn images are named
 * by their colours. The tests map finger points to values, follow one touch at a time, place the
 * knob, read version "0001" and save it as "0002", validate, and check that an edit keeps every
 * field.
 */
#include "UiControlKindsTestKit.h"

#include "shared/userInterface/SliderBarUiControl.h"

#include "starterDataKit/TextureKitFiles.h"


using namespace UiControlKindsTestKit;

namespace SliderBarUiControlTestNamespace
{
	uint32 const cms_barColor = 0xff000001u;
	uint32 const cms_knobColor = 0xff000002u;
	uint32 const cms_hoverColor = 0xff000003u;

	std::string describe(std::vector<ImageItem> const & items)
	{
		return UiControlKindsTestKit::describe(items, {{cms_barColor, "bar"}, {cms_knobColor, "knob"}, {cms_hoverColor, "hover"}});
	}

	class SliderBarUiControlTest : public Fixture
	{
	protected:
		void SetUp() override
		{
			Fixture::SetUp();
			SliderBarUiControl::install();
		}

		// A bar at (10, 20) of the size, with a 20 x 16 knob, in version "0002".
		std::shared_ptr<SliderBarUiControl> makeSlider(bool const vertical = false, int32 const width = 100, int32 const height = 20, bool const hover = true)
		{
			char const * const texture = TextureKitFiles::cms_defaultDdsName;
			DataFileBuilder tree;
			tree.form("SLIC").form("0002");
			textureImage(tree, texture, cms_barColor);
			textureImage(tree, texture, cms_knobColor);
			if (hover)
				textureImage(tree, texture, cms_hoverColor);
			else
				emptyImage(tree);
			// After the flag, 20 and 16 are the knob's width and height.
			tree.chunk("DATA").i8(vertical ? 1 : 0).i32(20).i32(16).str("prefs|volume").end().end().end();
			openCommon(tree, "slider", 10, 20, width, height);
			closeCommon(tree);
			return create<SliderBarUiControl>(tree);
		}

		std::string drawn(SliderBarUiControl & slider, float const value)
		{
			parameterInterface.floats["prefs|volume"] = value;
			return describe(draw(slider));
		}
	};
}

using namespace SliderBarUiControlTestNamespace;

TEST_F(SliderBarUiControlTest, aDragSendsTheValueUnderTheFingerClampedToTheBar)
{
	std::shared_ptr<SliderBarUiControl> const slider = makeSlider();
	// touch here takes the id before x and y. The bar spans x 10 to 110, so x 35 gives (35 - 10) /
	// 100 = 0.25. An x of 200 clamps to 1.00 and -50 to 0.00, and y may leave the bar once the
	// touch is held.
	EXPECT_TRUE(dispatch(*slider, touch(WindowEvent::K_touchBegan, 4, 35, 25)));
	EXPECT_TRUE(dispatch(*slider, touch(WindowEvent::K_touchMoved, 4, 200, 90)));
	EXPECT_TRUE(dispatch(*slider, touch(WindowEvent::K_touchMoved, 4, -50, 25)));
	EXPECT_TRUE(dispatch(*slider, touch(WindowEvent::K_touchEnded, 4, 60, 0)));
	EXPECT_EQ(events(), "prefs|volume=0.25 prefs|volume=1.00 prefs|volume=0.00 prefs|volume=0.50 ");

	// Once ended, the touch is forgotten; one that begins off the bar is never followed.
	parameterInterface.uiEvents.clear();
	EXPECT_FALSE(dispatch(*slider, touch(WindowEvent::K_touchMoved, 4, 60, 25)));
	// x 5 is left of the bar, so this touch is declined, and its move and end are ignored too.
	EXPECT_FALSE(dispatch(*slider, touch(WindowEvent::K_touchBegan, 5, 5, 25)));
	EXPECT_FALSE(dispatch(*slider, touch(WindowEvent::K_touchMoved, 5, 50, 25)));
	EXPECT_FALSE(dispatch(*slider, touch(WindowEvent::K_touchEnded, 5, 50, 25)));
	EXPECT_EQ(events(), "");

	// Along the height when vertical.
	std::shared_ptr<SliderBarUiControl> const vertical = makeSlider(true, 20, 200);
	// y 70 on a bar that starts at y 20 and is 200 high gives (70 - 20) / 200 = 0.25.
	dispatch(*vertical, touch(WindowEvent::K_touchBegan, 1, 15, 70));
	EXPECT_EQ(events(), "prefs|volume=0.25 ");
}

TEST_F(SliderBarUiControlTest, aSecondFingerTakesOverAndAnInputResetSendsNothing)
{
	std::shared_ptr<SliderBarUiControl> const slider = makeSlider();
	dispatch(*slider, touch(WindowEvent::K_touchBegan, 1, 20, 25));
	// The second finger takes over: x 90 gives 0.80, and the first finger's move and end are
	// declined.
	EXPECT_TRUE(dispatch(*slider, touch(WindowEvent::K_touchBegan, 2, 90, 25)));
	EXPECT_FALSE(dispatch(*slider, touch(WindowEvent::K_touchMoved, 1, 30, 25)));
	EXPECT_FALSE(dispatch(*slider, touch(WindowEvent::K_touchEnded, 1, 30, 25)));
	EXPECT_TRUE(dispatch(*slider, touch(WindowEvent::K_touchMoved, 2, 70, 25)));
	EXPECT_EQ(events(), "prefs|volume=0.10 prefs|volume=0.80 prefs|volume=0.60 ");

	parameterInterface.uiEvents.clear();
	// The reset is not reported as handled and drops the held touch, so finger 2 is declined after
	// it.
	EXPECT_FALSE(dispatch(*slider, makeEvent(WindowEvent::K_resetInput)));
	EXPECT_FALSE(dispatch(*slider, touch(WindowEvent::K_touchMoved, 2, 40, 25)));
	EXPECT_FALSE(dispatch(*slider, touch(WindowEvent::K_touchEnded, 2, 40, 25)));
	EXPECT_EQ(events(), "");
}

TEST_F(SliderBarUiControlTest, theKnobSitsAtItsFractionOfTheBarAndShowsItsHoverImageWhileHeld)
{
	// Knob 20 x 16: its centre on the bar's centre line at the fraction of the length.
	std::shared_ptr<SliderBarUiControl> const slider = makeSlider();
	// The knob sits at x = 10 + fraction × 100 - 20 / 2 and y = 20 + (20 - 16) / 2 = 22; at 0.25
	// that is 10 + 25 - 10 = 25.
	EXPECT_EQ(drawn(*slider, 0.0f), "bar@10,20 100x20 knob@0,22 20x16 ");
	EXPECT_EQ(drawn(*slider, 0.25f), "bar@10,20 100x20 knob@25,22 20x16 ");
	EXPECT_EQ(drawn(*slider, 1.0f), "bar@10,20 100x20 knob@100,22 20x16 ");
	// Not clamped: beyond the end by half a bar.
	EXPECT_EQ(drawn(*slider, 1.5f), "bar@10,20 100x20 knob@150,22 20x16 ");

	dispatch(*slider, touch(WindowEvent::K_touchBegan, 1, 20, 25));
	// While a touch is held, the hover image is drawn in the knob's place; the reset takes it
	// away.
	EXPECT_EQ(drawn(*slider, 0.5f), "bar@10,20 100x20 hover@50,22 20x16 ");
	dispatch(*slider, makeEvent(WindowEvent::K_resetInput));
	EXPECT_EQ(drawn(*slider, 0.5f), "bar@10,20 100x20 knob@50,22 20x16 ");

	// Without a hover image the knob stays; vertical bars put it along their height.
	std::shared_ptr<SliderBarUiControl> const plain = makeSlider(true, 20, 200, false);
	dispatch(*plain, touch(WindowEvent::K_touchBegan, 1, 15, 25));
	// For the vertical bar, x = 10 + (20 - 20) / 2 = 10 and y = 20 + 0.5 × 200 - 16 / 2 = 112.
	EXPECT_EQ(drawn(*plain, 0.5f), "bar@10,20 20x200 knob@10,112 20x16 ");
}

TEST_F(SliderBarUiControlTest, aOnePixelBarGivesOneToAnyPointRightOfIt)
{
	std::shared_ptr<SliderBarUiControl> const slider = makeSlider(false, 1, 20);
	// On a one-pixel bar at x 10, a touch at x 10 gives 0 and one at x 12 clamps to 1.
	dispatch(*slider, touch(WindowEvent::K_touchBegan, 1, 10, 25));
	dispatch(*slider, touch(WindowEvent::K_touchMoved, 1, 12, 25));
	EXPECT_EQ(events(), "prefs|volume=0.00 prefs|volume=1.00 ");

	// No width at all never divides by zero.
	std::shared_ptr<SliderBarUiControl> const empty = makeSlider(false, 0, 20);
	// 10 + 0 - 10 = 0: the knob still draws, half its width left of the bar's start.
	EXPECT_EQ(drawn(*empty, 0.5f), "bar@10,20 0x20 knob@0,22 20x16 ");
}

TEST_F(SliderBarUiControlTest, itsFormsAreReadAndSavedAndValidationNamesWhatIsMissing)
{
	char const * const texture = TextureKitFiles::cms_defaultDdsName;
	// Version "0001": no vertical flag.
	DataFileBuilder tree;
	tree.form("SLIC").form("0001");
	textureImage(tree, texture, cms_barColor);
	textureImage(tree, texture, cms_knobColor);
	emptyImage(tree);
	tree.chunk("DATA").i32(8).i32(6).str("prefs|gamma").end().end().end();
	std::shared_ptr<SliderBarUiControl> const old = create<SliderBarUiControl>(tree);
	// This tree has no common block, so the bar sits at 0,0 and its size is set here. The knob
	// lands at 0.5 × 50 - 8 / 2 = 21 across and (10 - 6) / 2 = 2 down.
	old->setSize(50, 10);
	parameterInterface.floats["prefs|gamma"] = 0.5f;
	EXPECT_EQ(describe(draw(*old)), "bar@0,0 50x10 knob@21,2 8x6 ");

	std::shared_ptr<SliderBarUiControl> const copy = roundTrip<SliderBarUiControl>(*old);
	EXPECT_EQ(describe(draw(*copy)), "bar@0,0 50x10 knob@21,2 8x6 ");
	DataFileBuilderWriter writer;
	old->save(writer);
	// Saving writes the newer "0002" form, even for a control read from "0001".
	EXPECT_NE(writer.getTree().describe().find("0002"), std::string::npos);

	old->validateTree(CrcString("ui/options.uip"), CrcString("hud"));
	EXPECT_TRUE(errors.hasWarningContaining("SliderBarUiControl::validate(ui/options.uip): 'SliderBarUiControl' uses unknown float parameter 'prefs|gamma'"));
	EXPECT_EQ(errors.countWarningsContaining("empty image not allowed"), 1u);

	DataFileBuilder unknown;
	unknown.form("SLIC").form("0003").end().end();
	EXPECT_FATAL(create<SliderBarUiControl>(unknown), "unknown version tag 0003");
}

TEST_F(SliderBarUiControlTest, editingKeepsEveryField)
{
	// The slider is vertical and 20 × 200, so the vertical flag is set, and losing it would show
	// in the compared forms.
	std::pair<std::string, std::string> const forms = editedForm(*makeSlider(true, 20, 200));
	EXPECT_EQ(forms.first, forms.second);
}
