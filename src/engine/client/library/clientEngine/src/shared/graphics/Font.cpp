#include "shared/graphics/Font.h"

#include <algorithm>
#include <utility>

Font::Font(CrcString const & name) :
	FileResource(name),
	m_glyphs(),
	m_defaultGlyph(),
	m_kerning(),
	m_texture(),
	m_lineHeight(0),
	m_baseline(0),
	m_uScale(0.0f),
	m_vScale(0.0f)
{
}

Font::~Font() = default;

// ======================================================================
// Filling

void Font::setGlyphs(int32 const lineHeight, int32 const baseline, std::vector<GlyphEntry> && glyphs, std::vector<KerningEntry> && kerning)
{
	m_lineHeight = lineHeight;
	m_baseline = baseline;
	m_glyphs = std::move(glyphs);
	m_kerning = std::move(kerning);
}

void Font::setAtlas(std::shared_ptr<Texture> const & texture, int const width, int const height, FontAtlas::Position const * const positions)
{
	m_texture = texture;
	m_uScale = 1.0f / static_cast<float>(width);
	m_vScale = 1.0f / static_cast<float>(height);
	for (size_t i = 0; i < m_glyphs.size(); ++i)
	{
		m_glyphs[i].glyph.x = static_cast<uint16>(positions[i].x);
		m_glyphs[i].glyph.y = static_cast<uint16>(positions[i].y);
	}
}

// ======================================================================
// Glyphs and kerning

int32 Font::getCode(char const character)
{
	unsigned char const byte = static_cast<unsigned char>(character);
	// Printable in the C locale, whatever locale the program runs in.
	return byte >= 0x20 && byte < 0x7F ? byte : 0;
}

Font::Glyph const & Font::getGlyph(char const character) const
{
	int32 const code = getCode(character);
	std::vector<GlyphEntry>::const_iterator const entry = std::lower_bound(m_glyphs.begin(), m_glyphs.end(), code, [](GlyphEntry const & glyphEntry, int32 const value) { return glyphEntry.code < value; });
	if (entry != m_glyphs.end() && entry->code == code)
		return entry->glyph;
	return m_defaultGlyph;
}

int32 Font::getKerning(Glyph const & glyph, char const nextCharacter) const
{
	if (glyph.kerningBegin >= glyph.kerningEnd)
		return 0;
	int32 const code = getCode(nextCharacter);
	std::vector<KerningEntry>::const_iterator const begin = m_kerning.begin() + glyph.kerningBegin;
	std::vector<KerningEntry>::const_iterator const end = m_kerning.begin() + glyph.kerningEnd;
	std::vector<KerningEntry>::const_iterator const entry = std::lower_bound(begin, end, code, [](KerningEntry const & kerningEntry, int32 const value) { return kerningEntry.nextCode < value; });
	if (entry != end && entry->nextCode == code)
		return entry->amount;
	return 0;
}

// ======================================================================
// Measuring

int32 Font::getTextWidth(char const * const text) const
{
	if (!text)
		return 0;
	int32 width = 0;
	for (char const * character = text; *character; ++character)
	{
		Glyph const & glyph = getGlyph(*character);
		width += glyph.advance;
		if (character[1])
			width += getKerning(glyph, character[1]);
	}
	return width;
}

int Font::countDrawnGlyphs(char const * const text) const
{
	if (!text)
		return 0;
	int count = 0;
	for (char const * character = text; *character; ++character)
		if (getGlyph(*character).width != 0)
			++count;
	return count;
}

// ======================================================================
// Access

int32 Font::getLineHeight() const
{
	return m_lineHeight;
}

int32 Font::getBaseline() const
{
	return m_baseline;
}

std::shared_ptr<Texture> Font::getTexture() const
{
	return m_texture;
}

std::vector<Font::GlyphEntry> const & Font::getGlyphEntries() const
{
	return m_glyphs;
}

std::vector<Font::KerningEntry> const & Font::getKerningEntries() const
{
	return m_kerning;
}

float Font::getUScale() const
{
	return m_uScale;
}

float Font::getVScale() const
{
	return m_vScale;
}
