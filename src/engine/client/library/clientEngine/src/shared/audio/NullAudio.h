#ifndef INCLUDED_NullAudio_H
#define INCLUDED_NullAudio_H

#include "shared/audio/Audio.h"
#include "shared/core/CrcString.h"

#include <map>
#include <vector>

// The back end that makes no sound: it notes the name of every one-shot it was asked to play,
// in order, the tracks playing with their templates and the master volume, so that a
// headless run and the tests can tell what would have been heard.
class NullAudio : public Audio::Implementation
{
public:
	NullAudio();
	~NullAudio() override;

	void playOneShot(int soundMode, std::shared_ptr<SoundTemplate const> const & soundTemplate, bool restart) override;
	void playTrack(Audio::Track const & track, std::shared_ptr<SoundTemplate const> const & soundTemplate) override;
	void stopTrack(Audio::Track const & track) override;
	void setVolume(float volume) override;

	std::vector<CrcString> const & getPlayed() const;
	void clearPlayed();
	// The template names of the tracks playing, in name order.
	std::vector<CrcString> getPlayingTracks() const;
	// The last master volume it was given; 1 until then.
	float getVolume() const;

private:
	std::vector<CrcString> m_played;
	// Keys are never dereferenced: a track tells its stop before it goes.
	std::map<Audio::Track const *, CrcString> m_playingTracks;
	float m_volume;
};

#endif
