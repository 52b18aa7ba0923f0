#ifndef INCLUDED_OggVorbis_H
#define INCLUDED_OggVorbis_H

#include "shared/core/Types.h"

#include <cstddef>
#include <vector>

// Ogg Vorbis sample files read from memory (Debian's libvorbisfile), for every back end that
// loads samples. A stream's headers declare its length (the last page's position), which is
// read without decoding anything: the size of what decodes is known, and bounded, before any
// of it is allocated, and the decoding stops at the declared length even where the stream
// holds more. A chained stream whose later links change the channels or the rate ends where
// they change.
namespace OggVorbis
{
	// What a stream's headers say.
	struct Header
	{
		// The first link's.
		int channels = 0;
		int sampleRate = 0;
		// Frames (a sample of each channel) declared by the whole stream.
		int64 frames = 0;
		// Seconds declared by the whole stream.
		float length = 0.0f;
	};

	struct Decoded
	{
		// Interleaved signed 16-bit samples.
		std::vector<int16> samples;
		int channels = 0;
		int sampleRate = 0;
		// Seconds of what decoded.
		float length = 0.0f;
	};

	// What a stream is refused for before anything decodes: more channels than these, or more
	// bytes of 16-bit samples declared than these.
	struct Limits
	{
		int maximumChannels = 2;
		int64 maximumBytes = 0;
	};

	// False when the bytes are not an Ogg Vorbis stream that opens with a length.
	bool readHeader(void const * data, size_t size, Header & header);
	// False when the bytes are not an Ogg Vorbis stream that opens with a length, or when the
	// limits refuse it.
	bool decode(void const * data, size_t size, Limits const & limits, Decoded & decoded);
}

#endif
