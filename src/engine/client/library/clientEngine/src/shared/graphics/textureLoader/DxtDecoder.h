#ifndef INCLUDED_DxtDecoder_H
#define INCLUDED_DxtDecoder_H

#include "shared/core/Types.h"

// Decodes DXT1 and DXT5 (S3TC) blocks in software, for GLs without the extension. Each block
// is 4 x 4 pixels; the result is 32-bit pixels stored as bytes B, G, R, A in a buffer of whole
// blocks, blocksWide x 4 pixels to a row and blocksHigh x 4 rows, so that a level whose sides
// are not multiples of 4 never writes past its buffer; the caller keeps the level's own part.
class DxtDecoder
{
public:
	static int const cms_dxt1BlockBytes = 8;
	static int const cms_dxt5BlockBytes = 16;

	// How many blocks cover a side.
	static int getBlocksCovering(int side);

	// Colour blocks of 8 bytes: four colours when c0 > c1, else three and transparent black.
	static void decodeDxt1(uint8 const * blocks, int blocksWide, int blocksHigh, uint8 * pixels);
	// 8 bytes of interpolated alpha, then a colour block that always has four colours.
	static void decodeDxt5(uint8 const * blocks, int blocksWide, int blocksHigh, uint8 * pixels);

	// The ways to decode, each giving the same pixels: portable C++ (SSE2 palettes for DXT1 on
	// x86-64), or byte shuffles on x86-64 processors with SSSE3. The calls above take the
	// fastest that runs here; these take the one named, and one that does not run is fatal.
	enum Way
	{
		W_portable,
		W_ssse3
	};

	static bool runsHere(Way way);
	static void decodeDxt1(uint8 const * blocks, int blocksWide, int blocksHigh, uint8 * pixels, Way way);
	static void decodeDxt5(uint8 const * blocks, int blocksWide, int blocksHigh, uint8 * pixels, Way way);
};

#endif
