/*
 * Registers the template that holds three default targeting flags (friendly, enemy, self), reads
 * them from one versioned chunk, and decides from them whether an asker may target an owner.
 * install must run first: it binds the class name for the property template list and fills the
 * target type names, which stay empty until then. Each template created through create() is owned
 * by a shared_ptr, which createProperty depends on because it hands every new
 * AbilityTargetProperty shared ownership of that same template.
 */
#include "shared/ability/AbilityTargetPropertyTemplate.h"

#include "shared/ability/AbilityTargetProperty.h"
#include "shared/core/PropertyTemplateKind.h"

#include "shared/core/ErrorReporter.h"

char const * const AbilityTargetPropertyTemplateNamespace::ms_className = "AbilityTargetPropertyTemplate";

namespace AbilityTargetPropertyTemplateNamespace
{
	std::vector<std::string> ms_targetTypeNames;
}

using namespace AbilityTargetPropertyTemplateNamespace;

void AbilityTargetPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<AbilityTargetPropertyTemplate>(ms_className);
	ms_targetTypeNames = {"friendly", "enemy"};
}

std::shared_ptr<PropertyTemplate> AbilityTargetPropertyTemplate::create()
{
	return std::make_shared<AbilityTargetPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> AbilityTargetPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<AbilityTargetPropertyTemplate>(fileName, reader);
}

std::vector<std::string> const & AbilityTargetPropertyTemplate::getTargetTypeNames()
{
	return ms_targetTypeNames;
}

std::string const & AbilityTargetPropertyTemplate::getTargetTypeName(int32 const targetType)
{
	static std::string const s_none;
	// Before install has run the list is empty, so every type, including 0 and 1, gets the empty
	// string.
	return targetType >= 0 && static_cast<size_t>(targetType) < ms_targetTypeNames.size() ? ms_targetTypeNames[static_cast<size_t>(targetType)] : s_none;
}

int32 AbilityTargetPropertyTemplate::getTargetTypeByName(std::string const & name)
{
	// The comparison is exact and case-sensitive, so "Friendly" or "FRIENDLY" gives TT_enemy.
	return name == "friendly" ? TT_friendly : TT_enemy;
}

// All three flags start true, so a template built by create() without a file allows every kind of
// targeting until load changes them.
AbilityTargetPropertyTemplate::AbilityTargetPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_friendlyTargetable(true),
	m_enemyTargetable(true),
	m_selfTargetable(true)
{
}

AbilityTargetPropertyTemplate::AbilityTargetPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AbilityTargetPropertyTemplate(fileName)
{
	load(reader);
}

Tag AbilityTargetPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> AbilityTargetPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs this template to be held by a shared_ptr already, as both create()
	// overloads ensure. The property then shares ownership of it and does not copy it.
	std::shared_ptr<AbilityTargetPropertyTemplate const> const self = std::static_pointer_cast<AbilityTargetPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new AbilityTargetProperty(owner, self));
}

void AbilityTargetPropertyTemplate::reload()
{
	// load writes into this same object, so every property already holding the template reads the
	// new flags on its next query.
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

bool AbilityTargetPropertyTemplate::isFriendlyTargetable() const
{
	return m_friendlyTargetable;
}

bool AbilityTargetPropertyTemplate::isEnemyTargetable() const
{
	return m_enemyTargetable;
}

bool AbilityTargetPropertyTemplate::isSelfTargetable() const
{
	return m_selfTargetable;
}

bool AbilityTargetPropertyTemplate::isTargetingAllowedByObject(Object const * const asker, Object const & owner, int32 const targetType) const
{
	if (asker == &owner)
		return m_selfTargetable;
	if (targetType == TT_enemy)
		return m_enemyTargetable;
	if (targetType == TT_friendly)
		return m_friendlyTargetable;
	WARNING(true, ("AbilityTargetPropertyTemplate::isTargetingAllowedByObject:  Unknown target type"));
	return true;
}

void AbilityTargetPropertyTemplate::load(DataFileReadInterface & reader)
{
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&] {
		m_friendlyTargetable = reader.readInt8() != 0;
		m_enemyTargetable = reader.readInt8() != 0;
		m_selfTargetable = reader.readInt8() != 0;
	});
}
