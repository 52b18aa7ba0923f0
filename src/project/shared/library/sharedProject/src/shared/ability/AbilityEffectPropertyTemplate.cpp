/*
 * Reads the list of ability effect templates an object starts with, and creates the
 * AbilityEffectProperty that adds them. load reads effect file names from the version chunk up to
 * its end and fetches each one from the effect template list. reload runs the same load on the
 * named file again. createProperty hands the property a shared pointer to this template, so the
 * template lives at least as long as every property made from it.
 */
#include "shared/ability/AbilityEffectPropertyTemplate.h"

#include "shared/ability/AbilityEffectProperty.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/core/PropertyTemplateKind.h"

char const * const AbilityEffectPropertyTemplateNamespace::ms_className = "AbilityEffectPropertyTemplate";

void AbilityEffectPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<AbilityEffectPropertyTemplate>(AbilityEffectPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> AbilityEffectPropertyTemplate::create()
{
	// An empty-named template that carries no effects.
	return std::make_shared<AbilityEffectPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> AbilityEffectPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<AbilityEffectPropertyTemplate>(fileName, reader);
}

AbilityEffectPropertyTemplate::AbilityEffectPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_abilityEffectTemplates()
{
}

AbilityEffectPropertyTemplate::AbilityEffectPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AbilityEffectPropertyTemplate(fileName)
{
	load(reader);
}

AbilityEffectPropertyTemplate::~AbilityEffectPropertyTemplate() = default;

void AbilityEffectPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

Tag AbilityEffectPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> AbilityEffectPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs this template to be held by a shared_ptr already. The cast can be
	// static because the object is known to be of this type.
	std::shared_ptr<AbilityEffectPropertyTemplate const> const self = std::static_pointer_cast<AbilityEffectPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new AbilityEffectProperty(owner, self));
}

std::vector<std::shared_ptr<AbilityEffectTemplate const>> const & AbilityEffectPropertyTemplate::getAbilityEffectTemplates() const
{
	return m_abilityEffectTemplates;
}

void AbilityEffectPropertyTemplate::load(DataFileReadInterface & reader)
{
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&] {
		// All names are read before the list is cleared and refilled, so a reload replaces the
		// effects instead of appending to them. An empty chunk leaves the list empty.
		std::vector<CrcString> names;
		while (!reader.isAtEndOfChunk())
		{
			names.emplace_back();
			reader.readString(names.back());
		}
		m_abilityEffectTemplates.clear();
		for (CrcString const & name : names)
			m_abilityEffectTemplates.push_back(AbilityEffectTemplateList::fetch(name));
	});
}
