/*
 * The quality appearance template: two appearance template names, high and low. They are read from
 * and written to a QUAT form with one 0000 chunk, edited through a data encoder, and checked by
 * validate. install binds the tag to create in the appearance template list, and the exit chain's
 * remove unbinds it. Each appearance made here shares ownership of the template and subscribes to
 * its changed event, which decodeData fires after an edit so that live appearances rebuild.
 */
#include "shared/appearance/QualityAppearanceTemplate.h"

#include "shared/appearance/QualityAppearance.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"

#include <sstream>

namespace QualityAppearanceTemplateNamespace
{
	char const * const cs_className = "QualityAppearanceTemplate";
	char const * const cs_kindName = "quality";
	Tag const cs_version = makeTag("0000");
	std::string const cs_highName("High AppearanceTemplate");
	std::string const cs_lowName("Low AppearanceTemplate");
	char const * const cs_dialogTitle = "Select AppearanceTemplate";

	// The list's filter without the quality kind itself.
	std::string makeFilter()
	{
		std::stringstream in(AppearanceTemplateList::getFileSelectionFilter());
		std::string filter;
		std::string part;
		// The separator is added only between kept parts, so there is no leading or trailing '|':
		// for example, "mesh|quality|skeletal" becomes "mesh|skeletal".
		while (std::getline(in, part, '|'))
		{
			if (part == cs_kindName)
				continue;
			if (!filter.empty())
				filter += "|";
			filter += part;
		}
		return filter;
	}

	bool isQualityName(CrcString const & name)
	{
		// rfind from position 0 can match only at the start, which makes this a prefix test:
		// "quality/rock" matches, but "mesh/quality/rock" does not.
		return name.getStdString().rfind("quality/", 0) == 0;
	}
}

using namespace QualityAppearanceTemplateNamespace;

Tag const QualityAppearanceTemplate::cms_tag = makeTag("QUAT");

void QualityAppearanceTemplate::install()
{
	AppearanceTemplateList::assignBinding(cms_tag, cs_className, cs_kindName, create);
	ExitChain::add(remove, cs_className);
}

void QualityAppearanceTemplate::remove()
{
	AppearanceTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<AppearanceTemplate> QualityAppearanceTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<QualityAppearanceTemplate>(fileName, reader);
}

QualityAppearanceTemplate::QualityAppearanceTemplate(CrcString const & fileName, CrcString const & high, CrcString const & low) :
	AppearanceTemplate(fileName),
	m_high(high),
	m_low(low),
	m_hardpointWarned(false)
{
}

QualityAppearanceTemplate::QualityAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	QualityAppearanceTemplate(fileName, CrcString(), CrcString())
{
	// The delegated constructor leaves both names empty; load then fills them from the file.
	load(reader);
}

QualityAppearanceTemplate::~QualityAppearanceTemplate() = default;

void QualityAppearanceTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Once an unknown version is reported, reading still goes on to enter the 0000 chunk.
	if (reader.getCurrentTag() != cs_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_version);
	// High is read before low, and save writes them in the same order, so the two must stay
	// paired.
	reader.readString(m_high);
	reader.readString(m_low);
	reader.exitChunk();
	reader.exitForm();
}

void QualityAppearanceTemplate::validate() const
{
	FileResourceExistsValidator::validate(m_high, getName());
	// High is always checked. Low is checked only when set, since an empty low is allowed and
	// shows nothing.
	if (!m_low.isEmpty())
		FileResourceExistsValidator::validate(m_low, getName());
	WARNING(m_high == m_low, ("QualityAppearanceTemplate(%s): high and low specify the same appearance template (%s)", getName().getString(), m_high.getString()));
	// Both names go through the prefix test, so each one that starts with "quality/" gives its own
	// warning.
	for (CrcString const * const name : {&m_high, &m_low})
		WARNING(isQualityName(*name), ("QualityAppearanceTemplate(%s): references qat (%s)", getName().getString(), name->getString()));
}

void QualityAppearanceTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cs_version);
	// The same strings serve as the field labels here and as the encoder keys in encodeData and
	// decodeData.
	writer.writeString(m_high, cs_highName.c_str());
	writer.writeString(m_low, cs_lowName.c_str());
	writer.exitChunk();
	writer.exitForm();
}

void QualityAppearanceTemplate::encodeData(DataEncoder & encoder) const
{
	std::string const filter = makeFilter();
	// Both fields share the filter without the quality kind, so the file picker does not offer a
	// quality template as a child.
	encoder.setFileName(cs_highName, cs_dialogTitle, filter.c_str(), m_high, false);
	encoder.setFileName(cs_lowName, cs_dialogTitle, filter.c_str(), m_low, false);
}

void QualityAppearanceTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getFileName(cs_highName, m_high);
	encoder.getFileName(cs_lowName, m_low);
	// Firing after both names are set lets every QualityAppearance subscribed to this template
	// rebuild its child with the new names.
	getChangedEvent().fire(*this);
}

Tag QualityAppearanceTemplate::getTag() const
{
	return cms_tag;
}

std::shared_ptr<Appearance> QualityAppearanceTemplate::createAppearance(Object * const owner) const
{
	std::shared_ptr<QualityAppearanceTemplate const> const self = std::static_pointer_cast<QualityAppearanceTemplate const>(shared_from_this());
	// Made through the appearance allocator; self keeps the template alive as long as any of its
	// appearances.
	return std::allocate_shared<QualityAppearance>(Appearance::getAllocator(), owner, self);
}

Transform const * QualityAppearanceTemplate::findHardpoint(CrcString const & name) const
{
	// m_hardpointWarned is mutable, so this const lookup can warn once per template, however many
	// names are asked for.
	if (!m_hardpointWarned)
	{
		m_hardpointWarned = true;
		WARNING(true, ("Tried to get hardpoint (%s) from QualityAppearanceTemplate(%s), which does not know current state.", name.getString(), getName().getString()));
	}
	return nullptr;
}

CrcString const & QualityAppearanceTemplate::getHigh() const
{
	return m_high;
}

CrcString const & QualityAppearanceTemplate::getLow() const
{
	return m_low;
}
