/*
 * Defines a property template kind that is bound under its class name and whose data file carries
 * only a version chunk with no fields. It can be created empty or from a reader, and reload reads
 * the file again through PropertyTemplateKind. It creates no property for an object. Its check
 * against an object template is handed to PropertyTemplateKind under this class name.
 */
#include "shared/mission/MissionProgressPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

char const * const MissionProgressPropertyTemplateNamespace::ms_className = "MissionProgressPropertyTemplate";

void MissionProgressPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<MissionProgressPropertyTemplate>(MissionProgressPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> MissionProgressPropertyTemplate::create()
{
	// A template with an empty file name, built without reading anything.
	return std::make_shared<MissionProgressPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> MissionProgressPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<MissionProgressPropertyTemplate>(fileName, reader);
}

MissionProgressPropertyTemplate::MissionProgressPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName)
{
}

MissionProgressPropertyTemplate::MissionProgressPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName)
{
	load(reader);
}

Tag MissionProgressPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> MissionProgressPropertyTemplate::createProperty(Object &) const
{
	// Always an empty pointer, so an object using this template gets no property from it.
	return std::shared_ptr<Property>();
}

void MissionProgressPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	PropertyTemplateKind::warnUnlessPlayerObject(objectTemplate, MissionProgressPropertyTemplateNamespace::ms_className);
}

void MissionProgressPropertyTemplate::reload()
{
	// Reads the file again by name through the same static load used at construction.
	PropertyTemplateKind::reload(getName(), &load);
}

void MissionProgressPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The empty callback means the version chunk carries nothing to read beyond its tag and
	// version.
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [] {});
}
