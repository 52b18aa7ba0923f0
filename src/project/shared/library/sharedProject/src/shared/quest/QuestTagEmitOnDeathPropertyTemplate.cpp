/*
 * Lists the quest tags an object gives off when it dies, read as a name list from a "DQT" property
 * version chunk. install binds the class to its tag with a default file, and the create functions
 * and constructors lead into load, which reload also reruns. validateForObjectTemplate checks each
 * tag against the quest tag table, naming the object template.
 */
#include "shared/quest/QuestTagEmitOnDeathPropertyTemplate.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/PropertyTemplateKind.h"
#include "shared/quest/QuestTagTable.h"

#include "shared/object/ObjectTemplate.h"

namespace QuestTagEmitOnDeathPropertyTemplateNamespace
{
	char const * const ms_className = "QuestTagEmitOnDeathPropertyTemplate";
}

// The default file given to the binding in install.
char const * const QuestTagEmitOnDeathPropertyTemplate::cms_defaultFileName = "property/deathquesttag/default.dqt";

void QuestTagEmitOnDeathPropertyTemplate::install()
{
	// The external binding takes the class name and this default file.
	PropertyTemplateKind::installExternalBinding<QuestTagEmitOnDeathPropertyTemplate>(QuestTagEmitOnDeathPropertyTemplateNamespace::ms_className, cms_defaultFileName);
}

std::shared_ptr<PropertyTemplate> QuestTagEmitOnDeathPropertyTemplate::create()
{
	return std::make_shared<QuestTagEmitOnDeathPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> QuestTagEmitOnDeathPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<QuestTagEmitOnDeathPropertyTemplate>(fileName, reader);
}

QuestTagEmitOnDeathPropertyTemplate::QuestTagEmitOnDeathPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_questTags()
{
}

// Delegates, so the tag list starts empty before load.
QuestTagEmitOnDeathPropertyTemplate::QuestTagEmitOnDeathPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	QuestTagEmitOnDeathPropertyTemplate(fileName)
{
	load(reader);
}

Tag QuestTagEmitOnDeathPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> QuestTagEmitOnDeathPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void QuestTagEmitOnDeathPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void QuestTagEmitOnDeathPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Read whole before replacing: a file that fails part-way leaves the tags as they were.
	std::vector<CrcString> tags;
	// The whole chunk is a list of names, read to its end into the temporary.
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&reader, &tags] { NameTableReading::readNamesToEndOfChunk(reader, tags); });
	// Moved in only after the chunk has been read, so the earlier tags stay until then.
	m_questTags = std::move(tags);
}

void QuestTagEmitOnDeathPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// Each tag is checked on its own; the template's name is passed along for the report.
	for (CrcString const & tag : m_questTags)
		QuestTagTable::verify(tag, objectTemplate.getName());
}

// The tags in file order, duplicates kept.
std::vector<CrcString> const & QuestTagEmitOnDeathPropertyTemplate::getQuestTags() const
{
	return m_questTags;
}
