#ifndef INCLUDED_NullAudio_H
#define INCLUDED_NullAudio_H

#include "shared/audio/Audio.h"
#include "shared/core/CrcString.h"

#include <map>
#include <vector>

// The back end that makes no sound: it notes the name of every one-shot it was asked to play,
// in order, the tracks playing with their templates, the sound instances it was asked to
// start and what they became, and the master volume, so that a headless run and the tests
// can tell what would have been heard. With no samples to time, an instance plays until it
// is stopped.
class NullAudio : public Audio::Implementation
{
public:
	// What an instance was started with and last given.
	struct PlayingSound
	{
		CrcString templateName;
		Audio::SoundStart start;
		float volume = 1.0f;
	};

	NullAudio();
	~NullAudio() override;

	void playOneShot(int soundMode, std::shared_ptr<SoundTemplate const> const & soundTemplate, bool restart) override;
	void playTrack(Audio::Track const & track, std::shared_ptr<SoundTemplate const> const & soundTemplate) override;
	void stopTrack(Audio::Track const & track) override;
	void setVolume(float volume) override;
	Audio::SoundHandle playSound(std::shared_ptr<SoundTemplate const> const & soundTemplate, Audio::SoundStart const & start) override;
	void stopSound(Audio::SoundHandle handle) override;
	void setSoundVolume(Audio::SoundHandle handle, float volume) override;
	void setSoundPositionAndVelocity(Audio::SoundHandle handle, Vector const & position, Vector const & velocity) override;
	bool isSoundPlaying(Audio::SoundHandle handle) const override;

	std::vector<CrcString> const & getPlayed() const;
	void clearPlayed();
	// The template names of the tracks playing, in name order.
	std::vector<CrcString> getPlayingTracks() const;
	// The last master volume it was given; 1 until then.
	float getVolume() const;
	// The instances playing, by handle (handles count up from 1 and are never reused).
	std::map<Audio::SoundHandle, PlayingSound> const & getPlayingSounds() const;

private:
	std::vector<CrcString> m_played;
	// Keys are never dereferenced: a track tells its stop before it goes.
	std::map<Audio::Track const *, CrcString> m_playingTracks;
	float m_volume;
	std::map<Audio::SoundHandle, PlayingSound> m_playingSounds;
	Audio::SoundHandle m_lastHandle;
};

#endif
