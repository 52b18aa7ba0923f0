/*
 * Checks FontAtlas::pack, which places rectangles in an atlas no larger than a side limit, and
 * FontAtlas::makeImage, which writes glyph coverage into a DDS image of that atlas. Hand-traced
 * cases pin exact positions and sizes. A random case checks bounds and overlap on a texel
 * ownership grid. ReferencePacker builds the expected layout for random inputs, and the real
 * packer must match it rectangle for rectangle. Layout::positions are always indexed in input
 * order, whatever order the rectangles are placed in.
 */
#include "shared/graphics/FontAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

namespace FontAtlasTestNamespace
{
	// Assembles four bytes starting at offset, least significant first, so bytes 7C 00 00 00 read
	// as 124. offset + 3 must lie inside the vector, since operator[] does no bounds check.
	uint32 readUint32(std::vector<uint8> const & bytes, size_t const offset)
	{
		return static_cast<uint32>(bytes[offset]) | static_cast<uint32>(bytes[offset + 1]) << 8 | static_cast<uint32>(bytes[offset + 2]) << 16 | static_cast<uint32>(bytes[offset + 3]) << 24;
	}

	bool isPowerOfTwo(int const value)
	{
		// Subtracting one flips the lowest set bit and every bit below it, so the AND is zero only
		// when a single bit is set: 8 & 7 is 0, but 12 & 11 is 8. The sign check keeps 0 and
		// negative values out.
		return value > 0 && (value & (value - 1)) == 0;
	}

	// The packing told plainly: squares from side 1 doubling, a recursive walk of the tree for
	// each rectangle, tallest first.
	class ReferencePacker
	{
	public:
		// Returns false when no square up to sideLimit takes every rectangle; positions then hold
		// whatever the last attempt wrote. For 3 × 2 and 4 × 2, sides 1 and 2 fail, and side 4
		// puts them at (0, 0) and (0, 2). The extents 4 and 4 then give a 4 × 4 atlas.
		static bool pack(std::vector<FontAtlas::Size> const & sizes, int const sideLimit, FontAtlas::Layout & layout)
		{
			std::vector<size_t> order(sizes.size());
			for (size_t i = 0; i < order.size(); ++i)
				order[i] = i;
			// Stable, so rectangles of equal height keep their list order. Sorting indices rather
			// than sizes lets each position still be written at its rectangle's own index.
			std::stable_sort(order.begin(), order.end(), [&sizes](size_t const a, size_t const b) { return sizes[a].height > sizes[b].height; });
			layout.positions.assign(sizes.size(), FontAtlas::Position{0, 0});
			for (int side = 1; side <= sideLimit; side *= 2)
			{
				// Each side starts from a fresh tree, so a failed side leaves no placements
				// behind.
				Node root{0, 0, side, side, {}};
				bool allPlaced = true;
				// Extents start at 1, so an atlas of only empty rectangles is still 1 × 1 texel.
				int right = 1;
				int bottom = 1;
				for (size_t const index : order)
				{
					// A failed insert ends this side at once; the next, doubled side retries every
					// rectangle from the start.
					if (!root.insert(sizes[index], layout.positions[index]))
					{
						allPlaced = false;
						break;
					}
					right = std::max(right, layout.positions[index].x + sizes[index].width);
					bottom = std::max(bottom, layout.positions[index].y + sizes[index].height);
				}
				if (allPlaced)
				{
					// Rounds the used extent up to powers of two, not the square side, so the
					// atlas can be smaller than the square: one 10 × 20 rectangle needs a side of
					// 32 yet makes a 16 × 32 atlas.
					for (layout.width = 1; layout.width < right; layout.width *= 2) {}
					for (layout.height = 1; layout.height < bottom; layout.height *= 2) {}
					return true;
				}
			}
			return false;
		}

	private:
		// A region of the square, from (x0, y0) inclusive to (x1, y1) exclusive. A leaf is free
		// space. A split node holds a placed rectangle at its corner, with children[0] the strip
		// to its right and children[1] everything below; both children are set together.
		struct Node
		{
			int x0;
			int y0;
			int x1;
			int y1;
			std::unique_ptr<Node> children[2];

