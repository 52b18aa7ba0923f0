/*
 * Registers the "ABTP" template kind and reads, from a version chunk, the list of ability template
 * file names an object starts with, fetching each template. createProperty gives a new
 * AbilityProperty a shared reference to this template, and the property reads the names through
 * getAbilityNames when it is built. reload runs load again, which replaces the list.
 */
#include "shared/ability/AbilityPropertyTemplate.h"

#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/core/PropertyTemplateKind.h"

char const * const AbilityPropertyTemplateNamespace::ms_className = "AbilityPropertyTemplate";

void AbilityPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<AbilityPropertyTemplate>(AbilityPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> AbilityPropertyTemplate::create()
{
	// An empty name and no abilities.
	return std::make_shared<AbilityPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> AbilityPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<AbilityPropertyTemplate>(fileName, reader);
}

AbilityPropertyTemplate::AbilityPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_abilityTemplates()
{
}

AbilityPropertyTemplate::AbilityPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AbilityPropertyTemplate(fileName)
{
	load(reader);
}

AbilityPropertyTemplate::~AbilityPropertyTemplate() = default;

void AbilityPropertyTemplate::reload()
{
	// load clears the list before filling it, so a reload replaces the abilities rather than
	// adding to them.
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

Tag AbilityPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> AbilityPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared_ptr, which both create overloads
	// provide.
	std::shared_ptr<AbilityPropertyTemplate const> const self = std::static_pointer_cast<AbilityPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new AbilityProperty(owner, self));
}

std::vector<std::shared_ptr<AbilityTemplate const>> const & AbilityPropertyTemplate::getAbilityTemplates() const
{
	return m_abilityTemplates;
}

void AbilityPropertyTemplate::getAbilityNames(std::vector<CrcString> & names) const
{
	for (std::shared_ptr<AbilityTemplate const> const & abilityTemplate : m_abilityTemplates)
		names.push_back(abilityTemplate->getName());
}

void AbilityPropertyTemplate::load(DataFileReadInterface & reader)
{
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&] {
		std::vector<CrcString> names;
		// Every name up to the end of the chunk is read before the old list is cleared, and a name
		// read twice is fetched twice.
		while (!reader.isAtEndOfChunk())
		{
			names.emplace_back();
			reader.readString(names.back());
		}
		m_abilityTemplates.clear();
		for (CrcString const & name : names)
			m_abilityTemplates.push_back(AbilityTemplateList::fetch(name));
	});
}
