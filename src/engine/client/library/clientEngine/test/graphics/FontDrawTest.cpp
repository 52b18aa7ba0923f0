/*
 * Checks how Font turns text into vertices and draw calls. writeVertices runs Font::writeText into
 * a byte buffer sized from countDrawnGlyphs, then decodes each vertex through the offsets of
 * Font's vertex buffer format, so the FontWrite tests see positions, colours and atlas coordinates
 * as written. The FontDrawTest fixture draws inside a rendered frame and reads back the recorded
 * setVertexBuffer and drawQuadList calls. Its tests install graphics and DiscardableVertexBuffer
 * before drawing.
 */
#include "GraphicsTestKit.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CrcString.h"

#include <cstring>
#include <string>
#include <vector>

namespace FontDrawTestNamespace
{
	// One vertex as decoded. Its fields are copied from the format's offsets, so this struct's own
	// layout need not match the buffer's.
	struct Vertex
	{
		float x;
		float y;
		float z;
		uint8 r;
		uint8 g;
		uint8 b;
		uint8 a;
		int16 u;
		int16 v;
	};

	// 'A' at (8, 16) in a 64 x 32 atlas, 4 x 6 pixels, offset (1, -2); 'B' at (0, 0), 3 x 5;
	// a space that only advances. 'A' kerns -2 before 'B'.
	std::shared_ptr<Font> makeFont()
	{
		std::vector<Font::GlyphEntry> glyphs(3);
		glyphs[0].code = ' ';
		glyphs[0].glyph.advance = 3;
		glyphs[1].code = 'A';
		glyphs[1].glyph = Font::Glyph{0, 0, 4, 6, 7, 1, -2, 0, 1};
		glyphs[2].code = 'B';
		glyphs[2].glyph = Font::Glyph{0, 0, 3, 5, 6, 0, 0, 1, 1};
		std::shared_ptr<Font> const font = std::make_shared<Font>(CrcString("font/test.fnt"));
		// The one kerning pair is the -2 from 'A' to 'B'.
		font->setGlyphs(12, 10, std::move(glyphs), {{'B', -2}});
		// Positions follow the glyph order, so 'A', the second glyph, takes (8, 16).
		FontAtlas::Position const positions[3] = {{0, 0}, {8, 16}, {0, 0}};
		// No texture is given; the coordinates these tests check depend only on the 64 × 32 size.
		font->setAtlas(std::shared_ptr<Texture>(), 64, 32, positions);
		return font;
	}

	// The vertices writeText gives for the text, read back from the font format's layout.
	std::vector<Vertex> writeVertices(Font const & font, char const * const text, bool const outline)
	{
		VertexBufferFormat const & format = Font::getVertexBufferFormat();
		// Sized for exactly the vertices writeText is expected to write. One outlined glyph comes
		// to 36 vertices, 9 quads of 4.
		int const count = font.countDrawnGlyphs(text) * (outline ? Font::cms_quadsPerOutlinedGlyph : 1) * Font::cms_verticesPerQuad;
		std::vector<uint8> bytes(static_cast<size_t>(count * format.getVertexSize()));
		{
			// The stream has its own scope, so it is gone before the bytes are decoded.
			VertexBufferWriteStream stream(format, bytes.data(), static_cast<int>(bytes.size()));
			// The text colour 0xff102030 and the outline colour 0x80000000 let tests tell glyph
			// quads from outline quads by alpha and red. The pen starts at (10, 20).
			font.writeText(stream, text, PackedArgb(0xff102030), outline, PackedArgb(0x80000000), 10.0f, 20.0f);
		}
		std::vector<Vertex> vertices(static_cast<size_t>(count));
		for (int i = 0; i < count; ++i)
		{
			uint8 const * const vertex = bytes.data() + i * format.getVertexSize();
			Vertex & out = vertices[static_cast<size_t>(i)];
			memcpy(&out.x, vertex + format.getPositionOffset(), 3 * sizeof(float));
			// The four colour bytes are copied as they lie; the tests expect 0x10, 0x20, 0x30,
			// 0xff in r, g, b, a.
			memcpy(&out.r, vertex + format.getColor0Offset(), 4);
			memcpy(&out.u, vertex + format.getTextureCoordinateSetOffset(0), 2 * sizeof(int16));
		}
		return vertices;
	}

