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
	// A short click of the buttons and checkboxes.
	char const * const cms_clickSoundName = "sound/ui/click.snd";
	char const * const cms_clickSampleName = "sample/ui/click.ogg";
	// The front end's music, looping: a tune encoded as MP3.
	char const * const cms_frontEndMusicName = "sound/music/frontend.snd";
	char const * const cms_frontEndMusicSampleName = "sample/music/frontend.mp3";
	// The tutorial dungeon's music, looping: a tune encoded as Ogg Vorbis.
	char const * const cms_tutorialMusicName = "sound/music/tutorial.snd";
	char const * const cms_tutorialMusicSampleName = "sample/music/tutorial.ogg";

	// Empty when the encoder fails.
	std::string makeDefaultSample();
	std::string makeClickSample();
	std::string makeFrontEndMusicSample();
	std::string makeTutorialMusicSample();
	// A flat sound template ("SNDT") of one sample.
	std::string makeSoundTemplate(char const * sampleName, bool looping);
	std::string makeClickSound();
	std::string makeFrontEndMusic();
	std::string makeTutorialMusic();

	// A sine of that frequency and peak.
	std::vector<float> makeTone(float frequency, float seconds, int sampleRate, float amplitude);
	// Empty when the encoder fails.
	std::string encodeOggVorbis(std::vector<float> const & samples, int sampleRate);
	std::string encodeMp3(std::vector<float> const & samples, int sampleRate);
}

#endif
