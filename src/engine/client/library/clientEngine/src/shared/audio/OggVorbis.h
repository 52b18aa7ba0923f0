#ifndef INCLUDED_OggVorbis_H
#define INCLUDED_OggVorbis_H

#include "shared/core/Types.h"

#include <cstddef>
#include <vector>

// Ogg Vorbis sample files decoded whole from memory (Debian's libvorbisfile), for every back
// end that loads samples into memory. Only what really decodes is kept: the storage grows
// with the decoded audio and is never sized from the length a stream claims, so a file that
// claims hours of audio cannot make the client allocate them. A chained stream whose later
// links change the channels or the rate ends where they change.
namespace OggVorbis
{
	struct Decoded
	{
		// Interleaved signed 16-bit samples.
		std::vector<int16> samples;
		int channels = 0;
		int sampleRate = 0;
		// Seconds of what decoded.
		float length = 0.0f;
	};

	// False when the bytes are not an Ogg Vorbis stream that opens.
	bool decode(void const * data, size_t size, Decoded & decoded);
}

#endif
