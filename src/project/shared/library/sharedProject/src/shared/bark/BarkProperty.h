#ifndef INCLUDED_BarkProperty_H
#define INCLUDED_BarkProperty_H

#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>

// Gives a non-player character its barks. It holds nothing beyond its template, a
// BarkPropertyTemplate ("BRKP"); the client's subclass draws the overhead bark page from the
// template.
class BarkProperty : public Property
{
public:
	// The CRC-32C of "BarkProperty", under which Object::getProperty finds it.
	static uint32 getClassPropertyId();

	BarkProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~BarkProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
};

#endif
