/*
 * Loads, checks, saves and plays ".snd" sound templates. install binds create to "SNDT" in the
 * sound-template list, so the list builds templates through the reader constructor. That
 * constructor picks the loader by version and then clamps a positional sound's ranges. Every
 * sample passes through addSample, which applies the configured cap. addEntry keeps the total
 * weight and the longest sample length current. createInstance picks one entry, either by index or
 * by a weighted draw, and leaves making the instance to that entry's sample. The cap and log flags
 * are read at install, so they apply to templates loaded afterwards.
 */
#include "shared/audio/SoundTemplate.h"

#include "shared/audio/AudioImplementation.h"
#include "shared/audio/Sample.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/file/FileSystem.h"
#include "shared/random/Random.h"

#include <algorithm>

namespace SoundTemplateNamespace
{
	char const * const cms_soundTemplateSection = "ClientEngine/SoundTemplate";

	Tag const cms_soundTemplateTag = makeTag("SNDT");
	Tag const cms_soundVersion0001 = makeTag("0001");
	Tag const cms_soundVersion0002 = makeTag("0002");
	Tag const cms_soundTypeTag = makeTag("TYPE");
	Tag const cms_soundSampleTag = makeTag("SAMP");
	Tag const cms_soundRangeTag = makeTag("RANG");

	// Read once at install; 0 keeps every sample.
	int ms_maximumNumberOfSamples = 0;
	bool ms_logSampleData = false;
	bool ms_logSoundPlay = false;
}

using namespace SoundTemplateNamespace;

void SoundTemplate::install()
{
	SoundTemplateList::assignBinding(cms_soundTemplateTag, create);
	DebugFlags::registerFlag(ms_logSampleData, cms_soundTemplateSection, "logSampleData");
	DebugFlags::registerFlag(ms_logSoundPlay, cms_soundTemplateSection, "logSoundPlay");
	ms_maximumNumberOfSamples = ConfigFile::getKeyInt(cms_soundTemplateSection, "maximumNumberOfSamples", 0);
	ExitChain::add(remove, "SoundTemplate");
}

void SoundTemplate::remove()
{
	for (bool * const flag : {&ms_logSampleData, &ms_logSoundPlay})
		if (DebugFlags::isRegistered(*flag))
			DebugFlags::unregisterFlag(*flag);
	// removeBinding does nothing once the list itself is gone.
	SoundTemplateList::removeBinding(cms_soundTemplateTag);
}

std::shared_ptr<SoundTemplate> SoundTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<SoundTemplate>(fileName, reader);
}

// A template built this way gets no range clamping, unlike one read from a file. Its total weight
// and longest length start at 0 and grow as samples are added.
SoundTemplate::SoundTemplate(CrcString const & fileName, bool const is3d, bool const looping, bool const streaming, float const minimumRange, float const maximumRange) :
	FileResource(fileName),
	m_is3d(is3d),
	m_looping(looping),
	m_streaming(streaming),
	m_maximumSampleLength(0.0f),
	m_samples(),
	m_minimumRange(minimumRange),
	m_maximumRange(maximumRange),
	m_totalWeight(0.0f)
{
}

