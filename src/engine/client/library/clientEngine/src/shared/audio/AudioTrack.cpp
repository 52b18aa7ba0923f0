/*
 * A track moves from its current sound to the template last given to setSoundTemplate, one step
 * for each alter call, and enterTrack and leaveTrack tell Audio when a track is made and when it
 * goes. While the current sound's template is the one asked for and the track is enabled, alter
 * raises the volume toward 1. Otherwise it first fades the current sound to 0 and drops it. Only
 * on a later call, with no sound left, does it start the new template's sound at volume 0, so two
 * sounds never play on one track.
 */
#include "shared/audio/Audio.h"

#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/core/CrcString.h"
#include "shared/time/DebugOutput.h"

#include <algorithm>

namespace AudioTrackNamespace
{
	char const * describeTrackTemplate(SoundTemplate const * const soundTemplate)
	{
		return soundTemplate ? soundTemplate->getName().getString() : "<none>";
	}
}

using namespace AudioTrackNamespace;

Audio::Track::Track() :
	m_sound(),
	m_nextSoundTemplate(),
	m_volume(0.0f),
	m_enabled(true)
{
	Audio::enterTrack(this);
}

Audio::Track::~Track()
{
	Audio::leaveTrack(this);
}

void Audio::Track::setSoundTemplate(std::shared_ptr<SoundTemplate const> const & soundTemplate)
{
	m_nextSoundTemplate = soundTemplate;
}

std::shared_ptr<SoundTemplate const> const & Audio::Track::getSoundTemplate() const
{
	return m_nextSoundTemplate;
}

void Audio::Track::enable()
{
	m_enabled = true;
}

void Audio::Track::disable()
{
	m_enabled = false;
}

bool Audio::Track::isEnabled() const
{
	return m_enabled;
}

float Audio::Track::getVolume() const
{
	return m_volume;
}

std::shared_ptr<Sound> const & Audio::Track::getSound() const
{
	return m_sound;
}

// A sound whose template yields no instance stays the current one, silent, until the template
// changes or the track is disabled: it is not tried again.
void Audio::Track::alter(float const elapsedTime)
{
	SoundTemplate const * const currentSoundTemplate = m_sound ? m_sound->getSoundTemplate().get() : nullptr;
	if (Audio::isDebugReport())
		DebugOutput::printf("audio track: current:%s next:%s volume:%.2f enabled:%d\n", describeTrackTemplate(currentSoundTemplate), describeTrackTemplate(m_nextSoundTemplate.get()), static_cast<double>(m_volume), m_enabled ? 1 : 0);

	// The fade rate is per second: at a rate of 0.5 and 0.1 seconds elapsed the step is 0.05, so a
	// volume of 0.98 goes to min(1.03, 1) = 1.
	float const step = Audio::getTrackFadeRate() * elapsedTime;
	if (m_enabled && m_nextSoundTemplate.get() == currentSoundTemplate)
	{
		if (m_volume < 1.0f && m_sound)
		{
			m_volume = std::min(m_volume + step, 1.0f);
			m_sound->setVolume(m_volume);
		}
		return;
	}

	// A changed template or a disabled track lands here; the new sound waits until this one has
	// reached 0 and been reset.
	if (m_sound)
	{
		m_volume = std::max(m_volume - step, 0.0f);
		if (m_volume > 0.0f)
			m_sound->setVolume(m_volume);
		else
			m_sound.reset();
	}
	else if (m_enabled && m_nextSoundTemplate)
	{
		m_sound = m_nextSoundTemplate->createSound();
		// It starts silent so that the following calls fade it in from 0.
		m_volume = 0.0f;
		m_sound->setVolume(0.0f);
		m_sound->play(0, -1);
	}
}
