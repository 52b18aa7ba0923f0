/*
 * Holds the sound facade's state in namespace statics and drives it each frame. install chooses
 * the back end from configuration, creates the audio world and registers the debug flags and chain
 * callbacks. A back end's instances put themselves into two vectors sorted by address. alter moves
 * the clock, the listener, the back end, the altered instances, the one-shots and the tracks
 * forward, in that order. Final gains are composed in applyGain from the instance's own gain, the
 * back end's volume and whether its play context matches the sound mode. setVolume and
 * setSoundMode compose every registered gain again, and remove, run from the exit chain, clears
 * the world and the one-shots.
 */
#include "shared/audio/Audio.h"

#include "shared/audio/AudioImplementation.h"
#include "shared/audio/AudioWorld.h"
#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/object/GetLinearVelocityQuery.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <set>
#include <vector>

namespace AudioNamespace
{
	// The configuration section for "enabled" and "maximumSampleBytes", and the section under
	// which the debug flags are registered.
	char const * const cms_audioSection = "ClientEngine/Audio";
	// 256 MiB, used when the key is absent or the configuration file is not installed.
	int const cms_defaultMaximumSampleBytes = 256 * 1024 * 1024;

	bool ms_installed = false;
	Audio::Implementation * ms_implementation = nullptr;
	// applyGain compares this with each instance's play context: a mismatch gives a final gain of
	// 0.
	int ms_soundMode = 0;
	float ms_time = 0.0f;
	float ms_volume = 1.0f;
	// Held weakly, so the listener never keeps an object alive; updateListener locks each one once
	// per frame.
	std::weak_ptr<Object> ms_listenerPositionObject;
	std::weak_ptr<Object> ms_listenerVelocityObject;
	std::weak_ptr<Object> ms_listenerOrientationObject;
	// Sorted by address; walked by index, so that an instance that comes or goes during a walk
	// cannot invalidate it. Never destroyed, like the track set: a sound kept by a static of
	// another file may go after this file's statics.
	std::vector<Audio::InstanceData *> & ms_instances = *new std::vector<Audio::InstanceData *>;
	// Of them, those whose alter does something, in the same order: the frame's walk skips
	// the others, whose alter is the base's empty one (a frame may hold hundreds of them).
	std::vector<Audio::InstanceData *> & ms_alteredInstances = *new std::vector<Audio::InstanceData *>;
	// Created by install and reset by remove; getAudioWorld answers null outside that span.
	std::unique_ptr<AudioWorld> ms_audioWorld;

	// Holds each one-shot's sound alive until sweepOneShots finds it no longer playing.
	std::vector<std::shared_ptr<Sound>> ms_oneShots;
	std::set<Audio::Track *> & ms_tracks = *new std::set<Audio::Track *>;
	// Only stored here and read back through getTrackFadeRate.
	float ms_trackFadeRate = 0.1f;

	bool ms_audioDebugReport = false;
	bool ms_debugLogNextFrame = false;
	bool ms_expandSounds = false;
	bool ms_expandInstances = false;

	// Pairs each flag with its key, so that install and remove walk the same list; remove
	// unregisters only the flags that are still registered.
	struct DebugFlag
	{
		bool * flag;
		char const * key;
	};
	DebugFlag const cms_debugFlags[] = {
		{&ms_audioDebugReport, "debugReport"},
		{&ms_debugLogNextFrame, "debugLogNextFrame"},
		{&ms_expandSounds, "expandSounds"},
		{&ms_expandInstances, "expandInstances"},
	};

	// Reached through the InitializeChain; with audio disabled there is no back end and nothing
	// runs.
	void initialize()
	{
		if (ms_implementation)
			ms_implementation->initialize();
	}

	// The instances still alive stay as they are: they leave the registry when they go.
	void remove()
	{
		for (DebugFlag const & debugFlag : cms_debugFlags)
			if (DebugFlags::isRegistered(*debugFlag.flag))
				DebugFlags::unregisterFlag(*debugFlag.flag);
		// The world and the one-shots are released before the warning, so instances that only they
		// owned have already left the registry when it is checked.
		ms_audioWorld.reset();
		ms_oneShots.clear();
		WARNING(!ms_instances.empty(), ("AudioNamespace::remove: instance set not empty"));
		// Only the pointer is dropped; the back end itself is not deleted here.
		ms_implementation = nullptr;
		ms_installed = false;
	}

