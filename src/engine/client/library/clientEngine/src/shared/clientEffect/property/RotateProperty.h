#ifndef INCLUDED_RotateProperty_H
#define INCLUDED_RotateProperty_H

#include "shared/property/Property.h"

#include <memory>

class RotatePropertyTemplate;

// Spins its object about its template's axis at the template's speed. A positive speed
// starts from a random angle in its first alter (a speed of 0 or below turns nothing then);
// a template reload resets the rotation and starts over.
class RotateProperty : public Property
{
public:
	// The CRC-32C of "RotateProperty".
	static uint32 getClassPropertyId();

	RotateProperty(Object & owner, std::shared_ptr<RotatePropertyTemplate const> const & propertyTemplate);
	~RotateProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// Every frame: 0.
	float alter(float elapsedSeconds) override;

private:
	void onTemplateChanged();

	std::shared_ptr<RotatePropertyTemplate const> const m_template;
	bool m_firstAlter;
};

#endif
