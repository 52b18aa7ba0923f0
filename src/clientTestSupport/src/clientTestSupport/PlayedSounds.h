#ifndef INCLUDED_PlayedSounds_H
#define INCLUDED_PlayedSounds_H

#include "shared/audio/NullAudio.h"

#include <string>
#include <vector>

// The null audio back end, installed for the helper's lifetime, and counts of what it was
// asked to play (one-shots that the facade refused never reach it).
//
//   PlayedSounds sounds;
//   button.processInput(touchBegan, true, outcome);
//   EXPECT_EQ(sounds.count("sound/hover.snd"), 1);
class PlayedSounds
{
public:
	PlayedSounds();
	~PlayedSounds();
	PlayedSounds(PlayedSounds const &) = delete;
	PlayedSounds & operator=(PlayedSounds const &) = delete;

	// How often the sound of that file name was played.
	int count(std::string const & fileName) const;
	int total() const;
	// The file names in the order played.
	std::vector<std::string> getNames() const;
	void clear();

private:
	NullAudio m_audio;
	Audio::Implementation * m_previous;
};

#endif
