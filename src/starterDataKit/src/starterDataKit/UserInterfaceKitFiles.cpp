/*
 * Builds the starter kit's user interface files, each from a function that returns the file's
 * contents, and getFiles pairs each function with its path. Most files go through
 * StarterDataKit::makeDataFile, with a lambda writing nested forms and chunks on a
 * DataFileWriteInterface; each insert must be matched by an exit in reverse order. The button
 * texture goes through TextureKitFiles::DdsFile instead, and the default sound through
 * AudioKitFiles. The shared helpers openPage/closePage and openCommon/closeCommon open forms in
 * one call and close them in another, so callers must pair them. Text styles and texture images
 * refer to a blend mode by the CRC of its name from the tables here.
 */
#include "starterDataKit/UserInterfaceKitFiles.h"

#include "starterDataKit/AudioKitFiles.h"
#include "starterDataKit/FontKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace UserInterfaceKitFilesNamespace
{
	// A blend mode's name, which other files store as its CRC, and the shader path it draws with.
	struct BlendMode
	{
		char const * name;
		char const * shader;
	};

	// Texts modulate the vertex colour by the atlas's alpha; images by the texture, filtered
	// or by nearest texel.
	BlendMode const cs_fontBlendModes[] = {{"font", "shader/e_font.sht"}};
	BlendMode const cs_imageBlendModes[] = {{"alpha", "shader/e_2d_color_texture_alpha.sht"}, {"point", "shader/e_2d_color_texture_point.sht"}};

	// A colour name and its value as 0xAARRGGBB, written as one uint32. Every entry below is fully
	// opaque.
	struct NamedColor
	{
		char const * name;
		uint32 argb;
	};

	NamedColor const cs_colors[] = {
		{"white", 0xffffffffu},
		{"black", 0xff000000u},
		{"red", 0xffff0000u},
		{"green", 0xff00ff00u},
		{"blue", 0xff0000ffu},
		{"yellow", 0xffffff00u},
		{"gray", 0xff808080u},
	};

	// Writes all of one kind's modes into a single chunk as name/shader pairs, in array order. The
	// first pair written is therefore the one the header calls that kind's default.
	template <size_t N>
	void writeBlendModes(DataFileWriteInterface & writer, Tag const tag, BlendMode const (&modes)[N])
	{
		writer.insertChunk(tag);
		for (BlendMode const & mode : modes)
		{
			writer.writeString(mode.name, "name");
			writer.writeString(mode.shader, "shader");
		}
		writer.exitChunk();
	}

	std::string makeBlendModeTable()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UBMT"));
			writer.insertForm(makeTag("0000"));
			// Font modes go in the FONT chunk and image modes in IMAG, both inside UBMT version
			// 0000.
			writeBlendModes(writer, makeTag("FONT"), cs_fontBlendModes);
			writeBlendModes(writer, makeTag("IMAG"), cs_imageBlendModes);
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeColorTable()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UICT"));
			writer.insertForm(makeTag("0000"));
			// One DATA chunk per colour, in array order.
			for (NamedColor const & color : cs_colors)
			{
				writer.insertChunk(makeTag("DATA"));
				writer.writeString(color.name, "name");
				writer.writeUint32(color.argb, "color");
				writer.exitChunk();
			}
			writer.exitForm();
			writer.exitForm();
		});
	}

	// One row of the text style table. The color field is ARGB, and the two flags switch the black
	// outline and drop shadow on or off.
	struct KitTextStyle
	{
		char const * name;
		char const * font;
		uint32 color;
		bool outline;
		bool dropShadow;
	};

	// Outlines and shadows in opaque black, the shadow one pixel down and right.
	KitTextStyle const cs_textStyles[] = {
		{"body", FontKitFiles::cms_defaultFontName, 0xffffffffu, false, true},
		{"button", "font/mediumfont.fnt", 0xffffffffu, false, true},
		{"button_pressed", "font/mediumfont.fnt", 0xffffff00u, false, true},
		{"title", "font/largefont.fnt", 0xffffffffu, true, false},
	};

	std::string makeTextStyleTable()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UTST"));
			writer.insertForm(makeTag("0003"));
			// Only the name, font, colour and the two switches vary between styles. The blend
			// mode, the outline and shadow colours and the 1,1 shadow offset are the same for
			// every style.
			for (KitTextStyle const & style : cs_textStyles)
			{
				writer.insertChunk(makeTag("STYL"));
				writer.writeString(style.name, "name");
				writer.writeString(style.font, "font");
				// Stored as the CRC of the first font mode's name, so renaming that mode changes
				// the value every style carries.
				writer.writeUint32(CrcString(cs_fontBlendModes[0].name).getCrc(), "blendMode");
				writer.writeUint32(style.color, "color");
				writer.writeBool(style.outline, "outline");
				writer.writeUint32(0xff000000u, "outlineColor");
				writer.writeBool(style.dropShadow, "dropShadow");
				writer.writeUint32(0xff000000u, "dropShadowColor");
				writer.writeInt32(1, "dropShadowOffsetX");
				writer.writeInt32(1, "dropShadowOffsetY");
				writer.exitChunk();
			}
			writer.exitForm();
			writer.exitForm();
		});
	}

	// Adapts writeTextureImage to the ImageWriter signature that makeStyleTable takes.
	void writeButtonImage(DataFileWriteInterface & writer)
	{
		UserInterfaceKitFiles::writeTextureImage(writer, UserInterfaceKitFiles::cms_buttonTextureName, UserInterfaceKitFiles::cms_buttonImageBlendMode);
	}

	// 4 x 4 texels, rows top-down: two of the upper colour, two of the lower.
	std::string makeButtonTexture()
	{
		TextureKitFiles::DdsFile file;
		for (int row = 0; row < 4; ++row)
		{
			uint32 const argb = row < 2 ? UserInterfaceKitFiles::cms_buttonUpperColor : UserInterfaceKitFiles::cms_buttonLowerColor;
			// The texels' bytes are R, G, B, A.
			uint32 const rgba = (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
			for (int column = 0; column < 4; ++column)
				TextureKitFiles::appendLittleEndian32(file.data, rgba);
		}
		// Sixteen texels of four bytes each, 64 bytes in all, are appended before the file is
		// written.
		return file.write();
	}

	struct StyleField
	{
		char const * name;
		char const * value;
	};

	// Writes one image form. makeStyleTable calls it for the style's first picture.
	typedef void (*ImageWriter)(DataFileWriteInterface & writer);

	// One style named "default" with the given picture at rest, an Empty second picture and no
	// sounds; its label in the given text styles.
	std::string makeStyleTable(Tag const tableTag, Tag const styleTag, ImageWriter const writeImage, std::vector<StyleField> const & fields)
	{
		// [=] copies tableTag, styleTag, writeImage and the fields vector into the lambda, so the
		// lambda holds its own list rather than the caller's.
		return StarterDataKit::makeDataFile([=](DataFileWriteInterface & writer) {
			writer.insertForm(tableTag);
			writer.insertForm(makeTag("0000"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString("default", "name");
			writer.exitChunk();
			writer.insertForm(styleTag);
			writer.insertForm(makeTag("0000"));
			writeImage(writer);
			UserInterfaceKitFiles::writeEmptyImage(writer);
			writer.insertChunk(makeTag("DATA"));
			// Each field is written as a string, value first and label second, in the order the
			// caller listed them. An empty value, as for the hover sound, is still written.
			for (StyleField const & field : fields)
				writer.writeString(field.value, field.name);
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeButtonStyleTable()
	{
		// The button draws the kit texture and labels in the button style, switching to
		// button_pressed on hover. It has no hover sound and uses the kit's click sound.
		return makeStyleTable(makeTag("UBST"), makeTag("BSTY"), &writeButtonImage, {{"TextStyle", "button"}, {"Hover TextStyle", "button_pressed"}, {"Hover SoundTemplate", ""}, {"Click SoundTemplate", AudioKitFiles::cms_clickSoundName}});
	}

	std::string makeCheckboxStyleTable()
	{
		// The checkbox passes writeEmptyImage as its first picture as well, so both of its
		// pictures draw nothing.
		return makeStyleTable(makeTag("UCST"), makeTag("CSTY"), &UserInterfaceKitFiles::writeEmptyImage, {{"TextStyle", "body"}, {"Click SoundTemplate", AudioKitFiles::cms_clickSoundName}});
	}

	// Flat, playing the default sample (a moment of silence): what a missing sound falls back to.
	std::string makeDefaultSound()
	{
		return AudioKitFiles::makeSoundTemplate(AudioKitFiles::cms_defaultSampleName, false);
	}

	// The arrow keys (the game's codes 37 to 40) steer the player in the world view: the
	// joystick direction goes on with the press and off with the release.
	std::string makeKeyMapTable()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UIKM"));
			writer.insertForm(makeTag("0001"));
			std::pair<int32, char const *> const arrows[] = {{37, "Left"}, {38, "Up"}, {39, "Right"}, {40, "Down"}};
			for (auto const & arrow : arrows)
			{
				// For key 37 this builds "playerControl|VirtualJoystickLeft", so a press sends
				// "…LeftEnable" and a release sends "…LeftDisable".
				std::string const command = std::string("playerControl|VirtualJoystick") + arrow.second;
				// Each key writes three chunks in sequence (its code, then the press command, then
				// the release command), all directly in the 0001 form with no per-key grouping.
				writer.insertChunk(makeTag("DATA"));
				writer.writeInt32(arrow.first, "keyCode");
				writer.exitChunk();
				writer.insertChunk(makeTag("PRES"));
				writer.writeString(command + "Enable", "press");
				writer.exitChunk();
				writer.insertChunk(makeTag("RELE"));
				writer.writeString(command + "Disable", "release");
				writer.exitChunk();
			}
			writer.exitForm();
			writer.exitForm();
		});
	}

	// The world view's own page: empty, in the domain whose commands steer the player.
	std::string makeHudBackgroundPage()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			// Passing cms_hudDomainName is the only difference from the default page. The page has
			// no controls, just the domain.
			UserInterfaceKitFiles::openPage(writer, UserInterfaceKitFiles::cms_hudDomainName);
			UserInterfaceKitFiles::closePage(writer);
		});
	}

	// A control's common block (version "0006"), left open for its children.
	void openCommon(DataFileWriteInterface & writer, char const * const name, int32 const width, int32 const height)
	{
		writer.insertForm(makeTag("BDAT"));
		writer.insertForm(makeTag("0006"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(name, "Name");
		writer.writeInt32(0, "Offset X");
		writer.writeInt32(0, "Offset Y");
		writer.writeInt32(width, "Width");
		writer.writeInt32(height, "Height");
		writer.writeString("", "Render Event");
		for (char const * const anchor : {"Parent Anchor X", "Parent Anchor Y", "Self Anchor X", "Self Anchor Y", "Scale Mode"})
			writer.writeUint8(0, anchor);
		writer.writeInt8(0, "Start New Render Pass");
		writer.exitChunk();
	}

	void closeCommon(DataFileWriteInterface & writer)
	{
		writer.exitForm();
		writer.exitForm();
	}

	std::string makeOverheadChatPage()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			UserInterfaceKitFiles::openPage(writer);
			// An empty FLDC form with a bare 0000 chunk comes before the bubble's common block.
			writer.insertForm(makeTag("FLDC"));
			writer.insertChunk(makeTag("0000"));
			writer.exitChunk();
			writer.exitForm();
			openCommon(writer, "bubble", 100, 30);
			writer.insertForm(makeTag("TXTC"));
			writer.insertForm(makeTag("0007"));
			writer.insertForm(makeTag("TEXT"));
			writer.insertForm(makeTag("0000"));
			// The label is given as a T_string parameter naming "overheadPlayer|chatBubbleText",
			// not as the text itself.
			writer.insertForm(makeTag("PARM"));
			writer.insertChunk(makeTag("0000"));
			writer.writeString("T_string", "type");
			writer.writeString("overheadPlayer|chatBubbleText", "value");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.insertChunk(makeTag("DATA"));
			writer.writeUint8(1, "horizontalAlignment");
			writer.writeUint8(1, "verticalAlignment");
			// Alignment 1 on both axes with multiline on. Zero maximum lines and zero spacing
			// adjustment are written as given.
			writer.writeInt8(1, "multiline");
			writer.writeString("<Default>", "textStyle");
			writer.writeInt32(0, "maximumLines");
			writer.writeInt32(0, "adjustLineSpacing");
			writer.writeInt8(0, "bottomAnchor");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			// Opened while the bubble's block is still open, so "text" nests inside "bubble" and
			// is 4 smaller in each dimension. The two closeCommon calls close "text" first, then
			// "bubble".
			openCommon(writer, "text", 96, 26);
			closeCommon(writer);
			closeCommon(writer);
			UserInterfaceKitFiles::closePage(writer);
		});
	}

	// The page a missing page falls back to: empty, laid out for the default window.
	std::string makeDefaultPage()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			UserInterfaceKitFiles::openPage(writer);
			UserInterfaceKitFiles::closePage(writer);
		});
	}
}

