#include "shared/graphics/textureLoader/DxtDecoder.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Each block becomes a palette of four colours (for DXT5 also a table of eight alphas), then
// sixteen lookups. The palettes are most of the work: with SSE2, which every x86-64 has, the
// channels of both colours are worked in 16-bit lanes side by side, and DXT5 blocks, whose
// lookups cost as much again, are chosen and interpolated lane by lane without a table;
// elsewhere one by one. The
// divisions are exact multiplications for the sums they see: x / 3 for x up to 766 is
// (x * 21846) >> 16, x / 7 up to 1788 is (x * 9363) >> 16, x / 5 up to 1277 is
// (x * 13108) >> 16.
namespace DxtDecoderNamespace
{
	uint32 readBlockWord16(uint8 const * const bytes)
	{
		return static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8);
	}

	uint32 readBlockWord32(uint8 const * const bytes)
	{
		return readBlockWord16(bytes) | (readBlockWord16(bytes + 2) << 16);
	}

	bool hasFourColours(uint8 const * const block)
	{
		return readBlockWord16(block) > readBlockWord16(block + 2);
	}

#if defined(__SSE2__)

	// The two colours widened to 8 bits, in 16-bit lanes B, G, R, A (255) of c0, then of c1:
	// each channel is moved to the top of its lane (blue up 11 bits, green up 5, red where it
	// is) and the channels below it masked off; its top byte or'ed with the bits below it
	// repeats its top bits.
	__m128i expandColours(uint8 const * const block)
	{
		__m128i const colours = _mm_cvtsi32_si128(static_cast<int>(readBlockWord32(block)));
		__m128i const spread = _mm_unpacklo_epi64(_mm_shufflelo_epi16(colours, 0x00), _mm_shufflelo_epi16(colours, 0x55));
		short const five = static_cast<short>(0xf800);
		short const six = static_cast<short>(0xfc00);
		__m128i const top = _mm_and_si128(_mm_mullo_epi16(spread, _mm_setr_epi16(2048, 32, 1, 0, 2048, 32, 1, 0)), _mm_setr_epi16(five, six, five, 0, five, six, five, 0));
		__m128i const widened = _mm_or_si128(_mm_mulhi_epu16(top, _mm_set1_epi16(256)), _mm_mulhi_epu16(top, _mm_setr_epi16(8, 4, 8, 0, 8, 4, 8, 0)));
		return _mm_or_si128(widened, _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255));
	}

	__m128i select(__m128i const mask, __m128i const whenSet, __m128i const otherwise)
	{
		return _mm_or_si128(_mm_and_si128(mask, whenSet), _mm_andnot_si128(mask, otherwise));
	}

	// (2 c0 + c1 + rounding) / 3 in the low half, (c0 + 2 c1 + rounding) / 3 in the high one.
	__m128i makeThirds(__m128i const colours, __m128i const rounding)
	{
		__m128i const first = _mm_unpacklo_epi64(colours, colours);
		__m128i const second = _mm_unpackhi_epi64(colours, colours);
		__m128i const twoFirst = _mm_add_epi16(_mm_add_epi16(first, first), _mm_add_epi16(second, rounding));
		__m128i const twoSecond = _mm_add_epi16(_mm_add_epi16(second, second), _mm_add_epi16(first, rounding));
		return _mm_mulhi_epu16(_mm_unpacklo_epi64(twoFirst, twoSecond), _mm_set1_epi16(21846));
	}

	void makeDxt1Palette(uint8 const * const block, uint32 palette[4])
	{
		__m128i const colours = expandColours(block);
		__m128i const thirds = makeThirds(colours, _mm_setzero_si128());
		// The mean of the two, then transparent black.
		__m128i const half = _mm_move_epi64(_mm_srli_epi16(_mm_add_epi16(colours, _mm_unpackhi_epi64(colours, colours)), 1));
		__m128i const fourColours = _mm_set1_epi32(hasFourColours(block) ? -1 : 0);
		_mm_storeu_si128(reinterpret_cast<__m128i *>(palette), _mm_packus_epi16(colours, select(fourColours, thirds, half)));
	}

	// The four colours as pixel words, alpha left 0 for the alphas to fill.
	__m128i makeDxt5Palette(uint8 const * const block)
	{
		__m128i const colours = expandColours(block);
		__m128i const thirds = makeThirds(colours, _mm_set1_epi16(1));
		__m128i const noAlpha = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
		return _mm_packus_epi16(_mm_and_si128(colours, noAlpha), _mm_and_si128(thirds, noAlpha));
	}

	// DXT5 without table lookups: every step works on the pixels of two rows at once, eight
	// 16-bit lanes or four 32-bit pixel words. An index is moved to the top of its lane by a
	// multiply by a power of two (SSE2 has no shift by lane) and brought down by a shift.
	//
	// Alpha i of a block is (a0 (n - w) + a1 w + n / 2) / n with n = 7 when a0 > a1, else 5,
	// and weight w = 0 for index 0, n for index 1, i - 1 for the rest; with n = 5, index 6 is
	// 0 and index 7 is 255. The same sums as a table of eight, made lane by lane, so neither
	// the kind of block (as good as random to the processor) nor the index is a branch.
	struct AlphaKind
	{
		__m128i weightOfIndex1;
		__m128i reciprocal;
		// Indices above this are 0 (n = 5 only); those above the next, 255.
		__m128i zeroAbove;
		__m128i fullAbove;
	};

	AlphaKind const cms_alphaKinds[2] = {
		{_mm_set1_epi16(5), _mm_set1_epi16(13108), _mm_set1_epi16(5), _mm_set1_epi16(6)},
		{_mm_set1_epi16(7), _mm_set1_epi16(9363), _mm_set1_epi16(7), _mm_set1_epi16(7)}};

	// The alphas of rows 2h and 2h + 1 from their 24 bits of indices, in 16-bit lanes.
	__m128i makeAlphas(uint32 const bits, AlphaKind const & kind, __m128i const difference, __m128i const base)
	{
		// Each row's 12 bits in four lanes: pixel k's 3 bits go to the top with 13 - 3k.
		__m128i const rows = _mm_cvtsi32_si128(static_cast<int>((bits & 0xfff) | ((bits << 4) & 0x0fff0000)));
		__m128i const spread = _mm_unpacklo_epi32(_mm_unpacklo_epi16(rows, rows), _mm_unpacklo_epi16(rows, rows));
		__m128i const index = _mm_srli_epi16(_mm_mullo_epi16(spread, _mm_setr_epi16(1 << 13, 1 << 10, 1 << 7, 1 << 4, 1 << 13, 1 << 10, 1 << 7, 1 << 4)), 13);
		__m128i const weight = _mm_add_epi16(_mm_subs_epu16(index, _mm_set1_epi16(1)), _mm_and_si128(_mm_cmpeq_epi16(index, _mm_set1_epi16(1)), kind.weightOfIndex1));
		// a0 n + n / 2 + (a1 - a0) w is never negative, at most 1788: exact in 16 bits.
		__m128i const interpolated = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(weight, difference), base), kind.reciprocal);
		// 255 as all ones: only the low byte is kept.
		return _mm_or_si128(_mm_andnot_si128(_mm_cmpgt_epi16(index, kind.zeroAbove), interpolated), _mm_cmpgt_epi16(index, kind.fullAbove));
	}

	// Inline: called once a block.
	inline void decodeDxt5Block(uint8 const * const block, uint8 * const target, size_t const rowBytes)
	{
		uint32 const alpha0 = block[0];
		uint32 const alpha1 = block[1];
		uint32 const sevenths = alpha0 > alpha1 ? 1 : 0;
		AlphaKind const & kind = cms_alphaKinds[sevenths];
		__m128i const difference = _mm_set1_epi16(static_cast<short>(alpha1 - alpha0));
		__m128i const base = _mm_set1_epi16(static_cast<short>(alpha0 * (5 + 2 * sevenths) + 2 + sevenths));
		// Sixteen alpha indices of 3 bits in bytes 2 to 7, first pixel lowest.
		uint64 const alphaIndices = readBlockWord32(block + 2) | (static_cast<uint64>(readBlockWord16(block + 6)) << 32);

		// Colour c of a pixel is chosen bit by bit: p0 or p1 by its low bit, p2 or p3 likewise,
		// then one of the two by its high bit; as exclusive ors, with the differences made once.
		__m128i const palette = makeDxt5Palette(block + 8);
		__m128i const differences = _mm_xor_si128(palette, _mm_shuffle_epi32(palette, 0xb1));
		__m128i const p0 = _mm_shuffle_epi32(palette, 0x00);
		__m128i const p0p2 = _mm_xor_si128(p0, _mm_shuffle_epi32(palette, 0xaa));
		__m128i const p0p1 = _mm_shuffle_epi32(differences, 0x00);
		__m128i const bothPairs = _mm_xor_si128(p0p1, _mm_shuffle_epi32(differences, 0xaa));

		// The 2-bit colour indices, a byte a row in bytes 12 to 15, in every lane; pixel k of
		// row r takes bits 8r + 2k and 8r + 2k + 1, each tested into a mask.
		__m128i const colourIndices = _mm_shuffle_epi32(_mm_cvtsi32_si128(static_cast<int>(readBlockWord32(block + 12))), 0x00);
		for (int half = 0; half < 2; ++half)
		{
			// Alpha at the top byte of each pixel word.
			__m128i const alphas = _mm_slli_epi16(makeAlphas(static_cast<uint32>(alphaIndices >> (24 * half)), kind, difference, base), 8);
			for (int row = 0; row < 2; ++row)
			{
				int const shift = 8 * (2 * half + row);
				__m128i const lowBit = _mm_setr_epi32(1 << shift, 4 << shift, 16 << shift, static_cast<int>(64u << shift));
				__m128i const highBit = _mm_add_epi32(lowBit, lowBit);
				__m128i const lowMask = _mm_cmpeq_epi32(_mm_and_si128(colourIndices, lowBit), lowBit);
				__m128i const highMask = _mm_cmpeq_epi32(_mm_and_si128(colourIndices, highBit), highBit);
				__m128i const alphaWords = row == 0 ? _mm_unpacklo_epi16(_mm_setzero_si128(), alphas) : _mm_unpackhi_epi16(_mm_setzero_si128(), alphas);
				__m128i const firstPair = _mm_xor_si128(p0, _mm_and_si128(lowMask, p0p1));
				__m128i const betweenPairs = _mm_xor_si128(p0p2, _mm_and_si128(lowMask, bothPairs));
				__m128i const rowPixels = _mm_or_si128(_mm_xor_si128(firstPair, _mm_and_si128(highMask, betweenPairs)), alphaWords);
				_mm_storeu_si128(reinterpret_cast<__m128i *>(target + static_cast<size_t>(2 * half + row) * rowBytes), rowPixels);
			}
		}
	}

