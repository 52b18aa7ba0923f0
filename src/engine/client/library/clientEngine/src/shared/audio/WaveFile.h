#ifndef INCLUDED_WaveFile_H
#define INCLUDED_WaveFile_H

#include "shared/core/Types.h"

#include <cstddef>

// RIFF/WAVE sample files read by their chunks, for every back end that hands PCM on as it is.
// After the "RIFF" and "WAVE" marks the chunks are walked, each padded to an even size, to find
// the first "fmt " and the first "data"; every other chunk ("LIST" metadata, "JUNK" padding) is
// skipped. Nothing is read past the file's bytes: a chunk that claims more ends the walk, and
// the data is held to what the file holds, in whole frames when its chunk claims more. An
// extensible format counts as PCM when its subformat is PCM.
namespace WaveFile
{
	struct Wave
	{
		// Integer PCM (format 1, or extensible with the PCM subformat).
		bool pcm = false;
		int channels = 0;
		uint32 sampleRate = 0;
		int bitsPerSample = 0;
		// Within the file's bytes.
		uint8 const * data = nullptr;
		size_t dataSize = 0;
	};

	// Whether the bytes begin with the "RIFF" and "WAVE" marks, whether or not the rest reads.
	bool isWave(void const * data, size_t size);
	// False without a "fmt " chunk of at least 16 bytes and a "data" chunk.
	bool read(void const * data, size_t size, Wave & wave);
}

#endif
