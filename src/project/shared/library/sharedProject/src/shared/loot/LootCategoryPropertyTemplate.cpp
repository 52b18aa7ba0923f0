/*
 * Property template that reads a loot category from its data file and creates a
 * LootCategoryProperty for each object made from an object template that carries it. install
 * registers the class under its name with PropertyTemplateKind, and the two create functions are
 * its factories, making an empty template or one loaded from a reader. load reads the category
 * through the shared version-chunk helper, reload repeats that by file name, and
 * validateForObjectTemplate checks the category against LootCategoryTable.
 */
#include "shared/loot/LootCategoryPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"
#include "shared/loot/LootCategoryProperty.h"
#include "shared/loot/LootCategoryTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

namespace LootCategoryPropertyTemplateNamespace
{
	char const * const ms_className = "LootCategoryPropertyTemplate";
}

void LootCategoryPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<LootCategoryPropertyTemplate>(LootCategoryPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> LootCategoryPropertyTemplate::create()
{
	// An unnamed template with an empty category.
	return std::make_shared<LootCategoryPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> LootCategoryPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<LootCategoryPropertyTemplate>(fileName, reader);
}

LootCategoryPropertyTemplate::LootCategoryPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_lootCategory()
{
}

LootCategoryPropertyTemplate::LootCategoryPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	LootCategoryPropertyTemplate(fileName)
{
	load(reader);
}

Tag LootCategoryPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> LootCategoryPropertyTemplate::createProperty(Object & owner) const
{
	// An object gets at most one loot category property; a second is refused, so only one answer
	// is ever subscribed per object.
	if (owner.getProperty(LootCategoryProperty::getPropertyClassId()))
	{
		WARNING(true, ("LootCategoryPropertyTemplate: the object already has a loot category; '%s' is not added", m_lootCategory.getString()));
		return nullptr;
	}
	// shared_from_this needs this template to be owned by a shared pointer, as both create
	// functions make it, so that the property can receive a shared pointer to its template.
	std::shared_ptr<LootCategoryPropertyTemplate const> const self = std::static_pointer_cast<LootCategoryPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new LootCategoryProperty(owner, self));
}

void LootCategoryPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void LootCategoryPropertyTemplate::load(DataFileReadInterface & reader)
{
	CrcString category;
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&reader, &category] { reader.readString(category); });
	// Assigned only after the version chunk has been read, so the category is replaced in one
	// step.
	m_lootCategory = category;
}

void LootCategoryPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// Passes the object template's name as the context of the warning; an empty category gives no
	// warning.
	LootCategoryTable::validate(m_lootCategory, objectTemplate.getName());
}

CrcString const & LootCategoryPropertyTemplate::getLootCategory() const
{
	return m_lootCategory;
}
