/*
 * Tests button and checkbox styles and their tables. The tables are read from UBST and UCST forms
 * written into the kit and are looked up by name, with a fallback style for unknown names. Each
 * style is rendered, validated and written back, and UiText's formatting and decoding are checked.
 * SetUp sets a configuration that requires a click sound template for checkboxes before the base
 * fixture starts. It then writes three sound templates: a plain one, one built with
 * soundTemplate's first flag and one built with its second. The later tests also load the starter
 * kit's tables and fonts through InitializeChain.
 */
#include "UiTextTestKit.h"

#include "shared/audio/Audio.h"
#include "shared/userInterface/UiButton.h"
#include "shared/userInterface/UiButtonStyle.h"
#include "shared/userInterface/UiCheckboxStyle.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiText.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/Texture.h"
#include "shared/window/WindowEvent.h"

#include "starterDataKit/FontKitFiles.h"
#include "testSupport/DataFileBuilderWriter.h"

using namespace UiTextTestKit;

namespace UiButtonStyleTableTestNamespace
{
	typedef UiRenderer::UiDrawCommand::ImageItem ImageItem;
	typedef UiRenderer::UiDrawCommand::TextItem TextItem;

	char const * const cms_click = "sound/click.snd";
	// Built with soundTemplate's first flag set; validation and playing report it as a 3-D sound.
	char const * const cms_positional = "sound/positional.snd";
	// Built with soundTemplate's second flag set; playing refuses it as a looping sound.
	char const * const cms_looping = "sound/looping.snd";

	// Adds nothing to UiParameterInterface; it is passed where a text needs parameters but holds
	// only literal text.
	class NoParameters : public UiParameterInterface
	{
	};

	class UiButtonStyleTableTest : public UiTextFixture
	{
	protected:
		void SetUp() override
		{
			// Set before UiTextFixture::SetUp so the setting is in place while the base setup
			// runs.
			configuration = "[ClientEngine/UiCheckboxStyle]\nrequireClickSoundTemplate=true\n";
			UiTextFixture::SetUp();
			kit.writeFile(cms_click, soundTemplate(false, false).toIff());
			kit.writeFile(cms_positional, soundTemplate(true, false).toIff());
			kit.writeFile(cms_looping, soundTemplate(false, true).toIff());
		}
	};
}

using namespace UiButtonStyleTableTestNamespace;

TEST_F(UiButtonStyleTableTest, aRepeatedNameFindsTheFirstRecordAndAnUnknownOneTheDefaultStyle)
{
	kit.writeFile(UiButtonStyleTable::cms_fileName, styleTable("UBST", {{"plain", buttonStyle(emptyImage(), emptyImage(), {"mono", "", "", ""})}, {"twice", buttonStyle(emptyImage(), emptyImage(), {"first", "", "", ""})}, {"twice", buttonStyle(emptyImage(), emptyImage(), {"second", "", "", ""})}}).toIff());
	kit.writeFile(UiCheckboxStyleTable::cms_fileName, styleTable("UCST", {{"twice", checkboxStyle(emptyImage(), emptyImage(), "first", "")}, {"twice", checkboxStyle(emptyImage(), emptyImage(), "second", "")}}).toIff());
	UiButtonStyleTable::load();
	UiCheckboxStyleTable::load();

	// The name list starts with an empty name and keeps both records named "twice".
	EXPECT_EQ((std::vector<std::string>{"", "plain", "twice", "twice"}), names(UiButtonStyleTable::getStyleNames()));
	// A repeated name finds its first record, in both tables.
	EXPECT_EQ("first", UiButtonStyleTable::findStyle(CrcString("twice"))->getTextStyleName().getStdString());
	EXPECT_EQ("first", UiCheckboxStyleTable::findStyle(CrcString("twice"))->getTextStyleName().getStdString());
	// Unknown: the default style, Empty images and no names.
	std::shared_ptr<UiButtonStyle const> const fallback = UiButtonStyleTable::findStyle(CrcString("nonesuch"));
	EXPECT_TRUE(fallback->getImage()->isEmpty());
	EXPECT_TRUE(fallback->getHoverImage()->isEmpty());
	EXPECT_TRUE(fallback->getTextStyleName().isEmpty());
	EXPECT_TRUE(fallback->getClickSoundName().isEmpty());
	EXPECT_TRUE(UiCheckboxStyleTable::findStyle(CrcString("nonesuch"))->getCheckedImage()->isEmpty());

	// Empty tables hold exactly one empty name.
	kit.writeFile(UiButtonStyleTable::cms_fileName, styleTable("UBST", {}).toXml());
	// The tables are also read from their XML form.
	kit.writeFile(UiCheckboxStyleTable::cms_fileName, styleTable("UCST", {}).toXml());
	UiButtonStyleTable::load();
	UiCheckboxStyleTable::load();
	EXPECT_EQ(std::vector<std::string>{""}, names(UiButtonStyleTable::getStyleNames()));
	EXPECT_EQ(std::vector<std::string>{""}, names(UiCheckboxStyleTable::getStyleNames()));

	DataFileBuilder future;
	future.form("UBST").form("0001").end().end();
	kit.writeFile(UiButtonStyleTable::cms_fileName, future.toIff());
	// A table of version 0001 is fatal.
	EXPECT_THROW(UiButtonStyleTable::load(), FatalReport);
}

