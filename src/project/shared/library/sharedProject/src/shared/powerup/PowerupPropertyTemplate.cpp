/*
 * A power-up property template. install registers its kind and marks its tag a server tag. It is
 * built either from defaults (10, 1, no names) or from a reader. reload reads the named file again
 * into the same object. load reads the version chunk's two floats and then the names up to the
 * chunk's end.
 */
#include "shared/powerup/PowerupPropertyTemplate.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/PropertyTemplateKind.h"

#include "shared/object/ObjectTemplate.h"

char const * const PowerupPropertyTemplateNamespace::ms_className = "PowerupPropertyTemplate";

void PowerupPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<PowerupPropertyTemplate>(PowerupPropertyTemplateNamespace::ms_className);
	ObjectTemplate::registerServerPropertyTag(cms_tag);
}

std::shared_ptr<PropertyTemplate> PowerupPropertyTemplate::create()
{
	return std::make_shared<PowerupPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> PowerupPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<PowerupPropertyTemplate>(fileName, reader);
}

PowerupPropertyTemplate::PowerupPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_firstFloat(10.0f),
	m_secondFloat(1.0f),
	m_names()
{
}

PowerupPropertyTemplate::PowerupPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PowerupPropertyTemplate(fileName)
{
	load(reader);
}

float PowerupPropertyTemplate::getFirstFloat() const
{
	return m_firstFloat;
}

float PowerupPropertyTemplate::getSecondFloat() const
{
	return m_secondFloat;
}

std::vector<CrcString> const & PowerupPropertyTemplate::getNames() const
{
	return m_names;
}

Tag PowerupPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> PowerupPropertyTemplate::createProperty(Object &) const
{
	// Never makes a property; every caller gets null.
	return nullptr;
}

void PowerupPropertyTemplate::reload()
{
	// The lambda loads into this same object, so anyone holding the template sees the new values.
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void PowerupPropertyTemplate::load(DataFileReadInterface & reader)
{
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&] {
		m_firstFloat = reader.readFloat();
		m_secondFloat = reader.readFloat();
		std::vector<CrcString> names;
		NameTableReading::readNamesToEndOfChunk(reader, names);
		// The names are gathered locally and then swapped in, so they replace the old names rather
		// than adding to them.
		m_names.swap(names);
	});
}
