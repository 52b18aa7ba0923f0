#include "shared/audio/NullAudio.h"

#include "shared/audio/SoundTemplate.h"

NullAudio::NullAudio() = default;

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
