/*
 * Decodes an MP3 held in memory with libmpg123, which pulls the bytes through the two callbacks
 * below over a MemoryCursor instead of reading a file. open builds the decoder and runs start.
 * start restricts the output to signed 16-bit at each rate the library lists, opens the stream and
 * records its rate and channels. It then scans the stream for its length and seeks back to the
 * beginning; if any of these steps fails, open returns null. decode then fills the caller's buffer
 * with whole frames until it is full or the stream stops.
 */
#include "linux/Mp3Decoder.h"

#include "shared/audio/MemoryCursor.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/types.h>

struct Mp3Decoder::Source : MemoryCursor
{
};

namespace Mp3DecoderNamespace
{
	using Source = Mp3Decoder::Source;

	ssize_t readBytes(void * const source, void * const destination, size_t const count)
	{
		// The library's read callback: the cursor's count comes back as the signed size the
		// library expects.
		return static_cast<ssize_t>(static_cast<Source *>(source)->read(destination, count));
	}

	// The new position, or -1.
	off_t seekBytes(void * const source, off_t const offset, int const whence)
	{
		Source & memory = *static_cast<Source *>(source);
		// The library wants the new absolute offset after a seek, or -1 when the cursor refuses
		// it.
		return memory.seek(offset, whence) ? static_cast<off_t>(memory.position) : -1;
	}

	// Older libraries need it once per process; later ones ignore it.
	void initializeLibrary()
	{
		static std::once_flag once;
		std::call_once(once, [] { mpg123_init(); });
	}
}

using namespace Mp3DecoderNamespace;

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(void const * const data, size_t const size)
{
	// Empty input is turned away before any library state is made.
	if (!data || size == 0)
		return nullptr;
	std::unique_ptr<Mp3Decoder> decoder(new Mp3Decoder(data, size));
	// When start fails, the destructor still closes and deletes whatever handle start made,
	// because the unique_ptr drops the decoder.
	if (!decoder->start())
		return nullptr;
	return decoder;
}

Mp3Decoder::Mp3Decoder(void const * const data, size_t const size) :
	m_handle(nullptr),
	m_source(new Source{{static_cast<unsigned char const *>(data), size, 0}}),
	m_channels(0),
	m_sampleRate(0),
	m_duration(0.0f)
{
}

Mp3Decoder::~Mp3Decoder()
{
	if (m_handle)
	{
		mpg123_close(m_handle);
		mpg123_delete(m_handle);
	}
}

// Signed 16-bit output at whatever rate and channels the file has; quiet, so that a file that
// is not MP3 says nothing on the standard error.
bool Mp3Decoder::start()
{
	initializeLibrary();
	int error = MPG123_OK;
	m_handle = mpg123_new(nullptr, &error);
	if (!m_handle)
		return false;
	mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
	// Clearing every format first means only the 16-bit signed entries added next are allowed, so
	// the encoding is fixed while the rate and channel count stay the file's own.
	mpg123_format_none(m_handle);
	long const * rates = nullptr;
	size_t numberOfRates = 0;
	mpg123_rates(&rates, &numberOfRates);
	for (size_t index = 0; index < numberOfRates; ++index)
		mpg123_format(m_handle, rates[index], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
	if (mpg123_replace_reader_handle(m_handle, &readBytes, &seekBytes, nullptr) != MPG123_OK)
		return false;
	if (mpg123_open_handle(m_handle, m_source.get()) != MPG123_OK)
		return false;
	long rate = 0;
	int channels = 0;
	int encoding = 0;
	// Rejecting a rate or channel count of 0 keeps decode's frame size and the duration's divisor
	// above 0.
	if (mpg123_getformat(m_handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0)
		return false;
	m_sampleRate = static_cast<int>(rate);
	m_channels = channels;
	// The scan walks the whole stream so that mpg123_length gives a full sample count; for
	// example, 441000 samples at 44100 Hz give 10 seconds. The scan moves the read position, so
	// start ends with rewind.
	if (mpg123_scan(m_handle) != MPG123_OK)
		return false;
	off_t const length = mpg123_length(m_handle);
	if (length <= 0)
		return false;
	m_duration = static_cast<float>(static_cast<double>(length) / rate);
	return rewind();
}

float Mp3Decoder::getDuration() const
{
	return m_duration;
}

int Mp3Decoder::getChannels() const
{
	return m_channels;
}

int Mp3Decoder::getSampleRate() const
{
	return m_sampleRate;
}

size_t Mp3Decoder::decode(int16 * const samples, size_t const capacity)
{
	size_t const frame = static_cast<size_t>(m_channels);
	// capacity is cut to whole frames and turned into bytes: with 2 channels and capacity 5, 4
	// samples (8 bytes) are asked for.
	size_t const wanted = capacity / frame * frame * sizeof(int16);
	size_t done = 0;
	while (done < wanted)
	{
		size_t got = 0;
		int const result = mpg123_read(m_handle, reinterpret_cast<unsigned char *>(samples) + done, wanted - done, &got);
		done += got;
		// A new format mid-stream is not followed: the music ends there.
		if (result != MPG123_OK || got == 0)
			break;
	}
	// Bytes are turned back into samples and cut to whole frames again, so a read that stopped
	// mid-frame never hands out a partial frame.
	return done / sizeof(int16) / frame * frame;
}

bool Mp3Decoder::rewind()
{
	return mpg123_seek(m_handle, 0, SEEK_SET) == 0;
}
