#include "shared/audio/OggVorbis.h"

#include "shared/audio/MemoryCursor.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace OggVorbisNamespace
{
	// Whole elements of the size asked, as many as are left up to the count.
	size_t readMemory(void * const destination, size_t const size, size_t const count, void * const source)
	{
		MemoryCursor & memory = *static_cast<MemoryCursor *>(source);
		if (size == 0)
			return 0;
		size_t const wanted = std::min(count, (memory.size - memory.position) / size);
		return memory.read(destination, wanted * size) / size;
	}

	int seekMemory(void * const source, ogg_int64_t const offset, int const whence)
	{
		return static_cast<MemoryCursor *>(source)->seek(offset, whence) ? 0 : -1;
	}

	long tellMemory(void * const source)
	{
		return static_cast<long>(static_cast<MemoryCursor *>(source)->position);
	}

	ov_callbacks const cms_callbacks = {&readMemory, &seekMemory, nullptr, &tellMemory};

	// Bytes asked of the decoder at a time.
	int const cms_chunkBytes = 16384;
	int const cms_maximumHoles = 1024;
}

using namespace OggVorbisNamespace;

bool OggVorbis::decode(void const * const data, size_t const size, Decoded & decoded)
{
	decoded = Decoded();
	MemoryCursor source = {static_cast<unsigned char const *>(data), size, 0};
	OggVorbis_File file;
	if (ov_open_callbacks(&source, &file, nullptr, 0, cms_callbacks) != 0)
		return false;
	vorbis_info const * const info = ov_info(&file, -1);
	if (!info || info->channels <= 0 || info->rate <= 0)
	{
		ov_clear(&file);
		return false;
	}
	decoded.channels = info->channels;
	decoded.sampleRate = static_cast<int>(info->rate);

	std::vector<char> chunk(cms_chunkBytes);
	int const frameBytes = decoded.channels * 2;
	int holes = 0;
	for (;;)
	{
		int section = 0;
		long const got = ov_read(&file, chunk.data(), cms_chunkBytes, 0, 2, 1, &section);
		// A gap in the stream is skipped; a stream of nothing but gaps ends.
		if (got == OV_HOLE && ++holes < cms_maximumHoles)
			continue;
		if (got <= 0)
			break;
		vorbis_info const * const sectionInfo = ov_info(&file, section);
		if (!sectionInfo || sectionInfo->channels != decoded.channels || sectionInfo->rate != decoded.sampleRate)
			break;
		size_t const count = static_cast<size_t>(got) / 2;
		size_t const start = decoded.samples.size();
		decoded.samples.resize(start + count);
		memcpy(decoded.samples.data() + start, chunk.data(), count * 2);
	}
	ov_clear(&file);
	size_t const frames = decoded.samples.size() * 2 / static_cast<size_t>(frameBytes);
	decoded.samples.resize(frames * static_cast<size_t>(decoded.channels));
	decoded.length = static_cast<float>(static_cast<double>(frames) / decoded.sampleRate);
	return true;
}
