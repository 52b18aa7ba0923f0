#ifndef INCLUDED_SnapToHardpointProperty_H
#define INCLUDED_SnapToHardpointProperty_H

#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"
#include "shared/property/Property.h"

// Keeps a child object on a named hardpoint of its parent (or of the parent's root). A
// hardpoint that cannot move places the child once and the property removes itself; a
// moving one is followed on every alter.
class SnapToHardpointProperty : public Property
{
public:
	static uint32 getClassPropertyId();

	SnapToHardpointProperty(Object & owner, CrcString const & hardpointName);
	~SnapToHardpointProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void addedToWorld() override;
	float alter(float elapsedSeconds) override;

	CrcString const & getHardpointName() const;
	void snap();

private:
	CrcString onGetAttachedToHardpointName();

	CrcString const m_hardpointName;
	Transform m_lastTransform;
	bool m_warned;
	bool m_placed;
};

#endif
