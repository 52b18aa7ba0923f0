/*
 * Tests a checkbox control named "Sound", placed at (100, 50) and 20 × 20, bound to the boolean
 * label "options|sound" and captioned "sound". Each test shows the page through the fixture's
 * window, so taps travel the same window-manager path a game window uses. A tap raises the label
 * as a UI event and plays the click sound, but the drawn box only ever follows the label's value
 * in the parameter interface. The hit area covers the box plus the caption's line to its right.
 * Pages written as versions "0002", "0003" and "0004" must load and round-trip as "0004".
 */
#include "ControlTestKit.h"

#include "shared/graphics/Texture.h"
#include "shared/userInterface/UiCheckboxStyle.h"
#include "shared/userInterface/UiImage.h"

using namespace ControlTestKit;

namespace
{
	// Common block shared by every test, including the hand-built "0002" page, so each finds the
	// control as "Sound" at the same place.
	Common soundBox()
	{
		return Common("Sound").at(100, 50).size(20, 20).mode(3);
	}

	class CheckboxUiControlTest : public ControlFixture
	{
	protected:
		// The lambda captures the version by reference, which works because onePage calls it
		// before returning.
		void showSoundBox(std::string const & version = "0004")
		{
			show(onePage([&version](DataFileBuilder & tree) { checkboxForm(tree, "options|sound", "sound", version); }, soundBox()));
		}

		// The texture of the one box drawn.
		std::string drawnBox()
		{
			draw();
			std::vector<UiRenderer::UiDrawCommand::ImageItem> const images = drawnImages();
			EXPECT_EQ(1u, images.size());
			// A wrong count or a textureless image yields an empty name, so the caller's
			// comparison fails instead of dereferencing null.
			if (images.size() != 1 || !images[0].image->getTexture())
				return std::string();
			return images[0].image->getTexture()->getName().getStdString();
		}
	};
}

TEST_F(CheckboxUiControlTest, aTapReachesTheHelperAndTheBoxFollowsTheLabelNotTheTap)
{
	showSoundBox();
	// Set before drawing, because each draw reads the box's state from this label.
	parameterInterface.booleans["options|sound"] = false;
	EXPECT_EQ(cms_uncheckedTexture, drawnBox());

	// tap goes through WindowManager, so PageWindow hands both halves to the page.
	tap(105, 55);
	EXPECT_EQ((Texts{"options|sound"}), parameterInterface.getUiEventLabels());
	EXPECT_EQ(1, sounds.count(cms_clickSound));
	// Nobody flipped the label: the box stays as it was.
	EXPECT_EQ(cms_uncheckedTexture, drawnBox());

	// No tap is needed here: changing the label alone switches the drawn box.
	parameterInterface.booleans["options|sound"] = true;
	EXPECT_EQ(cms_checkedTexture, drawnBox());
	// The caption sits at the box's right edge, centred on its middle.
	std::vector<UiRenderer::UiDrawCommand::TextItem> const texts = drawnTexts();
	ASSERT_EQ(1u, texts.size());
	EXPECT_EQ("sound", texts[0].text);
	// 100 + 20, the box's right edge.
	EXPECT_EQ(120, texts[0].x);
	// 60 is 50 + 20 / 2; half a line height is subtracted so the line straddles that middle.
	EXPECT_EQ(60 - lineHeight / 2, texts[0].y);
}

TEST_F(CheckboxUiControlTest, aTouchThatBeginsInsideAndEndsOutsideIsConsumedWithoutEventOrSound)
{
	showSoundBox();
	// Sent straight to the page with touch id 3, so the return value shows whether the page
	// consumed it.
	EXPECT_EQ(1, page->processInputEvent(touchEvent(WindowEvent::K_touchBegan, 105, 55), parameterInterface, std::string()));
	EXPECT_EQ(1, page->processInputEvent(touchEvent(WindowEvent::K_touchEnded, 300, 200), parameterInterface, std::string()));
	EXPECT_TRUE(parameterInterface.uiEvents.empty());
	EXPECT_EQ(0, sounds.total());

	// One that begins outside is not the checkbox's, wherever it ends.
	EXPECT_EQ(0, page->processInputEvent(touchEvent(WindowEvent::K_touchBegan, 300, 200), parameterInterface, std::string()));
	EXPECT_EQ(0, page->processInputEvent(touchEvent(WindowEvent::K_touchEnded, 105, 55), parameterInterface, std::string()));
	EXPECT_TRUE(parameterInterface.uiEvents.empty());
}

