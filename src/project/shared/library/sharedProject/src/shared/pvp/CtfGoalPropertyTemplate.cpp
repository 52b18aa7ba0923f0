/*
 * Marks a capture-the-flag goal with a float value and the power-up name that serves as its flag,
 * read from a "CTGP" version chunk. install binds the class to its tag and also registers the tag
 * as a server property tag. The constructors and reload all go through load. validate checks the
 * loaded name against the power-up table.
 */
#include "shared/pvp/CtfGoalPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"
#include "shared/powerup/PowerupTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"

char const * const CtfGoalPropertyTemplateNamespace::ms_className = "CtfGoalPropertyTemplate";

void CtfGoalPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<CtfGoalPropertyTemplate>(CtfGoalPropertyTemplateNamespace::ms_className);
	// Registers the tag with ObjectTemplate as a server property.
	ObjectTemplate::registerServerPropertyTag(cms_tag);
}

std::shared_ptr<PropertyTemplate> CtfGoalPropertyTemplate::create()
{
	return std::make_shared<CtfGoalPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> CtfGoalPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<CtfGoalPropertyTemplate>(fileName, reader);
}

CtfGoalPropertyTemplate::CtfGoalPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_floatValue(1.0f),
	m_flagPowerupName()
{
}

CtfGoalPropertyTemplate::CtfGoalPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	CtfGoalPropertyTemplate(fileName)
{
	load(reader);
}

float CtfGoalPropertyTemplate::getFloatValue() const
{
	return m_floatValue;
}

CrcString const & CtfGoalPropertyTemplate::getFlagPowerupName() const
{
	return m_flagPowerupName;
}

void CtfGoalPropertyTemplate::validate() const
{
	// Looks the name up and compares the returned entry's name with the requested one; any
	// difference raises the warning.
	WARNING(PowerupTable::getPowerup(m_flagPowerupName).m_name != m_flagPowerupName, ("Invalid flag (powerup) type '%s'", m_flagPowerupName.getString()));
}

Tag CtfGoalPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> CtfGoalPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void CtfGoalPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void CtfGoalPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Writes the fields directly while reading, in the file's order: the float, then the name.
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&] {
		m_floatValue = reader.readFloat();
		reader.readString(m_flagPowerupName);
	});
}