TEST_F(UiButtonStyleTableTest, aCheckedCheckboxWithoutACheckedImageShowsNoBoxAndTheLabelSitsAtTheRightEdge)
{
	// The box image is a texture and the checked image is empty.
	std::shared_ptr<UiCheckboxStyle> const style = readFrom<UiCheckboxStyle>(checkboxStyle(textureImage(TextureKitFiles::cms_defaultDdsName), emptyImage(), "mono", ""));
	UiText label;
	label.addParameter(UiParameter(UiParameterTable::T_text, CrcString("sound on")));
	NoParameters parameters;

	for (bool const checked : {false, true})
	{
		UiRenderer uiRenderer;
		style->render(uiRenderer, parameters, std::string(), Vector2d(10.0f, 20.0f), Vector2d(30.0f, 40.0f), checked, label);
		auto const & pass = *uiRenderer.getDrawCommand().getPasses().back();
		// Unchecked, the box image is drawn; checked, the empty checked image leaves no box at
		// all.
		EXPECT_EQ(checked ? 0u : 1u, pass.images.size()) << checked;
		ASSERT_EQ(1u, pass.texts.size()) << checked;
		EXPECT_EQ("sound on", pass.texts[0].text);
		// The label sits at the right edge, 10 + 30 = 40, and is centred on the vertical middle 20
		// + 40 / 2 = 40, less half a line.
		EXPECT_EQ(40, pass.texts[0].x);
		EXPECT_EQ(&*mono, &*pass.texts[0].font);
		EXPECT_EQ(40 - mono->getLineHeight() / 2, pass.texts[0].y);
	}
}

