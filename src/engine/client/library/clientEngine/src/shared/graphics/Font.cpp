/*
 * Draws single-byte text as textured quads taken from one glyph atlas, all with one shared shader.
 * setGlyphs gives the glyph and kerning tables, which the binary searches need sorted by code, and
 * setAtlas then gives each glyph, in the same order, its place in the atlas texture. getGlyph and
 * getKerning look characters up, getTextWidth measures, and writeGlyphs writes quads that
 * writeText and drawText put into a stream or into pieces of a discardable vertex buffer. The
 * shader is fetched on the initialize chain and released on the exit chain.
 */
#include "shared/graphics/Font.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/FloatArgb.h"

#include <algorithm>
#include <utility>

namespace FontNamespace
{
	char const * const cms_shaderName = "shader/e_font.sht";

	// The outline: the glyph moved by one pixel in each of eight directions, in this order.
	float const cms_outlineOffsets[8][2] = {{-1.0f, -1.0f}, {0.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}, {-1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};

	// Shared by every font; set by fetchShader, reset by remove, and null before the initialize
	// chain has run.
	std::shared_ptr<Shader> ms_shader;

	// Four vertices, z 0: top-left, bottom-left, bottom-right, top-right.
	inline void writeQuad(VertexBufferWriteStream & stream, PackedArgb const & color, float const left, float const top, float const right, float const bottom, float const uMin, float const vMin, float const uMax, float const vMax)
	{
		stream.setPosition(Vector(left, top, 0.0f));
		stream.setColor(color);
		stream.setTextureCoordinates(0, uMin, vMin);
		stream.advance();
		stream.setPosition(Vector(left, bottom, 0.0f));
		stream.setColor(color);
		stream.setTextureCoordinates(0, uMin, vMax);
		stream.advance();
		stream.setPosition(Vector(right, bottom, 0.0f));
		stream.setColor(color);
		stream.setTextureCoordinates(0, uMax, vMax);
		stream.advance();
		stream.setPosition(Vector(right, top, 0.0f));
		stream.setColor(color);
		stream.setTextureCoordinates(0, uMax, vMin);
		stream.advance();
	}
}

using namespace FontNamespace;

void Font::install()
{
	// The shader is fetched on the initialize chain rather than here, so install itself loads
	// nothing.
	InitializeChain::add(&Font::fetchShader, "Font");
	ExitChain::add(&Font::remove, "Font");
}

void Font::fetchShader()
{
	ms_shader = ShaderTemplateList::fetchModifiableShader(CrcString(cms_shaderName));
}

void Font::remove()
{
	ms_shader.reset();
}

std::shared_ptr<Shader> const & Font::getShader()
{
	return ms_shader;
}

VertexBufferFormat const & Font::getVertexBufferFormat()
{
	static VertexBufferFormat const format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);
	return format;
}

// The scales stay 0 until setAtlas, so every texture coordinate written before then is 0.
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
	// The searches in getGlyph and getKerning assume glyphs sorted by ascending code and each
	// glyph's kerning range sorted by next code; the tables are taken as given.
	m_lineHeight = lineHeight;
	m_baseline = baseline;
	m_glyphs = std::move(glyphs);
	m_kerning = std::move(kerning);
}

void Font::setAtlas(std::shared_ptr<Texture> const & texture, int const width, int const height, FontAtlas::Position const * const positions)
{
	m_texture = texture;
	// Turns atlas pixels into texture coordinates: with a 256-pixel wide atlas, x 64 becomes u
	// 0.25.
	m_uScale = 1.0f / static_cast<float>(width);
	m_vScale = 1.0f / static_cast<float>(height);
	// positions follows the order of m_glyphs and must hold at least as many entries, so setGlyphs
	// has to come first.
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
	// Through unsigned char, so a byte above 0x7F is compared as a number over 127, not as a
	// negative one.
	unsigned char const byte = static_cast<unsigned char>(character);
	// Printable in the C locale, whatever locale the program runs in.
	return byte >= 0x20 && byte < 0x7F ? byte : 0;
}

Font::Glyph const & Font::getGlyph(char const character) const
{
	int32 const code = getCode(character);
	// Binary search by code; a code not in the table, and every unprintable byte mapped to 0
	// unless 0 itself has an entry, gives m_defaultGlyph.
	std::vector<GlyphEntry>::const_iterator const entry = std::lower_bound(m_glyphs.begin(), m_glyphs.end(), code, [](GlyphEntry const & glyphEntry, int32 const value) { return glyphEntry.code < value; });
	if (entry != m_glyphs.end() && entry->code == code)
		return entry->glyph;
	return m_defaultGlyph;
}

int32 Font::getKerning(Glyph const & glyph, char const nextCharacter) const
{
	// An empty or reversed range means no pairs for this glyph, so nothing is searched.
	if (glyph.kerningBegin >= glyph.kerningEnd)
		return 0;
	int32 const code = getCode(nextCharacter);
	// kerningBegin and kerningEnd index m_kerning, bounding this glyph's pairs.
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
		// Kerning applies only between a character and the one after it: "AV" measures advance of
		// A plus the A-V pair plus advance of V.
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
	// A glyph of width 0, such as a space, writes no quad, so it is not counted.
	for (char const * character = text; *character; ++character)
		if (getGlyph(*character).width != 0)
			++count;
	return count;
}

