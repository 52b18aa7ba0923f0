/*
 * Checks FontList, which reads a font table (an IFF form laid out by makeTable), builds a Font for
 * each listed name through FreeType at a pixel size scaled from the table's size, and packs all
 * glyphs into one atlas. Each test installs the engine on a 1136 × 640 screen with the platform
 * configuration. load then writes the table and runs InitializeChain, which builds the fonts anew
 * on every run. ReferenceFace opens the installed face directly through FreeType, so glyph
 * metrics, line height and kerning can be compared. Refused tables end in fatal errors whose
 * messages the tests match.
 */
#include "shared/graphics/FontList.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/Font.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"

#include "starterDataKit/FontKitFiles.h"

#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

namespace FontListTestNamespace
{
	// The face name written into each table's FONT chunk.
	char const * const cms_face = FontKitFiles::cms_faceName;

	// One font entry: its name and its table size before scaling to pixels.
	struct TableFont
	{
		int32 size;
		std::string name;
		// Version "0001" only: sized by density.
		bool byDensity = false;
	};

	// A font table laid out by hand: one face, its fonts in order.
	DataFileBuilder makeTable(char const * const version, std::string const & characters, std::string const & defaultFont, std::vector<TableFont> const & fonts)
	{
		// FTAB holds a version form with a DATA chunk (the characters, then the default font name)
		// and a FONT chunk (the face, then each font). The three closing end calls close FONT, the
		// version form and FTAB.
		DataFileBuilder table;
		table.form("FTAB").form(version).chunk("DATA").str(characters).str(defaultFont).end();
		table.chunk("FONT").str(cms_face);
		for (TableFont const & font : fonts)
		{
			if (std::string(version) == "0001")
				table.i8(font.byDensity ? 1 : 0);
			table.i32(font.size).str(font.name);
		}
		table.end().end().end();
		return table;
	}

