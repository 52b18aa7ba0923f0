#ifndef INCLUDED_AudioImplementation_H
#define INCLUDED_AudioImplementation_H

#include "shared/audio/Audio.h"
#include "shared/core/CrcString.h"

#include <memory>

class SoundTemplate;
class Transform;
class Vector;

// The back-end contract, in three parts: the back end itself, the data of one loaded sound
// file, and one playing instance. The virtual operations keep this order (the destructor
// first); only the facade, the samples and the sounds call them. A back end answers an empty
// pointer where it declines (a file that does not load, a restart too soon), and callers go on
// without sound.
class Audio::Implementation
{
public:
	Implementation() = default;
	virtual ~Implementation();
	Implementation(Implementation const &) = delete;
	Implementation & operator=(Implementation const &) = delete;

	// Run once by the initialize chain under "Audio"; nothing by default.
	virtual void initialize();
	// Kept for the interface's order: empty in every back end, and nothing calls it.
	virtual void unusedHook();
	// The master volume; every back end keeps what it is given (1 at start), and the null
	// back end answers 0 whatever it was given.
	virtual void setVolume(float volume) = 0;
	// 0.5 in every back end; nothing calls it.
	virtual float getDefaultVolume() const = 0;
	virtual float getVolume() const = 0;
	// In world space: the position and the i, j and k axes of the transform, and the velocity.
	virtual void setListener(Transform const & transform, Vector const & velocity) = 0;
	virtual void alter(float elapsedTime) = 0;
	// One sound file's data, or empty when the back end declines.
	virtual std::shared_ptr<SampleData> createSampleData(CrcString const & fileName) = 0;
	// Told by every sample data's destructor while a back end is installed.
	virtual void releaseSampleData(CrcString const & fileName) = 0;
};

// ======================================================================

// One loaded sound file of a back end. The kind ("default", "mp3", "music" or "ambient") only
// names the variant.
class Audio::SampleData
{
public:
	SampleData(CrcString const & fileName, char const * kind);
	// Tells the installed back end, if any, releaseSampleData with the file name.
	virtual ~SampleData();
	SampleData(SampleData const &) = delete;
	SampleData & operator=(SampleData const &) = delete;

	CrcString const & getFileName() const;
	char const * getKind() const;

	// Bytes held; 0 in the base.
	virtual int getMemorySize() const;
	// Seconds.
	virtual float getLength() const = 0;
	// One playing instance (with start paused, prepared and silent until unpaused), or empty
	// when the back end declines. The template must be owned by a shared pointer, as every
	// file resource is.
	virtual std::shared_ptr<InstanceData> createInstanceData(int playContext, SoundTemplate const & soundTemplate, bool startPaused) = 0;
	virtual bool isLoaded() const = 0;

private:
	CrcString const m_fileName;
	char const * const m_kind;
};

// ======================================================================

// One playing sound of a back end. It is in the facade's registry from its construction to
// its destruction, and keeps the template it plays alive. Its final gain is composed by the
// facade (setGain) and handed to the back end (applyGain).
class Audio::InstanceData
{
public:
	// Whether the facade calls the instance's alter each frame: every back end says, and one
	// whose alter does something asks for it (the others are not walked each frame).
	enum class FrameAlter
	{
		skipped,
		called
	};

	InstanceData(int playContext, SoundTemplate const & soundTemplate, FrameAlter frameAlter);
	virtual ~InstanceData();
	InstanceData(InstanceData const &) = delete;
	InstanceData & operator=(InstanceData const &) = delete;

	// The sound mode it was started in: heard only while the facade's mode is this one.
	int getPlayContext() const;
	SoundTemplate const * getSoundTemplate() const;
	// Keeps the gain and applies gain × the back end's volume, or 0 outside its play context.
	void setGain(float gain);
	// The gain last given to setGain (1 at start).
	float getGain() const;

	virtual bool isPlaying() const = 0;
	// False starts a prepared instance or resumes a paused one; true pauses it.
	virtual void setPaused(bool paused) = 0;
	// World position and velocity of a 3-D sound.
	virtual void setPositionAndVelocity(Vector const & position, Vector const & velocity) = 0;
	// Kept for the interface's order: empty in every back end, and nothing calls it.
	virtual void unusedHook();
	virtual void stop() = 0;
	// Once a frame, from the facade, for an instance made with FrameAlter::called; nothing
	// by default.
	virtual void alter(float elapsedTime);
	// The final, composed gain.
	virtual void applyGain(float gain) = 0;

private:
	int const m_playContext;
	std::shared_ptr<SoundTemplate const> const m_soundTemplate;
	float m_gain;
	bool const m_altered;
};

#endif
