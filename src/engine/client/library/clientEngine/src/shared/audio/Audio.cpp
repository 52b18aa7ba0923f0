#include "shared/audio/Audio.h"

#include "shared/audio/SoundTemplate.h"
#include "shared/core/ErrorReporter.h"
#include "shared/object/Object.h"

namespace AudioNamespace
{
	Audio::Implementation * ms_audioImplementation = nullptr;
	int ms_soundMode = 0;
	float ms_time = 0.0f;
	std::weak_ptr<Object> ms_listenerObjects[3];
	float ms_volume = 1.0f;
}

using namespace AudioNamespace;

Audio::Implementation::~Implementation() = default;

void Audio::Implementation::terminate()
{
}

Audio::SoundHandle Audio::Implementation::playSound(std::shared_ptr<SoundTemplate const> const &, SoundStart const &)
{
	return 0;
}

void Audio::Implementation::stopSound(SoundHandle)
{
}

void Audio::Implementation::setSoundVolume(SoundHandle, float)
{
}

void Audio::Implementation::setSoundPositionAndVelocity(SoundHandle, Vector const &, Vector const &)
{
}

bool Audio::Implementation::isSoundPlaying(SoundHandle) const
{
	return false;
}

void Audio::Implementation::playTrack(Track const &, std::shared_ptr<SoundTemplate const> const &)
{
}

void Audio::Implementation::stopTrack(Track const &)
{
}

void Audio::Implementation::setVolume(float)
{
}

void Audio::Implementation::alter(float)
{
}

void Audio::Implementation::clearSounds()
{
}

void Audio::install(Implementation * const implementation)
{
	ms_audioImplementation = implementation;
}

Audio::Implementation * Audio::getImplementation()
{
	return ms_audioImplementation;
}

void Audio::playOneShot(int const soundMode, std::shared_ptr<SoundTemplate const> const & soundTemplate, bool const restart)
{
	if (!soundTemplate)
		return;
	if (soundTemplate->is3d() || soundTemplate->isLooping())
	{
		WARNING(true, ("Audio::playOneShot(%s): can only play 2d, non-looping sounds", soundTemplate->getFileName().getString()));
		return;
	}
	if (ms_audioImplementation)
		ms_audioImplementation->playOneShot(soundMode, soundTemplate, restart);
}

void Audio::alter(float const elapsedTime)
{
	ms_time += elapsedTime;
	if (ms_audioImplementation)
		ms_audioImplementation->alter(elapsedTime);
}

float Audio::getTime()
{
	return ms_time;
}

void Audio::clearSounds()
{
	if (ms_audioImplementation)
		ms_audioImplementation->clearSounds();
}

void Audio::setSoundMode(int const mode)
{
	ms_soundMode = mode;
}

int Audio::getSoundMode()
{
	return ms_soundMode;
}

void Audio::setListenerObjects(std::shared_ptr<Object> const & first, std::shared_ptr<Object> const & second, std::shared_ptr<Object> const & third)
{
	ms_listenerObjects[0] = first;
	ms_listenerObjects[1] = second;
	ms_listenerObjects[2] = third;
}

std::shared_ptr<Object> Audio::getListenerObject()
{
	for (std::weak_ptr<Object> const & object : ms_listenerObjects)
		if (std::shared_ptr<Object> const alive = object.lock())
			return alive;
	return nullptr;
}

void Audio::setVolume(float const volume)
{
	ms_volume = volume;
	if (ms_audioImplementation)
		ms_audioImplementation->setVolume(volume);
}

float Audio::getVolume()
{
	return ms_volume;
}

// ======================================================================

Audio::Track::Track() :
	m_soundTemplate(),
	m_enabled(false)
{
}

Audio::Track::~Track()
{
	disable();
}

void Audio::Track::setSoundTemplate(std::shared_ptr<SoundTemplate const> const & soundTemplate)
{
	if (soundTemplate == m_soundTemplate)
		return;
	m_soundTemplate = soundTemplate;
	if (!m_enabled || !ms_audioImplementation)
		return;
	if (m_soundTemplate)
		ms_audioImplementation->playTrack(*this, m_soundTemplate);
	else
		ms_audioImplementation->stopTrack(*this);
}

std::shared_ptr<SoundTemplate const> const & Audio::Track::getSoundTemplate() const
{
	return m_soundTemplate;
}

void Audio::Track::enable()
{
	if (m_enabled)
		return;
	m_enabled = true;
	if (m_soundTemplate && ms_audioImplementation)
		ms_audioImplementation->playTrack(*this, m_soundTemplate);
}

void Audio::Track::disable()
{
	if (!m_enabled)
		return;
	m_enabled = false;
	if (ms_audioImplementation)
		ms_audioImplementation->stopTrack(*this);
}

bool Audio::Track::isEnabled() const
{
	return m_enabled;
}
