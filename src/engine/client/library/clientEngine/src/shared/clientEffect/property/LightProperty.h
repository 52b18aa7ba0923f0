#ifndef INCLUDED_LightProperty_H
#define INCLUDED_LightProperty_H

#include "shared/property/Property.h"

// A marker on a light object of the graphics world: whether its light marker is drawn
// highlighted (opaque yellow) rather than in the light's own colour. It does nothing else.
class LightProperty : public Property
{
public:
	// The CRC-32C of "LightProperty".
	static uint32 getClassPropertyId();

	explicit LightProperty(Object & owner);
	~LightProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;

	bool isHighlighted() const;
	void setHighlighted(bool highlighted);

private:
	bool m_highlighted;
};

#endif
