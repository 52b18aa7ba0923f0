#include "shared/audio/SoundTemplate.h"

#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"

namespace SoundTemplateNamespace
{
	Tag const cms_soundTemplateTag = makeTag("SNDT");
	Tag const cms_soundVersion0001 = makeTag("0001");
	Tag const cms_soundVersion0002 = makeTag("0002");
	Tag const cms_soundTypeTag = makeTag("TYPE");
	Tag const cms_soundSampleTag = makeTag("SAMP");
	Tag const cms_soundRangeTag = makeTag("RANG");
}

using namespace SoundTemplateNamespace;

void SoundTemplate::install()
{
	SoundTemplateList::assignBinding(cms_soundTemplateTag, create);
	ExitChain::add(remove, "SoundTemplate");
}

void SoundTemplate::remove()
{
	SoundTemplateList::removeBinding(cms_soundTemplateTag);
}

std::shared_ptr<SoundTemplate> SoundTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<SoundTemplate>(fileName, reader);
}

SoundTemplate::SoundTemplate(CrcString const & fileName, bool const is3d, bool const looping) :
	FileResource(fileName),
	m_is3d(is3d),
	m_looping(looping),
	m_streaming(false),
	m_minimumRange(0.0f),
	m_maximumRange(0.0f),
	m_samples()
{
}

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
	m_is3d = reader.readBool();
	m_looping = reader.readBool();
	m_streaming = reader.readBool();
	m_minimumRange = reader.readFloat();
	m_maximumRange = reader.readFloat();
	reader.exitChunk();
	while (reader.enterChunk(cms_soundSampleTag, true))
		readSample(reader);
	reader.exitForm();
}

void SoundTemplate::load_0001(DataFileReadInterface & reader)
{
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
	SampleEntry & entry = m_samples.emplace_back();
	reader.readString(entry.name);
	entry.weight = reader.readFloat();
	reader.exitChunk();
}

std::shared_ptr<Sound> SoundTemplate::createSound() const
{
	return std::make_shared<Sound>(std::static_pointer_cast<SoundTemplate const>(shared_from_this()));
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

std::vector<SoundTemplate::SampleEntry> const & SoundTemplate::getSamples() const
{
	return m_samples;
}