			// Tries the right strip before the space below, depth first, and places the rectangle
			// in the first leaf large enough. A rectangle with zero width or height fits even a
			// leaf of zero area, so each empty rectangle adds a level: 3000 spaces build a chain
			// about 3000 deep, which this recursion walks.
			bool insert(FontAtlas::Size const & size, FontAtlas::Position & position)
			{
				if (children[0])
					return children[0]->insert(size, position) || children[1]->insert(size, position);
				if (x1 - x0 < size.width || y1 - y0 < size.height)
					return false;
				position = FontAtlas::Position{x0, y0};
				// The right strip is only as tall as the placed rectangle, while the part below
				// keeps the full width. So a 3 × 1 next to a 2 × 3 in a 4 × 4 finds a right strip
				// 2 wide and goes below, at (0, 3).
				children[0].reset(new Node{x0 + size.width, y0, x1, y0 + size.height, {}});
				children[1].reset(new Node{x0, y0 + size.height, x1, y1, {}});
				return true;
			}
		};
	};
}

using namespace FontAtlasTestNamespace;

TEST(FontAtlas, equalHeightsKeepTheirListOrderAndTheTallestGoesFirst)
{
	// Both 2 high: the first listed takes the corner even though the second is wider.
	std::vector<FontAtlas::Size> const sameHeight{{3, 2}, {4, 2}};
	FontAtlas::Layout layout;
	// The limit of 1024 is only a ceiling; the packer stops at the first square that takes both.
	// At side 4 the 3 × 2 leaves a strip 1 wide to its right, too narrow for the 4 × 2, which goes
	// below.
	ASSERT_TRUE(FontAtlas::pack(sameHeight, 1024, layout));
	EXPECT_EQ(0, layout.positions[0].x);
	EXPECT_EQ(0, layout.positions[0].y);
	EXPECT_EQ(0, layout.positions[1].x);
	EXPECT_EQ(2, layout.positions[1].y);
	EXPECT_EQ(4, layout.width);
	EXPECT_EQ(4, layout.height);

	// The 3-high rectangle listed last still takes the corner; the 1 × 1 goes into its right strip.
	std::vector<FontAtlas::Size> const tallestLast{{1, 1}, {1, 3}};
	// Sides 1 and 2 are shorter than the 1 × 3. At side 4 its right strip is 3 wide and 3 high, so
	// the 1 × 1 goes to (1, 0), and the used extent 2 × 3 rounds to 2 × 4.
	ASSERT_TRUE(FontAtlas::pack(tallestLast, 1024, layout));
	EXPECT_EQ(0, layout.positions[1].x);
	EXPECT_EQ(0, layout.positions[1].y);
	EXPECT_EQ(1, layout.positions[0].x);
	EXPECT_EQ(0, layout.positions[0].y);
	EXPECT_EQ(2, layout.width);
	EXPECT_EQ(4, layout.height);
}

TEST(FontAtlas, aSingleOneByOneGlyphPacksIntoOneByOne)
{
	FontAtlas::Layout layout;
	ASSERT_TRUE(FontAtlas::pack({{1, 1}}, 1024, layout));
	EXPECT_EQ(1, layout.width);
	EXPECT_EQ(1, layout.height);
}

TEST(FontAtlas, emptyGlyphsTakeNoRoomAndAnAtlasIsAtLeastOneTexel)
{
	FontAtlas::Layout layout;
	// Sorted tallest first, the 0 × 5 needs a side of 8. The used width stays at the starting 1,
	// and the height 5 rounds up to 8.
	ASSERT_TRUE(FontAtlas::pack({{0, 0}, {0, 0}, {0, 5}}, 1024, layout));
	EXPECT_EQ(1, layout.width);
	EXPECT_EQ(8, layout.height);

	// A long run of empty glyphs makes a deep tree.
	std::vector<FontAtlas::Size> const spaces(3000, FontAtlas::Size{0, 0});
	ASSERT_TRUE(FontAtlas::pack(spaces, 1024, layout));
	EXPECT_EQ(1, layout.width);
	EXPECT_EQ(1, layout.height);
}

