#ifndef INCLUDED_AudioKitFiles_H
#define INCLUDED_AudioKitFiles_H

#include <string>
#include <vector>

// The sounds of the starter data kit: the sample list's default sample, a tenth of a second of
// silence encoded as Ogg Vorbis with Debian's encoder (libvorbisenc), the same bytes at every
// run; and the encoders the kit's sounds and the tests that listen use (Ogg Vorbis with
// libvorbisenc, MP3 with libmp3lame), mono unless a test asks for more channels.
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
	// The sample prop's hum, positional and looping, heard fully within 2 and not past 12.
	char const * const cms_propHumSoundName = "sound/prop/hum.snd";
	char const * const cms_propHumSampleName = "sample/prop/hum.ogg";
	float const cms_propHumMinimumRange = 2.0f;
	float const cms_propHumMaximumRange = 12.0f;
	// The kit's samples with their sizes in bytes, for the second platform back end.
	char const * const cms_sampleTableName = "system/sample_table.tab";

	// Empty when the encoder fails.
	std::string makeDefaultSample();
	std::string makeClickSample();
	std::string makeFrontEndMusicSample();
	std::string makeTutorialMusicSample();
	std::string makePropHumSample();
	// A sound template ("SNDT") of one sample, flat unless ranges are given.
	std::string makeSoundTemplate(char const * sampleName, bool looping, bool is3d = false, float minimumRange = 0.0f, float maximumRange = 0.0f);
	std::string makeClickSound();
	std::string makeFrontEndMusic();
	std::string makeTutorialMusic();
	std::string makePropHumSound();
	std::string makeSampleTable();

	// A sine of that frequency and peak.
	std::vector<float> makeTone(float frequency, float seconds, int sampleRate, float amplitude);
	// Empty when the encoder fails; the same samples on every channel.
	std::string encodeOggVorbis(std::vector<float> const & samples, int sampleRate, int channels = 1);
	std::string encodeMp3(std::vector<float> const & samples, int sampleRate);
}

#endif