using namespace UserInterfaceKitFilesNamespace;

std::vector<StarterDataKit::File> const & UserInterfaceKitFiles::getFiles()
{
	// Built once, on the first call, and returned by reference after that. Each entry pairs a kit
	// path with the function that writes its contents.
	static std::vector<StarterDataKit::File> const files{
		{cms_blendModeTableName, &makeBlendModeTable},
		{cms_colorTableName, &makeColorTable},
		{cms_keyMapTableName, &makeKeyMapTable},
		{cms_defaultPageName, &makeDefaultPage},
		{cms_hudBackgroundPageName, &makeHudBackgroundPage},
		{cms_overheadChatPageName, &makeOverheadChatPage},
		{cms_textStyleTableName, &makeTextStyleTable},
		{cms_buttonTextureName, &makeButtonTexture},
		{cms_buttonStyleTableName, &makeButtonStyleTable},
		{cms_checkboxStyleTableName, &makeCheckboxStyleTable},
		{cms_defaultSoundName, &makeDefaultSound},
	};
	return files;
}

// Writes the page's DATA chunk with no field labels: width, height, two colours and the domain, in
// that order. PAGE and 0002 stay open for the page's controls.
void UserInterfaceKitFiles::openPage(DataFileWriteInterface & writer, char const * const domain)
{
	writer.insertForm(makeTag("PAGE"));
	writer.insertForm(makeTag("0002"));
	writer.insertChunk(makeTag("DATA"));
	writer.writeInt32(cms_pageWidth, nullptr);
	writer.writeInt32(cms_pageHeight, nullptr);
	writer.writeUint32(0xffa1a1a1u, nullptr);
	writer.writeUint32(0xff000000u, nullptr);
	writer.writeString(domain, nullptr);
	writer.exitChunk();
}

