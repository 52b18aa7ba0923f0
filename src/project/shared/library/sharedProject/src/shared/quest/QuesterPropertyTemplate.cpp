/*
 * Registers the quester property template and builds it, either empty or from a data file. install
 * binds the class under ms_className through the kind registry. The template keeps no fields, so
 * reading only passes over its form, reload has nothing to do and createProperty returns null.
 */
#include "shared/quest/QuesterPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

namespace QuesterPropertyTemplateNamespace
{
	char const * const ms_className = "QuesterPropertyTemplate";
}

void QuesterPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<QuesterPropertyTemplate>(QuesterPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> QuesterPropertyTemplate::create()
{
	return std::make_shared<QuesterPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> QuesterPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<QuesterPropertyTemplate>(fileName, reader);
}

QuesterPropertyTemplate::QuesterPropertyTemplate() :
	PropertyTemplateTemplate(CrcString())
{
}

QuesterPropertyTemplate::QuesterPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName)
{
	// The form is entered and left at once, because nothing in it is stored.
	reader.enterForm(cms_tag);
	reader.exitForm();
}

QuesterPropertyTemplate::~QuesterPropertyTemplate() = default;

Tag QuesterPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> QuesterPropertyTemplate::createProperty(Object &) const
{
	// Null for every owner; this library builds no quester property.
	return nullptr;
}

void QuesterPropertyTemplate::reload()
{
}
