#include "shared/graphics/textureLoader/DxtDecoder.h"

#include "shared/core/ErrorReporter.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__x86_64__)
#define DXT_DECODER_SSSE3 1
#include <tmmintrin.h>
#endif

// Each block becomes a palette of four colours (for DXT5 also a table of eight alphas), then
// sixteen lookups. With SSE2, which every x86-64 has, the channels of DXT1's two colours are
// worked in 16-bit lanes side by side; elsewhere one by one. A processor with SSSE3 makes a
// block's tables in registers and looks up each channel of its sixteen pixels in one byte
// shuffle; others take the portable path. The divisions are exact multiplications for the
// sums they see: x / 3 for x up to 766 is (x * 21846) >> 16, x / 7 up to 1788 is
// (x * 9363) >> 16, x / 5 up to 1277 is (x * 13108) >> 16.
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

#else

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

#endif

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

#if defined(DXT_DECODER_SSSE3)

	// Byte shuffles: each table of a block is made in one register and one shuffle looks up a
	// channel of all sixteen pixels. Every step is free of branches and of per-pixel work.
	//
	// A table is interpolated between two bytes of the block, a multiply-add a pair of lanes:
	// (w0 x0 + w1 x1 + rounding) / n, the division a 16-bit fraction of 1 / n.
	struct Interpolation
	{
		__m128i weights;
		__m128i rounding;
		__m128i reciprocal;
	};

	// Alpha i is (a0 (n - w) + a1 w + n / 2) / n with n = 7 when a0 > a1, else 5, and weight
	// w = 0 for index 0, n for index 1, i - 1 for the rest; with n = 5, index 6 is 0 and index
	// 7 is 255, made by weights of 0 and a rounding of 255 n + 2.
	Interpolation const cms_alphaKinds[2] = {
		{_mm_setr_epi8(5, 0, 0, 5, 4, 1, 3, 2, 2, 3, 1, 4, 0, 0, 0, 0), _mm_setr_epi16(2, 2, 2, 2, 2, 2, 2, 1277), _mm_set1_epi16(13108)},
		{_mm_setr_epi8(7, 0, 0, 7, 6, 1, 5, 2, 4, 3, 3, 4, 2, 5, 1, 6), _mm_set1_epi16(3), _mm_set1_epi16(9363)}};

	// A channel's four values, in four lanes, for two channels at once: DXT5's rounded
	// thirds ((3 c + 1) / 3 is c), DXT1's truncated ones when c0 > c1, else its mean and 0.
	Interpolation const cms_dxt5Colours = {_mm_setr_epi8(3, 0, 0, 3, 2, 1, 1, 2, 3, 0, 0, 3, 2, 1, 1, 2), _mm_set1_epi16(1), _mm_set1_epi16(21846)};
	Interpolation const cms_dxt1Colours[2] = {
		{_mm_setr_epi8(2, 0, 0, 2, 1, 1, 0, 0, 2, 0, 0, 2, 1, 1, 0, 0), _mm_setzero_si128(), _mm_set1_epi16(-32768)},
		{_mm_setr_epi8(3, 0, 0, 3, 2, 1, 1, 2, 3, 0, 0, 3, 2, 1, 1, 2), _mm_setzero_si128(), _mm_set1_epi16(21846)}};
	// DXT1's alphas, bytes 12 to 15 of its table: index 3 of a three-colour block is transparent.
	__m128i const cms_dxt1Alphas[2] = {_mm_setr_epi32(0, 0, 0, 0x00ffffff), _mm_setr_epi32(0, 0, 0, -1)};

	// The eight alphas of the block in bytes 0 to 7.
	__attribute__((target("ssse3"))) inline __m128i makeAlphaTable(__m128i const block, Interpolation const & kind)
	{
		__m128i const alphaPairs = _mm_shuffle_epi8(block, _mm_set1_epi16(0x0100));
		__m128i const alphas = _mm_mulhi_epu16(_mm_add_epi16(_mm_maddubs_epi16(alphaPairs, kind.weights), kind.rounding), kind.reciprocal);
		return _mm_packus_epi16(alphas, alphas);
	}

	// The sixteen 3-bit alpha indices, a byte a pixel. Index k of each group of eight starts
	// at bit 3k: the two bytes it lies in go to lane k, a multiply moves it to the top of the
	// lane (SSE has no shift by lane) and a shift brings it down.
	__attribute__((target("ssse3"))) inline __m128i spreadAlphaIndices(__m128i const block)
	{
		__m128i const toTop = _mm_setr_epi16(1 << 13, 1 << 10, 1 << 7, 1 << 12, 1 << 9, 1 << 6, 1 << 11, 1 << 8);
		__m128i const first = _mm_shuffle_epi8(block, _mm_setr_epi8(2, 3, 2, 3, 2, 3, 3, 4, 3, 4, 3, 4, 4, 5, 4, 5));
		__m128i const second = _mm_shuffle_epi8(block, _mm_setr_epi8(5, 6, 5, 6, 5, 6, 6, 7, 6, 7, 6, 7, 7, 8, 7, 8));
		return _mm_packus_epi16(_mm_srli_epi16(_mm_mullo_epi16(first, toTop), 13), _mm_srli_epi16(_mm_mullo_epi16(second, toTop), 13));
	}

	// The four colours' channels in bytes: blue 0 to 3, green 4 to 7, red 8 to 11, 12 to 15
	// left 0. c0 and c1 (at byte first) are spread over lanes B0 B1 G0 G1 R0 R1 and widened as
	// for DXT1's palette above; then each channel's pair makes its four values.
	__attribute__((target("ssse3"))) inline __m128i makeChannelPalette(__m128i const block, char const first, Interpolation const & kind)
	{
		short const five = static_cast<short>(0xf800);
		short const six = static_cast<short>(0xfc00);
		// -128 plus first keeps its top bit: those lanes stay 0.
		__m128i const colours = _mm_shuffle_epi8(block, _mm_add_epi8(_mm_setr_epi8(0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, -128, -128, -128, -128), _mm_set1_epi8(first)));
		__m128i const top = _mm_and_si128(_mm_mullo_epi16(colours, _mm_setr_epi16(2048, 2048, 32, 32, 1, 1, 0, 0)), _mm_setr_epi16(five, five, six, six, five, five, 0, 0));
		__m128i const widened = _mm_or_si128(_mm_srli_epi16(top, 8), _mm_mulhi_epu16(top, _mm_setr_epi16(8, 8, 4, 4, 8, 8, 0, 0)));
		__m128i const blueGreen = _mm_shuffle_epi8(widened, _mm_setr_epi8(0, 2, 0, 2, 0, 2, 0, 2, 4, 6, 4, 6, 4, 6, 4, 6));
		__m128i const red = _mm_shuffle_epi8(widened, _mm_setr_epi8(8, 10, 8, 10, 8, 10, 8, 10, -1, -1, -1, -1, -1, -1, -1, -1));
		__m128i const blueGreenValues = _mm_mulhi_epu16(_mm_add_epi16(_mm_maddubs_epi16(blueGreen, kind.weights), kind.rounding), kind.reciprocal);
		__m128i const redValues = _mm_mulhi_epu16(_mm_add_epi16(_mm_maddubs_epi16(red, kind.weights), kind.rounding), kind.reciprocal);
		return _mm_packus_epi16(blueGreenValues, redValues);
	}

	// Each pixel's 2-bit colour index from its row's byte (first + row), left where it lies in
	// the low nibble: columns 0 and 2 give the index, columns 1 and 3 the index times 4.
	__attribute__((target("ssse3"))) inline __m128i spreadColourIndices(__m128i const block, char const first)
	{
		__m128i const rowIndices = _mm_shuffle_epi8(block, _mm_add_epi8(_mm_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3), _mm_set1_epi8(first)));
		return _mm_or_si128(_mm_and_si128(rowIndices, _mm_set1_epi32(0x00000c03)), _mm_and_si128(_mm_srli_epi16(rowIndices, 4), _mm_set1_epi32(0x0c030000)));
	}

	// One channel of sixteen pixels, from its four values at bytes plane to plane + 3 of the
	// palette: its table answers both forms of index, entries 0 to 3 and 4, 8 and 12.
	__attribute__((target("ssse3"))) inline __m128i lookUpChannel(__m128i const palette, char const plane, __m128i const nibbles)
	{
		__m128i const table = _mm_shuffle_epi8(palette, _mm_add_epi8(_mm_setr_epi8(0, 1, 2, 3, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3), _mm_set1_epi8(plane)));
		return _mm_shuffle_epi8(table, nibbles);
	}

	// Channels of sixteen pixels to four rows of B, G, R, A.
	__attribute__((target("ssse3"))) inline void storeRows(__m128i const blues, __m128i const greens, __m128i const reds, __m128i const alphas, uint8 * const target, size_t const rowBytes)
	{
		__m128i const blueGreenLow = _mm_unpacklo_epi8(blues, greens);
		__m128i const blueGreenHigh = _mm_unpackhi_epi8(blues, greens);
		__m128i const redAlphaLow = _mm_unpacklo_epi8(reds, alphas);
		__m128i const redAlphaHigh = _mm_unpackhi_epi8(reds, alphas);
		_mm_storeu_si128(reinterpret_cast<__m128i *>(target), _mm_unpacklo_epi16(blueGreenLow, redAlphaLow));
		_mm_storeu_si128(reinterpret_cast<__m128i *>(target + rowBytes), _mm_unpackhi_epi16(blueGreenLow, redAlphaLow));
		_mm_storeu_si128(reinterpret_cast<__m128i *>(target + 2 * rowBytes), _mm_unpacklo_epi16(blueGreenHigh, redAlphaHigh));
		_mm_storeu_si128(reinterpret_cast<__m128i *>(target + 3 * rowBytes), _mm_unpackhi_epi16(blueGreenHigh, redAlphaHigh));
	}

	__attribute__((target("ssse3"))) inline void decodeDxt5BlockSsse3(uint8 const * const blockBytes, uint8 * const target, size_t const rowBytes)
	{
		__m128i const block = _mm_loadu_si128(reinterpret_cast<__m128i const *>(blockBytes));
		__m128i const alphas = _mm_shuffle_epi8(makeAlphaTable(block, cms_alphaKinds[blockBytes[0] > blockBytes[1] ? 1 : 0]), spreadAlphaIndices(block));
		__m128i const nibbles = spreadColourIndices(block, 12);
		__m128i const palette = makeChannelPalette(block, 8, cms_dxt5Colours);
		storeRows(lookUpChannel(palette, 0, nibbles), lookUpChannel(palette, 4, nibbles), lookUpChannel(palette, 8, nibbles), alphas, target, rowBytes);
	}

	__attribute__((target("ssse3"))) inline void decodeDxt1BlockSsse3(uint8 const * const blockBytes, uint8 * const target, size_t const rowBytes)
	{
		__m128i const block = _mm_loadl_epi64(reinterpret_cast<__m128i const *>(blockBytes));
		int const fourColours = hasFourColours(blockBytes) ? 1 : 0;
		__m128i const palette = _mm_or_si128(makeChannelPalette(block, 0, cms_dxt1Colours[fourColours]), cms_dxt1Alphas[fourColours]);
		__m128i const nibbles = spreadColourIndices(block, 4);
		storeRows(lookUpChannel(palette, 0, nibbles), lookUpChannel(palette, 4, nibbles), lookUpChannel(palette, 8, nibbles), lookUpChannel(palette, 12, nibbles), target, rowBytes);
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

bool DxtDecoder::runsHere(Way const way)
{
	if (way == W_ssse3)
	{
#if defined(DXT_DECODER_SSSE3)
		return __builtin_cpu_supports("ssse3");
#else
		return false;
#endif
	}
	return true;
}

namespace DxtDecoderNamespace
{
	DxtDecoder::Way getFastestWay()
	{
		return DxtDecoder::runsHere(DxtDecoder::W_ssse3) ? DxtDecoder::W_ssse3 : DxtDecoder::W_portable;
	}

	typedef void (*DecodeLevel)(uint8 const * blocks, int blocksWide, int blocksHigh, uint8 * pixels);

	void decodeDxt1Portable(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels)
	{
		decodeBlocks(blocks, DxtDecoder::cms_dxt1BlockBytes, blocksWide, blocksHigh, pixels, [](uint8 const * const block, uint8 * const target, size_t const rowBytes) {
			uint32 palette[4];
			makeDxt1Palette(block, palette);
			writeColourBlock(palette, readBlockWord32(block + 4), target, rowBytes);
		});
	}

	void decodeDxt5Portable(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels)
	{
		decodeBlocks(blocks, DxtDecoder::cms_dxt5BlockBytes, blocksWide, blocksHigh, pixels, [](uint8 const * const block, uint8 * const target, size_t const rowBytes) {
			decodeDxt5Block(block, target, rowBytes);
		});
	}

#if defined(DXT_DECODER_SSSE3)
	// Flattened: the loop and the block function, of this target, are inlined into it.
	__attribute__((target("ssse3"), flatten)) void decodeDxt1Ssse3(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels)
	{
		decodeBlocks(blocks, DxtDecoder::cms_dxt1BlockBytes, blocksWide, blocksHigh, pixels, decodeDxt1BlockSsse3);
	}

	__attribute__((target("ssse3"), flatten)) void decodeDxt5Ssse3(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels)
	{
		decodeBlocks(blocks, DxtDecoder::cms_dxt5BlockBytes, blocksWide, blocksHigh, pixels, decodeDxt5BlockSsse3);
	}

	DecodeLevel const cms_decodeDxt1Ssse3 = decodeDxt1Ssse3;
	DecodeLevel const cms_decodeDxt5Ssse3 = decodeDxt5Ssse3;
#else
	// Never called: the way does not run here.
	DecodeLevel const cms_decodeDxt1Ssse3 = nullptr;
	DecodeLevel const cms_decodeDxt5Ssse3 = nullptr;
#endif

	void decodeByWay(DxtDecoder::Way const way, DecodeLevel const portable, DecodeLevel const ssse3, uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels)
	{
		FATAL(!DxtDecoder::runsHere(way), ("DxtDecoder: way %d does not run on this processor", static_cast<int>(way)));
		(way == DxtDecoder::W_ssse3 ? ssse3 : portable)(blocks, blocksWide, blocksHigh, pixels);
	}
}

void DxtDecoder::decodeDxt1(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels)
{
	decodeDxt1(blocks, blocksWide, blocksHigh, pixels, getFastestWay());
}

void DxtDecoder::decodeDxt5(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels)
{
	decodeDxt5(blocks, blocksWide, blocksHigh, pixels, getFastestWay());
}

void DxtDecoder::decodeDxt1(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels, Way const way)
{
	decodeByWay(way, decodeDxt1Portable, cms_decodeDxt1Ssse3, blocks, blocksWide, blocksHigh, pixels);
}

void DxtDecoder::decodeDxt5(uint8 const * const blocks, int const blocksWide, int const blocksHigh, uint8 * const pixels, Way const way)
{
	decodeByWay(way, decodeDxt5Portable, cms_decodeDxt5Ssse3, blocks, blocksWide, blocksHigh, pixels);
}
