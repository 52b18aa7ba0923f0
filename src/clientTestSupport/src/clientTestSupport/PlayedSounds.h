#ifndef INCLUDED_PlayedSounds_H
#define INCLUDED_PlayedSounds_H

#include "clientTestSupport/RecordingAudio.h"

#include <string>
#include <vector>

// The recording audio back end, installed for the helper's lifetime, and counts of the sounds
// it was asked to start, by template name (one-shots that the facade refused, and templates
// without samples, start nothing).
//
//   PlayedSounds sounds;
//   button.processInput(touchBegan, true, outcome);
//   EXPECT_EQ(sounds.count("sound/hover.snd"), 1);
class PlayedSounds
{
public:
	PlayedSounds() = default;
	PlayedSounds(PlayedSounds const &) = delete;
	PlayedSounds & operator=(PlayedSounds const &) = delete;

	// How often the sound of that file name was played.
	int count(std::string const & fileName) const;
	int total() const;
	// The file names in the order played.
	std::vector<std::string> getNames() const;
	void clear();
	RecordingAudio & getAudio();

private:
	RecordingAudio m_audio;
};

#endif
