/*
 * Implements the theme property. The constructor subscribes applyTheme to the template's
 * file-changed event and to the owner's appearance-modified event, addedToWorld runs it once, and
 * the destructor drops both subscriptions. Each run collects the appearance's shader primitives
 * and has the template's theme apply itself to each one.
 */
#include "shared/clientEffect/property/AppearanceThemeProperty.h"

#include "shared/appearance/AppearanceTheme.h"
#include "shared/clientEffect/property/AppearanceThemePropertyTemplate.h"
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/StateAppearance.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"

#include <vector>

namespace AppearanceThemePropertyNamespace
{
	char const * const cms_appearanceThemePropertyName = "AppearanceThemeProperty";
	// Hashed once during static initialization. getClassPropertyId, getPropertyId and isPropertyId
	// all use this one value, so renaming the string changes the id that objects are searched by.
	uint32 const cms_appearanceThemePropertyId = Crc::calculate(cms_appearanceThemePropertyName);
}

using namespace AppearanceThemePropertyNamespace;

uint32 AppearanceThemeProperty::getClassPropertyId()
{
	return cms_appearanceThemePropertyId;
}

AppearanceThemeProperty::AppearanceThemeProperty(Object & owner, std::shared_ptr<AppearanceThemePropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate)
{
	// This subscribes on the template's context, not the owner's, so one file change on the
	// template reaches every property made from it.
	FileResource::getChangedEvent().subscribe(m_template->getEventContextOwner(), this, &AppearanceThemeProperty::applyTheme);
	StateAppearance::getAppearanceModifiedEvent().subscribe(owner, this, &AppearanceThemeProperty::applyTheme);
}

AppearanceThemeProperty::~AppearanceThemeProperty()
{
	FileResource::getChangedEvent().unsubscribe(m_template->getEventContextOwner(), this, &AppearanceThemeProperty::applyTheme);
	StateAppearance::getAppearanceModifiedEvent().unsubscribe(getOwner(), this, &AppearanceThemeProperty::applyTheme);
}

uint32 AppearanceThemeProperty::getPropertyId() const
{
	return cms_appearanceThemePropertyId;
}

char const * AppearanceThemeProperty::getPropertyName() const
{
	return cms_appearanceThemePropertyName;
}

bool AppearanceThemeProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_appearanceThemePropertyId;
}

bool AppearanceThemeProperty::needsAlter() const
{
	return false;
}

void AppearanceThemeProperty::addedToWorld()
{
	applyTheme();
}

void AppearanceThemeProperty::applyTheme()
{
	std::shared_ptr<Appearance> const & appearance = getOwner().getAppearance();
	if (!appearance)
		return;
	std::shared_ptr<AppearanceTheme const> const & theme = m_template->getTheme();
	if (!theme)
		return;
	std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
	// The vector is local and filled fresh on each call, so primitives added by an appearance
	// change since the last run also get the theme.
	appearance->addShaderPrimitives(primitives, true);
	for (std::shared_ptr<ShaderPrimitive> const & primitive : primitives)
		theme->apply(*primitive);
}
