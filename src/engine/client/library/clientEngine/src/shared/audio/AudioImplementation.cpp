/*
 * Gives the bases of the back-end contract their shared behaviour. The back end's optional hooks
 * do nothing. Sample data reports its release, when it is destroyed, to whichever back end is
 * installed. Instance data is in the facade's registry for its whole lifetime, storing its own
 * gain and handing it to the facade, which composes the final gain and calls the instance's
 * applyGain.
 */
#include "shared/audio/AudioImplementation.h"

#include "shared/audio/SoundTemplate.h"

Audio::Implementation::~Implementation() = default;

void Audio::Implementation::initialize()
{
}

void Audio::Implementation::unusedHook()
{
}

// ======================================================================

Audio::SampleData::SampleData(CrcString const & fileName, char const * const kind) :
	m_fileName(fileName),
	m_kind(kind)
{
}

Audio::SampleData::~SampleData()
{
	// The back end is looked up at destruction, so sample data destroyed after remove tells no
	// back end anything.
	if (Implementation * const implementation = Audio::getImplementation())
		implementation->releaseSampleData(m_fileName);
}

CrcString const & Audio::SampleData::getFileName() const
{
	return m_fileName;
}

char const * Audio::SampleData::getKind() const
{
	return m_kind;
}

int Audio::SampleData::getMemorySize() const
{
	return 0;
}

// ======================================================================

Audio::InstanceData::InstanceData(int const playContext, SoundTemplate const & soundTemplate, FrameAlter const frameAlter) :
	m_playContext(playContext),
	m_soundTemplate(std::static_pointer_cast<SoundTemplate const>(soundTemplate.shared_from_this())),
	m_gain(1.0f),
	m_altered(frameAlter == FrameAlter::called)
{
	Audio::enterInstance(this, m_altered);
}

Audio::InstanceData::~InstanceData()
{
	// m_altered, fixed at construction, makes the destructor leave the same lists it entered.
	Audio::leaveInstance(this, m_altered);
}

int Audio::InstanceData::getPlayContext() const
{
	return m_playContext;
}

SoundTemplate const * Audio::InstanceData::getSoundTemplate() const
{
	return m_soundTemplate.get();
}

void Audio::InstanceData::setGain(float const gain)
{
	m_gain = gain;
	Audio::applyGain(*this, gain);
}

float Audio::InstanceData::getGain() const
{
	return m_gain;
}

void Audio::InstanceData::unusedHook()
{
}

void Audio::InstanceData::alter(float)
{
}