	void updateListener()
	{
		std::shared_ptr<Object> const positionObject = ms_listenerPositionObject.lock();
		if (!positionObject)
			return;
		Vector velocity = Vector::zero;
		// A dead or absent velocity object leaves the velocity at zero.
		if (std::shared_ptr<Object> const velocityObject = ms_listenerVelocityObject.lock())
			velocity = GetLinearVelocityQuery::ask(*velocityObject, Vector::zero);
		Transform transform = positionObject->getTransform_o2w();
		if (std::shared_ptr<Object> const orientationObject = ms_listenerOrientationObject.lock())
		{
			Transform const & orientation = orientationObject->getTransform_o2w();
			// Only the axes are replaced, so the listener keeps the position object's place.
			transform.setAxes(orientation.getAxisI(), orientation.getAxisJ(), orientation.getAxisK());
		}
		// Called only from alter while a back end exists, so ms_implementation is not null here.
		ms_implementation->setListener(transform, velocity);
	}

	// The back end's volume, and every instance's own gain again over it.
	void applyVolume(float const volume)
	{
		if (ms_implementation)
			ms_implementation->setVolume(volume);
		// Giving each instance its stored gain again routes it through applyGain. That composes it
		// with the back end's getVolume, not with this parameter.
		for (size_t i = 0; i < ms_instances.size(); ++i)
			ms_instances[i]->setGain(ms_instances[i]->getGain());
	}

	// A finished one-shot is released at once (its instance with it); the order of the others
	// is not kept.
	void sweepOneShots()
	{
		// Swap and pop: the last one-shot moves into the gap and the index does not advance, so
		// the moved one is checked next. For example, with [A stopped, B, C], C moves to slot 0,
		// the list becomes [C, B] and C is tested at index 0.
		size_t index = 0;
		while (index < ms_oneShots.size())
		{
			if (ms_oneShots[index]->isPlaying())
			{
				++index;
				continue;
			}
			// The move is skipped for the last element, which would otherwise be moved onto
			// itself.
			if (index + 1 != ms_oneShots.size())
				ms_oneShots[index] = std::move(ms_oneShots.back());
			ms_oneShots.pop_back();
		}
	}
}

using namespace AudioNamespace;

void Audio::install(Implementation * const implementation)
{
	// A second install is fatal until remove has cleared the flag.
	FATAL(ms_installed, ("Audio::install: already installed"));
	ms_installed = true;
	// With "enabled" false the given back end is ignored but not deleted, and ms_implementation
	// stays null.
	ms_implementation = ConfigFile::getKeyBool(cms_audioSection, "enabled", true) ? implementation : nullptr;
	ms_audioWorld = std::make_unique<AudioWorld>();
	for (DebugFlag const & debugFlag : cms_debugFlags)
		DebugFlags::registerFlag(*debugFlag.flag, cms_audioSection, debugFlag.key);
	InitializeChain::add(AudioNamespace::initialize, "Audio");
	ExitChain::add(AudioNamespace::remove, "Audio");
}

bool Audio::isInstalled()
{
	return ms_installed;
}

Audio::Implementation * Audio::getImplementation()
{
	return ms_implementation;
}

Audio::Implementation * Audio::setImplementation(Implementation * const implementation)
{
	// The new back end is not initialized, and the one it replaces is only handed back.
	Implementation * const previous = ms_implementation;
	ms_implementation = implementation;
	return previous;
}

void Audio::alter(float const elapsedTime)
{
	// The clock advances even without a back end.
	ms_time += elapsedTime;
	if (ms_implementation)
	{
		updateListener();
		ms_implementation->alter(elapsedTime);
	}
	// The one-shot sweep runs after the instances' alter, so a one-shot that stops playing by then
	// is released in the same frame.
	for (size_t i = 0; i < ms_alteredInstances.size(); ++i)
		ms_alteredInstances[i]->alter(elapsedTime);
	sweepOneShots();
	for (Track * const track : ms_tracks)
		track->alter(elapsedTime);
}

float Audio::getTime()
{
	return ms_time;
}

void Audio::setListenerObjects(std::shared_ptr<Object> const & positionObject, std::shared_ptr<Object> const & velocityObject, std::shared_ptr<Object> const & orientationObject)
{
	ms_listenerPositionObject = positionObject;
	ms_listenerVelocityObject = velocityObject;
	ms_listenerOrientationObject = orientationObject;
}

std::shared_ptr<Object> Audio::getListenerObject()
{
	return ms_listenerPositionObject.lock();
}

void Audio::setVolume(float const volume)
{
	ms_volume = volume;
	applyVolume(volume);
}

float Audio::getVolume()
{
	return ms_volume;
}

