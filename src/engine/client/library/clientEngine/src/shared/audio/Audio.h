#ifndef INCLUDED_Audio_H
#define INCLUDED_Audio_H

#include "shared/core/Types.h"

#include <memory>

class AudioWorld;
class CrcString;
class Object;
class ObjectNotification;
class Sound;
class SoundTemplate;

// The facade of the game's sound. One installed back end (Audio::Implementation, in
// AudioImplementation.h: the OpenAL back end, the second platform back end or the silent
// null one) loads the samples and plays their instances; the facade owns what every back end
// shares. Every live instance is in one registry, ordered by address, and its final gain is
// composed here: its own gain × the back end's volume while the sound mode is the one it was
// started in, else 0 (it keeps playing, silent, and is heard again when the mode comes back).
// The listener follows three weakly held objects (position, velocity, orientation). The audio
// clock adds up the frames' times. The audio world holds the objects that carry sounds while
// they are in the game world. The frame's step runs once per main loop, before the windows:
// the clock, the listener and the back end, every instance whose alter does something (in
// registry order; the others are skipped), then the one-shots (kept until they stop playing)
// and the music tracks (which fade one template out before fading the next in). Without a
// back end (audio disabled by configuration) every operation still runs, no sample loads and
// nothing is heard.
class Audio
{
public:
	class Implementation;
	class SampleData;
	class InstanceData;
	class Track;

	// Once, by the client engine's set-up: the back end (which the set-up keeps and deletes)
	// unless "enabled" of "ClientEngine/Audio" is false, the audio world, the debug flags
	// "debugReport", "debugLogNextFrame", "expandSounds" and "expandInstances", the back
	// end's initialize on the InitializeChain and the removal on the ExitChain, both as "Audio".
	static void install(Implementation * implementation);
	static bool isInstalled();
	static Implementation * getImplementation();
	// A plain swap of the installed back end (empty for none), answering the one it replaced:
	// how a test puts its own back end in and the previous one back.
	static Implementation * setImplementation(Implementation * implementation);

	// The frame's audio step.
	static void alter(float elapsedTime);
	// Seconds of the frames the audio step has seen.
	static float getTime();

	// Any may be empty. The listener takes the position object's place and axes, the
	// orientation object's axes when it is alive, and the velocity object's linear velocity
	// (zero without one); while the position object is gone the back end keeps its last
	// listener.
	static void setListenerObjects(std::shared_ptr<Object> const & positionObject, std::shared_ptr<Object> const & velocityObject, std::shared_ptr<Object> const & orientationObject);
	// The position object while it lives.
	static std::shared_ptr<Object> getListenerObject();

	// The master volume, given to the back end; every instance's final gain is composed
	// again, in registry order.
	static void setVolume(float volume);
	// The last master volume given (1 at start); the back end keeps its own.
	static float getVolume();
	// 0 normal play, 1 while a cutscene plays. A change composes every final gain again;
	// setting the current mode does nothing.
	static void setSoundMode(int mode);
	static int getSoundMode();

	// The installed back end's data for the file; empty without a back end.
	static std::shared_ptr<SampleData> createSampleData(CrcString const & fileName);
	// What the sound property hangs on its object so that it is in the audio world while it
	// is in the game world; null before install and after removal.
	static ObjectNotification * getAudioWorldNotification();
	static AudioWorld * getAudioWorld();
	static int getNumberOfInstances();

	// Plays a 2-D, non-looping template once, kept until it stops playing. Nothing for an
	// empty pointer; a 3-D or looping template is refused with a warning. With restart, a
	// one-shot of the same template still kept is played again instead (a new sample is
	// chosen) and none is added.
	static void playOneShot(int playContext, std::shared_ptr<SoundTemplate const> const & soundTemplate, bool restart);
	static int getNumberOfOneShots();
	// Releases the one-shots before the lists of what they play go; on the ExitChain as
	// "Audio::clearSounds".
	static void clearSounds();
	// Volume units per second of every track's fades (0.1 at start).
	static void setTrackFadeRate(float fadeRate);
	static float getTrackFadeRate();
	// The most bytes a sample may take decoded: "maximumSampleBytes" of "ClientEngine/Audio"
	// (256 MiB unless set, far above any sound the game ships), read at each load; a back end
	// refuses a larger sample before it allocates any of it.
	static int64 getMaximumSampleBytes();

private:
	static void enterInstance(InstanceData * instance, bool altered);
	static void leaveInstance(InstanceData * instance, bool altered);
	static void applyGain(InstanceData & instance, float gain);
	static void enterTrack(Track * track);
	static void leaveTrack(Track * track);
	static bool isDebugReport();
};

// ======================================================================

// A music or ambient track: one sound template at a time, in play context 0. A change of
// template fades the sound playing out to silence and releases it, and only in a later frame
// starts the next template at volume 0 and fades it in; disabling fades out and releases;
// enabling starts the next template from its beginning. The same template again changes
// nothing, so that a tune is not started over. The facade updates every track once a frame.
class Audio::Track
{
public:
	// Enabled, silent.
	Track();
	// Its sound goes with it.
	~Track();
	Track(Track const &) = delete;
	Track & operator=(Track const &) = delete;

	// Empty for silence.
	void setSoundTemplate(std::shared_ptr<SoundTemplate const> const & soundTemplate);
	// The template it goes to (empty for silence).
	std::shared_ptr<SoundTemplate const> const & getSoundTemplate() const;
	void enable();
	void disable();
	bool isEnabled() const;
	// The playing sound's gain, 0 to 1.
	float getVolume() const;
	// The sound playing or fading; empty while silent.
	std::shared_ptr<Sound> const & getSound() const;

private:
	friend class Audio;

	void alter(float elapsedTime);

	std::shared_ptr<Sound> m_sound;
	std::shared_ptr<SoundTemplate const> m_nextSoundTemplate;
	float m_volume;
	bool m_enabled;
};

#endif
