#ifndef INCLUDED_AudioKitFiles_H
#define INCLUDED_AudioKitFiles_H

#include <string>
#include <vector>

// The sounds of the starter data kit: the sample list's default sample, a tenth of a second of
// silence encoded as Ogg Vorbis with Debian's encoder (libvorbisenc), the same bytes at every
// run; and the encoders the kit's sounds and the tests that listen use (Ogg Vorbis with
// libvorbisenc, MP3 with libmp3lame), mono.
namespace AudioKitFiles
{
	char const * const cms_defaultSampleName = "sample/defaultsample.ogg";

	// Empty when the encoder fails.
	std::string makeDefaultSample();

	// A sine of that frequency and peak.
	std::vector<float> makeTone(float frequency, float seconds, int sampleRate, float amplitude);
	// Empty when the encoder fails.
	std::string encodeOggVorbis(std::vector<float> const & samples, int sampleRate);
	std::string encodeMp3(std::vector<float> const & samples, int sampleRate);
}

#endif
