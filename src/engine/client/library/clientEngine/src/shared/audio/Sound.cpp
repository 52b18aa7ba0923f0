/*
 * A Sound pairs a template with at most one playing instance and a gain. play and playAt both drop
 * a still-playing instance first, then ask the template for a new instance. Every new instance
 * receives the stored gain, so a volume set before play carries over to it.
 */
#include "shared/audio/Sound.h"

#include "shared/audio/AudioImplementation.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"

#include "shared/core/CrcString.h"
#include "shared/math/Vector.h"

std::shared_ptr<Sound> Sound::create(CrcString const & soundTemplateName)
{
	std::shared_ptr<SoundTemplate const> const soundTemplate = SoundTemplateList::fetch(soundTemplateName);
	return soundTemplate ? soundTemplate->createSound() : std::shared_ptr<Sound>();
}

Sound::Sound(std::shared_ptr<SoundTemplate const> const & soundTemplate) :
	m_soundTemplate(soundTemplate),
	m_instance(),
	m_gain(1.0f)
{
}

// Only an instance that is still playing needs stopping; a finished one is just released.
Sound::~Sound()
{
	if (m_instance && m_instance->isPlaying())
		m_instance->stop();
}

void Sound::play(int const playContext, int const sampleIndex)
{
	// An instance that has already finished is not dropped here but is replaced by the assignment
	// below.
	stopPlaying();
	if (!m_soundTemplate)
		return;
	m_instance = m_soundTemplate->createInstance(playContext, false, sampleIndex);
	if (m_instance)
		m_instance->setGain(m_gain);
}

void Sound::playAt(int const playContext, Vector const & position, Vector const & velocity)
{
	stopPlaying();
	if (!m_soundTemplate)
		return;
	// Created paused with sample index -1, so the gain and the position are applied before
	// anything is heard.
	m_instance = m_soundTemplate->createInstance(playContext, true, -1);
	if (!m_instance)
		return;
	m_instance->setGain(m_gain);
	m_instance->setPositionAndVelocity(position, velocity);
	m_instance->setPaused(false);
}

void Sound::stop()
{
	if (!m_instance)
		return;
	// The instance is stopped whether or not it is still playing, then dropped, so getInstance is
	// empty afterward.
	m_instance->stop();
	m_instance.reset();
}

void Sound::stopPlaying()
{
	if (m_instance && m_instance->isPlaying())
	{
		m_instance->stop();
		m_instance.reset();
	}
}

bool Sound::isPlaying() const
{
	return m_instance && m_instance->isPlaying();
}

// The gain is kept even with no instance, and the next play gives it to the new instance.
void Sound::setVolume(float const gain)
{
	m_gain = gain;
	if (m_instance)
		m_instance->setGain(gain);
}

float Sound::getVolume() const
{
	return m_gain;
}

void Sound::setPositionAndVelocity(Vector const & position, Vector const & velocity)
{
	if (m_instance)
		m_instance->setPositionAndVelocity(position, velocity);
}

bool Sound::is3d() const
{
	return m_soundTemplate && m_soundTemplate->is3d();
}

bool Sound::isLooping() const
{
	return m_soundTemplate && m_soundTemplate->isLooping();
}

std::shared_ptr<SoundTemplate const> const & Sound::getSoundTemplate() const
{
	return m_soundTemplate;
}

std::shared_ptr<Audio::InstanceData> const & Sound::getInstance() const
{
	return m_instance;
}