// Uses the same IMAG 0009 framing as writeTextureImage, but the EMPT chunk carries no fields.
void UserInterfaceKitFiles::writeEmptyImage(DataFileWriteInterface & writer)
{
	writer.insertForm(makeTag("IMAG"));
	writer.insertForm(makeTag("0009"));
	writer.insertChunk(makeTag("EMPT"));
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void UserInterfaceKitFiles::writeTextureImage(DataFileWriteInterface & writer, char const * const textureName, char const * const blendMode)
{
	// UV 0,0 to 1,1 spans the whole texture, with colour type 0, opaque white and no alpha
	// cycling. The blend mode is stored as its name's CRC, the same form the text styles use.
	writer.insertForm(makeTag("IMAG"));
	writer.insertForm(makeTag("0009"));
	writer.insertChunk(makeTag("LOTX"));
	writer.writeString(textureName, "textureFileName");
	writer.writeFloat(0.0f, "U0");
	writer.writeFloat(0.0f, "V0");
	writer.writeFloat(1.0f, "U1");
	writer.writeFloat(1.0f, "V1");
	writer.writeUint8(0, "ColorType");
	writer.writeUint32(0xffffffffu, "Color");
	writer.writeUint32(CrcString(blendMode).getCrc(), "Blend Mode");
	writer.writeFloat(0.0f, "Alpha Cycle Rate");
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

// Closes the 0002 and PAGE forms that openPage left open. Any controls written in between must
// already have closed their own forms.
void UserInterfaceKitFiles::closePage(DataFileWriteInterface & writer)
{
	writer.exitForm();
	writer.exitForm();
}