#else

	struct Rgb
	{
		uint32 red;
		uint32 green;
		uint32 blue;
	};

	// 5:6:5 widened to 8 bits a channel by repeating the top bits.
	Rgb expand565(uint32 const colour)
	{
		uint32 const red = (colour >> 11) & 0x1f;
		uint32 const green = (colour >> 5) & 0x3f;
		uint32 const blue = colour & 0x1f;
		return Rgb{(red << 3) | (red >> 2), (green << 2) | (green >> 4), (blue << 3) | (blue >> 2)};
	}

	// The bytes B, G, R, A as one word in memory, made with shifts.
	uint32 pack(uint32 const red, uint32 const green, uint32 const blue, uint32 const alpha)
	{
		uint32 const word = blue | (green << 8) | (red << 16) | (alpha << 24);
		if constexpr (std::endian::native == std::endian::little)
			return word;
		else
			return ((word & 0xffu) << 24) | ((word & 0xff00u) << 8) | ((word >> 8) & 0xff00u) | (word >> 24);
	}

	uint32 divideBy3(uint32 const value)
	{
		return (value * 21846) >> 16;
	}

	// The two interpolated colours, weighted 2:1 and 1:2.
	void makeThirds(Rgb const & c0, Rgb const & c1, uint32 const rounding, uint32 const alpha, uint32 palette[4])
	{
		palette[2] = pack(divideBy3(2 * c0.red + c1.red + rounding), divideBy3(2 * c0.green + c1.green + rounding), divideBy3(2 * c0.blue + c1.blue + rounding), alpha);
		palette[3] = pack(divideBy3(c0.red + 2 * c1.red + rounding), divideBy3(c0.green + 2 * c1.green + rounding), divideBy3(c0.blue + 2 * c1.blue + rounding), alpha);
	}

	void makeDxt1Palette(uint8 const * const block, uint32 palette[4])
	{
		Rgb const c0 = expand565(readBlockWord16(block));
		Rgb const c1 = expand565(readBlockWord16(block + 2));
		palette[0] = pack(c0.red, c0.green, c0.blue, 255);
		palette[1] = pack(c1.red, c1.green, c1.blue, 255);
		if (hasFourColours(block))
			makeThirds(c0, c1, 0, 255, palette);
		else
		{
			palette[2] = pack((c0.red + c1.red) / 2, (c0.green + c1.green) / 2, (c0.blue + c1.blue) / 2, 255);
			palette[3] = pack(0, 0, 0, 0);
		}
	}

	// Alpha left 0, for the alpha table to fill.
	void makeDxt5Palette(uint8 const * const block, uint32 palette[4])
	{
		Rgb const c0 = expand565(readBlockWord16(block));
		Rgb const c1 = expand565(readBlockWord16(block + 2));
		palette[0] = pack(c0.red, c0.green, c0.blue, 0);
		palette[1] = pack(c1.red, c1.green, c1.blue, 0);
		makeThirds(c0, c1, 1, 0, palette);
	}

	// Pixel words with only their alpha set.
	void makeAlphaTable(uint32 const alpha0, uint32 const alpha1, uint32 table[8])
	{
		uint32 alphas[8] = {alpha0, alpha1};
		if (alpha0 > alpha1)
		{
			for (uint32 i = 1; i <= 6; ++i)
				alphas[1 + i] = ((7 - i) * alpha0 + i * alpha1 + 3) / 7;
		}
		else
		{
			for (uint32 i = 1; i <= 4; ++i)
				alphas[1 + i] = ((5 - i) * alpha0 + i * alpha1 + 2) / 5;
			alphas[6] = 0;
			alphas[7] = 255;
		}
		for (int i = 0; i < 8; ++i)
			table[i] = pack(0, 0, 0, alphas[i]);
	}

	void decodeDxt5Block(uint8 const * const block, uint8 * const target, size_t const rowBytes)
	{
		uint32 alphas[8];
		makeAlphaTable(block[0], block[1], alphas);
		uint32 palette[4];
		makeDxt5Palette(block + 8, palette);
		// Sixteen alpha indices of 3 bits in bytes 2 to 7 and sixteen colour indices of 2 bits
		// in bytes 12 to 15, first pixel lowest in both.
		uint64 const alphaIndices = readBlockWord32(block + 2) | (static_cast<uint64>(readBlockWord16(block + 6)) << 32);
		uint32 const colourIndices = readBlockWord32(block + 12);
		// Every index is a shift of its own rather than the end of a chain of them.
		for (int row = 0; row < 4; ++row)
		{
			uint32 const rowColours = colourIndices >> (8 * row);
			uint32 const rowAlphas = static_cast<uint32>(alphaIndices >> (12 * row));
			uint32 const rowPixels[4] = {palette[rowColours & 3] | alphas[rowAlphas & 7], palette[(rowColours >> 2) & 3] | alphas[(rowAlphas >> 3) & 7],
				palette[(rowColours >> 4) & 3] | alphas[(rowAlphas >> 6) & 7], palette[(rowColours >> 6) & 3] | alphas[(rowAlphas >> 9) & 7]};
			memcpy(target + static_cast<size_t>(row) * rowBytes, rowPixels, sizeof(rowPixels));
		}
	}

#endif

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
		decodeDxt5Block(block, target, rowBytes);
	});
}
