/*
 * NullAudio records requests instead of making sound. Each one-shot appends its file name to
 * m_played. Tracks are kept by their address, so a second play on the same track replaces its name
 * and stopTrack forgets it. Each playSound takes the next handle and stores what it was started
 * with. Later calls with that handle update the stored entry, and stopSound erases it.
 */
#include "shared/audio/NullAudio.h"

#include "shared/audio/SoundTemplate.h"

#include <algorithm>

NullAudio::NullAudio() :
	m_played(),
	m_playingTracks(),
	m_volume(1.0f),
	m_playingSounds(),
	m_lastHandle(0)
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
	// One entry per track: playing another template on the same track overwrites the name.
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
	// Sorted by text so the order does not depend on the track addresses that key the map.
	std::sort(names.begin(), names.end(), CrcStringTextLess());
	return names;
}

float NullAudio::getVolume() const
{
	return m_volume;
}

Audio::SoundHandle NullAudio::playSound(std::shared_ptr<SoundTemplate const> const & soundTemplate, Audio::SoundStart const & start)
{
	Audio::SoundHandle const handle = ++m_lastHandle;
	PlayingSound & sound = m_playingSounds[handle];
	// A null template is recorded with an empty name and still gets a handle.
	sound.templateName = soundTemplate ? soundTemplate->getFileName() : CrcString();
	sound.start = start;
	// The recorded volume starts as the one given at the start; setSoundVolume then replaces it.
	sound.volume = start.volume;
	return handle;
}

void NullAudio::stopSound(Audio::SoundHandle const handle)
{
	// Erasing an unknown handle does nothing, and isSoundPlaying is false for this handle
	// afterward.
	m_playingSounds.erase(handle);
}

void NullAudio::setSoundVolume(Audio::SoundHandle const handle, float const volume)
{
	auto const sound = m_playingSounds.find(handle);
	// An unknown or already stopped handle is ignored rather than added.
	if (sound != m_playingSounds.end())
		sound->second.volume = volume;
}

void NullAudio::setSoundPositionAndVelocity(Audio::SoundHandle const handle, Vector const & position, Vector const & velocity)
{
	auto const sound = m_playingSounds.find(handle);
	if (sound == m_playingSounds.end())
		return;
	sound->second.start.position = position;
	sound->second.start.velocity = velocity;
}

bool NullAudio::isSoundPlaying(Audio::SoundHandle const handle) const
{
	return m_playingSounds.find(handle) != m_playingSounds.end();
}

std::map<Audio::SoundHandle, NullAudio::PlayingSound> const & NullAudio::getPlayingSounds() const
{
	return m_playingSounds;
}
