/*
 * Puts each top-level object into one fixed list of a given World when it enters the world and
 * takes it out when it leaves, skipping child objects both times; the world and index are fixed at
 * construction and never change.
 */
#include "shared/world/WorldObjectNotification.h"

#include "shared/object/Object.h"
#include "shared/world/World.h"

WorldObjectNotification::WorldObjectNotification(World * const world, int const listIndex) :
	ObjectNotification(),
	m_world(world),
	m_listIndex(listIndex)
{
}

void WorldObjectNotification::addedToWorld(std::shared_ptr<Object> const & object)
{
	if (!object->isChildObject())
		m_world->addObject(object, m_listIndex);
}

void WorldObjectNotification::removedFromWorld(std::shared_ptr<Object> const & object)
{
	if (!object->isChildObject())
		m_world->removeObject(object, m_listIndex);
}

bool WorldObjectNotification::hearsTransformChanges() const
{
	return false;
}

World * WorldObjectNotification::getWorld() const
{
	return m_world;
}

int WorldObjectNotification::getListIndex() const
{
	return m_listIndex;
}
