/*
 * Each benchmark builds a font in code covering codes 0x20 to 0x7e, with two kerning entries per
 * glyph and atlas positions on a 128 x 128 grid. The Font::drawText benchmarks first set up the
 * null renderer, Graphics, the discardable vertex buffer and the render interface through
 * Installed, then draw the line once per iteration. The reference benchmarks need no engine. They
 * copy the font's glyphs into a table indexed by byte, size a buffer from countDrawnGlyphs, and
 * have writePlainly lay the same 20-byte vertices into it.
 */
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

// Font::drawText of a 1,000-character line on the null renderer, with and without outline,
// beside a plain loop that writes the same vertices (glyph by direct lookup, no checks) into
// memory of its own. The line cycles through the printable characters; every one but the
// space has a glyph, and each glyph kerns with two following characters.

namespace FontDrawBenchmarkNamespace
{
	int const cms_textLength = 1000;
	// These are the eight pixel offsets around a glyph. An outlined glyph is 8 black quads plus
	// the white one, 9 quads or 36 vertices, which is the 36 used when sizing the buffer.
	float const cms_outlineOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

	std::string makeText()
	{
		std::string text;
		for (int i = 0; i < cms_textLength; ++i)
			text += static_cast<char>(' ' + i % 95);
		return text;
	}

	std::shared_ptr<Font> makeFont()
	{
		std::vector<Font::GlyphEntry> glyphs;
		std::vector<Font::KerningEntry> kerning;
		std::vector<FontAtlas::Position> positions;
		for (int code = ' '; code < 0x7f; ++code)
		{
			Font::GlyphEntry entry;
			entry.code = code;
			// The space has zero width, so no quad is written for it, but it still advances the
			// pen.
			entry.glyph.width = code == ' ' ? 0 : 7;
			entry.glyph.height = 12;
			entry.glyph.advance = 8;
			entry.glyph.yOffset = 2;
			// Each glyph owns the range [kerningBegin, kerningEnd) of the shared kerning list; 95
			// glyphs * 2 = 190 entries fit in uint16.
			entry.glyph.kerningBegin = static_cast<uint16>(kerning.size());
			kerning.push_back(Font::KerningEntry{'A', -1});
			kerning.push_back(Font::KerningEntry{'V', -2});
			entry.glyph.kerningEnd = static_cast<uint16>(kerning.size());
			glyphs.push_back(entry);
			// The grid is 16 cells per row of 8 x 13 pixels. Code 0x7e lands at (112, 91), whose
			// 12-pixel-high glyph ends at 103, inside the 128 x 128 atlas.
			positions.push_back(FontAtlas::Position{(code % 16) * 8, (code / 16) * 13});
		}
		std::shared_ptr<Font> const font = std::make_shared<Font>(CrcString("font/benchmark.fnt"));
		font->setGlyphs(14, 11, std::move(glyphs), std::move(kerning));
		font->setAtlas(std::shared_ptr<Texture>(), 128, 128, positions.data());
		return font;
	}

	struct Installed
	{
		Installed() :
			renderer(1136, 640, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			TestEngine::installWithoutObjectSystems();
			Graphics::install(&renderer);
			DiscardableVertexBuffer::install();
			RenderInterface::install();
		}

		~Installed()
		{
			SetupSharedEngine::remove();
		}

		NullRenderer renderer;
	};

	inline void writeVertex(uint8 * & vertex, float const x, float const y, uint32 const rgba, float const u, float const v)
	{
		float const xyz[3] = {x, y, 0.0f};
		memcpy(vertex, xyz, sizeof(xyz));
		// The vertex is 20 bytes: the position at 0, the colour at 12 and two 16-bit coordinates
		// at 16 scaled by 4096, so u = 0.5 is stored as 2048. The pointer is advanced through the
		// reference.
		memcpy(vertex + 12, &rgba, sizeof(rgba));
		int16 const uv[2] = {static_cast<int16>(u * 4096.0f), static_cast<int16>(v * 4096.0f)};
		memcpy(vertex + 16, uv, sizeof(uv));
		vertex += 20;
	}

