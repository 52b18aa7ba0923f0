#ifndef INCLUDED_LzmaBlock_H
#define INCLUDED_LzmaBlock_H

#include "shared/core/Types.h"

// A compressed block of a pak: the 5-byte LZMA properties header (properties byte and
// 32-bit dictionary size) followed by a raw LZMA1 stream, with or without an end marker.
// The uncompressed size is kept outside the block.
class LzmaBlock
{
public:
	static int32 const cms_headerSize = 5;
	// LZMA1 cannot expand its input by much more than 7000 to 1, so a claimed size beyond
	// this many times the block's length cannot be right and is refused before allocating.
	static int64 const cms_maximumExpansion = 8192;

	// Decodes into exactly size bytes; false when the block does not decode to that size.
	static bool decode(uint8 const * block, int32 blockLength, uint8 * output, int32 size);
	// Whether a block of this length could hold that many bytes.
	static bool isPlausible(int64 blockLength, int64 size);
};

#endif
