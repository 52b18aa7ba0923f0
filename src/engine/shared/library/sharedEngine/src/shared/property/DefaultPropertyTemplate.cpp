/*
 * Implements the empty property template: it consumes an empty DFLT form, reports DFLT as its base
 * tag, and creates no property.
 */
#include "shared/property/DefaultPropertyTemplate.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/property/Property.h"

char const * const DefaultPropertyTemplateNamespace::ms_className = "DefaultPropertyTemplate";

std::shared_ptr<PropertyTemplate> DefaultPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<DefaultPropertyTemplate>(fileName, reader);
}

DefaultPropertyTemplate::DefaultPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName)
{
	// The form carries no data; entering and leaving it moves the caller's reader past it.
	reader.enterForm(cms_tag);
	reader.exitForm();
}

Tag DefaultPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> DefaultPropertyTemplate::createProperty(Object &) const
{
	// An empty pointer, which createProperty is allowed to return, so the owner gets no property
	// from this template.
	return std::shared_ptr<Property>();
}