TEST_F(UiButtonStyleTableTest, validationWarnsOfUnknownTextStylesMissingSoundsAndPositionalSounds)
{
	CrcString const owner("ui/page.uip");
	CrcString const element("root/ok");
	struct Case
	{
		char const * what;
		std::vector<std::string> names;
		std::vector<std::string> warnings;
	};
	// The names are two text style names, then the hover sound and the click sound; "<Default>"
	// counts as a known text style.
	Case const buttonCases[] = {
		{"all known", {"mono", "<Default>", cms_click, cms_click}, {}},
		{"empty names are fine without the key", {"", "", "", ""}, {}},
		{"unknown text styles", {"gothic", "mono", "", ""}, {"UiButtonStyle::validate(ui/page.uip): 'root/ok' uses unknown text style 'gothic'"}},
		{"missing sounds", {"", "", "sound/none.snd", "sound/gone.snd"}, {"UiButtonStyle::validate(ui/page.uip): 'root/ok' missing sound 'sound/none.snd' for hover", "UiButtonStyle::validate(ui/page.uip): 'root/ok' missing sound 'sound/gone.snd' for click"}},
	};
	for (Case const & c : buttonCases)
	{
		errors.clear();
		// With the last argument true, empty images and empty names bring no warning; buttons are
		// not configured to require a click sound.
		readFrom<UiButtonStyle>(buttonStyle(emptyImage(), emptyImage(), c.names))->validate(CrcString(), owner, element, true);
		EXPECT_EQ(c.warnings.size(), errors.warnings().size()) << c.what;
		for (std::string const & warning : c.warnings)
			EXPECT_TRUE(errors.hasWarningContaining(warning)) << c.what << ": " << warning;
	}

	// "requireClickSoundTemplate" is set for checkboxes only.
	errors.clear();
	readFrom<UiCheckboxStyle>(checkboxStyle(emptyImage(), emptyImage(), "gothic", ""))->validate(CrcString(), owner, element, true);
	// The unknown style and the required but missing click sound give one warning each.
	EXPECT_EQ(2u, errors.warnings().size());
	EXPECT_TRUE(errors.hasWarningContaining("UiCheckboxStyle::validate(ui/page.uip): 'root/ok' uses unknown text style 'gothic'"));
	EXPECT_TRUE(errors.hasWarningContaining("UiCheckboxStyle::validate(ui/page.uip): 'root/ok' missing click sound"));
	errors.clear();
	readFrom<UiCheckboxStyle>(checkboxStyle(emptyImage(), emptyImage(), "", "sound/gone.snd"))->validate(CrcString(), owner, element, true);
	EXPECT_EQ(1u, errors.warnings().size());
	EXPECT_TRUE(errors.hasWarningContaining("UiCheckboxStyle::validate(ui/page.uip): 'root/ok' missing sound 'sound/gone.snd' for click"));

	// A button: its unknown style name, its inline style, its empty label, its 3-D sounds.
	DataFileBuilder tree;
	// A BUTT 0001 form: a DATA chunk naming the style "nonesuch", then an inline style whose
	// sounds are both 3-D, then an empty TEXT form.
	tree.form("BUTT").form("0001").chunk("DATA").str("nonesuch").end();
	buttonStyle(emptyImage(), emptyImage(), {"", "", cms_positional, cms_positional})(tree);
	tree.form("TEXT").form("0000").end().end().end().end();
	errors.clear();
	std::string const bytes = tree.toIff();
	UiButton const button(*DataFileReadInterface::openFromMemory("test/button", bytes.data(), static_cast<int32>(bytes.size())));
	// The unknown name resolves no sounds; the inline style's are checked through its names.
	button.validate(CrcString(), owner, element, false);
	EXPECT_TRUE(errors.hasWarningContaining("UiButton::validate(ui/page.uip): 'root/ok' uses unknown button style 'nonesuch'"));
	// With the last argument false, the empty images of the inline style and the empty label are
	// warned of too.
	EXPECT_TRUE(errors.hasWarningContaining("UiImage::validate(ui/page.uip): 'root/ok' empty image not allowed"));
	EXPECT_TRUE(errors.hasWarningContaining("UiText::validate(ui/page.uip): 'root/ok' contains no text"));

	UiButton positional;
	// Hover is the 3-D sound and click is the looping one.
	positional.setInlineStyle(std::make_shared<UiButtonStyle>(nullptr, nullptr, CrcString(), CrcString(), CrcString(cms_positional), CrcString(cms_looping)));
	errors.clear();
	positional.validate(CrcString(), owner, element, true);
	EXPECT_TRUE(errors.hasWarningContaining("UiButton::validate(ui/page.uip): 'root/ok' uses 3d sound 'sound/positional.snd' for hover"));
	// Validation reports the 3-D hover sound but says nothing of the looping click sound, and with
	// the last argument true the empty label is not reported either.
	EXPECT_FALSE(errors.hasWarningContaining("for click"));
	EXPECT_FALSE(errors.hasWarningContaining("contains no text"));

	// Played, the facade refuses both with its warning.
	PlayedSounds sounds;
	errors.clear();
	int outcome = 0;
	WindowEvent event;
	event.kind = WindowEvent::K_touchBegan;
	// A begin and then an end of touch, both passed as inside; each tries to play its sound.
	positional.processInput(event, true, outcome);
	event.kind = WindowEvent::K_touchEnded;
	positional.processInput(event, true, outcome);
	EXPECT_EQ(3, outcome);
	EXPECT_EQ(0, sounds.total());
	// Both sounds are refused when played, and each gets its own warning; nothing is recorded as
	// played.
	EXPECT_TRUE(errors.hasWarningContaining("Audio::playOneShot(sound/positional.snd): can only play 2d, non-looping sounds"));
	EXPECT_TRUE(errors.hasWarningContaining("Audio::playOneShot(sound/looping.snd): can only play 2d, non-looping sounds"));
}

