#include "clientTestSupport/RecordingAudio.h"

RecordingAudio::RecordingAudio() :
	m_previous(Audio::getImplementation()),
	m_calls(),
	m_alterTimes(),
	m_observer()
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
