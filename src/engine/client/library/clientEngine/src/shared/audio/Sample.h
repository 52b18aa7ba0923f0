#ifndef INCLUDED_Sample_H
#define INCLUDED_Sample_H

#include "shared/audio/Audio.h"
#include "shared/resource/FileResource.h"

#include <memory>

class SoundTemplate;

// One sound file, shared through the sample list, and the installed back end's data for it.
// The data is asked for at construction, at each start while it is missing or not loaded,
// and at reload, at most three times in all until the next reload: a back end that declines
// is asked again at the sample's next start, then no more. Only sound templates start
// samples.
class Sample : public FileResource
{
public:
	explicit Sample(CrcString const & fileName);
	~Sample() override;

	// Drops the data and the attempts, then asks again.
	void reload() override;

	// An instance of the data, or empty without loaded data or when the back end declines.
	std::shared_ptr<Audio::InstanceData> createInstance(int playContext, SoundTemplate const & soundTemplate, bool startPaused) const;
	// Seconds; 0 without data.
	float getLength() const;
	std::shared_ptr<Audio::SampleData> const & getSampleData() const;
	int getLoadAttempts() const;

private:
	void load() const;

	// A start of a const sample may still load its data.
	mutable std::shared_ptr<Audio::SampleData> m_sampleData;
	mutable int m_loadAttempts;
};

#endif
