/*
 * Builds the files the text tests install and the fixture that loads them. The builders write a
 * text style table in any of its three versions, a font table for one face at one size, button and
 * checkbox style tables assembled from Blocks that each add a form to a tree, and a sound
 * template. UiTextFixture writes all of these into the kit in SetUp, runs the installs and the
 * initialize chain, then measures one advance of the mono font for the tests to scale their
 * widths. reloadTextStyles later rewrites only the style table and loads it again.
 */
#ifndef INCLUDED_UiTextTestKit_H
#define INCLUDED_UiTextTestKit_H

#include "UiRenderTestKit.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/FontList.h"
#include "shared/userInterface/UiButtonStyleTable.h"
#include "shared/userInterface/UiCheckboxStyleTable.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"

#include "clientTestSupport/PlayedSounds.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "clientTestSupport/UiTextInstalls.h"
#include "starterDataKit/UserInterfaceKitFiles.h"
#include "testSupport/ClientEngineConfigFiles.h"

#include <fstream>
#include <functional>
#include <iterator>

// The text styles over a monospaced font, so that every width is a multiple of one advance:
// DejaVu Sans Mono from the Debian font package, as "font/mono.fnt". The style "mono" draws
// in it; the button and checkbox tables and the sound templates are installed too.
namespace UiTextTestKit
{
	// Read from the host by readMonoFace and written into the kit under cms_monoFaceName.
	char const * const cms_monoFace = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
	char const * const cms_monoFaceName = "font/dejavusansmono.ttf";
	char const * const cms_monoFontName = "font/mono.fnt";

	// Defaults: white text, black outline and shadow colours, both off, a shadow offset of 1 each
	// way and the "font" blend mode; a brace list with just a name keeps all of these.
	struct TextStyle
	{
		std::string name;
		std::string font = cms_monoFontName;
		std::string blendMode = "font";
		uint32 color = 0xffffffffu;
		bool outline = false;
		uint32 outlineColor = 0xff000000u;
		bool dropShadow = false;
		uint32 dropShadowColor = 0xff000000u;
		int32 dropShadowX = 1;
		int32 dropShadowY = 1;
	};

	// Version "0001" writes each colour as four floats (alpha, red, green, blue).
	inline void writeTextStyleColor(DataFileBuilder & tree, std::string const & version, uint32 const color)
	{
		// Versions other than "0001" store the colour packed in one uint32.
		if (version != "0001")
		{
			tree.u32(color);
			return;
		}
		// Shifts 24, 16, 8 and 0 take the bytes from the top down, each divided by 255, so 0x80
		// gives 128 / 255 ≈ 0.502.
		for (int shift = 24; shift >= 0; shift -= 8)
			tree.f32(static_cast<float>((color >> shift) & 0xffu) / 255.0f);
	}

