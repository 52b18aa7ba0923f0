#ifndef INCLUDED_BobProperty_H
#define INCLUDED_BobProperty_H

#include "shared/math/Transform.h"
#include "shared/property/Property.h"

#include <array>
#include <memory>

class BobPropertyTemplate;

// Rebuilds its object's transform every frame from the one it had on entering the world,
// offset and turned by its template's sine channels; other changes to the object's transform
// while it is in the world do not last. A template reload starts the phases again.
class BobProperty : public Property
{
public:
	// The CRC-32C of "BobProperty".
	static uint32 getClassPropertyId();

	BobProperty(Object & owner, std::shared_ptr<BobPropertyTemplate const> const & propertyTemplate);
	~BobProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void addedToWorld() override;
	// Every frame: 0.
	float alter(float elapsedSeconds) override;

private:
	void onTemplateChanged();

	std::shared_ptr<BobPropertyTemplate const> const m_template;
	// Identity at the origin until the object enters the world.
	Transform m_baseTransform;
	std::array<float, 6> m_phases;
};

#endif
