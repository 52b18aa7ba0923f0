#include "clientTestSupport/RecordingAudio.h"

#include "shared/audio/SoundTemplate.h"

RecordingAudio::RecordingAudio() :
	m_previous(Audio::getImplementation()),
	m_calls(),
	m_alterTimes(),
	m_observer(),
	m_soundCounts()
{
	Audio::install(this);
}

RecordingAudio::~RecordingAudio()
{
	if (Audio::getImplementation() == this)
		Audio::install(m_previous);
}

void RecordingAudio::alter(float const elapsedTime)
{
	m_alterTimes.push_back(elapsedTime);
	note("alter");
}

void RecordingAudio::clearSounds()
{
	note("clearSounds");
}

void RecordingAudio::terminate()
{
	note("terminate");
}

std::vector<std::string> const & RecordingAudio::getCalls() const
{
	return m_calls;
}

std::vector<float> const & RecordingAudio::getAlterTimes() const
{
	return m_alterTimes;
}

void RecordingAudio::setObserver(std::function<void(std::string const &)> const & observer)
{
	m_observer = observer;
}

void RecordingAudio::note(std::string const & call)
{
	m_calls.push_back(call);
	if (m_observer)
		m_observer(call);
}

Audio::SoundHandle RecordingAudio::playSound(std::shared_ptr<SoundTemplate const> const & soundTemplate, Audio::SoundStart const & start)
{
	SoundCounts & counts = m_soundCounts[soundTemplate ? soundTemplate->getFileName().getStdString() : std::string()];
	++counts.started;
	if (!start.positioned)
		++counts.startedWithoutPosition;
	return NullAudio::playSound(soundTemplate, start);
}

void RecordingAudio::stopSound(Audio::SoundHandle const handle)
{
	auto const sound = getPlayingSounds().find(handle);
	if (sound != getPlayingSounds().end())
		++m_soundCounts[sound->second.templateName.getStdString()].stopped;
	NullAudio::stopSound(handle);
}

void RecordingAudio::setSoundVolume(Audio::SoundHandle const handle, float const volume)
{
	auto const sound = getPlayingSounds().find(handle);
	if (sound != getPlayingSounds().end())
		++m_soundCounts[sound->second.templateName.getStdString()].volumeChanges;
	NullAudio::setSoundVolume(handle, volume);
}

RecordingAudio::SoundCounts RecordingAudio::getSoundCounts(std::string const & templateName) const
{
	if (!templateName.empty())
	{
		auto const counts = m_soundCounts.find(templateName);
		return counts != m_soundCounts.end() ? counts->second : SoundCounts();
	}
	SoundCounts total;
	for (auto const & entry : m_soundCounts)
	{
		total.started += entry.second.started;
		total.startedWithoutPosition += entry.second.startedWithoutPosition;
		total.stopped += entry.second.stopped;
		total.volumeChanges += entry.second.volumeChanges;
	}
	return total;
}