	// Each style is a STYL chunk: name, font, the blend mode CRC (only in "0003"), then colour,
	// outline flag and colour, shadow flag and colour, and the two offsets.
	inline DataFileBuilder textStyleTable(std::vector<TextStyle> const & styles, std::string const & version = "0003")
	{
		DataFileBuilder tree;
		tree.form("UTST").form(version);
		for (TextStyle const & style : styles)
		{
			tree.chunk("STYL").str(style.name).str(style.font);
			if (version == "0003")
				tree.u32(CrcString(style.blendMode).getCrc());
			writeTextStyleColor(tree, version, style.color);
			tree.i8(style.outline ? 1 : 0);
			writeTextStyleColor(tree, version, style.outlineColor);
			tree.i8(style.dropShadow ? 1 : 0);
			writeTextStyleColor(tree, version, style.dropShadowColor);
			tree.i32(style.dropShadowX).i32(style.dropShadowY);
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	// One face at one size for the 95 printable characters; the default font is the mono one.
	inline DataFileBuilder monoFontTable(int32 const size)
	{
		// ' ' through '~' are the 95 printable ASCII characters.
		std::string characters;
		for (char character = ' '; character <= '~'; ++character)
			characters += character;
		DataFileBuilder tree;
		// The DATA chunk gives the characters and the font name; the FONT chunk gives the face
		// file, the size and the same font name.
		tree.form("FTAB").form("0000").chunk("DATA").str(characters).str(cms_monoFontName).end();
		tree.chunk("FONT").str(cms_monoFaceName).i32(size).str(cms_monoFontName).end();
		tree.end().end();
		return tree;
	}

	inline std::string readMonoFace()
	{
		// The static is initialised once per process, so the face file is read only once; if it
		// cannot be opened the string is empty.
		static std::string const s_bytes = [] {
			std::ifstream file(cms_monoFace, std::ios::binary);
			return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
		}();
		// Returns a copy, leaving the cached bytes unchanged.
		return s_bytes;
	}

	// Adds blocks to a tree at its open level.
	typedef std::function<void(DataFileBuilder &)> Blocks;

	// A button or checkbox style table: each record is a name and the style's own form.
	inline DataFileBuilder styleTable(char const * const tableTag, std::vector<std::pair<std::string, Blocks>> const & records)
	{
		DataFileBuilder tree;
		tree.form(tableTag).form("0000");
		for (auto const & record : records)
		{
			// Each record's name goes in its own DATA chunk, followed at once by the style's form
			// from its Blocks.
			tree.chunk("DATA").str(record.first).end();
			record.second(tree);
		}
		tree.end().end();
		return tree;
	}

	inline Blocks emptyImage()
	{
		return [](DataFileBuilder & tree) { tree.form("IMAG").form("0009").chunk("EMPT").end().end().end(); };
	}

	// A texture image, white, over the UV rectangle (0, 0)-(u1, 1).
	inline Blocks textureImage(std::string const & texture, float const u1 = 1.0f)
	{
		// Captures by value because the Blocks is called after this function has returned.
		return [=](DataFileBuilder & tree) { UiPageTestKit::textureImageForm(tree, texture, 0xffffffffu, "alpha", u1); };
	}

	// Names: text style, hover text style, hover sound, click sound.
	inline Blocks buttonStyle(Blocks const & image, Blocks const & hoverImage, std::vector<std::string> const & names)
	{
		// image, hoverImage and names are copied into the closure for the same reason.
		return [=](DataFileBuilder & tree) {
			tree.form("BSTY").form("0000");
			image(tree);
			hoverImage(tree);
			tree.chunk("DATA");
			for (std::string const & name : names)
				tree.str(name);
			tree.end().end().end();
		};
	}

	inline Blocks checkboxStyle(Blocks const & image, Blocks const & checkedImage, std::string const & textStyle, std::string const & clickSound)
	{
		return [=](DataFileBuilder & tree) {
			tree.form("CSTY").form("0000");
			image(tree);
			checkedImage(tree);
			tree.chunk("DATA").str(textStyle).str(clickSound).end().end().end();
		};
	}

	inline DataFileBuilder soundTemplate(bool const is3d, bool const looping)
	{
		DataFileBuilder tree;
		// The TYPE chunk holds the 3D and looping flags, a zero byte and two floats; SAMP names
		// the default sample list file with a float of 1.
		tree.form("SNDT").form("0002").chunk("TYPE").i8(is3d ? 1 : 0).i8(looping ? 1 : 0).i8(0).f32(2.0f).f32(10.0f).end();
		tree.chunk("SAMP").str(SampleList::cms_defaultFileName).f32(1.0f).end().end().end();
		return tree;
	}

	inline std::vector<std::string> names(std::vector<CrcString> const & crcStrings)
	{
		std::vector<std::string> result;
		for (CrcString const & name : crcStrings)
			result.push_back(name.getStdString());
		return result;
	}

	// What the blocks hold, read by the kind's reader constructor.
	template <typename Kind>
	std::shared_ptr<Kind> readFrom(Blocks const & blocks)
	{
		// bytes and reader are destroyed on return, so the Kind constructor must read all it needs
		// from the reader.
		DataFileBuilder tree;
		blocks(tree);
		std::string const bytes = tree.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/bytes", bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<Kind>(*reader);
	}

	class UiTextFixture : public UiRenderTestKit::UiRenderFixture
	{
	protected:
		// Every file is written before the installs and the initialize chain run, so the loads
		// find them; the font table uses size 16.
		void SetUp() override
		{
			UiRenderFixture::SetUp();
			Os::setScreenSize(UiRenderTestKit::cms_width, UiRenderTestKit::cms_height);
			ClientEngineConfigFiles::Platform platform;
			platform.uiReferenceHeight = UiRenderTestKit::cms_height;
			kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared().toXml());
			kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(platform).toXml());
			kit.writeFile(cms_monoFaceName, readMonoFace());
			kit.writeFile("system/font_table.xml", monoFontTable(16).toXml());
			kit.writeFile(UiTextStyleTable::cms_fileName, textStyleTable({{"mono"}}).toXml());
			kit.writeFile(UiButtonStyleTable::cms_fileName, styleTable("UBST", {}).toXml());
			kit.writeFile(UiCheckboxStyleTable::cms_fileName, styleTable("UCST", {}).toXml());
			kit.writeFile(SoundTemplateList::cms_defaultFileName, soundTemplate(false, false).toXml());
			UiTextInstalls::installTextAndStyles();
			InitializeChain::run();
			mono = FontList::getFont(CrcString(cms_monoFontName));
			ASSERT_TRUE(mono);
			// In the monospaced font every printable character has this width, so a width of n
			// advances is n times this value.
			advance = mono->getTextWidth("m");
			ASSERT_GT(advance, 0);
			// Clears what the renderer recorded during setup, so tests see only their own calls
			// and draws.
			renderer->clearCalls();
			renderer->clearDraws();
		}

		void reloadTextStyles(DataFileBuilder const & table)
		{
			// Written as IFF, where SetUp wrote XML; the load reads either.
			kit.writeFile(UiTextStyleTable::cms_fileName, table.toIff());
			UiTextStyleTable::load();
		}

		std::vector<UiRenderer::UiDrawCommand::TextItem> queuedTexts(UiRenderer const & uiRenderer) const
		{
			std::vector<UiRenderer::UiDrawCommand::TextItem> texts;
			// Texts from all passes, in pass order and in each pass's own order.
			for (auto const & pass : uiRenderer.getDrawCommand().getPasses())
				texts.insert(texts.end(), pass->texts.begin(), pass->texts.end());
			return texts;
		}

		std::shared_ptr<Font> mono;
		int32 advance = 0;
	};
}

#endif
