#ifndef INCLUDED_AudioKitFiles_H
#define INCLUDED_AudioKitFiles_H

#include <string>
#include <vector>

// The sounds of the starter data kit: the sample list's default sample, a tenth of a second of
// silence encoded as Ogg Vorbis with Debian's encoder (libvorbisenc), the same bytes at every
// run.
namespace AudioKitFiles
{
	char const * const cms_defaultSampleName = "sample/defaultsample.ogg";

	// Empty when the encoder fails.
	std::string makeDefaultSample();
}

#endif