	class FontDrawTest : public GraphicsTest
	{
	protected:
		// The vertex counts of the draws of one drawText.
		std::vector<std::string> drawText(char const * const text, bool const outline)
		{
			// Clearing first leaves only this drawText's calls to read.
			recorder->clearCalls();
			// Drawn at the origin; callers check the recorded calls, not the vertices.
			renderFrame([&](RenderInterface &) { font->drawText(Graphics::getDrawInterface(), text, PackedArgb::white, outline, PackedArgb::black, 0.0f, 0.0f); });
			// Each entry reads "setVertexBuffer" followed by a vertex count, which tests parse
			// after the space.
			return recorder->getCalls("setVertexBuffer");
		}

		std::shared_ptr<Font> const font = makeFont();
	};
}

using namespace FontDrawTestNamespace;

TEST(FontWrite, aGlyphIsAQuadAtThePenWithItsOffsetAndItsAtlasRectangle)
{
	std::vector<Vertex> const vertices = writeVertices(*makeFont(), "A", false);
	// Pen x 10 plus offset 1 is 11, plus width 4 is 15. Pen y 20 plus offset -2 is 18, plus height
	// 6 is 24.
	ASSERT_EQ(4u, vertices.size());
	// Top-left, bottom-left, bottom-right, top-right; the pen at (10, 20), the offset (1, -2).
	float const corners[4][2] = {{11, 18}, {11, 24}, {15, 24}, {15, 18}};
	// 8 / 64, 16 / 32, then plus 4 / 64 and 6 / 32, in 4096ths.
	int16 const coordinates[4][2] = {{512, 2048}, {512, 2816}, {768, 2816}, {768, 2048}};
	for (size_t i = 0; i < 4; ++i)
	{
		EXPECT_EQ(corners[i][0], vertices[i].x) << i;
		EXPECT_EQ(corners[i][1], vertices[i].y) << i;
		EXPECT_EQ(0.0f, vertices[i].z) << i;
		EXPECT_EQ(coordinates[i][0], vertices[i].u) << i;
		EXPECT_EQ(coordinates[i][1], vertices[i].v) << i;
		EXPECT_EQ(0x10, vertices[i].r);
		EXPECT_EQ(0x20, vertices[i].g);
		EXPECT_EQ(0x30, vertices[i].b);
		EXPECT_EQ(0xff, vertices[i].a);
	}
}

TEST(FontWrite, withTheOutlineAGlyphCostsThirtySixVerticesItsEightOutlineQuadsFirst)
{
	std::vector<Vertex> const vertices = writeVertices(*makeFont(), "A", true);
	ASSERT_EQ(36u, vertices.size());
	// One quad per neighbouring pixel, rows top to bottom, with the centre left out. Each is the
	// glyph quad shifted by one pixel. The glyph's own quad comes last, at vertex 32 = 8 × 4.
	float const offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
	for (size_t quad = 0; quad < 8; ++quad)
	{
		EXPECT_EQ(11 + offsets[quad][0], vertices[quad * 4].x) << quad;
		EXPECT_EQ(18 + offsets[quad][1], vertices[quad * 4].y) << quad;
		EXPECT_EQ(0x80, vertices[quad * 4].a) << quad;
		EXPECT_EQ(0x00, vertices[quad * 4].r) << quad;
	}
	EXPECT_EQ(11.0f, vertices[32].x);
	EXPECT_EQ(18.0f, vertices[32].y);
	EXPECT_EQ(0xff, vertices[32].a);
}

