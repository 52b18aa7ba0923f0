#ifndef INCLUDED_Mp3Decoder_H
#define INCLUDED_Mp3Decoder_H

#include "shared/core/Types.h"

#include <cstddef>
#include <memory>

struct mpg123_handle_struct;

// An MP3 file in memory decoded by Debian's libmpg123 into interleaved signed 16-bit samples,
// block by block, for the music player. The bytes are not copied: they must outlive it.
class Mp3Decoder
{
public:
	// Null when the bytes hold no MP3 audio that the library can read.
	static std::unique_ptr<Mp3Decoder> open(void const * data, size_t size);

	~Mp3Decoder();
	Mp3Decoder(Mp3Decoder const &) = delete;
	Mp3Decoder & operator=(Mp3Decoder const &) = delete;

	// Seconds of the whole file.
	float getDuration() const;
	int getChannels() const;
	int getSampleRate() const;
	// Up to capacity samples (whole frames of all channels) of what follows; 0 at the end.
	size_t decode(int16 * samples, size_t capacity);
	// Back to the beginning; false when the library cannot go back.
	bool rewind();

	// The bytes and the library's cursor over them.
	struct Source;

private:
	Mp3Decoder(void const * data, size_t size);
	bool start();

	mpg123_handle_struct * m_handle;
	std::unique_ptr<Source> m_source;
	int m_channels;
	int m_sampleRate;
	float m_duration;
};

#endif
