/*
 * Tests UiButton's reading, touch handling, drawing, writing and editor encoding against data
 * trees built in memory. Helpers build a "BUTT" form of a chosen version around optional inline
 * style blocks and a label form, then read it through readFrom; roundTrip writes a button and
 * reads the written tree back. Before each test the fixture writes four sound templates, and it
 * can replace the button style table. render draws into a fresh renderer at a fixed rectangle and
 * flattens every pass. Tests that use named styles load the style table before reading the button.
 */
#include "UiTextTestKit.h"

#include "shared/userInterface/UiButton.h"
#include "shared/userInterface/UiButtonStyle.h"
#include "shared/userInterface/UiCheckboxStyle.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiText.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/Texture.h"
#include "shared/window/WindowEvent.h"

#include "testSupport/DataFileBuilderWriter.h"

// This file is compiled together with others of its folder: its names stay apart.
namespace UiButtonTestScope
{

using namespace UiTextTestKit;

namespace UiButtonTestNamespace
{
	typedef UiRenderer::UiDrawCommand::ImageItem ImageItem;
	typedef UiRenderer::UiDrawCommand::TextItem TextItem;

	char const * const cms_hover = "sound/hover.snd";
	char const * const cms_click = "sound/click.snd";
	char const * const cms_positional = "sound/positional.snd";
	char const * const cms_looping = "sound/looping.snd";
	char const * const cms_plainTexture = TextureKitFiles::cms_defaultDdsName;
	char const * const cms_blackTexture = TextureKitFiles::cms_blackName;

	// Builds the label's "TEXT" form. With an empty literal no "PARM" chunk is written, so the
	// label has no parameter; text("go") gives one "T_text" parameter holding "go".
	Blocks text(std::string const & literal = std::string())
	{
		return [=](DataFileBuilder & tree) {
			tree.form("TEXT").form("0000");
			if (!literal.empty())
				tree.form("PARM").chunk("0000").str("T_text").str(literal).end().end();
			tree.end().end();
		};
	}

	// Version "0001" to "0003": the name, the passthrough flag ("0003"), the inline style when
	// given, the label.
	DataFileBuilder buttonData(char const * const version, std::string const & styleName, Blocks const & inlineStyle, Blocks const & label = text(), bool const passthrough = false)
	{
		DataFileBuilder tree;
		tree.form("BUTT").form(version).chunk("DATA").str(styleName);
		// The passthrough byte exists only in "0003". Older versions put nothing after the name in
		// the DATA chunk, so passing true with "0001" leaves the tree unchanged.
		if (std::string(version) == "0003")
			tree.i8(passthrough ? 1 : 0);
		tree.end();
		// A null Blocks writes no inline style, as the unknown-name test does with "0002".
		if (inlineStyle)
			inlineStyle(tree);
		label(tree);
		tree.end().end();
		return tree;
	}

	std::shared_ptr<UiButton> readButton(DataFileBuilder const & tree)
	{
		// readFrom hands its builder to the lambda, which assigns the given tree, so one tree can
		// be read more than once.
		return readFrom<UiButton>([&tree](DataFileBuilder & out) { out = tree; });
	}

	std::shared_ptr<UiButton> roundTrip(UiButton const & button)
	{
		DataFileBuilderWriter writer;
		// Whatever version the button was read from, write emits the "0003" layout, so roundTrip
		// shows what survives that conversion.
		button.write(writer);
		return readButton(writer.getTree());
	}

	WindowEvent touch(int32 const kind, int32 const touchId)
	{
		WindowEvent event;
		event.kind = kind;
		event.touchId = touchId;
		return event;
	}

	class UiButtonTest : public UiTextFixture
	{
	protected:
		// Each test starts from the base fixture and then writes the sound files the styles refer
		// to. Hover and click share one plain template; the other two have the first or the second
		// flag of soundTemplate set.
		void SetUp() override
		{
			UiTextFixture::SetUp();
			kit.writeFile(cms_hover, soundTemplate(false, false).toIff());
			kit.writeFile(cms_click, soundTemplate(false, false).toIff());
			kit.writeFile(cms_positional, soundTemplate(true, false).toIff());
			kit.writeFile(cms_looping, soundTemplate(false, true).toIff());
		}

