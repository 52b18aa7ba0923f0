#include "shared/goal/GoalPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"

char const * const GoalPropertyTemplateNamespace::ms_className = "GoalPropertyTemplate";

void GoalPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<GoalPropertyTemplate>(GoalPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> GoalPropertyTemplate::create()
{
	return std::make_shared<GoalPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> GoalPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<GoalPropertyTemplate>(fileName, reader);
}

GoalPropertyTemplate::GoalPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName)
{
}

GoalPropertyTemplate::GoalPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName)
{
	load(reader);
}

Tag GoalPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> GoalPropertyTemplate::createProperty(Object &) const
{
	return std::shared_ptr<Property>();
}

void GoalPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	bool hasPlayer = false;
	for (int index = 0; index < objectTemplate.getNumberOfBasePropertyTemplates(); ++index)
	{
		std::shared_ptr<PropertyTemplate const> const & propertyTemplate = objectTemplate.getBasePropertyTemplate(index);
		hasPlayer = hasPlayer || (propertyTemplate && propertyTemplate->getTag() == makeTag("PLAY"));
	}
	WARNING(!hasPlayer, ("GoalPropertyTemplate should only be added to objects that have a PlayerProperty"));
}

void GoalPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), &load);
}

void GoalPropertyTemplate::load(DataFileReadInterface & reader)
{
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [] {});
}
