/*
 * Builds a Font from a Layout instead of from a face. Every drawn character gets one entry with
 * the same size and advance, a space entry is added only when given an advance, and the entries
 * are sorted by code. When a texture is given, each entry also gets a cell on a grid in a 64 × 64
 * atlas.
 */
#include "clientTestSupport/HandMadeFont.h"

#include "shared/graphics/Font.h"

#include "shared/core/CrcString.h"

#include <algorithm>
#include <vector>

std::shared_ptr<Font> HandMadeFont::make(Layout const & layout, std::shared_ptr<Texture> const & texture)
{
	std::vector<Font::GlyphEntry> glyphs;
	if (layout.spaceAdvance != 0)
	{
		Font::GlyphEntry & space = glyphs.emplace_back();
		space.code = ' ';
		space.glyph.advance = static_cast<int16>(layout.spaceAdvance);
	}
	for (char const character : layout.drawnCharacters)
	{
		Font::GlyphEntry & entry = glyphs.emplace_back();
		// The cast is to signed char, so characters above 127 get negative codes and sort before
		// ASCII.
		entry.code = static_cast<signed char>(character);
		entry.glyph.width = static_cast<uint16>(layout.glyphWidth);
		entry.glyph.height = static_cast<uint16>(layout.glyphHeight);
		entry.glyph.advance = static_cast<int16>(layout.advance);
	}
	// The font looks glyphs up by code.
	std::sort(glyphs.begin(), glyphs.end(), [](Font::GlyphEntry const & a, Font::GlyphEntry const & b) { return a.code < b.code; });

	std::shared_ptr<Font> const font = std::make_shared<Font>(CrcString("font/handmade.fnt"));
	// Passes the line height and two less than it, and no kerning entries.
	font->setGlyphs(layout.lineHeight, layout.lineHeight - 2, std::move(glyphs), std::vector<Font::KerningEntry>());
	if (texture)
	{
		std::vector<FontAtlas::Position> positions(font->getGlyphEntries().size());
		// Cells are one pixel wider than a glyph. Width 5 gives 64 / 6 = 10 columns, and there is
		// at least one column even when a glyph is wider than 64.
		int const columns = std::max(1, 64 / (layout.glyphWidth + 1));
		for (size_t index = 0; index < positions.size(); ++index)
		{
			// Cells follow the font's sorted entry order, so the space gets a cell too. With 10
			// columns, index 12 sits at x 12 (2 × 6) and y 9 (1 × 9).
			positions[index].x = static_cast<int>(index % static_cast<size_t>(columns)) * (layout.glyphWidth + 1);
			positions[index].y = static_cast<int>(index / static_cast<size_t>(columns)) * (layout.glyphHeight + 1);
		}
		font->setAtlas(texture, 64, 64, positions.data());
	}
	return font;
}

std::string HandMadeFont::lowerCaseLetters()
{
	std::string letters;
	for (char letter = 'a'; letter <= 'z'; ++letter)
		letters += letter;
	return letters;
}
