#include "shared/file/LzmaBlock.h"

#include <lzma.h>

#include <cstring>

namespace LzmaBlockNamespace
{
	// lc, lp and pb packed as (pb * 5 + lp) * 9 + lc.
	uint8 const cms_maximumPropertiesByte = 9 * 5 * 5 - 1;
}

using namespace LzmaBlockNamespace;

bool LzmaBlock::isPlausible(int64 const blockLength, int64 const size)
{
	return blockLength >= cms_headerSize && size >= 0 && size <= blockLength * cms_maximumExpansion;
}

bool LzmaBlock::decode(uint8 const * const block, int32 const blockLength, uint8 * const output, int32 const size)
{
	if (!block || blockLength < cms_headerSize || size < 0 || (size > 0 && !output))
		return false;

	uint8 properties = block[0];
	if (properties > cms_maximumPropertiesByte)
		return false;

	lzma_options_lzma options;
	memset(&options, 0, sizeof(options));
	options.lc = properties % 9;
	properties /= 9;
	options.lp = properties % 5;
	options.pb = properties / 5;

	// The dictionary never needs to be larger than the output: a bigger claim would only
	// make the decoder allocate memory that no distance in the stream can reach.
	uint32 dictionarySize = static_cast<uint32>(block[1]) | (static_cast<uint32>(block[2]) << 8) | (static_cast<uint32>(block[3]) << 16) | (static_cast<uint32>(block[4]) << 24);
	uint32 const largestUseful = static_cast<uint32>(size) > LZMA_DICT_SIZE_MIN ? static_cast<uint32>(size) : LZMA_DICT_SIZE_MIN;
	if (dictionarySize > largestUseful)
		dictionarySize = largestUseful;
	if (dictionarySize < LZMA_DICT_SIZE_MIN)
		dictionarySize = LZMA_DICT_SIZE_MIN;
	options.dict_size = dictionarySize;

	// The size is known, so the stream may or may not end with a marker.
	options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
	options.ext_size_low = static_cast<uint32>(size);
	options.ext_size_high = 0;

	lzma_filter filters[2];
	filters[0].id = LZMA_FILTER_LZMA1EXT;
	filters[0].options = &options;
	filters[1].id = LZMA_VLI_UNKNOWN;
	filters[1].options = nullptr;

	lzma_stream stream = LZMA_STREAM_INIT;
	if (lzma_raw_decoder(&stream, filters) != LZMA_OK)
		return false;

	stream.next_in = block + cms_headerSize;
	stream.avail_in = static_cast<size_t>(blockLength - cms_headerSize);
	stream.next_out = output;
	stream.avail_out = static_cast<size_t>(size);

	lzma_ret result = LZMA_OK;
	// One call normally finishes; go on only while the decoder makes progress.
	for (;;)
	{
		uint64 const before = stream.total_in + stream.total_out;
		result = lzma_code(&stream, LZMA_FINISH);
		if (result != LZMA_OK || stream.total_in + stream.total_out == before)
			break;
	}
	bool const decoded = result == LZMA_STREAM_END && stream.total_out == static_cast<uint64>(size);
	lzma_end(&stream);
	return decoded;
}
