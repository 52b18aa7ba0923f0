#ifndef INCLUDED_Sound_H
#define INCLUDED_Sound_H

#include "shared/audio/Audio.h"

#include <memory>

class CrcString;
class SoundTemplate;
class Vector;

// A playable sound made from a sound template: at most one instance at a time, played by the
// installed audio back end and known to it by its handle, and a gain that the instance takes.
// Playing again stops the instance first; destroying the sound stops it.
class Sound
{
public:
	// The template of the name through the sound-template list (the list's default sound when
	// the file is missing); empty only when no template comes back.
	static std::shared_ptr<Sound> create(CrcString const & soundTemplateName);

	explicit Sound(std::shared_ptr<SoundTemplate const> const & soundTemplate);
	~Sound();
	Sound(Sound const &) = delete;
	Sound & operator=(Sound const &) = delete;

	// A new non-positional instance at the stored volume, heard in the sound mode; sample
	// index -1 picks a sample by the template's weights.
	void play(int soundMode, int sampleIndex);
	// A new positioned 3-D instance there, heard in the normal sound mode (0).
	void playAt(int sampleIndex, Vector const & position, Vector const & velocity);
	// Stops and releases the instance.
	void stop();
	bool isPlaying() const;
	// Stored, and given to the playing instance.
	void setVolume(float volume);
	float getVolume() const;
	// Moves the instance; nothing without one.
	void setPositionAndVelocity(Vector const & position, Vector const & velocity);

	// The template's "3d" and "looping" switches.
	bool is3d() const;
	bool isLooping() const;
	std::shared_ptr<SoundTemplate const> const & getSoundTemplate() const;

private:
	void start(Audio::SoundStart const & start);

	std::shared_ptr<SoundTemplate const> const m_soundTemplate;
	Audio::SoundHandle m_handle;
	float m_volume;
};

#endif
