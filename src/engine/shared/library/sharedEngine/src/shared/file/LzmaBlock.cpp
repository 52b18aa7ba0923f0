#include "shared/file/LzmaBlock.h"

#include <lzma.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace LzmaBlockNamespace
{
	// lc, lp and pb packed as (pb * 5 + lp) * 9 + lc.
	uint8 const cms_maximumPropertiesByte = 9 * 5 * 5 - 1;

	// The first buffer holds as much as the block itself, or this much when that is more;
	// each later one doubles.
	size_t const cms_firstStep = 64 * 1024;

	// False when the properties byte is not one LZMA1 has.
	bool readOptions(uint8 const * const block, uint32 const size, size_t const memoryLimit, lzma_options_lzma & options)
	{
		uint8 properties = block[0];
		if (properties > cms_maximumPropertiesByte)
			return false;

		memset(&options, 0, sizeof(options));
		options.lc = properties % 9;
		properties /= 9;
		options.lp = properties % 5;
		options.pb = properties / 5;

		// The dictionary never needs to be larger than the output: a bigger claim would only
		// make the decoder allocate memory that no distance in the stream can reach.
		uint32 dictionarySize = static_cast<uint32>(block[1]) | (static_cast<uint32>(block[2]) << 8) | (static_cast<uint32>(block[3]) << 16) | (static_cast<uint32>(block[4]) << 24);
		uint64 const largestUseful = std::min<uint64>(std::max<uint64>(size, LZMA_DICT_SIZE_MIN), std::max<uint64>(memoryLimit, LZMA_DICT_SIZE_MIN));
		dictionarySize = static_cast<uint32>(std::clamp<uint64>(dictionarySize, LZMA_DICT_SIZE_MIN, largestUseful));
		options.dict_size = dictionarySize;

		// The size is known, so the stream may or may not end with a marker.
		options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
		options.ext_size_low = size;
		options.ext_size_high = 0;
		return true;
	}

	class StreamEnder
	{
	public:
		explicit StreamEnder(lzma_stream & stream) : m_stream(stream) {}
		~StreamEnder() { lzma_end(&m_stream); }
		StreamEnder(StreamEnder const &) = delete;
		StreamEnder & operator=(StreamEnder const &) = delete;

	private:
		lzma_stream & m_stream;
	};
}

using namespace LzmaBlockNamespace;

bool LzmaBlock::isPlausible(int64 const blockLength, int64 const size)
{
	return blockLength >= cms_headerSize && size >= 0 && size <= blockLength * cms_maximumExpansion;
}

std::unique_ptr<uint8[]> LzmaBlock::allocate(size_t const size, size_t const memoryLimit)
{
	if (size > memoryLimit)
		throw std::bad_alloc();
	return std::unique_ptr<uint8[]>(new uint8[size > 0 ? size : 1]);
}

std::unique_ptr<uint8[]> LzmaBlock::decode(uint8 const * const block, int64 const blockLength, uint32 const size, size_t const memoryLimit)
{
	lzma_options_lzma options;
	if (!block || blockLength < cms_headerSize || !readOptions(block, size, memoryLimit, options))
		return std::unique_ptr<uint8[]>();

	lzma_filter filters[2];
	filters[0].id = LZMA_FILTER_LZMA1EXT;
	filters[0].options = &options;
	filters[1].id = LZMA_VLI_UNKNOWN;
	filters[1].options = nullptr;

	lzma_stream stream = LZMA_STREAM_INIT;
	lzma_ret const started = lzma_raw_decoder(&stream, filters);
	if (started == LZMA_MEM_ERROR)
		throw std::bad_alloc();
	if (started != LZMA_OK)
		return std::unique_ptr<uint8[]>();
	StreamEnder const ender(stream);

	size_t const limit = std::max<size_t>(memoryLimit, 1);
	size_t capacity = std::min<size_t>({size, std::max<size_t>(static_cast<size_t>(blockLength), cms_firstStep), limit});
	std::unique_ptr<uint8[]> output = allocate(capacity, limit);
	stream.next_in = block + cms_headerSize;
	stream.avail_in = static_cast<size_t>(blockLength - cms_headerSize);
	stream.next_out = output.get();
	stream.avail_out = capacity;

	for (;;)
	{
		uint64 const before = stream.total_in + stream.total_out;
		lzma_ret const result = lzma_code(&stream, LZMA_FINISH);
		if (result == LZMA_STREAM_END)
			return stream.total_out == size ? std::move(output) : std::unique_ptr<uint8[]>();
		if (result == LZMA_MEM_ERROR)
			throw std::bad_alloc();
		if (result != LZMA_OK && result != LZMA_BUF_ERROR)
			return std::unique_ptr<uint8[]>();

		// The buffer is full and the claim not yet met: the stream has borne out this much.
		if (stream.avail_out == 0 && capacity < size)
		{
			size_t grown = std::min<size_t>(size, capacity * 2);
			if (grown > limit && capacity < limit)
				grown = limit;
			std::unique_ptr<uint8[]> larger = allocate(grown, limit);
			memcpy(larger.get(), output.get(), capacity);
			output = std::move(larger);
			stream.next_out = output.get() + capacity;
			stream.avail_out = grown - capacity;
			capacity = grown;
			continue;
		}
		// No progress: the stream ended before its claim.
		if (stream.total_in + stream.total_out == before)
			return std::unique_ptr<uint8[]>();
	}
}