TEST(FontWrite, spacesAndMissingCharactersMoveThePenWithoutQuadsAndKerningFollows)
{
	// 'A' advances 7 and kerns -2 before 'B'; a space advances 3; a tab and a byte from 128 up
	// advance nothing.
	std::vector<Vertex> const vertices = writeVertices(*makeFont(), "AB \t\x90" "B", false);
	// Three drawn glyphs, 'A', 'B' and 'B', at 4 vertices each.
	ASSERT_EQ(12u, vertices.size());
	EXPECT_EQ(11.0f, vertices[0].x);
	// 'A' advances 7 and kerns -2, so the first 'B' starts at 15.
	EXPECT_EQ(10.0f + 7 - 2, vertices[4].x);
	// After the first 'B' advances 6 and the space advances 3, the pen is at 24. The tab and byte
	// 0x90 add nothing, and 'B' has no pair with 'B'.
	EXPECT_EQ(10.0f + 7 - 2 + 6 + 3, vertices[8].x);
	// The pen's y never changes.
	EXPECT_EQ(20.0f, vertices[4].y);
	EXPECT_EQ(20.0f, vertices[8].y);
}

TEST(FontWrite, aStreamOfAnotherFormatIsFatal)
{
	ScopedThrowingErrorHandler errors;
	// Position and colour only, a format other than Font::getVertexBufferFormat, which writeText
	// refuses.
	VertexBufferFormat const other(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0);
	std::vector<uint8> bytes(static_cast<size_t>(4 * other.getVertexSize()));
	VertexBufferWriteStream stream(other, bytes.data(), static_cast<int>(bytes.size()));
	EXPECT_FATAL(makeFont()->writeText(stream, "A", PackedArgb::white, false, PackedArgb::black, 0.0f, 0.0f), "mismatched vertexBufferFormats");
}

TEST_F(FontDrawTest, aTextIsOneQuadListOfItsDrawnGlyphsAndSpacesAloneDrawNothing)
{
	installGraphics();
	DiscardableVertexBuffer::install();
	// Two drawn glyphs give 8 vertices plain and 2 × 9 × 4 = 72 outlined, each in one buffer.
	EXPECT_EQ((std::vector<std::string>{"setVertexBuffer 8"}), drawText("A B", false));
	EXPECT_EQ((std::vector<std::string>{"setVertexBuffer 72"}), drawText("A B", true));
	EXPECT_EQ(1u, recorder->getCalls("drawQuadList").size());
	// No drawn glyph means no buffer is set, whether the text is spaces, empty or null.
	EXPECT_TRUE(drawText("   ", false).empty());
	EXPECT_TRUE(drawText("", true).empty());
	EXPECT_TRUE(drawText(nullptr, true).empty());
}

TEST_F(FontDrawTest, aSeventyThousandCharacterTextIsDrawnInPiecesWithinTheQuadListAndTheBuffer)
{
	installGraphics();
	DiscardableVertexBuffer::install();
	std::string const text(70000, 'A');
	for (bool const outline : {false, true})
	{
		int const quadsPerGlyph = outline ? Font::cms_quadsPerOutlinedGlyph : 1;
		std::vector<std::string> const draws = drawText(text.c_str(), outline);
		ASSERT_GT(draws.size(), 1u);
		int vertices = 0;
		for (std::string const & draw : draws)
		{
			// The vertex count follows the first space of the recorded call.
			int const count = std::stoi(draw.substr(draw.find(' ') + 1));
			EXPECT_LE(count / 4, Graphics::getMaximumQuadCount()) << draw;
			// Each draw holds whole glyphs, so a glyph's outline and body stay in the same draw.
			EXPECT_EQ(0, count % (4 * quadsPerGlyph)) << draw;
			vertices += count;
		}
		EXPECT_EQ(70000 * 4 * quadsPerGlyph, vertices) << outline;
		// Each buffer set is matched by exactly one quad list draw.
		EXPECT_EQ(draws.size(), recorder->getCalls("drawQuadList").size());
	}
}
