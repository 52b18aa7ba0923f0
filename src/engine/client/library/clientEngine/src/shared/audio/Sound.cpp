#include "shared/audio/Sound.h"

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
	m_handle(0),
	m_volume(1.0f)
{
}

Sound::~Sound()
{
	stop();
}

void Sound::play(int const soundMode, int const sampleIndex)
{
	Audio::SoundStart start;
	start.soundMode = soundMode;
	start.sampleIndex = sampleIndex;
	Sound::start(start);
}

// World sounds belong to the normal mode: an audio-only cutscene silences them.
void Sound::playAt(int const sampleIndex, Vector const & position, Vector const & velocity)
{
	Audio::SoundStart start;
	start.sampleIndex = sampleIndex;
	start.positioned = true;
	start.position = position;
	start.velocity = velocity;
	Sound::start(start);
}

void Sound::start(Audio::SoundStart const & start)
{
	stop();
	Audio::Implementation * const audio = Audio::getImplementation();
	if (!audio || !m_soundTemplate)
		return;
	Audio::SoundStart withVolume = start;
	withVolume.volume = m_volume;
	m_handle = audio->playSound(m_soundTemplate, withVolume);
}

void Sound::stop()
{
	if (m_handle == 0)
		return;
	if (Audio::Implementation * const audio = Audio::getImplementation())
		audio->stopSound(m_handle);
	m_handle = 0;
}

bool Sound::isPlaying() const
{
	Audio::Implementation const * const audio = Audio::getImplementation();
	return m_handle != 0 && audio && audio->isSoundPlaying(m_handle);
}

void Sound::setVolume(float const volume)
{
	m_volume = volume;
	if (m_handle == 0)
		return;
	if (Audio::Implementation * const audio = Audio::getImplementation())
		audio->setSoundVolume(m_handle, volume);
}

float Sound::getVolume() const
{
	return m_volume;
}

void Sound::setPositionAndVelocity(Vector const & position, Vector const & velocity)
{
	if (m_handle == 0)
		return;
	if (Audio::Implementation * const audio = Audio::getImplementation())
		audio->setSoundPositionAndVelocity(m_handle, position, velocity);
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
