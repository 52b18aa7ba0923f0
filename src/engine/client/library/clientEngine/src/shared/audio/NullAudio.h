#ifndef INCLUDED_NullAudio_H
#define INCLUDED_NullAudio_H

#include "shared/audio/Audio.h"
#include "shared/core/CrcString.h"

#include <vector>

// The back end that makes no sound: it notes the name of every one-shot it was asked to play,
// in order, so that a headless run and the tests can tell what would have been heard.
class NullAudio : public Audio::Implementation
{
public:
	NullAudio();
	~NullAudio() override;

	void playOneShot(int soundMode, std::shared_ptr<SoundTemplate const> const & soundTemplate, bool restart) override;

	std::vector<CrcString> const & getPlayed() const;
	void clearPlayed();

private:
	std::vector<CrcString> m_played;
};

#endif