// ======================================================================
// Drawing

char const * Font::writeGlyphs(VertexBufferWriteStream & stream, char const * const text, int const maximumGlyphs, PackedArgb const & color, bool const outline, PackedArgb const & outlineColor, float & penX, float const y) const
{
	// Returns the first character not written so a later call can resume there; penX already holds
	// that character's pen position, kerning included.
	int written = 0;
	char const * character = text;
	for (; *character; ++character)
	{
		Glyph const & glyph = getGlyph(*character);
		if (glyph.width != 0)
		{
			// Stops only at a glyph that would draw, so the characters between pieces still move
			// the pen before returning.
			if (written == maximumGlyphs)
				return character;
			++written;
			// For glyph x 64 and width 16 on a 256-pixel atlas, u runs from 0.25 to 0.3125.
			float const uMin = static_cast<float>(glyph.x) * m_uScale;
			float const vMin = static_cast<float>(glyph.y) * m_vScale;
			float const uMax = uMin + static_cast<float>(glyph.width) * m_uScale;
			float const vMax = vMin + static_cast<float>(glyph.height) * m_vScale;
			float const left = penX + static_cast<float>(glyph.xOffset);
			float const top = y + static_cast<float>(glyph.yOffset);
			float const right = left + static_cast<float>(glyph.width);
			float const bottom = top + static_cast<float>(glyph.height);
			// The eight outline quads are written before the glyph's own quad, so in list order
			// the glyph follows its outline.
			if (outline)
				for (float const (&offset)[2] : cms_outlineOffsets)
					writeQuad(stream, outlineColor, left + offset[0], top + offset[1], right + offset[0], bottom + offset[1], uMin, vMin, uMax, vMax);
			writeQuad(stream, color, left, top, right, bottom, uMin, vMin, uMax, vMax);
		}
		// The last character moves the pen no further, since there is no next character to kern
		// with.
		if (character[1])
			penX += static_cast<float>(glyph.advance + getKerning(glyph, character[1]));
	}
	return character;
}

void Font::writeText(VertexBufferWriteStream & stream, char const * const text, PackedArgb const & color, bool const outline, PackedArgb const & outlineColor, float const x, float const y) const
{
	// The stream must use the font's own format, since writeQuad writes exactly position, colour
	// and one coordinate set.
	FATAL(stream.getFormat().getKey() != getVertexBufferFormat().getKey(), ("mismatched vertexBufferFormats"));
	if (!text)
		return;
	float penX = x;
	// The limit is the full drawn count, so the whole text is written in one pass and the returned
	// position is not needed.
	static_cast<void>(writeGlyphs(stream, text, countDrawnGlyphs(text), color, outline, outlineColor, penX, y));
}

void Font::drawText(Graphics::DrawInterface & drawInterface, char const * const text, PackedArgb const & color, bool const outline, PackedArgb const & outlineColor, float const x, float const y) const
{
	// Spaces alone lock nothing: a lock of no vertices would be fatal.
	int remaining = countDrawnGlyphs(text);
	if (remaining == 0)
		return;
	// An outlined glyph needs the extra quads its eight offsets add to its own.
	int const quadsPerGlyph = outline ? cms_quadsPerOutlinedGlyph : 1;
	int const verticesPerGlyph = quadsPerGlyph * cms_verticesPerQuad;
	std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(getVertexBufferFormat());
	// A long text goes in pieces that stay within both the buffer and the quad indices.
	int const glyphsPerDraw = std::min(buffer->getMaximumNumberOfVertices() / verticesPerGlyph, Graphics::getMaximumQuadCount() / quadsPerGlyph);
	// When not even one glyph fits nothing is drawn at all.
	if (glyphsPerDraw <= 0)
		return;

	// The atlas is bound only when the shared shader is a static shader; otherwise the shader is
	// set without it.
	StaticShader * const staticShader = ms_shader ? ms_shader->asStaticShader() : nullptr;
	float penX = x;
	char const * next = text;
	while (remaining > 0)
	{
		int const glyphs = std::min(remaining, glyphsPerDraw);
		{
			// The inner braces end the stream's life before unlock is called.
			VertexBufferWriteStream stream = buffer->lock(0, glyphs * verticesPerGlyph);
			// next and penX carry over between pieces, so each piece resumes where the last one
			// stopped.
			next = writeGlyphs(stream, next, glyphs, color, outline, outlineColor, penX, y);
		}
		buffer->unlock();
		if (staticShader)
			staticShader->setTexture(makeTag("MAIN"), m_texture);
		drawInterface.setShader(ms_shader, 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
		drawInterface.setVertexBuffer(*buffer);
		drawInterface.drawQuadList();
		// remaining counts only drawn glyphs, matching how writeGlyphs counts its limit, so the
		// loop ends exactly at the text's last visible glyph.
		remaining -= glyphs;
	}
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
