#include "shared/graphics/Font.h"

#include <gtest/gtest.h>

namespace FontTestNamespace
{
	struct HandGlyph
	{
		int32 code;
		uint16 width;
		int16 advance;
		// The glyph's kerning pairs: following code, amount.
		std::vector<Font::KerningEntry> kerning;
	};

	// A font whose glyphs the test lists by hand, in the table's signed order.
	std::shared_ptr<Font> makeFont(std::vector<HandGlyph> const & handGlyphs)
	{
		std::vector<Font::GlyphEntry> glyphs;
		std::vector<Font::KerningEntry> kerning;
		for (HandGlyph const & handGlyph : handGlyphs)
		{
			Font::GlyphEntry entry;
			entry.code = handGlyph.code;
			entry.glyph.width = handGlyph.width;
			entry.glyph.height = handGlyph.width;
			entry.glyph.advance = handGlyph.advance;
			entry.glyph.kerningBegin = static_cast<uint16>(kerning.size());
			kerning.insert(kerning.end(), handGlyph.kerning.begin(), handGlyph.kerning.end());
			entry.glyph.kerningEnd = static_cast<uint16>(kerning.size());
			glyphs.push_back(entry);
		}
		std::shared_ptr<Font> const font = std::make_shared<Font>(CrcString("font/test.fnt"));
		font->setGlyphs(12, 10, std::move(glyphs), std::move(kerning));
		return font;
	}
}

using namespace FontTestNamespace;

TEST(Font, widthsAddAdvancesAndTheKerningOfEachPairButNotAfterTheLastCharacter)
{
	std::shared_ptr<Font> const font = makeFont({
		{' ', 0, 4, {}},
		{'A', 7, 8, {{'V', -2}}},
		{'V', 7, 8, {{'A', -1}}}});

	EXPECT_EQ(8, font->getTextWidth("A"));
	EXPECT_EQ(8 - 2 + 8, font->getTextWidth("AV"));
	EXPECT_EQ(8 - 2 + 8 - 1 + 8, font->getTextWidth("AVA"));
	EXPECT_EQ(8 + 4 + 8, font->getTextWidth("A V"));
	EXPECT_EQ(0, font->getTextWidth(""));
	EXPECT_EQ(0, font->getTextWidth(nullptr));
	EXPECT_EQ(12, font->getLineHeight());
}

TEST(Font, charactersWithoutAGlyphAdvanceNothingAndDrawNothing)
{
	std::shared_ptr<Font> const font = makeFont({
		{' ', 0, 4, {}},
		{'A', 7, 8, {}}});

	// Missing, non-printable and from 128 up: all the empty default glyph.
	for (char const * const text : {"B", "\t", "\x7f", "\x80", "\xff"})
	{
		EXPECT_EQ(0, font->getTextWidth(text)) << text;
		EXPECT_EQ(0, font->countDrawnGlyphs(text)) << text;
	}
	EXPECT_EQ(16, font->getTextWidth("A\tA\x80"));
	// A space moves the pen and draws nothing.
	EXPECT_EQ(4, font->getTextWidth(" "));
	EXPECT_EQ(2, font->countDrawnGlyphs("A A"));
}

TEST(Font, aPairIsKernedOnlyFromTheFirstGlyphsOwnRange)
{
	// 'A' has no pair with 'C'; the range of 'B', right after it, begins with one.
	std::shared_ptr<Font> const font = makeFont({
		{'A', 5, 6, {{'B', -1}}},
		{'B', 5, 6, {{'C', -3}}},
		{'C', 5, 6, {}}});

	EXPECT_EQ(0, font->getKerning(font->getGlyph('A'), 'C'));
	EXPECT_EQ(-1, font->getKerning(font->getGlyph('A'), 'B'));
	EXPECT_EQ(-3, font->getKerning(font->getGlyph('B'), 'C'));
	EXPECT_EQ(12, font->getTextWidth("AC"));
}

TEST(Font, bytesFromOneHundredAndTwentyEightUpSortFirstAndLeaveEveryPrintableGlyphFound)
{
	// In signed order the bytes 0xE9 and 0x80 come before the printable characters.
	std::shared_ptr<Font> const font = makeFont({
		{static_cast<signed char>('\xe9'), 6, 9, {{'a', -5}}},
		{static_cast<signed char>('\x80'), 6, 9, {}},
		{'a', 5, 7, {{static_cast<signed char>('\x80'), -4}, {'b', -1}}},
		{'b', 5, 6, {}}});

	EXPECT_EQ(7, font->getGlyph('a').advance);
	EXPECT_EQ(6, font->getGlyph('b').advance);
	EXPECT_EQ(-1, font->getKerning(font->getGlyph('a'), 'b'));
	// Such bytes are code 0 when looked up, so they find neither their glyph nor a pair.
	EXPECT_EQ(0, font->getGlyph('\xe9').advance);
	EXPECT_EQ(0, font->getKerning(font->getGlyph('a'), '\x80'));
	EXPECT_EQ(7 - 1 + 6, font->getTextWidth("ab"));
}

TEST(Font, aGlyphWithHeightButNoWidthIsNotDrawn)
{
	std::vector<Font::GlyphEntry> glyphs(1);
	glyphs[0].code = '|';
	glyphs[0].glyph.height = 9;
	glyphs[0].glyph.advance = 3;
	Font font(CrcString("font/test.fnt"));
	font.setGlyphs(12, 10, std::move(glyphs), {});
	EXPECT_EQ(0, font.countDrawnGlyphs("|"));
	EXPECT_EQ(3, font.getTextWidth("|"));
}
