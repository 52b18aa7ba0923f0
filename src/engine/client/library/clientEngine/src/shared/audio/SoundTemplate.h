#ifndef INCLUDED_SoundTemplate_H
#define INCLUDED_SoundTemplate_H

#include "shared/core/CrcString.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class Sound;

// One game sound as its ".snd" file (form "SNDT") describes it: positional or not, looping or
// not, its audible range and the weighted sample files of which one plays. Playing belongs to
// the audio back end; the template only says what to play.
class SoundTemplate : public FileResource
{
public:
	struct SampleEntry
	{
		CrcString name;
		float weight = 0.0f;
	};

	// Binds "SNDT" in the sound-template list; the ExitChain removes the binding under
	// "SoundTemplate".
	static void install();
	static std::shared_ptr<SoundTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// A template made in code, without samples.
	SoundTemplate(CrcString const & fileName, bool is3d, bool looping);
	// From a reader at its form "SNDT"; "0001" is read but marked out of date.
	SoundTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~SoundTemplate() override;

	// A new sound of this template at volume 1. The template must be owned by a shared
	// pointer, as every file resource is.
	std::shared_ptr<Sound> createSound() const;

	bool is3d() const;
	bool isLooping() const;
	bool isStreaming() const;
	float getMinimumRange() const;
	float getMaximumRange() const;
	std::vector<SampleEntry> const & getSamples() const;

private:
	static void remove();
	void load_0001(DataFileReadInterface & reader);
	void load_0002(DataFileReadInterface & reader);
	void readSample(DataFileReadInterface & reader);

	bool m_is3d;
	bool m_looping;
	bool m_streaming;
	float m_minimumRange;
	float m_maximumRange;
	std::vector<SampleEntry> m_samples;
};

#endif
