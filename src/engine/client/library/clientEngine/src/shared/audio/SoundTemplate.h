#ifndef INCLUDED_SoundTemplate_H
#define INCLUDED_SoundTemplate_H

#include "shared/audio/Audio.h"
#include "shared/core/CrcString.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class DataFileWriteInterface;
class Sample;
class Sound;

// One game sound as its ".snd" file (form "SNDT") describes it: positional or not, looping or
// not, its audible range and the weighted samples of which one plays each time, each held
// through the sample list from the moment it is read. A positional sound is heard fully from
// at least 1 and fades over at least 1 more. "maximumNumberOfSamples" of
// "ClientEngine/SoundTemplate" (0: no limit) drops, silently, the entries beyond it.
class SoundTemplate : public FileResource
{
public:
	struct SampleEntry
	{
		CrcString name;
		std::shared_ptr<Sample const> sample;
		float weight = 0.0f;
	};

	// Binds "SNDT" in the sound-template list, registers "logSampleData" and "logSoundPlay" and
	// reads "maximumNumberOfSamples"; the ExitChain removes them under "SoundTemplate".
	static void install();
	static std::shared_ptr<SoundTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// A template made in code (by tests and tools), its ranges as given; add its samples next.
	SoundTemplate(CrcString const & fileName, bool is3d, bool looping, bool streaming = false, float minimumRange = 0.0f, float maximumRange = 0.0f);
	// From a reader at its form "SNDT"; "0001" is read but marked out of date.
	SoundTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~SoundTemplate() override;

	// Fetches the sample through the sample list (fatal before its install).
	void addSample(CrcString const & sampleName, float weight);
	// A sample made in code, outside the list.
	void addSample(std::shared_ptr<Sample const> const & sample, float weight);

	// Warnings only: no samples, a positional sound's ranges, missing and repeated samples.
	void validate() const override;
	// Always the current version, "0002".
	void save(DataFileWriteInterface & writer) const override;

	// A new sound of this template at gain 1. The template must be owned by a shared pointer,
	// as every file resource is.
	std::shared_ptr<Sound> createSound() const;
	// Sample index within the entries plays that one; any other (-1) one chosen by weight from
	// the global generator. Empty without samples or when the sample yields nothing.
	std::shared_ptr<Audio::InstanceData> createInstance(int playContext, bool startPaused, int sampleIndex) const;

	bool is3d() const;
	bool isLooping() const;
	bool isStreaming() const;
	float getMinimumRange() const;
	float getMaximumRange() const;
	// The longest of its samples, in seconds, as long as they were when the file was read.
	float getMaximumSampleLength() const;
	float getTotalWeight() const;
	std::vector<SampleEntry> const & getSamples() const;

private:
	static void remove();
	void load_0001(DataFileReadInterface & reader);
	void load_0002(DataFileReadInterface & reader);
	void readSample(DataFileReadInterface & reader);
	void addEntry(CrcString const & sampleName, std::shared_ptr<Sample const> const & sample, float weight);
	int chooseSample(int sampleIndex) const;

	bool m_is3d;
	bool m_looping;
	bool m_streaming;
	float m_maximumSampleLength;
	std::vector<SampleEntry> m_samples;
	float m_minimumRange;
	float m_maximumRange;
	float m_totalWeight;
};

#endif
