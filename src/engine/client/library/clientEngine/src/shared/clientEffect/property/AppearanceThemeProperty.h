#ifndef INCLUDED_AppearanceThemeProperty_H
#define INCLUDED_AppearanceThemeProperty_H

#include "shared/property/Property.h"

#include <memory>

class AppearanceThemePropertyTemplate;

// Applies its template's appearance theme to every shader primitive of its object's
// appearance when the object enters the world, and again whenever the appearance changes
// ("AppearanceModifiedEvent" on the object) or the template is reloaded. Nothing undoes it.
class AppearanceThemeProperty : public Property
{
public:
	// The CRC-32C of "AppearanceThemeProperty".
	static uint32 getClassPropertyId();

	AppearanceThemeProperty(Object & owner, std::shared_ptr<AppearanceThemePropertyTemplate const> const & propertyTemplate);
	~AppearanceThemeProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void addedToWorld() override;

	// Without an appearance or a theme, nothing.
	void applyTheme();

private:
	std::shared_ptr<AppearanceThemePropertyTemplate const> const m_template;
};

#endif
