/*
 * Implements the silent back end by answering every call with a fixed value or doing nothing.
 * createSampleData makes a new sample for each call, each sample hands out a new instance for each
 * play, and neither holds any sound data. The only shared state is which NullAudio came first, and
 * that one owns the debug flag.
 */
#include "shared/nullAudio/NullAudio.h"

#include "shared/core/DebugFlags.h"

namespace NullAudioNamespace
{
	NullAudio * ms_nullAudio = nullptr;
	bool ms_nullAudioDebugReport = false;
}

using namespace NullAudioNamespace;

// Tests and tools may make more than one; the first keeps the flag.
NullAudio::NullAudio() :
	Audio::Implementation()
{
	if (ms_nullAudio)
		return;
	ms_nullAudio = this;
	if (DebugFlags::isInstalled())
		DebugFlags::registerFlag(ms_nullAudioDebugReport, "ClientEngine/NullAudio", "debugReport");
}

NullAudio::~NullAudio()
{
	// Only the instance that registered the flag unregisters it; later ones leave it to the first.
	if (ms_nullAudio != this)
		return;
	if (DebugFlags::isInstalled() && DebugFlags::isRegistered(ms_nullAudioDebugReport))
		DebugFlags::unregisterFlag(ms_nullAudioDebugReport);
	ms_nullAudio = nullptr;
}

void NullAudio::setVolume(float)
{
}

float NullAudio::getDefaultVolume() const
{
	// The default stays 0.5 while getVolume answers 0, since setVolume keeps nothing.
	return 0.5f;
}

float NullAudio::getVolume() const
{
	return 0.0f;
}

void NullAudio::setListener(Transform const &, Vector const &)
{
}

void NullAudio::alter(float)
{
}

std::shared_ptr<Audio::SampleData> NullAudio::createSampleData(CrcString const & fileName)
{
	// A fresh sample for each call; releaseSampleData has nothing to free.
	return std::make_shared<SampleData>(fileName);
}

void NullAudio::releaseSampleData(CrcString const &)
{
}

// ======================================================================

NullAudio::SampleData::SampleData(CrcString const & fileName) :
	Audio::SampleData(fileName, "default")
{
}

float NullAudio::SampleData::getLength() const
{
	return 1.0f;
}

// The start-paused flag is ignored, as nothing plays either way.
std::shared_ptr<Audio::InstanceData> NullAudio::SampleData::createInstanceData(int const playContext, SoundTemplate const & soundTemplate, bool)
{
	return std::make_shared<InstanceData>(playContext, soundTemplate);
}

bool NullAudio::SampleData::isLoaded() const
{
	return true;
}

// ======================================================================

NullAudio::InstanceData::InstanceData(int const playContext, SoundTemplate const & soundTemplate) :
	Audio::InstanceData(playContext, soundTemplate, FrameAlter::skipped)
{
}

bool NullAudio::InstanceData::isPlaying() const
{
	return false;
}

void NullAudio::InstanceData::setPaused(bool)
{
}

void NullAudio::InstanceData::setPositionAndVelocity(Vector const &, Vector const &)
{
}

void NullAudio::InstanceData::stop()
{
}

void NullAudio::InstanceData::applyGain(float)
{
}
