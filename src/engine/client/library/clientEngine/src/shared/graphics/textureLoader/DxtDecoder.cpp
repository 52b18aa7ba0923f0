#include "shared/graphics/textureLoader/DxtDecoder.h"

#include <cstring>

namespace DxtDecoderNamespace
{
	struct Rgb
	{
		uint32 red;
		uint32 green;
		uint32 blue;
	};

	uint32 readBlockWord16(uint8 const * const bytes)
	{
		return static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8);
	}

	uint32 readBlockWord32(uint8 const * const bytes)
	{
		return readBlockWord16(bytes) | (readBlockWord16(bytes + 2) << 16);
	}

	// 5:6:5 widened to 8 bits a channel by repeating the top bits.
	Rgb expand565(uint32 const colour)
	{
		uint32 const red = (colour >> 11) & 0x1f;
		uint32 const green = (colour >> 5) & 0x3f;
		uint32 const blue = colour & 0x1f;
		return Rgb{(red << 3) | (red >> 2), (green << 2) | (green >> 4), (blue << 3) | (blue >> 2)};
	}

	// The bytes B, G, R, A as one word, whatever the machine's byte order.
	uint32 pack(uint32 const red, uint32 const green, uint32 const blue, uint32 const alpha)
	{
		uint8 const bytes[4] = {static_cast<uint8>(blue), static_cast<uint8>(green), static_cast<uint8>(red), static_cast<uint8>(alpha)};
		uint32 word;
		memcpy(&word, bytes, sizeof(word));
		return word;
	}

	uint32 pack(Rgb const & colour, uint32 const alpha)
	{
		return pack(colour.red, colour.green, colour.blue, alpha);
	}

	// A word with every byte 0 but alpha's, to or in an alpha over a packed colour.
	uint32 alphaWord(uint32 const alpha)
	{
		return pack(0, 0, 0, alpha);
	}

	void makeDxt1Palette(uint8 const * const block, uint32 palette[4])
	{
		uint32 const colour0 = readBlockWord16(block);
		uint32 const colour1 = readBlockWord16(block + 2);
		Rgb const c0 = expand565(colour0);
		Rgb const c1 = expand565(colour1);
		palette[0] = pack(c0, 255);
		palette[1] = pack(c1, 255);
		if (colour0 > colour1)
		{
			palette[2] = pack((2 * c0.red + c1.red) / 3, (2 * c0.green + c1.green) / 3, (2 * c0.blue + c1.blue) / 3, 255);
			palette[3] = pack((c0.red + 2 * c1.red) / 3, (c0.green + 2 * c1.green) / 3, (c0.blue + 2 * c1.blue) / 3, 255);
		}
		else
		{
			palette[2] = pack((c0.red + c1.red) / 2, (c0.green + c1.green) / 2, (c0.blue + c1.blue) / 2, 255);
			palette[3] = pack(0, 0, 0, 0);
		}
	}

	// The colour half of a DXT5 block: always four colours, rounded; alpha left 0.
	void makeDxt5Palette(uint8 const * const block, uint32 palette[4])
	{
		Rgb const c0 = expand565(readBlockWord16(block));
		Rgb const c1 = expand565(readBlockWord16(block + 2));
		palette[0] = pack(c0, 0);
		palette[1] = pack(c1, 0);
		palette[2] = pack((2 * c0.red + c1.red + 1) / 3, (2 * c0.green + c1.green + 1) / 3, (2 * c0.blue + c1.blue + 1) / 3, 0);
		palette[3] = pack((c0.red + 2 * c1.red + 1) / 3, (c0.green + 2 * c1.green + 1) / 3, (c0.blue + 2 * c1.blue + 1) / 3, 0);
	}

	void makeAlphaTable(uint32 const alpha0, uint32 const alpha1, uint32 table[8])
	{
		table[0] = alpha0;
		table[1] = alpha1;
		if (alpha0 > alpha1)
		{
			for (uint32 i = 1; i <= 6; ++i)
				table[1 + i] = ((7 - i) * alpha0 + i * alpha1 + 3) / 7;
		}
		else
		{
			for (uint32 i = 1; i <= 4; ++i)
				table[1 + i] = ((5 - i) * alpha0 + i * alpha1 + 2) / 5;
			table[6] = 0;
			table[7] = 255;
		}
		for (int i = 0; i < 8; ++i)
			table[i] = alphaWord(table[i]);
	}

	// Four rows of four pixels; pixel (row j, column k) takes its index from bits 8j + 2k.
	void writeColourBlock(uint32 const palette[4], uint32 const indices, uint8 * const target, size_t const rowBytes)
	{
		for (int row = 0; row < 4; ++row)
		{
			uint32 const rowIndices = indices >> (8 * row);
			uint32 const pixels[4] = {palette[rowIndices & 3], palette[(rowIndices >> 2) & 3], palette[(rowIndices >> 4) & 3], palette[(rowIndices >> 6) & 3]};
			memcpy(target + static_cast<size_t>(row) * rowBytes, pixels, sizeof(pixels));
		}
	}

	template <typename DecodeBlock>
	void decodeBlocks(uint8 const * blocks, int const blockBytes, int const blocksWide, int const blocksHigh, uint8 * const pixels, DecodeBlock const & decodeBlock)
	{
		size_t const rowBytes = static_cast<size_t>(blocksWide) * 4 * 4;
		for (int blockRow = 0; blockRow < blocksHigh; ++blockRow)
		{
			uint8 * target = pixels + static_cast<size_t>(blockRow) * 4 * rowBytes;
			for (int blockColumn = 0; blockColumn < blocksWide; ++blockColumn)
			{
				decodeBlock(blocks, target, rowBytes);
				blocks += blockBytes;
				target += 4 * 4;
			}
		}
	}
}

