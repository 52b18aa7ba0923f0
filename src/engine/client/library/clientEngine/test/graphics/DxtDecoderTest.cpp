#include "shared/graphics/textureLoader/DxtDecoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace DxtDecoderTestNamespace
{
	DxtDecoder::Way const cms_ways[] = {DxtDecoder::W_portable, DxtDecoder::W_ssse3};

	// The bytes B, G, R, A of pixel (x, y) of blocks decoded blocksWide to a row.
	uint8 const * getPixel(std::vector<uint8> const & pixels, int const blocksWide, int const x, int const y)
	{
		return pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(blocksWide) * 4 + static_cast<size_t>(x)) * 4;
	}

	std::vector<uint8> decode(std::vector<uint8> const & blocks, int const blockBytes, int const blocksWide, int const blocksHigh, DxtDecoder::Way const way)
	{
		std::vector<uint8> pixels(static_cast<size_t>(blocksWide) * static_cast<size_t>(blocksHigh) * 16 * 4, 0xcd);
		if (blockBytes == DxtDecoder::cms_dxt1BlockBytes)
			DxtDecoder::decodeDxt1(blocks.data(), blocksWide, blocksHigh, pixels.data(), way);
		else
			DxtDecoder::decodeDxt5(blocks.data(), blocksWide, blocksHigh, pixels.data(), way);
		return pixels;
	}
}

using namespace DxtDecoderTestNamespace;

TEST(DxtDecoderTest, everyWayInterpolatesDxt5AlphasAndRoundsItsColours)
{
	EXPECT_TRUE(DxtDecoder::runsHere(DxtDecoder::W_portable));
	struct Case
	{
		uint8 alpha0;
		uint8 alpha1;
		int alphas[8];
	};
	Case const cases[] = {
		{255, 0, {255, 0, 219, 182, 146, 109, 73, 36}},
		{0, 255, {0, 255, 51, 102, 153, 204, 0, 255}},
		{200, 100, {200, 100, 186, 171, 157, 143, 129, 114}},
		{100, 200, {100, 200, 120, 140, 160, 180, 0, 255}},
		{77, 77, {77, 77, 77, 77, 77, 77, 0, 255}},
	};
	for (DxtDecoder::Way const way : cms_ways)
	{
		if (!DxtDecoder::runsHere(way))
			continue;
		for (Case const & c : cases)
		{
			SCOPED_TRACE(testing::Message() << "way " << way << ", alpha0 " << int{c.alpha0});
			// Two blocks side by side: alpha indices 0 to 7 then 7 to 0 (3 bits each, first
			// pixel lowest), red 1 of 31 (8) and black with each row's pixels taking indices
			// 0, 1, 2, 3; the second block with the indices reversed.
			std::vector<uint8> blocks;
			for (int block = 0; block < 2; ++block)
			{
				uint64 indices = 0;
				for (int pixel = 0; pixel < 16; ++pixel)
					indices |= static_cast<uint64>(block == 0 ? (pixel < 8 ? pixel : 15 - pixel) : 7 - pixel % 8) << (3 * pixel);
				blocks.push_back(c.alpha0);
				blocks.push_back(c.alpha1);
				for (int byte = 0; byte < 6; ++byte)
					blocks.push_back(static_cast<uint8>(indices >> (8 * byte)));
				uint8 const colours[8] = {0x00, 0x08, 0x00, 0x00, 0xe4, 0xe4, 0xe4, 0xe4};
				uint8 const reversed[8] = {0x00, 0x08, 0x00, 0x00, 0x1b, 0x1b, 0x1b, 0x1b};
				blocks.insert(blocks.end(), block == 0 ? colours : reversed, (block == 0 ? colours : reversed) + 8);
			}
			std::vector<uint8> const pixels = decode(blocks, DxtDecoder::cms_dxt5BlockBytes, 2, 1, way);

			int const reds[4] = {8, 0, 5, 3};
			for (int pixel = 0; pixel < 16; ++pixel)
			{
				int const x = pixel % 4;
				int const y = pixel / 4;
				uint8 const * const first = getPixel(pixels, 2, x, y);
				EXPECT_EQ(first[3], c.alphas[pixel < 8 ? pixel : 15 - pixel]) << "pixel " << pixel;
				EXPECT_EQ(first[2], reds[x]) << "pixel " << pixel;
				EXPECT_EQ(first[1], 0);
				EXPECT_EQ(first[0], 0);
				uint8 const * const second = getPixel(pixels, 2, 4 + x, y);
				EXPECT_EQ(second[3], c.alphas[7 - pixel % 8]) << "pixel " << pixel;
				EXPECT_EQ(second[2], reds[3 - x]) << "pixel " << pixel;
			}
		}
	}
}

