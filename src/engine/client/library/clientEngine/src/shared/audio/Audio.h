#ifndef INCLUDED_Audio_H
#define INCLUDED_Audio_H

#include "shared/core/Types.h"
#include "shared/math/Vector.h"

#include <memory>

class Object;
class SoundTemplate;

// The facade of the game's sound. It keeps what every back end shares (the sound mode, the
// objects the listener follows) and hands the playing to the installed back end. Without a
// back end nothing plays.
class Audio
{
public:
	class Track;

	// A sound instance a back end plays (Sound), known by the handle the back end gave it; 0
	// is none.
	typedef uint32 SoundHandle;

	// How an instance starts.
	struct SoundStart
	{
		// Heard only while the facade's sound mode is this one.
		int soundMode = 0;
		// -1: a sample chosen by the template's weights.
		int sampleIndex = -1;
		// The instance's own gain; the back end applies the master volume over it.
		float volume = 1.0f;
		// A 3-D instance at the position, moving at the velocity; else not positioned.
		bool positioned = false;
		Vector position;
		Vector velocity;
	};

	class Implementation
	{
	public:
		virtual ~Implementation();
		// Only 2-D, non-looping templates reach a back end.
		virtual void playOneShot(int soundMode, std::shared_ptr<SoundTemplate const> const & soundTemplate, bool restart) = 0;
		// An instance of the template that plays until its sample ends, or, looping, until it
		// is stopped. The base plays nothing and answers 0.
		virtual SoundHandle playSound(std::shared_ptr<SoundTemplate const> const & soundTemplate, SoundStart const & start);
		// Each ignores a handle that is not playing (0 among them).
		virtual void stopSound(SoundHandle handle);
		virtual void setSoundVolume(SoundHandle handle, float volume);
		virtual void setSoundPositionAndVelocity(SoundHandle handle, Vector const & position, Vector const & velocity);
		virtual bool isSoundPlaying(SoundHandle handle) const;
		// Stops everything before the engine goes away.
		virtual void terminate();
		// A track starts its template (a playing one switches to it) or stops; the track is
		// known by its address, which it gives only while it lives. Silent by default.
		virtual void playTrack(Track const & track, std::shared_ptr<SoundTemplate const> const & soundTemplate);
		virtual void stopTrack(Track const & track);
		// The master volume changed: every playing sound takes its gain again.
		virtual void setVolume(float volume);
		// The back end's part of the frame (one that plays drops the one-shots that ended).
		virtual void alter(float elapsedTime);
		// Releases the one-shots it keeps; the null back end keeps none.
		virtual void clearSounds();
	};

	// The back end stays owned by the caller; nullptr uninstalls it.
	static void install(Implementation * implementation);
	static Implementation * getImplementation();

	// Plays the template once, fire-and-forget. Nothing for an empty pointer; a 3-D or looping
	// template is refused with a warning. With restart set, a back end that still keeps a
	// one-shot of the template plays that one again.
	static void playOneShot(int soundMode, std::shared_ptr<SoundTemplate const> const & soundTemplate, bool restart);
	// The frame's audio step, before the windows': the audio clock advances and the back end
	// updates.
	static void alter(float elapsedTime);
	// Seconds of the frames the audio step has seen.
	static float getTime();
	// Releases the one-shots before the lists of what they play go; on the ExitChain as
	// "Audio::clearSounds".
	static void clearSounds();

	// 0 normal, 1 while an audio-only cutscene plays.
	static void setSoundMode(int mode);
	static int getSoundMode();
	// Kept weakly; the listener follows the first one still alive.
	static void setListenerObjects(std::shared_ptr<Object> const & first, std::shared_ptr<Object> const & second, std::shared_ptr<Object> const & third);
	static std::shared_ptr<Object> getListenerObject();

	// The master volume, 0 to 1 (1 at start); each change reaches the back end.
	static void setVolume(float volume);
	static float getVolume();
};

// ======================================================================

// A music or ambient track: one sound template at a time, heard while the track is enabled.
// Enabling a track that plays, or giving it the template it has, changes nothing, so that a
// tune is not started over; an enabled track without a template is silent.
class Audio::Track
{
public:
	Track();
	// Stops what it plays.
	~Track();
	Track(Track const &) = delete;
	Track & operator=(Track const &) = delete;

	// Empty for silence.
	void setSoundTemplate(std::shared_ptr<SoundTemplate const> const & soundTemplate);
	std::shared_ptr<SoundTemplate const> const & getSoundTemplate() const;
	void enable();
	void disable();
	bool isEnabled() const;

private:
	std::shared_ptr<SoundTemplate const> m_soundTemplate;
	bool m_enabled;
};

#endif
