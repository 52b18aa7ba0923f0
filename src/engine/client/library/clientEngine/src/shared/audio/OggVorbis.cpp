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

	// A stream opened over bytes in memory, with what its headers say; closed when it goes.
	// Seekable, so that the library reads the length from the last page.
	class Stream
	{
	public:
		Stream(void const * const data, size_t const size) :
			m_source{static_cast<unsigned char const *>(data), data ? size : 0, 0},
			m_file(),
			m_opened(ov_open_callbacks(&m_source, &m_file, nullptr, 0, cms_callbacks) == 0),
			m_header()
		{
			if (!m_opened)
				return;
			vorbis_info const * const info = ov_info(&m_file, -1);
			ogg_int64_t const frames = ov_pcm_total(&m_file, -1);
			if (!info || info->channels <= 0 || info->rate <= 0 || frames < 0)
				return;
			m_header.channels = info->channels;
			m_header.sampleRate = static_cast<int>(info->rate);
			m_header.frames = static_cast<int64>(frames);
			m_header.length = static_cast<float>(ov_time_total(&m_file, -1));
		}

		~Stream()
		{
			if (m_opened)
				ov_clear(&m_file);
		}

		Stream(Stream const &) = delete;
		Stream & operator=(Stream const &) = delete;

		// Opened, with channels, a rate and a length.
		bool isValid() const
		{
			return m_opened && m_header.channels > 0;
		}

		OggVorbis::Header const & getHeader() const
		{
			return m_header;
		}

		// Up to the declared frames of the first link's kind; gaps in the stream are skipped,
		// and a stream of nothing but gaps ends. The storage grows with what decodes (a stream
		// may hold far less than it declares), never past the declared size.
		void decode(OggVorbis::Decoded & decoded)
		{
			int const channels = m_header.channels;
			size_t const wanted = static_cast<size_t>(m_header.frames) * static_cast<size_t>(channels);
			decoded.channels = channels;
			decoded.sampleRate = m_header.sampleRate;
			std::vector<char> chunk(cms_chunkBytes);
			int holes = 0;
			while (decoded.samples.size() < wanted)
			{
				int section = 0;
				size_t const left = wanted - decoded.samples.size();
				int const asked = static_cast<int>(std::min(left * 2, static_cast<size_t>(cms_chunkBytes)));
				long const got = ov_read(&m_file, chunk.data(), asked, 0, 2, 1, &section);
				if (got == OV_HOLE && ++holes < cms_maximumHoles)
					continue;
				if (got <= 0)
					break;
				vorbis_info const * const sectionInfo = ov_info(&m_file, section);
				if (!sectionInfo || sectionInfo->channels != channels || sectionInfo->rate != m_header.sampleRate)
					break;
				size_t const count = std::min(static_cast<size_t>(got) / 2, left);
				size_t const start = decoded.samples.size();
				if (start + count > decoded.samples.capacity())
					decoded.samples.reserve(std::min(std::max(decoded.samples.capacity() * 2, start + count), wanted));
				decoded.samples.resize(start + count);
				memcpy(decoded.samples.data() + start, chunk.data(), count * 2);
			}
			size_t const frames = decoded.samples.size() / static_cast<size_t>(channels);
			decoded.samples.resize(frames * static_cast<size_t>(channels));
			decoded.length = static_cast<float>(static_cast<double>(frames) / decoded.sampleRate);
		}

	private:
		MemoryCursor m_source;
		OggVorbis_File m_file;
		bool const m_opened;
		OggVorbis::Header m_header;
	};
}

using namespace OggVorbisNamespace;

bool OggVorbis::readHeader(void const * const data, size_t const size, Header & header)
{
	header = Header();
	Stream const stream(data, size);
	if (!stream.isValid())
		return false;
	header = stream.getHeader();
	return true;
}

// The declared size is checked by division, so that no product of it can wrap.
bool OggVorbis::decode(void const * const data, size_t const size, Limits const & limits, Decoded & decoded)
{
	decoded = Decoded();
	Stream stream(data, size);
	if (!stream.isValid())
		return false;
	Header const & header = stream.getHeader();
	int64 const frameBytes = static_cast<int64>(header.channels) * 2;
	if (header.channels > limits.maximumChannels || limits.maximumBytes < 0 || header.frames > limits.maximumBytes / frameBytes)
		return false;
	stream.decode(decoded);
	return true;
}