TEST(FontAtlas, rectanglesThatDoNotFitTheSideLimitAreRefused)
{
	FontAtlas::Layout layout;
	EXPECT_FALSE(FontAtlas::pack({{1025, 1}}, 1024, layout));
	EXPECT_FALSE(FontAtlas::pack({{1, 1025}}, 1024, layout));
	// Each fits, all together do not.
	EXPECT_FALSE(FontAtlas::pack(std::vector<FontAtlas::Size>(5, FontAtlas::Size{8, 8}), 16, layout));
	// Four 8 × 8 fill the 16 square as two rows of two; a fifth has no room left.
	EXPECT_TRUE(FontAtlas::pack(std::vector<FontAtlas::Size>(4, FontAtlas::Size{8, 8}), 16, layout));
}

// The rectangle packer's own cases: one tall rectangle, three equal squares side by side
// and then below, and the taller of two placed first.
TEST(FontAtlas, theRectanglePackersCasesPlaceAndSizeAsItDoes)
{
	// One expected layout: positions in the order of sizes, plus the atlas width and height.
	struct Case
	{
		char const * name;
		std::vector<FontAtlas::Size> sizes;
		std::vector<FontAtlas::Position> positions;
		int width;
		int height;
	};
	Case const cases[] = {
		{"10 x 20", {{10, 20}}, {{0, 0}}, 16, 32},
		{"three 8 x 8", {{8, 8}, {8, 8}, {8, 8}}, {{0, 0}, {8, 0}, {0, 8}}, 16, 16},
		{"4 x 2 then 4 x 6", {{4, 2}, {4, 6}}, {{4, 0}, {0, 0}}, 8, 8},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		FontAtlas::Layout layout;
		ASSERT_TRUE(FontAtlas::pack(c.sizes, 1024, layout));
		ASSERT_EQ(layout.positions.size(), c.positions.size());
		for (size_t i = 0; i < c.positions.size(); ++i)
		{
			EXPECT_EQ(layout.positions[i].x, c.positions[i].x) << "rectangle " << i;
			EXPECT_EQ(layout.positions[i].y, c.positions[i].y) << "rectangle " << i;
		}
		EXPECT_EQ(layout.width, c.width);
		EXPECT_EQ(layout.height, c.height);
	}
}

TEST(FontAtlas, packedRectanglesLieInsideTheAtlasAndNeverOverlap)
{
	// A fixed seed keeps the 300 sizes, and so the layout, the same on every run. Sides start from
	// 0, so some rectangles are empty.
	std::mt19937 random(7);
	std::uniform_int_distribution<int> side(0, 40);
	std::vector<FontAtlas::Size> sizes;
	for (int i = 0; i < 300; ++i)
		sizes.push_back(FontAtlas::Size{side(random), side(random)});

	FontAtlas::Layout layout;
	ASSERT_TRUE(FontAtlas::pack(sizes, 1024, layout));
	EXPECT_TRUE(isPowerOfTwo(layout.width));
	EXPECT_TRUE(isPowerOfTwo(layout.height));

	// One entry per texel, holding the index of the rectangle that covers it or -1. A rectangle
	// reaching an owned texel is an overlap. Empty rectangles mark nothing.
	std::vector<int> owner(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height), -1);
	for (size_t i = 0; i < sizes.size(); ++i)
	{
		FontAtlas::Position const & position = layout.positions[i];
		// Checked before marking, so a rectangle out of range fails here instead of indexing
		// outside owner.
		ASSERT_LE(position.x + sizes[i].width, layout.width);
		ASSERT_LE(position.y + sizes[i].height, layout.height);
		for (int y = position.y; y < position.y + sizes[i].height; ++y)
			for (int x = position.x; x < position.x + sizes[i].width; ++x)
			{
				int & texel = owner[static_cast<size_t>(y) * static_cast<size_t>(layout.width) + static_cast<size_t>(x)];
				ASSERT_EQ(-1, texel) << "rectangles " << texel << " and " << i << " overlap at " << x << ", " << y;
				texel = static_cast<int>(i);
			}
	}
}

