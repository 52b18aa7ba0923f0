#ifndef INCLUDED_Font_H
#define INCLUDED_Font_H

#include "shared/graphics/FontAtlas.h"
#include "shared/graphics/Graphics.h"
#include "shared/math/PackedArgb.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class Shader;
class Texture;
class VertexBufferFormat;
class VertexBufferWriteStream;

// One face at one pixel size, its glyphs rasterised into the atlas that every font shares
// (FontList builds and fills them). Text is single-line, in screen pixels, y downwards: a
// byte that is printable in the C locale is its own code, any other byte is code 0, which
// no glyph has, so it draws nothing and advances nothing. Glyphs are sorted by code and so is
// each glyph's own range of kerning pairs, both in signed byte order.
class Font : public FileResource
{
public:
	struct Glyph
	{
		// Top-left texel in the atlas.
		uint16 x = 0;
		uint16 y = 0;
		uint16 width = 0;
		uint16 height = 0;
		int16 advance = 0;
		// Of the glyph's top-left corner from the pen position, y downwards.
		int16 xOffset = 0;
		int16 yOffset = 0;
		// This glyph's entries of the kerning list.
		uint16 kerningBegin = 0;
		uint16 kerningEnd = 0;
	};

	struct GlyphEntry
	{
		// The character as a signed byte value.
		int32 code = 0;
		Glyph glyph;
	};

	struct KerningEntry
	{
		int32 nextCode = 0;
		int32 amount = 0;
	};

	// A glyph's quads: one, or nine with the outline; four vertices each.
	static int const cms_quadsPerOutlinedGlyph = 9;
	static int const cms_verticesPerQuad = 4;

	// The font shader "shader/e_font.sht", fetched by the InitializeChain entry "Font" and
	// released by the ExitChain entry "Font".
	static void install();
	static std::shared_ptr<Shader> const & getShader();
	// Position, colour and one set of two texture coordinates.
	static VertexBufferFormat const & getVertexBufferFormat();

	explicit Font(CrcString const & name);
	~Font() override;

	// Draws at once through the shared discardable buffer of the font vertex format, in as
	// many draws as the buffer's and the quad list's limits need (a text from another player
	// may be of any length); null or empty texts draw nothing.
	void drawText(Graphics::DrawInterface & drawInterface, char const * text, PackedArgb const & color, bool outline, PackedArgb const & outlineColor, float x, float y) const;
	// Writes the text's quads into a stream of the font vertex format, countDrawnGlyphs
	// quads, nine times as many with the outline (its eight quads before each glyph's own):
	// the caller locks, binds the texture and draws. Fatal for a stream of another format.
	void writeText(VertexBufferWriteStream & stream, char const * text, PackedArgb const & color, bool outline, PackedArgb const & outlineColor, float x, float y) const;
	// Writes the quads of at most maximumGlyphs drawn glyphs from the character on, moving the
	// pen; answers the character after the last one written (the text's end, or the next
	// character with a drawn glyph). Drawers that split a long text go piece by piece with it.
	char const * writeGlyphs(VertexBufferWriteStream & stream, char const * text, int maximumGlyphs, PackedArgb const & color, bool outline, PackedArgb const & outlineColor, float & penX, float y) const;

	int32 getTextWidth(char const * text) const;
	int32 getLineHeight() const;
	int32 getBaseline() const;
	std::shared_ptr<Texture> getTexture() const;
	// How many characters of the text have a glyph of non-zero width.
	int countDrawnGlyphs(char const * text) const;

	// The glyph of a character of a text; the empty default glyph when the font has none.
	Glyph const & getGlyph(char character) const;
	// Pixels added between a glyph and the character after it.
	int32 getKerning(Glyph const & glyph, char nextCharacter) const;

	std::vector<GlyphEntry> const & getGlyphEntries() const;
	std::vector<KerningEntry> const & getKerningEntries() const;
	float getUScale() const;
	float getVScale() const;

	// Filled by the font list: the line, the glyphs sorted by code with their kerning ranges.
	void setGlyphs(int32 lineHeight, int32 baseline, std::vector<GlyphEntry> && glyphs, std::vector<KerningEntry> && kerning);
	// The atlas the glyphs were packed into, and their positions there in glyph order.
	void setAtlas(std::shared_ptr<Texture> const & texture, int width, int height, FontAtlas::Position const * positions);

private:
	static int32 getCode(char character);
	static void remove();
	static void fetchShader();


	std::vector<GlyphEntry> m_glyphs;
	Glyph m_defaultGlyph;
	std::vector<KerningEntry> m_kerning;
	std::shared_ptr<Texture> m_texture;
	int32 m_lineHeight;
	int32 m_baseline;
	float m_uScale;
	float m_vScale;
};

#endif