TEST_F(CheckboxUiControlTest, thePointsOnTheCaptionsLineBesideTheBoxHitTheCheckbox)
{
	showSoundBox();
	std::shared_ptr<CheckboxUiControl> const checkbox = find<CheckboxUiControl>("Sound");
	ASSERT_TRUE(checkbox);
	// "sound" has 5 characters in the monospaced font.
	int32 const captionWidth = 5 * advance;
	struct Case
	{
		int32 x;
		int32 y;
		bool hit;
	};
	// The caption's line runs from 60 - lineHeight / 2 up to, but not including, 60 + lineHeight -
	// lineHeight / 2, which also holds for odd heights. With a height of 16 that is rows 52 to 67,
	// so rows 51 and 68 miss. Column 99 lies left of the box.
	Case const cases[] = {
		{105, 55, true},
		// Just right of the box, on the caption's line.
		{121, 60, true},
		{120 + captionWidth - 1, 60, true},
		{120 + captionWidth, 60, false},
		{121, 60 - lineHeight / 2 - 1, false},
		{121, 60 + (lineHeight - lineHeight / 2), false},
		{99, 60, false},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(::testing::Message() << test.x << ", " << test.y);
		EXPECT_EQ(test.hit, checkbox->hitTest(test.x, test.y, parameterInterface, std::string()));
	}
}

TEST_F(CheckboxUiControlTest, everyVersionLoadsAndSavesAsVersion0004)
{
	// Version "0002": the two images, the caption, then the text style, a byte that is read
	// and ignored, the click sound and the label; the inline style is built from them.
	DataFileBuilder tree;
	// Built by hand because checkboxForm writes only "0003" and "0004".
	UiPageTestKit::openPage(tree, 480, 320, "test");
	tree.form("CBXC").form("0002");
	UiTextTestKit::textureImage(cms_uncheckedTexture)(tree);
	UiTextTestKit::textureImage(cms_checkedTexture)(tree);
	literal(tree, "sound");
	tree.chunk("DATA").str("mono").u8(9).str(cms_clickSound).str("options|sound").end();
	tree.end().end();
	UiPageTestKit::closeCommon(UiPageTestKit::openCommon(tree, soundBox()));
	UiPageTestKit::closePage(tree);
	show(tree);

	std::shared_ptr<CheckboxUiControl> const old = find<CheckboxUiControl>("Sound");
	ASSERT_TRUE(old);
	// No style name, so the style must come from the inline data.
	EXPECT_TRUE(old->getStyleName().isEmpty());
	EXPECT_EQ("options|sound", old->getCheckLabel().getStdString());
	EXPECT_EQ("mono", old->getInlineStyle()->getTextStyleName().getStdString());
	EXPECT_EQ(cms_clickSound, old->getInlineStyle()->getClickSoundName().getStdString());
	EXPECT_EQ(cms_checkedTexture, old->getInlineStyle()->getCheckedImage()->getTexture()->getName().getStdString());
	// The tap shows that the inline click sound was resolved and plays.
	tap(105, 55);
	EXPECT_EQ(1, sounds.count(cms_clickSound));

	// saveData writes the current form, so the copy checks that the inline style survives being
	// rewritten.
	std::shared_ptr<CheckboxUiControl> const copy = roundTrip(*old);
	ASSERT_TRUE(copy);
	EXPECT_EQ(old->getCheckLabel(), copy->getCheckLabel());
	EXPECT_EQ(cms_uncheckedTexture, copy->getInlineStyle()->getImage()->getTexture()->getName().getStdString());
	EXPECT_EQ(cms_clickSound, copy->getInlineStyle()->getClickSoundName().getStdString());
	ASSERT_TRUE(copy->getClickSound());

	// "0003" always holds an inline style; "0004" only without a style name.
	for (char const * const version : {"0003", "0004"})
	{
		SCOPED_TRACE(version);
		// Each version loads under its own file name, so the two pages do not collide.
		std::shared_ptr<UiPage> const named = load(std::string("ui/checkbox") + version + ".uip", onePage([version](DataFileBuilder & pageTree) { checkboxForm(pageTree, "options|sound", "sound", version); }, soundBox()), false);
		std::shared_ptr<CheckboxUiControl> const checkbox = std::dynamic_pointer_cast<CheckboxUiControl>(named->findControl(CrcString("Sound")));
		ASSERT_TRUE(checkbox);
		EXPECT_EQ("boxes", checkbox->getStyleName().getStdString());
		EXPECT_EQ(cms_clickSound, checkbox->getStyle()->getClickSoundName().getStdString());
		DataFileBuilderWriter written;
		checkbox->save(written);
		// A named style is not written with the control.
		EXPECT_EQ(std::string::npos, written.getTree().describe().find("CSTY"));
		std::shared_ptr<CheckboxUiControl> const reloaded = roundTrip(*checkbox);
		ASSERT_TRUE(reloaded);
		EXPECT_EQ(checkbox->getStyleName(), reloaded->getStyleName());
		// The caption must survive the round trip along with the style name.
		EXPECT_EQ("sound", reloaded->getText()->getText(parameterInterface, std::string()));
	}
}
