/*
 * Registers the "ATPT" template's two factories with the property template list and reads the
 * template's single theme-name chunk. Each new property gets a shared pointer to the template
 * itself. The theme is fetched once, at load, and held by the template; properties read it back
 * through getTheme each time they apply it. Validation only checks that the named file exists.
 */
#include "shared/clientEffect/property/AppearanceThemePropertyTemplate.h"

#include "shared/appearance/AppearanceTheme.h"
#include "shared/appearance/AppearanceThemeList.h"
#include "shared/clientEffect/property/AppearanceThemeProperty.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"

char const * const AppearanceThemePropertyTemplateNamespace::ms_className = "AppearanceThemePropertyTemplate";

namespace AppearanceThemePropertyTemplateNamespace
{
	Tag const cms_appearanceThemePropertyTemplateDataTag = makeTag("DATA");
}

using namespace AppearanceThemePropertyTemplateNamespace;

void AppearanceThemePropertyTemplate::install()
{
	// A client engine over a shared engine without its object systems has no properties.
	if (!PropertyTemplateList::isInstalled())
		return;
	PropertyTemplateList::assignBinding(cms_tag, AppearanceThemePropertyTemplateNamespace::ms_className, create, create, false);
	// Queued on the exit chain so that shutdown undoes the binding made on the line above.
	ExitChain::add(remove, AppearanceThemePropertyTemplateNamespace::ms_className);
}

void AppearanceThemePropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> AppearanceThemePropertyTemplate::create()
{
	return std::make_shared<AppearanceThemePropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> AppearanceThemePropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<AppearanceThemePropertyTemplate>(fileName, reader);
}

AppearanceThemePropertyTemplate::AppearanceThemePropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_themeName(),
	m_theme()
{
}

AppearanceThemePropertyTemplate::AppearanceThemePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_themeName(),
	m_theme()
{
	load(reader);
}

void AppearanceThemePropertyTemplate::validate() const
{
}

Tag AppearanceThemePropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> AppearanceThemePropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared pointer already, and both create
	// functions make sure of that. The property keeps this pointer, so the template outlives every
	// property made from it.
	std::shared_ptr<AppearanceThemePropertyTemplate const> const self = std::static_pointer_cast<AppearanceThemePropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new AppearanceThemeProperty(owner, self));
}

void AppearanceThemePropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	FileResourceExistsValidator::validate(m_themeName, objectTemplate.getName());
}

CrcString const & AppearanceThemePropertyTemplate::getThemeName() const
{
	return m_themeName;
}

std::shared_ptr<AppearanceTheme const> const & AppearanceThemePropertyTemplate::getTheme() const
{
	return m_theme;
}

void AppearanceThemePropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Any other version is reported, and the reader still goes on to enter a form tagged "0000".
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	reader.enterChunk(cms_appearanceThemePropertyTemplateDataTag);
	reader.readString(m_themeName);
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
	// An empty name leaves m_theme empty, which makes applyTheme on every property return at once.
	if (!m_themeName.isEmpty())
		m_theme = AppearanceThemeList::fetch(m_themeName);
}
