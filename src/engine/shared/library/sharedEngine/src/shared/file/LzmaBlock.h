#ifndef INCLUDED_LzmaBlock_H
#define INCLUDED_LzmaBlock_H

#include "shared/core/Types.h"

#include <cstddef>
#include <memory>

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

	// Decodes the block into a buffer of exactly size bytes; empty when the block does not
	// decode to that size, a stream that ends sooner included. The buffer grows only as
	// decoded bytes arrive, so a claimed size costs nothing the stream does not bear out.
	// Neither the buffer nor the decoder's dictionary may pass memoryLimit bytes: needing
	// more raises std::bad_alloc, as running out of memory does.
	static std::unique_ptr<uint8[]> decode(uint8 const * block, int64 blockLength, uint32 size, size_t memoryLimit);
	// Whether a block of this length could hold that many bytes.
	static bool isPlausible(int64 blockLength, int64 size);
	// A buffer of that many bytes (at least one); std::bad_alloc past the limit.
	static std::unique_ptr<uint8[]> allocate(size_t size, size_t memoryLimit);
};

#endif