	// FreeType on its own, on the installed DejaVu Sans, for what the fonts must agree with.
	class ReferenceFace
	{
	public:
		explicit ReferenceFace(int const pixelSize)
		{
			// EXPECT rather than ASSERT: a constructor cannot return early, so a failure is
			// recorded and construction goes on.
			EXPECT_EQ(0, FT_Init_FreeType(&m_library));
			EXPECT_EQ(0, FT_New_Face(m_library, FontKitFiles::cms_installedFace, 0, &m_face));
			// A width of 0 makes FreeType use the height for both dimensions.
			EXPECT_EQ(0, FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize)));
		}

		~ReferenceFace()
		{
			FT_Done_Face(m_face);
			FT_Done_FreeType(m_library);
		}

		// The slot belongs to the face and is overwritten by the next render, so read it first.
		// Widening through unsigned char keeps bytes from 128 up as codes 128 to 255.
		FT_GlyphSlot render(char const character)
		{
			EXPECT_EQ(0, FT_Load_Glyph(m_face, FT_Get_Char_Index(m_face, static_cast<unsigned char>(character)), FT_LOAD_RENDER));
			return m_face->glyph;
		}

		// FreeType gives kerning in 26.6 fixed point, 64 units per pixel; callers shift by 6 for
		// whole pixels.
		long kerning(char const left, char const right)
		{
			FT_Vector amount;
			EXPECT_EQ(0, FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, static_cast<unsigned char>(left)), FT_Get_Char_Index(m_face, static_cast<unsigned char>(right)), FT_KERNING_DEFAULT, &amount));
			return amount.x;
		}

		FT_Face get() const { return m_face; }

	private:
		FT_Library m_library = nullptr;
		FT_Face m_face = nullptr;
	};

	class FontListTest : public ::testing::Test
	{
	protected:
		// The default window, 1136 × 640; fonts are sized for a reference height of 320, so
		// a size doubles.
		void installEngine(ClientEngineConfigFiles::Platform platform = referencePlatform(), std::string const & configuration = std::string())
		{
			Os::setScreenSize(1136, 640);
			kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared().toXml());
			kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(platform).toXml());
			// configuration is extra engine configuration text, such as the screenDpi line one
			// test passes.
			kit.installEngine(SetupSharedEngine::Data(), configuration);
			ClientEngineConfig::install();
			FontList::install();
		}

		static ClientEngineConfigFiles::Platform referencePlatform()
		{
			ClientEngineConfigFiles::Platform platform;
			// 320 is half of the 640-high screen, so each table size becomes twice as many pixels.
			// Version 0001 density sizes divide by the 100 dpi.
			platform.uiReferenceHeight = 320;
			platform.referenceDpi = 100.0f;
			return platform;
		}

		void load(DataFileBuilder const & table)
		{
			// Replaces the table file and reruns the chain, so every load rebuilds all fonts from
			// the new table.
			kit.writeFile(FontList::cms_fontTableName, table.toIff());
			InitializeChain::run();
		}

		void TearDown() override
		{
			// Removing the engine after each test lets the next test install it again.
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// The glyph codes as one string in the font's own glyph order, so both order and repeats
		// can be compared.
		static std::string codesOf(Font const & font)
		{
			std::string codes;
			for (Font::GlyphEntry const & entry : font.getGlyphEntries())
				codes += static_cast<char>(entry.code);
			return codes;
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

using namespace FontListTestNamespace;

TEST_F(FontListTest, charactersAreKeptInSignedOrderWithRepeatsAndNamesFindTheirFontOrTheDefault)
{
	installEngine();
	// 'bab' comes back as 'abb': sorted, with the repeated 'b' kept.
	load(makeTable("0000", "bab", "font/small.fnt", {{6, "font/small.fnt"}, {9, "font/large.fnt"}}));

	std::shared_ptr<Font> const small = FontList::getDefaultFont();
	ASSERT_TRUE(small);
	EXPECT_EQ("font/small.fnt", small->getName().getStdString());
	EXPECT_EQ("abb", codesOf(*small));
	EXPECT_EQ(small, FontList::getFont(CrcString("font/small.fnt")));
	EXPECT_EQ("font/large.fnt", FontList::getFont(CrcString("font/large.fnt"))->getName().getStdString());
	// An unknown name falls back to the default font rather than failing.
	EXPECT_EQ(small, FontList::getFont(CrcString("font/unknown.fnt")));
}

TEST_F(FontListTest, aDefaultNameThatNoFontCarriesIsFatal)
{
	installEngine();
	EXPECT_FATAL(load(makeTable("0000", "ab", "font/missing.fnt", {{6, "font/small.fnt"}})), "default font font/missing.fnt not found.");
}

TEST_F(FontListTest, anUnknownVersionIsFatal)
{
	installEngine();
	DataFileBuilder table;
	table.form("FTAB").form("0002").chunk("DATA").str("a").str("font/a.fnt").end().end().end();
	EXPECT_FATAL(load(table), "unknown version tag 0002");
}

TEST_F(FontListTest, glyphsAndLinesAgreeWithFreeTypeAtTheScaledPixelSize)
{
	installEngine();
	std::string const characters = "AVgj .|";
	// Size 7 at a reference height of 320 on a 640-high screen: 14 pixels.
	load(makeTable("0000", characters, "font/default.fnt", {{7, "font/default.fnt"}}));
	Font const & font = *FontList::getDefaultFont();

	ReferenceFace reference(14);
	// FreeType metrics are 26.6 fixed point; dividing by 64 gives whole pixels.
	FT_Size_Metrics const & metrics = reference.get()->size->metrics;
	EXPECT_EQ(metrics.height / 64, font.getLineHeight());
	// The descender is negative, so this is the line height less the part below the baseline.
	int32 const baseline = static_cast<int32>((metrics.height + metrics.descender) / 64);
	EXPECT_EQ(baseline, font.getBaseline());

	for (char const character : characters)
	{
		FT_GlyphSlot const slot = reference.render(character);
		Font::Glyph const & glyph = font.getGlyph(character);
		SCOPED_TRACE(std::string(1, character));
		EXPECT_EQ(slot->bitmap.width, glyph.width);
		EXPECT_EQ(slot->bitmap.rows, glyph.height);
		EXPECT_EQ(slot->advance.x / 64, glyph.advance);
		EXPECT_EQ(slot->bitmap_left, glyph.xOffset);
		// yOffset counts down from the line top: the baseline row plus one, less how far the
		// bitmap rises above the baseline.
		EXPECT_EQ(baseline + 1 - slot->bitmap_top, glyph.yOffset);
	}
	// A space has no bitmap but still moves the pen.
	EXPECT_EQ(0, font.getGlyph(' ').width);
	EXPECT_LT(0, font.getGlyph(' ').advance);
}

TEST_F(FontListTest, theAtlasHoldsEachGlyphOnceWithoutOverlapAndItsScaleIsOneOverItsSides)
{
	installEngine();
	load(makeTable("0000", "AVWgj", "font/a.fnt", {{6, "font/a.fnt"}, {12, "font/b.fnt"}}));
	std::shared_ptr<Font> const fonts[] = {FontList::getFont(CrcString("font/a.fnt")), FontList::getFont(CrcString("font/b.fnt"))};
	// Both fonts share one atlas, so one scale holds for all their glyphs. 1 / scale, rounded to
	// the nearest integer, gives the atlas sides.
	float const uScale = fonts[0]->getUScale();
	float const vScale = fonts[0]->getVScale();
	ASSERT_GT(uScale, 0.0f);
	int const width = static_cast<int>(1.0f / uScale + 0.5f);
	int const height = static_cast<int>(1.0f / vScale + 0.5f);

	// One flag per atlas texel across both fonts, so a glyph overlapping one from the other font
	// also fails.
	std::vector<bool> used(static_cast<size_t>(width * height), false);
	for (std::shared_ptr<Font> const & font : fonts)
	{
		EXPECT_EQ(uScale, font->getUScale());
		EXPECT_EQ(vScale, font->getVScale());
		for (Font::GlyphEntry const & entry : font->getGlyphEntries())
		{
			Font::Glyph const & glyph = entry.glyph;
			ASSERT_LE(glyph.x + glyph.width, width);
			ASSERT_LE(glyph.y + glyph.height, height);
			for (int y = glyph.y; y < glyph.y + glyph.height; ++y)
				for (int x = glyph.x; x < glyph.x + glyph.width; ++x)
				{
					ASSERT_FALSE(used[static_cast<size_t>(y * width + x)]) << "glyphs overlap at " << x << ", " << y;
					used[static_cast<size_t>(y * width + x)] = true;
				}
		}
	}
}

TEST_F(FontListTest, kerningBelowOnePixelIsDroppedAndNegativeKerningKept)
{
	installEngine();
	// Every printable pair as FreeType kerns it: at 12 pixels 'T' and 'o' kern by a negative
	// pixel or more, 'A' and 'V' by less than one.
	std::string characters;
	// All 95 printable characters, ' ' to '~', so every printable pair is compared.
	for (char character = ' '; character <= '~'; ++character)
		characters += character;
	load(makeTable("0000", characters, "font/a.fnt", {{6, "font/a.fnt"}}));
	Font const & font = *FontList::getDefaultFont();

	ReferenceFace reference(12);
	ASSERT_TRUE(FT_HAS_KERNING(reference.get()));
	int negative = 0;
	for (char const left : characters)
		for (char const right : characters)
		{
			// The shift turns 26.6 into whole pixels. A positive amount under one pixel becomes 0,
			// and the font must report no kerning for it.
			long const amount = reference.kerning(left, right) >> 6;
			EXPECT_EQ(amount, font.getKerning(font.getGlyph(left), right)) << left << right;
			if (amount < 0)
				++negative;
		}
	// At least one negative pair, so the comparison did not pass merely because no pair kerns.
	EXPECT_LT(0, negative);
	// Only the kept pairs have entries.
	for (Font::KerningEntry const & entry : font.getKerningEntries())
		EXPECT_NE(0, entry.amount);
}

TEST_F(FontListTest, sizesFollowTheReferenceHeightOrTheDensitiesAndAClearFlagSizesAsVersionZero)
{
	// screenDpi 250 against the reference 100 dpi scales fonts sized by density by 2.5.
	installEngine(referencePlatform(), "[SharedEngine/Os]\nscreenDpi=250\n");
	load(makeTable("0001", "H", "font/height.fnt", {
		{7, "font/height.fnt"},
		// 7 × 250 / 100 + 0.5 = 18
		{7, "font/density.fnt", true}}));
	std::shared_ptr<Font> const byHeight = FontList::getFont(CrcString("font/height.fnt"));
	std::shared_ptr<Font> const byDensity = FontList::getFont(CrcString("font/density.fnt"));
	// 7 at reference height 320 on a 640-high screen is 14 pixels.
	EXPECT_EQ(ReferenceFace(14).render('H')->bitmap.rows, byHeight->getGlyph('H').height);
	EXPECT_EQ(ReferenceFace(18).render('H')->bitmap.rows, byDensity->getGlyph('H').height);

	// The same size in version "0000".
	load(makeTable("0000", "H", "font/zero.fnt", {{7, "font/zero.fnt"}}));
	std::shared_ptr<Font> const zero = FontList::getDefaultFont();
	EXPECT_EQ(byHeight->getLineHeight(), zero->getLineHeight());
	EXPECT_EQ(byHeight->getGlyph('H').height, zero->getGlyph('H').height);
	EXPECT_EQ(byHeight->getGlyph('H').advance, zero->getGlyph('H').advance);
	// Every run builds the fonts anew.
	EXPECT_EQ(zero, FontList::getFont(CrcString("font/height.fnt")));
}

TEST_F(FontListTest, aZeroDivisorFromTheConfigurationIsRefusedNamingTheFiles)
{
	ClientEngineConfigFiles::Platform platform = referencePlatform();
	platform.uiReferenceHeight = 0;
	platform.referenceDpi = 0.0f;
	installEngine(platform);
	// With both divisors 0, version 0000 fails on the reference height and version 0001, sizing by
	// density, fails on the dpi. Each message names the file the bad value came from.
	EXPECT_FATAL(load(makeTable("0000", "a", "font/a.fnt", {{7, "font/a.fnt"}})), "font/a.fnt is sized for a reference height of 0, from system/client_engine_config_platform.xml");
	EXPECT_FATAL(load(makeTable("0001", "a", "font/a.fnt", {{7, "font/a.fnt", true}})), "[system/font_table.xml] font font/a.fnt is sized for a reference density of 0 dots per inch");
}

TEST_F(FontListTest, sizesAreBoundedBeforeTheyAreMultipliedAndNoGlyphMayOutgrowTheAtlas)
{
	installEngine();
	// A size whose product with the screen height would overflow 32 bits.
	EXPECT_FATAL(load(makeTable("0000", "a", "font/a.fnt", {{0x7fffffff, "font/a.fnt"}})), "[system/font_table.xml] font font/a.fnt has the size 2147483647, outside 0 to 65535");
	// A negative size fails the same range check.
	EXPECT_FATAL(load(makeTable("0000", "a", "font/a.fnt", {{-3, "font/a.fnt"}})), "has the size -3");
	// 600 at 320 is 1200 pixels on a 640-high screen: above the atlas side of 1024.
	EXPECT_FATAL(load(makeTable("0000", "a", "font/a.fnt", {{600, "font/a.fnt"}})), "font font/a.fnt of size 600 has a pixel size outside 0 to the atlas side 1024");
}

TEST_F(FontListTest, glyphDataBeyondTheBudgetAndGlyphsBeyondTheAtlasAreFatal)
{
	installEngine();
	// Two 1000-pixel "@" glyphs hold more than the 1 MB of a small screen's budget.
	EXPECT_FATAL(load(makeTable("0000", "@@", "font/a.fnt", {{500, "font/a.fnt"}})), "Total font glyph data too large");
	// Eleven 1000-pixel "l" glyphs (91 wide, 760 high) fit side by side in a 1024 square,
	// twelve do not.
	EXPECT_FATAL(load(makeTable("0000", "llllllllllll", "font/a.fnt", {{500, "font/a.fnt"}})), "Font texture too large for allowed size");
}

TEST_F(FontListTest, aFontWithMoreKerningPairsThanItsSixteenBitRangesHoldIsRefused)
{
	installEngine();
	// Every "T" kerns with every "o" (at 12 pixels, only that way round): 255 × 256 = 65280
	// pairs fit, 256 × 256 = 65536 do not.
	load(makeTable("0000", std::string(255, 'T') + std::string(256, 'o'), "font/a.fnt", {{6, "font/a.fnt"}}));
	// Repeated characters keep their own glyph entries, and each 'T' entry carries a pair for each
	// of the 256 'o' entries.
	EXPECT_EQ(65280u, FontList::getDefaultFont()->getKerningEntries().size());
	// Kerning ranges run back to back. The last entry is an 'o' with no pairs, so its range end
	// equals the total count.
	EXPECT_EQ(65280, FontList::getDefaultFont()->getGlyphEntries().back().glyph.kerningEnd);
	// 256 × 256 = 65536 is one more than a 16-bit range end can hold.
	EXPECT_FATAL(load(makeTable("0000", std::string(256, 'T') + std::string(256, 'o'), "font/a.fnt", {{6, "font/a.fnt"}})), "[system/font_table.xml] font font/a.fnt has more than 65535 kerning pairs");
}