		void reloadButtonStyles(std::vector<std::pair<std::string, Blocks>> const & records)
		{
			// The table is rewritten and reloaded, so afterwards only the records given here are
			// known.
			kit.writeFile(UiButtonStyleTable::cms_fileName, styleTable("UBST", records).toIff());
			UiButtonStyleTable::load();
		}

		std::vector<ImageItem> render(UiButton const & button, std::vector<TextItem> * const texts = nullptr)
		{
			UiRenderer uiRenderer;
			std::string log;
			UiTestKitInterface parameters;
			// The rectangle starts at (10, 20) and is 100 by 40, so its centre is (60, 40); the
			// tests check positions against these numbers.
			button.render(uiRenderer, parameters, std::string(), Vector2d(10.0f, 20.0f), Vector2d(100.0f, 40.0f));
			std::vector<ImageItem> images;
			for (auto const & pass : uiRenderer.getDrawCommand().getPasses())
			{
				images.insert(images.end(), pass->images.begin(), pass->images.end());
				// Texts are appended, not replaced, so one vector passed to two calls gathers the
				// labels of both renders.
				if (texts)
					texts->insert(texts->end(), pass->texts.begin(), pass->texts.end());
			}
			return images;
		}

		// An empty parameter interface: render needs one, and these tests supply no values through
		// it.
		class UiTestKitInterface : public UiParameterInterface
		{
		};
	};
}

using namespace UiButtonTestNamespace;

// Outcome codes as the cases use them: 0 for nothing, 1 when a tracked touch comes inside, 2 when
// it goes out or input is reset, and 3 when it is released inside. Each 1 plays the hover sound
// and each 3 the click sound, so the expected sound counts follow from the outcome columns.
TEST_F(UiButtonTest, touchesGiveTheThreeOutcomesAndPlayTheSoundsOfThePress)
{
	int32 const began = WindowEvent::K_touchBegan;
	int32 const moved = WindowEvent::K_touchMoved;
	int32 const ended = WindowEvent::K_touchEnded;
	int32 const reset = WindowEvent::K_resetInput;
	struct Step
	{
		int32 kind;
		int32 touchId;
		bool inside;
		int outcome;
		bool handled;
	};
	struct Case
	{
		char const * what;
		bool passthrough;
		std::vector<Step> steps;
		int hovers;
		int clicks;
	};
	// In the first case the outcomes run 1, 2, 0, 1, 0, 3: only a change of inside reports, giving
	// two hovers and one click. In the fourth case touch 2 takes over while reporting 0; touch 1's
	// later end and move are then ignored, and touch 2's release clicks.
	Case const cases[] = {
		{"in, out, back in, released inside", false, {{began, 1, true, 1, true}, {moved, 1, false, 2, false}, {moved, 1, false, 0, false}, {moved, 1, true, 1, false}, {moved, 1, true, 0, false}, {ended, 1, true, 3, true}}, 2, 1},
		{"released outside is no click", false, {{began, 1, true, 1, true}, {moved, 1, false, 2, false}, {ended, 1, false, 0, false}}, 1, 0},
		{"a touch that began outside is never tracked", false, {{began, 4, false, 0, false}, {moved, 4, true, 0, false}, {ended, 4, true, 0, false}}, 0, 0},
		{"a second touch inside takes over the tracking", false, {{began, 1, true, 1, true}, {began, 2, true, 0, true}, {ended, 1, true, 0, false}, {moved, 1, false, 0, false}, {ended, 2, true, 3, true}}, 1, 1},
		{"input reset while pressed", false, {{began, 1, true, 1, true}, {reset, 0, false, 2, false}, {ended, 1, true, 0, false}, {reset, 0, false, 0, false}}, 1, 0},
		{"passthrough reports the outcomes but never handles", true, {{began, 1, true, 1, false}, {moved, 1, false, 2, false}, {moved, 1, true, 1, false}, {ended, 1, true, 3, false}}, 2, 1},
		{"other kinds do nothing", false, {{WindowEvent::K_keyDown, 1, true, 0, false}, {WindowEvent::K_update, 1, true, 0, false}}, 0, 0},
	};

	for (Case const & c : cases)
	{
		// Each case uses a fresh button whose inline style has only the hover and click sounds.
		std::shared_ptr<UiButton> const button = readButton(buttonData("0003", "", buttonStyle(emptyImage(), emptyImage(), {"", "", cms_hover, cms_click}), text(), c.passthrough));
		PlayedSounds sounds;
		for (size_t index = 0; index < c.steps.size(); ++index)
		{
			Step const & step = c.steps[index];
			// Because the outcome starts at -1, an expected 0 also proves that processInput wrote
			// the outcome on that step.
			int outcome = -1;
			EXPECT_EQ(step.handled, button->processInput(touch(step.kind, step.touchId), step.inside, outcome)) << c.what << ", step " << index;
			EXPECT_EQ(step.outcome, outcome) << c.what << ", step " << index;
		}
		EXPECT_EQ(c.hovers, sounds.count(cms_hover)) << c.what;
		EXPECT_EQ(c.clicks, sounds.count(cms_click)) << c.what;
		// The total shows that no sound other than hover and click was played.
		EXPECT_EQ(c.hovers + c.clicks, sounds.total()) << c.what;
	}
}

TEST_F(UiButtonTest, aNamedStyleIsDrawnAndResolvesTheSoundsWhileTheInlineStyleIsKeptForItsImages)
{
	// The named style draws the black texture, has no hover image, uses "mono" for both text
	// styles, and has a hover sound but no click sound.
	reloadButtonStyles({{"named", buttonStyle(textureImage(cms_blackTexture), emptyImage(), {"mono", "mono", cms_hover, ""})}});
	// Version "0001" carries the inline style even with a name.
	std::shared_ptr<UiButton> const button = readButton(buttonData("0001", "named", buttonStyle(textureImage(cms_plainTexture), textureImage(cms_plainTexture, 0.5f), {"", "", cms_click, cms_click}), text("go")));
	EXPECT_EQ("named", button->getStyleName().getStdString());
	ASSERT_TRUE(button->getHoverSound());
	EXPECT_EQ(cms_hover, button->getHoverSound()->getFileName().getStdString());
	// The click sound comes from the named style, which has none, even though the inline style
	// names one.
	EXPECT_FALSE(button->getClickSound());

	std::vector<TextItem> texts;
	std::vector<ImageItem> const images = render(*button, &texts);
	ASSERT_EQ(1u, images.size());
	EXPECT_EQ(cms_blackTexture, images[0].image->getTexture()->getName().getStdString());
	// The single image is the named style's, placed at the rectangle's origin.
	EXPECT_EQ(Vector2d(10.0f, 20.0f), images[0].position);
	// The label centred on the button in the style's text style.
	ASSERT_EQ(1u, texts.size());
	EXPECT_EQ("go", texts[0].text);
	EXPECT_EQ(&*mono, &*texts[0].font);

	// The images reported are the inline style's.
	std::vector<std::shared_ptr<UiImage const>> reported;
	button->getImages(reported);
	ASSERT_EQ(2u, reported.size());
	EXPECT_EQ(cms_plainTexture, reported[0]->getTexture()->getName().getStdString());
	// The second reported image is the inline hover image, whose uv rectangle starts at 0.5 in x,
	// as textureImage was given.
	EXPECT_FLOAT_EQ(0.5f, reported[1]->getUvRectangle().getX1());

	// Written back as "0003" without it.
	std::shared_ptr<UiButton> const copy = roundTrip(*button);
	EXPECT_EQ("named", copy->getStyleName().getStdString());
	std::vector<std::shared_ptr<UiImage const>> copied;
	copy->getImages(copied);
	ASSERT_EQ(2u, copied.size());
	// The inline style is not written, so the reread button reports empty images.
	EXPECT_TRUE(copied[0]->isEmpty());
	ASSERT_EQ(1u, copy->getText()->getParameters().size());
}

TEST_F(UiButtonTest, thePressedStateShowsTheHoverImageOrElseTheImageAndAlwaysTheHoverTextStyle)
{
	TextStyle pressedStyle;
	pressedStyle.name = "pressed";
	pressedStyle.color = 0xff00ff00u;
	reloadTextStyles(textStyleTable({{"mono"}, pressedStyle}));
	std::shared_ptr<UiButton> const withHover = readButton(buttonData("0003", "", buttonStyle(textureImage(cms_plainTexture), textureImage(cms_blackTexture), {"mono", "pressed", "", ""}), text("ok")));
	std::shared_ptr<UiButton> const withoutHover = readButton(buttonData("0003", "", buttonStyle(textureImage(cms_plainTexture), emptyImage(), {"mono", "pressed", "", ""}), text("ok")));

	int outcome = 0;
	// A touch that begins inside puts both buttons in the pressed state before they are drawn.
	for (UiButton * const button : {withHover.get(), withoutHover.get()})
		button->processInput(touch(WindowEvent::K_touchBegan, 1), true, outcome);

	std::vector<TextItem> texts;
	std::vector<ImageItem> images = render(*withHover, &texts);
	ASSERT_EQ(1u, images.size());
	EXPECT_EQ(cms_blackTexture, images[0].image->getTexture()->getName().getStdString());
	// Without a hover image, the pressed button falls back to its plain image.
	images = render(*withoutHover, &texts);
	ASSERT_EQ(1u, images.size());
	EXPECT_EQ(cms_plainTexture, images[0].image->getTexture()->getName().getStdString());
	// Both renders appended to texts, one label each, and both labels use the "pressed" text
	// style's color.
	ASSERT_EQ(2u, texts.size());
	for (TextItem const & item : texts)
		EXPECT_EQ(0xff00ff00u, item.color.getArgb());
	// Centred both ways on the rectangle (10, 20) + (100, 40).
	EXPECT_EQ(60 - mono->getTextWidth("ok") / 2, texts[0].x);
}

TEST_F(UiButtonTest, anUnknownStyleNameDrawsOnlyTheLabelInTheDefaultTextStyleAndResolvesNoSounds)
{
	// Version "0002" without an inline style carries only a name, and the loaded table does not
	// contain it.
	std::shared_ptr<UiButton> const button = readButton(buttonData("0002", "nonesuch", nullptr, text("x")));
	EXPECT_FALSE(button->getHoverSound());
	EXPECT_FALSE(button->getClickSound());
	std::vector<TextItem> texts;
	EXPECT_TRUE(render(*button, &texts).empty());
	ASSERT_EQ(1u, texts.size());
	EXPECT_EQ(0xffff00ffu, texts[0].color.getArgb());
}

TEST_F(UiButtonTest, versionZeroBuildsTheInlineStyleFromItsSixValues)
{
	// Version "0000" puts the image, hover image and label forms first and the DATA chunk last.
	// The chunk holds the text style, hover text style, hover sound and click sound, which with
	// the two images make the six values.
	DataFileBuilder tree;
	tree.form("BUTT").form("0000");
	textureImage(cms_plainTexture)(tree);
	textureImage(cms_blackTexture)(tree);
	text("hi")(tree);
	tree.chunk("DATA").str("mono").str("<Default>").str(cms_hover).str(cms_click).end().end().end();
	std::shared_ptr<UiButton> const button = readButton(tree);
	// This layout has no name and no passthrough byte, so they read as empty and false.
	EXPECT_TRUE(button->getStyleName().isEmpty());
	EXPECT_FALSE(button->isEventPassthrough());
	UiButtonStyle const & style = *button->getInlineStyle();
	EXPECT_EQ(cms_blackTexture, style.getHoverImage()->getTexture()->getName().getStdString());
	EXPECT_EQ("mono", style.getTextStyleName().getStdString());
	EXPECT_EQ("<Default>", style.getHoverTextStyleName().getStdString());
	ASSERT_TRUE(button->getClickSound());
	EXPECT_EQ(cms_click, button->getClickSound()->getFileName().getStdString());

	// Written as "0003" with the inline style, and read back alike.
	std::shared_ptr<UiButton> const copy = roundTrip(*button);
	EXPECT_EQ(cms_hover, copy->getInlineStyle()->getHoverSoundName().getStdString());
	EXPECT_EQ(cms_plainTexture, copy->getInlineStyle()->getImage()->getTexture()->getName().getStdString());
	EXPECT_EQ("hi", copy->getText()->getParameters()[0].getLabel().getStdString());

	DataFileBuilder future;
	// A version past "0003" stops reading with a fatal report.
	future.form("BUTT").form("0004").end().end();
	EXPECT_THROW(readButton(future), FatalReport);
}

TEST_F(UiButtonTest, theButtonWritesVersionThreeFromTheFormsLayout)
{
	// Reading and then writing a "0003" tree with passthrough set yields the same IFF bytes, so
	// the writer keeps buttonData's field order.
	std::shared_ptr<UiButton> const button = readButton(buttonData("0003", "", buttonStyle(emptyImage(), emptyImage(), {"a", "b", "c", "d"}), text("t"), true));
	DataFileBuilderWriter writer;
	button->write(writer);
	EXPECT_EQ(buttonData("0003", "", buttonStyle(emptyImage(), emptyImage(), {"a", "b", "c", "d"}), text("t"), true).toIff(), writer.getTree().toIff());
}

TEST_F(UiButtonTest, decodingANewStyleNameDropsTheInlineStyleAndTheSoundsFollowTheStyleInUse)
{
	reloadButtonStyles({{"quiet", buttonStyle(emptyImage(), emptyImage(), {"", "", "", ""})}});
	// The button is unnamed, so the inline style's sounds apply.
	std::shared_ptr<UiButton> const button = readButton(buttonData("0003", "", buttonStyle(textureImage(cms_plainTexture), emptyImage(), {"mono", "", cms_hover, cms_click}), text("a")));
	ASSERT_TRUE(button->getClickSound());

	// The same empty name: the inline style is decoded from its editor form.
	DataEncoder encoder;
	// Encoding with the empty name offers the inline style under "ButtonStyle" and its
	// "ButtonStyle Properties".
	button->encode(encoder, CrcString());
	DataEncoder style;
	ASSERT_TRUE(encoder.getSubEncoder("ButtonStyle", style));
	DataEncoder properties;
	ASSERT_TRUE(style.getSubEncoder("ButtonStyle Properties", properties));
	// Only the click sound changes, to the hover file; the image stays as read.
	properties.setFileName("Click SoundTemplate", "Select SoundTemplate", "sound", CrcString(cms_hover), false);
	style.setSubEncoder("ButtonStyle Properties", properties);
	encoder.setSubEncoder("ButtonStyle", style);
	button->decode(encoder);
	EXPECT_EQ(cms_hover, button->getClickSound()->getFileName().getStdString());
	EXPECT_FALSE(button->getInlineStyle()->getImage()->isEmpty());

	// A new name: a fresh inline style, and the named style's (no) sounds.
	ASSERT_TRUE(encoder.getSubEncoder("Button Properties", properties));
	// Choosing "quiet" replaces the inline style with a fresh one whose image is empty. The sounds
	// then come from "quiet", which has none.
	properties.setStringSelection("ButtonStyleName", UiButtonStyleTable::getStyleNames(), CrcString("quiet"));
	properties.setBoolean("Event passthrough", true);
	encoder.setSubEncoder("Button Properties", properties);
	button->decode(encoder);
	EXPECT_EQ("quiet", button->getStyleName().getStdString());
	EXPECT_TRUE(button->isEventPassthrough());
	EXPECT_TRUE(button->getInlineStyle()->getImage()->isEmpty());
	EXPECT_FALSE(button->getHoverSound());
	EXPECT_FALSE(button->getClickSound());
	// Named: no inline style is offered to the editor.
	DataEncoder named;
	button->encode(named, CrcString());
	EXPECT_FALSE(named.hasEntry("ButtonStyle"));
	EXPECT_TRUE(named.hasEntry("Text"));
}
}
