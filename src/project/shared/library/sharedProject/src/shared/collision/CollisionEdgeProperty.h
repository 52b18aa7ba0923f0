#ifndef INCLUDED_CollisionEdgeProperty_H
#define INCLUDED_CollisionEdgeProperty_H

#include "shared/collision/Collision.h"
#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>

class CollisionEdgePropertyTemplate;
class Object;

// A gate's wall in the zone collision (CollisionEdgePropertyTemplate): put up when both the
// collision ("SetCollisionEvent") and the template's zone flag ("AddZoneFlagEvent", or
// "HasZoneFlagQuery" when the collision comes) are there, taken down when the flag is cleared
// or the object leaves the world. A new collision forgets the wall in the old one.
class CollisionEdgeProperty : public Property
{
public:
	// The CRC-32C of "CollisionEdgeProperty".
	static uint32 getPropertyClassId();

	CollisionEdgeProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~CollisionEdgeProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void removedFromWorld() override;

	std::shared_ptr<Collision> const & getCollision() const;
	// Empty while no wall stands.
	std::shared_ptr<Collision::DoubleEdge> const & getDoubleEdge() const;

private:
	CollisionEdgePropertyTemplate const & getEdgeTemplate() const;
	uint32 getZoneFlagId() const;
	void onAddZoneFlag(uint32 flag);
	void onRemoveZoneFlag(uint32 flag);
	void onSetCollision(std::shared_ptr<Collision> const & collision);
	void addDoubleEdge();
	void removeDoubleEdge();

	std::shared_ptr<Collision> m_collision;
	std::shared_ptr<Collision::DoubleEdge> m_doubleEdge;
};

#endif
