#include "shared/audio/Sample.h"

#include "shared/audio/AudioImplementation.h"

namespace SampleNamespace
{
	int const cms_maximumLoadAttempts = 3;
}

using namespace SampleNamespace;

Sample::Sample(CrcString const & fileName) :
	FileResource(fileName),
	m_sampleData(),
	m_loadAttempts(0)
{
	load();
}

Sample::~Sample() = default;

void Sample::reload()
{
	m_sampleData.reset();
	m_loadAttempts = 0;
	load();
}

std::shared_ptr<Audio::InstanceData> Sample::createInstance(int const playContext, SoundTemplate const & soundTemplate, bool const startPaused) const
{
	load();
	return m_sampleData ? m_sampleData->createInstanceData(playContext, soundTemplate, startPaused) : std::shared_ptr<Audio::InstanceData>();
}

float Sample::getLength() const
{
	return m_sampleData ? m_sampleData->getLength() : 0.0f;
}

std::shared_ptr<Audio::SampleData> const & Sample::getSampleData() const
{
	return m_sampleData;
}

int Sample::getLoadAttempts() const
{
	return m_loadAttempts;
}

// Always the file actually read (the list's default sample when the one asked for is
// missing), at a reload too: a back end opens the file it is given, and the missing one would
// end the program there.
void Sample::load() const
{
	if ((m_sampleData && m_sampleData->isLoaded()) || m_loadAttempts >= cms_maximumLoadAttempts)
		return;
	m_sampleData = Audio::createSampleData(getFileName());
	++m_loadAttempts;
}