	inline void writeQuad(uint8 * & vertex, float const left, float const top, float const right, float const bottom, uint32 const rgba, float const uMin, float const vMin, float const uMax, float const vMax)
	{
		// The corners go in the order top-left, bottom-left, bottom-right, top-right.
		writeVertex(vertex, left, top, rgba, uMin, vMin);
		writeVertex(vertex, left, bottom, rgba, uMin, vMax);
		writeVertex(vertex, right, bottom, rgba, uMax, vMax);
		writeVertex(vertex, right, top, rgba, uMax, vMin);
	}

	// The same quads as the font writes, from a table indexed by byte, into plain memory.
	void writePlainly(Font const & font, Font::Glyph const (&table)[256], std::string const & text, bool const outline, std::vector<uint8> & bytes)
	{
		uint8 * vertex = bytes.data();
		float penX = 0.0f;
		float const uScale = font.getUScale();
		float const vScale = font.getVScale();
		for (size_t i = 0; i < text.size(); ++i)
		{
			// The lookup has no presence check; table entries never filled stay zeroed and so have
			// width 0 and are skipped.
			Font::Glyph const & glyph = table[static_cast<uint8>(text[i])];
			if (glyph.width != 0)
			{
				float const uMin = glyph.x * uScale;
				float const vMin = glyph.y * vScale;
				float const uMax = uMin + glyph.width * uScale;
				float const vMax = vMin + glyph.height * vScale;
				float const left = penX + glyph.xOffset;
				float const top = static_cast<float>(glyph.yOffset);
				float const right = left + glyph.width;
				float const bottom = top + glyph.height;
				// The outline quads are written first in black, then the glyph itself in white.
				if (outline)
					for (float const (&offset)[2] : cms_outlineOffsets)
						writeQuad(vertex, left + offset[0], top + offset[1], right + offset[0], bottom + offset[1], 0xff000000u, uMin, vMin, uMax, vMax);
				writeQuad(vertex, left, top, right, bottom, 0xffffffffu, uMin, vMin, uMax, vMax);
			}
			// The pen moves by the advance plus the kerning against the next character, and not
			// after the last one. A glyph followed by 'V' moves 8 - 2 = 6.
			if (i + 1 < text.size())
				penX += static_cast<float>(glyph.advance + font.getKerning(glyph, text[i + 1]));
		}
	}

	void drawText(benchmark::State & state, bool const outline)
	{
		Installed const installed;
		std::shared_ptr<Font> const font = makeFont();
		std::string const text = makeText();
		Graphics::DrawInterface & drawInterface = Graphics::getDrawInterface();
		for (auto _ : state)
			font->drawText(drawInterface, text.c_str(), PackedArgb::white, outline, PackedArgb::black, 0.0f, 0.0f);
		// The items counted are all 1,000 characters, spaces included.
		state.SetItemsProcessed(state.iterations() * cms_textLength);
	}

	void writeTheSameVertices(benchmark::State & state, bool const outline)
	{
		std::shared_ptr<Font> const font = makeFont();
		std::string const text = makeText();
		Font::Glyph table[256] = {};
		for (Font::GlyphEntry const & entry : font->getGlyphEntries())
			table[entry.code] = entry.glyph;
		// The buffer holds 20 bytes per vertex, with 4 vertices per drawn glyph or 36 when
		// outlined.
		std::vector<uint8> bytes(static_cast<size_t>(font->countDrawnGlyphs(text.c_str())) * (outline ? 36 : 4) * 20);
		for (auto _ : state)
		{
			writePlainly(*font, table, text, outline, bytes);
			benchmark::DoNotOptimize(bytes.data());
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(state.iterations() * cms_textLength);
	}
}

using namespace FontDrawBenchmarkNamespace;

static void Font_drawText1000Characters(benchmark::State & state)
{
	drawText(state, false);
}
BENCHMARK(Font_drawText1000Characters);

static void Font_reference_plainLoopWritingTheSameVertices(benchmark::State & state)
{
	writeTheSameVertices(state, false);
}
BENCHMARK(Font_reference_plainLoopWritingTheSameVertices);

static void Font_drawText1000CharactersOutlined(benchmark::State & state)
{
	drawText(state, true);
}
BENCHMARK(Font_drawText1000CharactersOutlined);

static void Font_reference_plainLoopWritingTheSameVerticesOutlined(benchmark::State & state)
{
	writeTheSameVertices(state, true);
}
BENCHMARK(Font_reference_plainLoopWritingTheSameVerticesOutlined);
