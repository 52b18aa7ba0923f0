/*
 * Binds the class name to this template kind and makes instances either empty or read from a file.
 * Reading goes through the static load, which only checks the version chunk because the template
 * has no fields. createProperty returns an empty pointer, and validation only asks the object
 * template for a player object.
 */
#include "shared/goal/GoalPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

char const * const GoalPropertyTemplateNamespace::ms_className = "GoalPropertyTemplate";

void GoalPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<GoalPropertyTemplate>(GoalPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> GoalPropertyTemplate::create()
{
	// The default instance has an empty file name.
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
	// Returns a null pointer, so a caller gets no property from this class itself.
	return std::shared_ptr<Property>();
}

void GoalPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	PropertyTemplateKind::warnUnlessPlayerObject(objectTemplate, GoalPropertyTemplateNamespace::ms_className);
}

void GoalPropertyTemplate::reload()
{
	// load is passed by address, so it must stay static with this signature.
	PropertyTemplateKind::reload(getName(), &load);
}

void GoalPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The empty lambda reads nothing, since the chunk holds no fields.
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [] {});
}
