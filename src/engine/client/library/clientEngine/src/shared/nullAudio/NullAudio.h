#ifndef INCLUDED_NullAudio_H
#define INCLUDED_NullAudio_H

#include "shared/audio/AudioImplementation.h"

// The silent back end, for "audio" naming neither "openal11" nor "android3". It lets samples,
// templates, one-shots, tracks and sound properties run without a sound device:
//   every sample loads at once, one second long, and every instance is accepted;
//   nothing plays, and no instance ever reports playing (so a one-shot goes at the next sweep);
//   the volume it answers is 0, so every final gain is 0, and it keeps none it is given;
//   the listener, the frame, the release of a sample and the instances' pause, position,
//   stop and gain do nothing.
// The first one alive is the process's null back end and owns the debug flag "debugReport"
// of "ClientEngine/NullAudio" (read by nothing).
class NullAudio : public Audio::Implementation
{
public:
	class SampleData;
	class InstanceData;

	NullAudio();
	~NullAudio() override;

	void setVolume(float volume) override;
	float getDefaultVolume() const override;
	float getVolume() const override;
	void setListener(Transform const & transform, Vector const & velocity) override;
	void alter(float elapsedTime) override;
	std::shared_ptr<Audio::SampleData> createSampleData(CrcString const & fileName) override;
	void releaseSampleData(CrcString const & fileName) override;
};

// ======================================================================

// Kind "default"; loaded and one second long.
class NullAudio::SampleData : public Audio::SampleData
{
public:
	explicit SampleData(CrcString const & fileName);

	float getLength() const override;
	std::shared_ptr<Audio::InstanceData> createInstanceData(int playContext, SoundTemplate const & soundTemplate, bool startPaused) override;
	bool isLoaded() const override;
};

// ======================================================================

// Never playing; every operation does nothing.
class NullAudio::InstanceData : public Audio::InstanceData
{
public:
	InstanceData(int playContext, SoundTemplate const & soundTemplate);

	bool isPlaying() const override;
	void setPaused(bool paused) override;
	void setPositionAndVelocity(Vector const & position, Vector const & velocity) override;
	void stop() override;
	void applyGain(float gain) override;
};

#endif
