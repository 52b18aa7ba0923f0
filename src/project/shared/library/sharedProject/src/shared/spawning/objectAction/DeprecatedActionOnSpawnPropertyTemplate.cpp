/*
 * Holds a list of object actions read from this template's own form, for files that still use this
 * property template. load hands the form's tag and version to
 * PropertyTemplateKind::readActionListForm, which fills the list. reload empties the list and
 * reads the file again by name. Validation always warns that the object template should be
 * resaved, and createProperty makes no property.
 */
#include "shared/spawning/objectAction/DeprecatedActionOnSpawnPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/objectAction/ObjectActionFactory.h"

char const * const DeprecatedActionOnSpawnPropertyTemplateNamespace::ms_className = "DeprecatedActionOnSpawnPropertyTemplate";

void DeprecatedActionOnSpawnPropertyTemplate::install()
{
	// Binds the class name in the property template list; unlike the spawner, no server tag is
	// registered.
	PropertyTemplateKind::installBinding<DeprecatedActionOnSpawnPropertyTemplate>(DeprecatedActionOnSpawnPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> DeprecatedActionOnSpawnPropertyTemplate::create()
{
	return std::make_shared<DeprecatedActionOnSpawnPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> DeprecatedActionOnSpawnPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<DeprecatedActionOnSpawnPropertyTemplate>(fileName, reader);
}

DeprecatedActionOnSpawnPropertyTemplate::DeprecatedActionOnSpawnPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_actions()
{
}

DeprecatedActionOnSpawnPropertyTemplate::DeprecatedActionOnSpawnPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_actions()
{
	load(reader);
}

ObjectAction::List const & DeprecatedActionOnSpawnPropertyTemplate::getActions() const
{
	return m_actions;
}

Tag DeprecatedActionOnSpawnPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> DeprecatedActionOnSpawnPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void DeprecatedActionOnSpawnPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// The condition is always true, so every validation warns, naming the owner and this class.
	WARNING(true, ("%s using %s, resave to convert", objectTemplate.getName().getString(), getClassName()));
}

void DeprecatedActionOnSpawnPropertyTemplate::reload()
{
	// The list is cleared before rereading, so it holds only what the file gives now.
	m_actions.clear();
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void DeprecatedActionOnSpawnPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The tag and version come from the base template, and the reader must be positioned at that
	// form.
	PropertyTemplateKind::readActionListForm(reader, cms_tag, cms_version, m_actions);
}