TEST(DxtDecoderTest, everyWayGivesDxt1ItsFourOrThreeColours)
{
	// Red 31 and blue 31 with each row's pixels taking indices 0, 1, 2, 3: four colours in the
	// first block, truncated; the second, with the colours swapped, has three and transparent
	// black.
	std::vector<uint8> const blocks = {0x00, 0xf8, 0x1f, 0x00, 0xe4, 0xe4, 0xe4, 0xe4, 0x1f, 0x00, 0x00, 0xf8, 0xe4, 0xe4, 0xe4, 0xe4};
	uint8 const fourColours[4][4] = {{0, 0, 255, 255}, {255, 0, 0, 255}, {85, 0, 170, 255}, {170, 0, 85, 255}};
	uint8 const threeColours[4][4] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {127, 0, 127, 255}, {0, 0, 0, 0}};
	for (DxtDecoder::Way const way : cms_ways)
	{
		if (!DxtDecoder::runsHere(way))
			continue;
		SCOPED_TRACE(way);
		std::vector<uint8> const pixels = decode(blocks, DxtDecoder::cms_dxt1BlockBytes, 2, 1, way);
		for (int y = 0; y < 4; ++y)
			for (int x = 0; x < 4; ++x)
			{
				EXPECT_EQ(std::vector<uint8>(getPixel(pixels, 2, x, y), getPixel(pixels, 2, x, y) + 4), std::vector<uint8>(fourColours[x], fourColours[x] + 4)) << x << ", " << y;
				EXPECT_EQ(std::vector<uint8>(getPixel(pixels, 2, 4 + x, y), getPixel(pixels, 2, 4 + x, y) + 4), std::vector<uint8>(threeColours[x], threeColours[x] + 4)) << x << ", " << y;
			}
	}
}

// Every first colour (and for DXT5 every pair of alphas), the other bytes from a seeded
// generator; and a row of three blocks, whose rows are not a power of two apart.
TEST(DxtDecoderTest, theShuffleWayGivesThePortableWaysPixels)
{
	if (!DxtDecoder::runsHere(DxtDecoder::W_ssse3))
		GTEST_SKIP() << "this processor has no SSSE3";
	struct Shape
	{
		int blockBytes;
		int blocksWide;
		int blocksHigh;
	};
	for (Shape const shape : {Shape{8, 256, 256}, Shape{8, 3, 2}, Shape{16, 256, 256}, Shape{16, 3, 2}})
	{
		SCOPED_TRACE(testing::Message() << shape.blockBytes << "-byte blocks, " << shape.blocksWide << " wide");
		// DXT1: the first colour is the block's number; DXT5: both alphas and the first colour.
		size_t const colourByte = static_cast<size_t>(shape.blockBytes) - 8;
		uint32 state = 20261214;
		std::vector<uint8> blocks(65536 * static_cast<size_t>(shape.blockBytes));
		for (size_t block = 0; block < 65536; ++block)
			for (size_t byte = 0; byte < static_cast<size_t>(shape.blockBytes); ++byte)
			{
				state = state * 1664525u + 1013904223u;
				uint8 value = static_cast<uint8>(state >> 24);
				if (byte == 0 || byte == colourByte)
					value = static_cast<uint8>(block);
				else if (byte == 1 || byte == colourByte + 1)
					value = static_cast<uint8>(block >> 8);
				blocks[block * static_cast<size_t>(shape.blockBytes) + byte] = value;
			}
		std::vector<uint8> const portable = decode(blocks, shape.blockBytes, shape.blocksWide, shape.blocksHigh, DxtDecoder::W_portable);
		std::vector<uint8> const shuffled = decode(blocks, shape.blockBytes, shape.blocksWide, shape.blocksHigh, DxtDecoder::W_ssse3);
		ASSERT_EQ(portable.size(), shuffled.size());
		size_t differences = 0;
		for (size_t i = 0; i < portable.size(); ++i)
			if (portable[i] != shuffled[i] && differences++ < 8)
			{
				size_t const rowPixels = static_cast<size_t>(shape.blocksWide) * 4;
				ADD_FAILURE() << "pixel (" << i / 4 % rowPixels << ", " << i / 4 / rowPixels << ") byte " << i % 4 << ": portable " << int{portable[i]} << ", shuffled " << int{shuffled[i]};
			}
		EXPECT_EQ(differences, 0u);
	}
}
