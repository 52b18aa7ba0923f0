/*
 * Reads the quest tags and three switches of a "QTSP" template from its version chunk, keeps them
 * for the getters, and checks each tag against QuestTagTable when an object template is validated;
 * no property object is made from it. install binds the type under its class name. The plain
 * create makes an unread template that holds the Fields defaults. The reading create and
 * constructor load at once, and reload shares the same load, which swaps the values in only after
 * the chunk has been read.
 */
#include "shared/quest/QuestTagEmitOnSpawnPropertyTemplate.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/PropertyTemplateKind.h"
#include "shared/quest/QuestTagTable.h"

#include "shared/object/ObjectTemplate.h"

namespace QuestTagEmitOnSpawnPropertyTemplateNamespace
{
	char const * const ms_className = "QuestTagEmitOnSpawnPropertyTemplate";
}

void QuestTagEmitOnSpawnPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<QuestTagEmitOnSpawnPropertyTemplate>(QuestTagEmitOnSpawnPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> QuestTagEmitOnSpawnPropertyTemplate::create()
{
	return std::make_shared<QuestTagEmitOnSpawnPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> QuestTagEmitOnSpawnPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<QuestTagEmitOnSpawnPropertyTemplate>(fileName, reader);
}

QuestTagEmitOnSpawnPropertyTemplate::QuestTagEmitOnSpawnPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_fields()
{
}

// Delegates first, so m_fields starts at its defaults before load replaces it.
QuestTagEmitOnSpawnPropertyTemplate::QuestTagEmitOnSpawnPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	QuestTagEmitOnSpawnPropertyTemplate(fileName)
{
	load(reader);
}

Tag QuestTagEmitOnSpawnPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> QuestTagEmitOnSpawnPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void QuestTagEmitOnSpawnPropertyTemplate::reload()
{
	// The lambda captures this, so a reload goes through the same load as construction.
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void QuestTagEmitOnSpawnPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Read whole before replacing: a file that fails part-way leaves the values as they were.
	Fields fields;
	// The three switches come first, in this order, and every remaining entry of the chunk is a
	// tag name; fields.questTags starts empty, so a reload never appends to the old tags.
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&reader, &fields] {
		fields.firstSwitch = reader.readBool();
		fields.secondSwitch = reader.readBool();
		fields.thirdSwitch = reader.readBool();
		NameTableReading::readNamesToEndOfChunk(reader, fields.questTags);
	});
	m_fields = std::move(fields);
}

void QuestTagEmitOnSpawnPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// A tag listed twice is checked twice, each time with the object template's name as referrer.
	for (CrcString const & tag : m_fields.questTags)
		QuestTagTable::verify(tag, objectTemplate.getName());
}

bool QuestTagEmitOnSpawnPropertyTemplate::getFirstSwitch() const { return m_fields.firstSwitch; }
bool QuestTagEmitOnSpawnPropertyTemplate::getSecondSwitch() const { return m_fields.secondSwitch; }
bool QuestTagEmitOnSpawnPropertyTemplate::getThirdSwitch() const { return m_fields.thirdSwitch; }

std::vector<CrcString> const & QuestTagEmitOnSpawnPropertyTemplate::getQuestTags() const
{
	return m_fields.questTags;
}