using namespace DxtDecoderNamespace;

int DxtDecoder::getBlocksCovering(int const side)
{
	return (side + 3) / 4;
}

void DxtDecoder::decodeDxt1(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels)
{
	decodeBlocks(blocks, cms_dxt1BlockBytes, blocksWide, blocksHigh, pixels, [](uint8 const * const block, uint8 * const target, size_t const rowBytes) {
		uint32 palette[4];
		makeDxt1Palette(block, palette);
		writeColourBlock(palette, readBlockWord32(block + 4), target, rowBytes);
	});
}

void DxtDecoder::decodeDxt5(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels)
{
	decodeBlocks(blocks, cms_dxt5BlockBytes, blocksWide, blocksHigh, pixels, [](uint8 const * const block, uint8 * const target, size_t const rowBytes) {
		uint32 alphas[8];
		makeAlphaTable(block[0], block[1], alphas);
		uint32 palette[4];
		makeDxt5Palette(block + 8, palette);
		uint32 const colourIndices = readBlockWord32(block + 12);
		// Two groups of 24 bits, rows 0 and 1 then rows 2 and 3, first pixel lowest.
		uint32 const alphaGroups[2] = {static_cast<uint32>(block[2]) | (static_cast<uint32>(block[3]) << 8) | (static_cast<uint32>(block[4]) << 16),
			static_cast<uint32>(block[5]) | (static_cast<uint32>(block[6]) << 8) | (static_cast<uint32>(block[7]) << 16)};
		for (int row = 0; row < 4; ++row)
		{
			uint32 const rowIndices = colourIndices >> (8 * row);
			uint32 const rowAlphas = alphaGroups[row >> 1] >> (12 * (row & 1));
			uint32 rowPixels[4];
			for (int column = 0; column < 4; ++column)
				rowPixels[column] = palette[(rowIndices >> (2 * column)) & 3] | alphas[(rowAlphas >> (3 * column)) & 7];
			memcpy(target + static_cast<size_t>(row) * rowBytes, rowPixels, sizeof(rowPixels));
		}
	});
}
