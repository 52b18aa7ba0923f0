/*
 * Reads the "AODP" template. install binds it through the shared binding helper. Both constructors
 * start with an empty action list, and the reading one fills it through load, which reads the tag,
 * the version and the action list form into m_deathActions. The template creates no property and
 * names its own tag as the base tag. Validation warns for every object template that holds it.
 */
#include "shared/ai/DeprecatedActionOnDeathPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"

char const * const DeprecatedActionOnDeathPropertyTemplateNamespace::ms_className = "DeprecatedActionOnDeathPropertyTemplate";

void DeprecatedActionOnDeathPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<DeprecatedActionOnDeathPropertyTemplate>(DeprecatedActionOnDeathPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> DeprecatedActionOnDeathPropertyTemplate::create()
{
	return std::make_shared<DeprecatedActionOnDeathPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> DeprecatedActionOnDeathPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<DeprecatedActionOnDeathPropertyTemplate>(fileName, reader);
}

DeprecatedActionOnDeathPropertyTemplate::DeprecatedActionOnDeathPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_deathActions()
{
}

DeprecatedActionOnDeathPropertyTemplate::DeprecatedActionOnDeathPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_deathActions()
{
	load(reader);
}

ObjectAction::List const & DeprecatedActionOnDeathPropertyTemplate::getDeathActions() const
{
	return m_deathActions;
}

Tag DeprecatedActionOnDeathPropertyTemplate::getBasePropertyTag() const
{
	// Its own tag, not a base tag shared with another template.
	return cms_tag;
}

std::shared_ptr<Property> DeprecatedActionOnDeathPropertyTemplate::createProperty(Object &) const
{
	// No property.
	return nullptr;
}

void DeprecatedActionOnDeathPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// Always warns; nothing here depends on the content.
	WARNING(true, ("%s using %s, resave to convert", objectTemplate.getName().getString(), getClassName()));
}

void DeprecatedActionOnDeathPropertyTemplate::reload()
{
	// Emptied before the file is read again by name, so the reload lambda only loads.
	m_deathActions.clear();
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void DeprecatedActionOnDeathPropertyTemplate::load(DataFileReadInterface & reader)
{
	PropertyTemplateKind::readActionListForm(reader, cms_tag, cms_version, m_deathActions);
}
