/*
 * Reads and holds the immunity names of one template file, and builds ImmunityProperty objects
 * that share the template. install registers the class under its name with PropertyTemplateKind.
 * create makes either an empty template or one read from a reader. reload reads the named file
 * again into this same object, so properties already built see the new list. Lookups bisect the
 * vector as stored.
 */
#include "shared/ability/ImmunityPropertyTemplate.h"

#include "shared/ability/ImmunityProperty.h"
#include "shared/core/NameTableReading.h"
#include "shared/core/PropertyTemplateKind.h"

#include <algorithm>

char const * const ImmunityPropertyTemplateNamespace::ms_className = "ImmunityPropertyTemplate";

void ImmunityPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<ImmunityPropertyTemplate>(ImmunityPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> ImmunityPropertyTemplate::create()
{
	return std::make_shared<ImmunityPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> ImmunityPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ImmunityPropertyTemplate>(fileName, reader);
}

ImmunityPropertyTemplate::ImmunityPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_immunities()
{
}

ImmunityPropertyTemplate::ImmunityPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	ImmunityPropertyTemplate(fileName)
{
	load(reader);
}

Tag ImmunityPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> ImmunityPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared_ptr, as both create functions
	// arrange. The cast restores the concrete type the property holds.
	std::shared_ptr<ImmunityPropertyTemplate const> const self = std::static_pointer_cast<ImmunityPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ImmunityProperty(owner, self));
}

void ImmunityPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

std::vector<CrcString> const & ImmunityPropertyTemplate::getImmunities() const
{
	return m_immunities;
}

bool ImmunityPropertyTemplate::hasImmunity(CrcString const & immunity) const
{
	// lower_bound finds the first entry not less than the name, and the equality test then
	// confirms it. For a list [x, z] with x < y < z, asking y stops at z and gives false; a name
	// above z stops at end and gives false.
	std::vector<CrcString>::const_iterator const found = std::lower_bound(m_immunities.begin(), m_immunities.end(), immunity);
	return found != m_immunities.end() && *found == immunity;
}

void ImmunityPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Clearing first makes a reload start from an empty list instead of appending to the old one.
	m_immunities.clear();
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&] { NameTableReading::readNamesToEndOfChunk(reader, m_immunities); });
}