TEST_F(UiButtonStyleTableTest, theStarterKitsTablesLoadNameTheKitsTextStylesAndShowTheKitsButtonPicture)
{
	// Every UI kit file and the font files are written before InitializeChain runs, so that the
	// tables load from them.
	for (StarterDataKit::File const & file : UserInterfaceKitFiles::getFiles())
		kit.writeFile(file.fileName, file.contents());
	kit.writeFile("system/font_table.xml", FontKitFiles::makeFontTable());
	kit.writeFile(FontKitFiles::cms_faceName, FontKitFiles::makeFace());
	InitializeChain::run();

	EXPECT_EQ((std::vector<std::string>{"<Default>", "body", "button", "button_pressed", "title"}), names(UiTextStyleTable::getStyleNames()));
	EXPECT_EQ(FontList::getDefaultFont(), UiTextStyleTable::getFont(CrcString("body")));
	// The kit defines one button style and one checkbox style, "default", after the leading empty
	// name.
	EXPECT_EQ((std::vector<std::string>{"", "default"}), names(UiButtonStyleTable::getStyleNames()));
	EXPECT_EQ((std::vector<std::string>{"", "default"}), names(UiCheckboxStyleTable::getStyleNames()));
	errors.clear();
	std::shared_ptr<UiButtonStyle const> const button = UiButtonStyleTable::findStyle(CrcString("default"));
	// The kit's style passes validation with no warnings.
	button->validate(CrcString(), CrcString("kit"), CrcString("button"), true);
	EXPECT_TRUE(errors.warnings().empty());
	// At rest the button shows the whole of the kit's button texture, by nearest texel; pressed
	// too, as the style has no picture of its own for that.
	UiImage const & image = *button->getImage();
	ASSERT_TRUE(image.getTexture());
	EXPECT_EQ(CrcString(UserInterfaceKitFiles::cms_buttonTextureName), image.getTexture()->getName());
	EXPECT_EQ(Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), image.getUvRectangle());
	EXPECT_EQ(CrcString(UserInterfaceKitFiles::cms_buttonImageBlendMode).getCrc(), image.getBlendMode());
	EXPECT_TRUE(button->getHoverImage()->isEmpty());
	UiText label;
	label.addParameter(UiParameter(UiParameterTable::T_text, CrcString("OK")));
	NoParameters parameters;
	for (bool const pressed : {false, true})
	{
		UiRenderer uiRenderer;
		button->render(uiRenderer, parameters, std::string(), Vector2d(10.0f, 20.0f), Vector2d(30.0f, 40.0f), pressed, label);
		auto const & pass = *uiRenderer.getDrawCommand().getPasses().back();
		ASSERT_EQ(1u, pass.images.size()) << pressed;
		// Pressed or not, the same image object is drawn over the whole given rectangle.
		EXPECT_EQ(&image, pass.images[0].image.get()) << pressed;
		EXPECT_EQ(Vector2d(10.0f, 20.0f), pass.images[0].position) << pressed;
		EXPECT_EQ(Vector2d(30.0f, 40.0f), pass.images[0].size) << pressed;
		EXPECT_EQ(2u, pass.texts.size()) << pressed;
	}
	// The kit's default sound is 2-D, so it can be played as a one-shot.
	EXPECT_FALSE(SoundTemplateList::fetch(CrcString(UserInterfaceKitFiles::cms_defaultSoundName))->is3d());
}

TEST_F(UiButtonStyleTableTest, stylesWriteTheirFormsAsLaidOutByHand)
{
	Blocks const button = buttonStyle(textureImage(TextureKitFiles::cms_blackName, 0.5f), emptyImage(), {"mono", "<Default>", "sound/a.snd", ""});
	Blocks const checkbox = checkboxStyle(emptyImage(), textureImage(TextureKitFiles::cms_defaultDdsName), "mono", "sound/b.snd");
	for (bool const isButton : {true, false})
	{
		Blocks const & blocks = isButton ? button : checkbox;
		DataFileBuilder expected;
		blocks(expected);
		DataFileBuilderWriter writer;
		if (isButton)
			readFrom<UiButtonStyle>(blocks)->write(writer);
		else
			readFrom<UiCheckboxStyle>(blocks)->write(writer);
		// The written form must match the hand-built one byte for byte, for both kinds of style.
		EXPECT_EQ(expected.toIff(), writer.getTree().toIff()) << isButton;
	}
}

TEST_F(UiButtonStyleTableTest, aTextFormatsItsParametersAndDecodingReplacesThem)
{
	UiText text;
	EXPECT_TRUE(text.isEmpty());
	text.addParameter(UiParameter(UiParameterTable::T_text, CrcString("Hello, ")));
	text.addParameter(UiParameter(UiParameterTable::T_text, CrcString("world")));
	NoParameters parameters;
	// The parameters are joined in order; getLastText then returns that same result.
	EXPECT_EQ("Hello, world", text.getText(parameters, std::string()));
	EXPECT_EQ("Hello, world", text.getLastText());

	DataEncoder encoder;
	text.encode(encoder, CrcString());
	UiText other;
	other.addParameter(UiParameter(UiParameterTable::T_text, CrcString("gone")));
	// Decoding replaces the existing "gone" parameter with the two encoded ones.
	other.decode(encoder);
	ASSERT_EQ(2u, other.getParameters().size());
	EXPECT_EQ("world", other.getParameters()[1].getLabel().getStdString());
	// No list: no parameters.
	other.decode(DataEncoder());
	EXPECT_TRUE(other.isEmpty());

	errors.clear();
	// With the last argument true an empty text brings no warning; with false it does.
	other.validate(CrcString(), CrcString("ui/page.uip"), CrcString("root/title"), true);
	EXPECT_TRUE(errors.warnings().empty());
	other.validate(CrcString(), CrcString("ui/page.uip"), CrcString("root/title"), false);
	EXPECT_TRUE(errors.hasWarningContaining("UiText::validate(ui/page.uip): 'root/title' contains no text"));
}
