/*
 * Keeps one gate's wall in the zone collision in step with events on its owner. The constructor
 * subscribes three handlers, and the destructor reaches the owner through getOwner to unsubscribe
 * the same three. Flag events and a new collision lead to addDoubleEdge or removeDoubleEdge. These
 * two helpers share two pieces of state: the collision, and the record of the wall standing in it.
 * Both return early when that state leaves nothing to do, so repeated flag events change nothing.
 */
#include "shared/collision/CollisionEdgeProperty.h"

#include "shared/collision/CollisionEdgePropertyTemplate.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/player/ZoneFlagEvents.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/object/Object.h"

namespace CollisionEdgePropertyNamespace
{
	char const * const cs_propertyName = "CollisionEdgeProperty";
	// Computed once from the name at static initialisation; every id method below compares against
	// this value.
	uint32 const cs_propertyId = Crc::calculate(cs_propertyName);
}

using namespace CollisionEdgePropertyNamespace;

uint32 CollisionEdgeProperty::getPropertyClassId()
{
	return cs_propertyId;
}

CollisionEdgeProperty::CollisionEdgeProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_collision(),
	m_doubleEdge()
{
	AddZoneFlagEvent::get().subscribe(owner, this, &CollisionEdgeProperty::onAddZoneFlag);
	RemoveZoneFlagEvent::get().subscribe(owner, this, &CollisionEdgeProperty::onRemoveZoneFlag);
	SetCollisionEvent::get().subscribe(owner, this, &CollisionEdgeProperty::onSetCollision);
}

CollisionEdgeProperty::~CollisionEdgeProperty()
{
	AddZoneFlagEvent::get().unsubscribe(getOwner(), this, &CollisionEdgeProperty::onAddZoneFlag);
	RemoveZoneFlagEvent::get().unsubscribe(getOwner(), this, &CollisionEdgeProperty::onRemoveZoneFlag);
	SetCollisionEvent::get().unsubscribe(getOwner(), this, &CollisionEdgeProperty::onSetCollision);
}

uint32 CollisionEdgeProperty::getPropertyId() const
{
	return cs_propertyId;
}

char const * CollisionEdgeProperty::getPropertyName() const
{
	return cs_propertyName;
}

bool CollisionEdgeProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_propertyId;
}

bool CollisionEdgeProperty::needsAlter() const
{
	return false;
}

void CollisionEdgeProperty::removedFromWorld()
{
	Property::removedFromWorld();
	// Runs after the base class has handled removal, and takes the wall out of the collision so
	// that an object that has left the world leaves no wall behind.
	removeDoubleEdge();
}

std::shared_ptr<Collision> const & CollisionEdgeProperty::getCollision() const
{
	return m_collision;
}

std::shared_ptr<Collision::DoubleEdge> const & CollisionEdgeProperty::getDoubleEdge() const
{
	return m_doubleEdge;
}

CollisionEdgePropertyTemplate const & CollisionEdgeProperty::getEdgeTemplate() const
{
	// Unchecked cast: the template is taken to be the CollisionEdgePropertyTemplate that created
	// this property through createProperty.
	return static_cast<CollisionEdgePropertyTemplate const &>(*getPropertyTemplate());
}

uint32 CollisionEdgeProperty::getZoneFlagId() const
{
	// The flag events carry CRCs, so the template's flag name is compared by its CRC.
	return getEdgeTemplate().getZoneFlag().getCrc();
}

void CollisionEdgeProperty::onAddZoneFlag(uint32 const flag)
{
	if (flag == getZoneFlagId())
		addDoubleEdge();
}

void CollisionEdgeProperty::onRemoveZoneFlag(uint32 const flag)
{
	if (flag == getZoneFlagId())
		removeDoubleEdge();
}

void CollisionEdgeProperty::onSetCollision(std::shared_ptr<Collision> const & collision)
{
	m_collision = collision;
	// Dropped without being removed from either collision, since the record belongs to the old
	// one.
	m_doubleEdge.reset();
	// The flag may have been set before the collision arrived. False is the answer when nobody
	// replies, so in that case no wall goes up.
	if (HasZoneFlagQuery::ask(getOwner(), getZoneFlagId(), false))
		addDoubleEdge();
}

void CollisionEdgeProperty::addDoubleEdge()
{
	// Nothing happens without a collision, and no second wall goes up while one stands, so a
	// repeated AddZoneFlagEvent adds nothing.
	if (!m_collision || m_doubleEdge)
		return;
	CollisionEdgePropertyTemplate const & edgeTemplate = getEdgeTemplate();
	// The wall is placed once from the owner's transform as it is now; nothing here moves it
	// afterwards.
	std::pair<Vector2d, Vector2d> const ends = edgeTemplate.getEndPoints(getOwner().getTransform_o2w());
	std::shared_ptr<Collision::DoubleEdge> const record = std::make_shared<Collision::DoubleEdge>();
	// A wall that fits nowhere leaves nothing to take down.
	if (m_collision->addDoubleEdge(ends.first, ends.second, *record, edgeTemplate.getCornerTolerance(), getOwner().getObjectTemplateName().getString()))
		m_doubleEdge = record;
}

void CollisionEdgeProperty::removeDoubleEdge()
{
	if (!m_collision || !m_doubleEdge)
		return;
	// Uses the record that Collision::addDoubleEdge filled in to take out the same wall, then
	// forgets it so that a later flag can put it up again.
	m_collision->removeDoubleEdge(*m_doubleEdge);
	m_doubleEdge.reset();
}