// The back end's own volume is given again (0 without one), so that every final gain is
// composed for the new mode; the volume the callers gave stays as it was.
void Audio::setSoundMode(int const mode)
{
	// An unchanged mode returns early, so no gains are composed again.
	if (mode == ms_soundMode)
		return;
	ms_soundMode = mode;
	applyVolume(ms_implementation ? ms_implementation->getVolume() : 0.0f);
}

int Audio::getSoundMode()
{
	return ms_soundMode;
}

std::shared_ptr<Audio::SampleData> Audio::createSampleData(CrcString const & fileName)
{
	return ms_implementation ? ms_implementation->createSampleData(fileName) : std::shared_ptr<SampleData>();
}

ObjectNotification * Audio::getAudioWorldNotification()
{
	return ms_audioWorld ? &ms_audioWorld->getNotification() : nullptr;
}

AudioWorld * Audio::getAudioWorld()
{
	return ms_audioWorld.get();
}

int Audio::getNumberOfInstances()
{
	return static_cast<int>(ms_instances.size());
}

void Audio::playOneShot(int const playContext, std::shared_ptr<SoundTemplate const> const & soundTemplate, bool const restart)
{
	if (!soundTemplate)
		return;
	if (soundTemplate->is3d() || soundTemplate->isLooping())
	{
		WARNING(true, ("Audio::playOneShot(%s): can only play 2d, non-looping sounds", soundTemplate->getName().getString()));
		return;
	}
	if (restart)
	{
		// Matches by template pointer and replays the first match found, so no second sound of
		// that template is added.
		for (std::shared_ptr<Sound> const & sound : ms_oneShots)
			if (sound->getSoundTemplate() == soundTemplate)
			{
				sound->play(playContext, -1);
				return;
			}
	}
	std::shared_ptr<Sound> sound = soundTemplate->createSound();
	sound->play(playContext, -1);
	// Kept in the list so the sound outlives this call; alter's sweep drops it once it stops.
	ms_oneShots.push_back(std::move(sound));
}

int Audio::getNumberOfOneShots()
{
	return static_cast<int>(ms_oneShots.size());
}

void Audio::clearSounds()
{
	ms_oneShots.clear();
}

void Audio::setTrackFadeRate(float const fadeRate)
{
	ms_trackFadeRate = fadeRate;
}

float Audio::getTrackFadeRate()
{
	return ms_trackFadeRate;
}

int64 Audio::getMaximumSampleBytes()
{
	// Read on every call, so a changed value applies to the next load.
	int const configured = ConfigFile::isInstalled() ? ConfigFile::getKeyInt(cms_audioSection, "maximumSampleBytes", cms_defaultMaximumSampleBytes) : cms_defaultMaximumSampleBytes;
	// A negative configured value is clamped to 0.
	return std::max(configured, 0);
}

namespace AudioNamespace
{
	// A binary search keeps the vector sorted by address; the same pointer entered twice is stored
	// twice.
	void enter(std::vector<Audio::InstanceData *> & instances, Audio::InstanceData * const instance)
	{
		instances.insert(std::lower_bound(instances.begin(), instances.end(), instance), instance);
	}

	// Only an exact match is erased; a pointer that is not present is ignored.
	void leave(std::vector<Audio::InstanceData *> & instances, Audio::InstanceData * const instance)
	{
		auto const place = std::lower_bound(instances.begin(), instances.end(), instance);
		if (place != instances.end() && *place == instance)
			instances.erase(place);
	}
}

// The flag decides whether the instance also joins the per-frame list; leaveInstance must get the
// same flag to remove it from there.
void Audio::enterInstance(InstanceData * const instance, bool const altered)
{
	enter(ms_instances, instance);
	if (altered)
		enter(ms_alteredInstances, instance);
}

void Audio::leaveInstance(InstanceData * const instance, bool const altered)
{
	leave(ms_instances, instance);
	if (altered)
		leave(ms_alteredInstances, instance);
}

void Audio::applyGain(InstanceData & instance, float const gain)
{
	float const volume = ms_implementation ? ms_implementation->getVolume() : 0.0f;
	// For example, an instance with play context 1, gain 0.5 and a back-end volume of 0.8 gets 0
	// in mode 0 and 0.4 in mode 1.
	instance.applyGain(instance.getPlayContext() == ms_soundMode ? gain * volume : 0.0f);
}

// A set, so entering the same track twice keeps a single entry.
void Audio::enterTrack(Track * const track)
{
	ms_tracks.insert(track);
}

void Audio::leaveTrack(Track * const track)
{
	ms_tracks.erase(track);
}

bool Audio::isDebugReport()
{
	return ms_audioDebugReport;
}
