/*
 * Answers test questions about started sounds from the template names that the owned recording
 * back end keeps in start order; count, total and the name list all read that one list, and clear
 * empties it so they start again from zero.
 */
#include "clientTestSupport/PlayedSounds.h"

int PlayedSounds::count(std::string const & fileName) const
{
	int played = 0;
	for (CrcString const & name : m_audio.getPlayed())
		if (name.getStdString() == fileName)
			++played;
	return played;
}

int PlayedSounds::total() const
{
	return static_cast<int>(m_audio.getPlayed().size());
}

std::vector<std::string> PlayedSounds::getNames() const
{
	std::vector<std::string> names;
	for (CrcString const & name : m_audio.getPlayed())
		names.push_back(name.getStdString());
	return names;
}

void PlayedSounds::clear()
{
	m_audio.clearPlayed();
}

RecordingAudio & PlayedSounds::getAudio()
{
	return m_audio;
}