TEST(FontAtlas, everyRectangleGoesWhereThePlainTreeWalkPutsIt)
{
	std::mt19937 random(11);
	for (int round = 0; round < 40; ++round)
	{
		// Glyph-like rectangles with many equal heights and widths, some empty, some narrow
		// strips; now and then more than the side limit takes.
		std::uniform_int_distribution<int> count(1, 300);
		// The range widens each round, from 0–4 up to 0–43, so early rounds have many equal sizes.
		std::uniform_int_distribution<int> side(0, 4 + round);
		std::vector<FontAtlas::Size> sizes(static_cast<size_t>(count(random)));
		for (FontAtlas::Size & size : sizes)
			size = FontAtlas::Size{side(random), side(random)};
		// Rounds 3, 7, 11 and so on use a limit of 64, so the two packers' refusals are compared
		// as well as their layouts.
		int const sideLimit = round % 4 == 3 ? 64 : 1024;

		FontAtlas::Layout expected;
		FontAtlas::Layout layout;
		bool const packed = ReferencePacker::pack(sizes, sideLimit, expected);
		SCOPED_TRACE(round);
		ASSERT_EQ(packed, FontAtlas::pack(sizes, sideLimit, layout));
		// A refused layout has no positions worth comparing.
		if (!packed)
			continue;
		EXPECT_EQ(expected.width, layout.width);
		EXPECT_EQ(expected.height, layout.height);
		for (size_t i = 0; i < sizes.size(); ++i)
		{
			ASSERT_EQ(expected.positions[i].x, layout.positions[i].x) << "rectangle " << i;
			ASSERT_EQ(expected.positions[i].y, layout.positions[i].y) << "rectangle " << i;
		}
	}
}

TEST(FontAtlas, theImageIsAnAlphaDdsWithEachGlyphAtItsPlace)
{
	std::vector<FontAtlas::Size> const sizes{{2, 3}, {3, 1}};
	FontAtlas::Layout layout;
	ASSERT_TRUE(FontAtlas::pack(sizes, 1024, layout));
	ASSERT_EQ(4, layout.width);
	ASSERT_EQ(4, layout.height);
	std::vector<uint8> const coverage{1, 2, 3, 4, 5, 6, 7, 8, 9};
	// coverage holds each glyph's texels in list order, row by row: 1 to 6 for the 2 × 3 glyph,
	// then 7 to 9 for the 3 × 1.
	std::vector<uint8> const image = FontAtlas::makeImage(layout, sizes, coverage);

	// A 128-byte header, "DDS " included, then one byte per texel: 4 × 4 = 16.
	ASSERT_EQ(128u + 16u, image.size());
	EXPECT_EQ(0, std::memcmp(image.data(), "DDS ", 4));
	// The header as the layout of a DDS file places it.
	EXPECT_EQ(124u, readUint32(image, 4));
	EXPECT_EQ(0x1007u, readUint32(image, 8));
	EXPECT_EQ(4u, readUint32(image, 12));
	EXPECT_EQ(4u, readUint32(image, 16));
	EXPECT_EQ(32u, readUint32(image, 76));
	EXPECT_EQ(0x2u, readUint32(image, 80));
	EXPECT_EQ(0u, readUint32(image, 84));
	EXPECT_EQ(8u, readUint32(image, 88));
	EXPECT_EQ(0xFFu, readUint32(image, 104));
	EXPECT_EQ(0x1002u, readUint32(image, 108));
	// Every other header word this test reads must be zero.
	for (size_t offset : {20u, 24u, 28u, 32u, 72u, 92u, 96u, 100u, 112u, 116u, 120u, 124u})
		EXPECT_EQ(0u, readUint32(image, offset)) << "at " << offset;

	// The 2 × 3 glyph at (0, 0); the 3 × 1 one is too wide for its right strip and goes
	// below, at (0, 3). Rows top down; the texels no glyph covers are 0.
	std::vector<uint8> const texels(image.begin() + 128, image.end());
	std::vector<uint8> const expected{
		1, 2, 0, 0,
		3, 4, 0, 0,
		5, 6, 0, 0,
		7, 8, 9, 0};
	EXPECT_EQ(expected, texels);
	EXPECT_EQ(0, layout.positions[1].x);
	EXPECT_EQ(3, layout.positions[1].y);
}
