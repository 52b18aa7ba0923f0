#include "shared/audio/NullAudio.h"

#include "shared/audio/SoundTemplate.h"

#include <algorithm>

NullAudio::NullAudio() :
	m_played(),
	m_playingTracks(),
	m_volume(1.0f)
{
}

NullAudio::~NullAudio() = default;

void NullAudio::playOneShot(int, std::shared_ptr<SoundTemplate const> const & soundTemplate, bool)
{
	m_played.push_back(soundTemplate->getFileName());
}

std::vector<CrcString> const & NullAudio::getPlayed() const
{
	return m_played;
}

void NullAudio::clearPlayed()
{
	m_played.clear();
}

void NullAudio::playTrack(Audio::Track const & track, std::shared_ptr<SoundTemplate const> const & soundTemplate)
{
	m_playingTracks[&track] = soundTemplate->getFileName();
}

void NullAudio::stopTrack(Audio::Track const & track)
{
	m_playingTracks.erase(&track);
}

void NullAudio::setVolume(float const volume)
{
	m_volume = volume;
}

std::vector<CrcString> NullAudio::getPlayingTracks() const
{
	std::vector<CrcString> names;
	for (auto const & entry : m_playingTracks)
		names.push_back(entry.second);
	std::sort(names.begin(), names.end(), CrcStringTextLess());
	return names;
}

float NullAudio::getVolume() const
{
	return m_volume;
}
