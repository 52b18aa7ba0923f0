#ifndef INCLUDED_Sound_H
#define INCLUDED_Sound_H

#include "shared/audio/Audio.h"

#include <memory>

class CrcString;
class SoundTemplate;
class Vector;

// The handle through which everything plays a sound template: the template, at most one
// instance and a gain. Playing again stops a playing instance first and starts a new one
// (a new sample is chosen); the last instance is kept after it stops playing until the next
// play or stop. Destroying a sound stops its instance. An instance the back end declines
// leaves the sound without one, silently.
class Sound
{
public:
	// The template of the name through the sound-template list (the list's default sound when
	// the file is missing), as a new sound; empty only when no template comes back.
	static std::shared_ptr<Sound> create(CrcString const & soundTemplateName);

	explicit Sound(std::shared_ptr<SoundTemplate const> const & soundTemplate);
	~Sound();
	Sound(Sound const &) = delete;
	Sound & operator=(Sound const &) = delete;

	// Heard while the sound mode is the play context; sample index -1 (or one out of range)
	// picks a sample by the template's weights.
	void play(int playContext, int sampleIndex);
	// A sample picked by weight, placed before it becomes audible.
	void playAt(int playContext, Vector const & position, Vector const & velocity);
	void stop();
	bool isPlaying() const;
	// The sound's gain, kept and given to the instance.
	void setVolume(float gain);
	float getVolume() const;
	// Moves the instance; nothing without one.
	void setPositionAndVelocity(Vector const & position, Vector const & velocity);

	// The template's "3d" and "looping" switches.
	bool is3d() const;
	bool isLooping() const;
	std::shared_ptr<SoundTemplate const> const & getSoundTemplate() const;
	// Empty before the first start, after a stop and when the back end declined.
	std::shared_ptr<Audio::InstanceData> const & getInstance() const;

private:
	void stopPlaying();

	std::shared_ptr<SoundTemplate const> const m_soundTemplate;
	std::shared_ptr<Audio::InstanceData> m_instance;
	float m_gain;
};

#endif
