#include "shared/mission/MissionProgressPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"

char const * const MissionProgressPropertyTemplateNamespace::ms_className = "MissionProgressPropertyTemplate";

void MissionProgressPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<MissionProgressPropertyTemplate>(MissionProgressPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> MissionProgressPropertyTemplate::create()
{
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
	return std::shared_ptr<Property>();
}

void MissionProgressPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	bool hasPlayer = false;
	for (int index = 0; index < objectTemplate.getNumberOfBasePropertyTemplates(); ++index)
	{
		std::shared_ptr<PropertyTemplate const> const & propertyTemplate = objectTemplate.getBasePropertyTemplate(index);
		hasPlayer = hasPlayer || (propertyTemplate && propertyTemplate->getTag() == makeTag("PLAY"));
	}
	WARNING(!hasPlayer, ("MissionProgressPropertyTemplate should only be added to objects that have a PlayerProperty"));
}

void MissionProgressPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), &load);
}

void MissionProgressPropertyTemplate::load(DataFileReadInterface & reader)
{
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [] {});
}