// The non-positional, non-looping defaults remain for a "0001" file that has no TYPE chunk.
SoundTemplate::SoundTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	SoundTemplate(fileName, false, false)
{
	reader.enterForm(cms_soundTemplateTag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_soundVersion0002)
		load_0002(reader);
	else if (version == cms_soundVersion0001)
	{
		setOutOfDate(true);
		load_0001(reader);
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();

	// Example: minimum 0.5 and maximum 1.2 become 1 and 2; minimum 5 and maximum 5.5 become 5 and
	// 6. The negated test also replaces a maximum that is not a number.
	if (m_is3d)
	{
		if (m_minimumRange < 1.0f)
			m_minimumRange = 1.0f;
		if (!(m_maximumRange > m_minimumRange + 1.0f))
			m_maximumRange = m_minimumRange + 1.0f;
	}
}

SoundTemplate::~SoundTemplate() = default;

void SoundTemplate::load_0002(DataFileReadInterface & reader)
{
	reader.enterForm(cms_soundVersion0002);
	reader.enterChunk(cms_soundTypeTag);
	// Fields are read in the same order that save writes them.
	m_is3d = reader.readBool();
	m_looping = reader.readBool();
	m_streaming = reader.readBool();
	m_minimumRange = reader.readFloat();
	m_maximumRange = reader.readFloat();
	reader.exitChunk();
	// SAMP chunks are read one after another until the next chunk is not a SAMP.
	while (reader.enterChunk(cms_soundSampleTag, true))
		readSample(reader);
	reader.exitForm();
}

void SoundTemplate::load_0001(DataFileReadInterface & reader)
{
	// In "0001" the TYPE chunk is optional and the range chunk follows the samples. There is no
	// streaming flag, so streaming stays false.
	reader.enterForm(cms_soundVersion0001);
	if (reader.enterChunk(cms_soundTypeTag, true))
	{
		m_is3d = reader.readBool();
		m_looping = reader.readBool();
		reader.exitChunk();
	}
	while (reader.enterChunk(cms_soundSampleTag, true))
		readSample(reader);
	if (reader.enterChunk(cms_soundRangeTag, true))
	{
		m_minimumRange = reader.readFloat();
		m_maximumRange = reader.readFloat();
		reader.exitChunk();
	}
	reader.exitForm();
}

void SoundTemplate::readSample(DataFileReadInterface & reader)
{
	CrcString name;
	reader.readString(name);
	float const weight = reader.readFloat();
	// Closes the chunk that the caller's loop entered.
	reader.exitChunk();
	addSample(name, weight);
}

void SoundTemplate::addSample(CrcString const & sampleName, float const weight)
{
	// The cap is checked before the fetch, so a dropped sample is never loaded. Example: with a
	// cap of 2, a third entry is dropped without any warning.
	if (ms_maximumNumberOfSamples != 0 && static_cast<int>(m_samples.size()) >= ms_maximumNumberOfSamples)
		return;
	addEntry(sampleName, SampleList::fetch(sampleName), weight);
}

void SoundTemplate::addSample(std::shared_ptr<Sample const> const & sample, float const weight)
{
	if (ms_maximumNumberOfSamples != 0 && static_cast<int>(m_samples.size()) >= ms_maximumNumberOfSamples)
		return;
	addEntry(sample->getName(), sample, weight);
}

void SoundTemplate::addEntry(CrcString const & sampleName, std::shared_ptr<Sample const> const & sample, float const weight)
{
	SampleEntry & entry = m_samples.emplace_back();
	entry.name = sampleName;
	entry.sample = sample;
	entry.weight = weight;
	// The total is summed again from scratch on every add. Example: weights 1 and 3 give 4.
	m_totalWeight = 0.0f;
	for (SampleEntry const & each : m_samples)
		m_totalWeight += each.weight;
	// The length is the one the sample reports at the moment it is added.
	m_maximumSampleLength = std::max(m_maximumSampleLength, entry.sample->getLength());
}

void SoundTemplate::validate() const
{
	WARNING(m_samples.empty(), ("No samples specified"));
	WARNING(m_is3d && m_minimumRange <= 0.0f, ("SoundTemplate::load: [%s] minimum range cannot be 0", getName().getString()));
	WARNING(m_is3d && m_minimumRange >= m_maximumRange, ("SoundTemplate::load: [%s] is a 3d sound with invalid ranges, minimum=%1.2f, maximum=%1.2f", getName().getString(), static_cast<double>(m_minimumRange), static_cast<double>(m_maximumRange)));
	for (size_t i = 0; i < m_samples.size(); ++i)
	{
		CrcString const & name = m_samples[i].name;
		WARNING(!FileSystem::exists(name, true), ("Missing sample %s", name.getString()));
		// Only earlier entries are compared, so each later duplicate warns once. Example: names A,
		// B, A give one warning, at index 2.
		bool const repeated = std::any_of(m_samples.begin(), m_samples.begin() + static_cast<std::ptrdiff_t>(i), [&name](SampleEntry const & earlier) { return earlier.name == name; });
		WARNING(repeated, ("Sample %s specified more than once", name.getString()));
	}
}

void SoundTemplate::save(DataFileWriteInterface & writer) const
{
	// The form and chunk nesting matches what load_0002 reads; each exit closes the most recent
	// insert.
	writer.insertForm(cms_soundTemplateTag);
	writer.insertForm(cms_soundVersion0002);
	writer.insertChunk(cms_soundTypeTag);
	writer.writeBool(m_is3d, "3d");
	writer.writeBool(m_looping, "looping");
	writer.writeBool(m_streaming, "streaming");
	writer.writeFloat(m_minimumRange, "minimumRange");
	writer.writeFloat(m_maximumRange, "maximumRange");
	writer.exitChunk();
	for (SampleEntry const & entry : m_samples)
	{
		writer.insertChunk(cms_soundSampleTag);
		writer.writeString(entry.name, "sampleName");
		writer.writeFloat(entry.weight, "weight");
		writer.exitChunk();
	}
	writer.exitForm();
	writer.exitForm();
}

std::shared_ptr<Sound> SoundTemplate::createSound() const
{
	return std::make_shared<Sound>(std::static_pointer_cast<SoundTemplate const>(shared_from_this()));
}

std::shared_ptr<Audio::InstanceData> SoundTemplate::createInstance(int const playContext, bool const startPaused, int const sampleIndex) const
{
	// A negative result means there is no sample to play.
	int const chosen = chooseSample(sampleIndex);
	if (chosen < 0)
		return std::shared_ptr<Audio::InstanceData>();
	return m_samples[static_cast<size_t>(chosen)].sample->createInstance(playContext, *this, startPaused);
}

// The walk subtracts each weight from a draw in [0, total weight); the first entry that
// brings it to 0 or below is chosen. Weights that never get there (a weight that is not a
// number) choose nothing.
int SoundTemplate::chooseSample(int const sampleIndex) const
{
	// An in-range index is returned without any check of its sample. Example of the weighted walk:
	// weights 1 and 3 give a total of 4; a draw of 2.5 goes to 1.5 and then -1.5, choosing index
	// 1, while a draw of 0.7 goes to -0.3, choosing index 0.
	int const count = static_cast<int>(m_samples.size());
	if (sampleIndex >= 0 && sampleIndex < count)
		return sampleIndex;
	// Only the first entry's sample is checked before drawing.
	if (count == 0 || !m_samples.front().sample)
		return -1;
	float remaining = Random::random(0.0f, m_totalWeight);
	for (int i = 0; i < count; ++i)
	{
		remaining -= m_samples[static_cast<size_t>(i)].weight;
		if (remaining <= 0.0f)
			return i;
	}
	return -1;
}

bool SoundTemplate::is3d() const
{
	return m_is3d;
}

bool SoundTemplate::isLooping() const
{
	return m_looping;
}

bool SoundTemplate::isStreaming() const
{
	return m_streaming;
}

float SoundTemplate::getMinimumRange() const
{
	return m_minimumRange;
}

float SoundTemplate::getMaximumRange() const
{
	return m_maximumRange;
}

float SoundTemplate::getMaximumSampleLength() const
{
	return m_maximumSampleLength;
}

float SoundTemplate::getTotalWeight() const
{
	// The sum of all entry weights, including those of entries a caller chose by index.
	return m_totalWeight;
}

// Entries are kept in the order they were added, which is the file's order.
std::vector<SoundTemplate::SampleEntry> const & SoundTemplate::getSamples() const
{
	return m_samples;
}
