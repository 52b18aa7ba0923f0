#ifndef INCLUDED_UsableProperty_H
#define INCLUDED_UsableProperty_H

#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>

// Marks an object that the player can use. It holds nothing beyond its template, a
// UsablePropertyTemplate ("USAP"); the client's subclass draws the object's overhead page
// from the template.
class UsableProperty : public Property
{
public:
	// The CRC-32C of "UsableProperty", under which Object::getProperty finds it.
	static uint32 getClassPropertyId();

	UsableProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~UsableProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
};

#endif
