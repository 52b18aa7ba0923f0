#ifndef INCLUDED_WorldObjectNotification_H
#define INCLUDED_WorldObjectNotification_H

#include "shared/object/ObjectNotification.h"

class World;

// Puts an object into a list of a world when it enters the world and takes it out when it
// leaves. Child objects are altered by their parents, never by a world list.
class WorldObjectNotification : public ObjectNotification
{
public:
	WorldObjectNotification(World * world, int listIndex);

	void addedToWorld(std::shared_ptr<Object> const & object) override;
	void removedFromWorld(std::shared_ptr<Object> const & object) override;
	// False: a world list does not follow moves.
	bool hearsTransformChanges() const override;

	World * getWorld() const;
	int getListIndex() const;

private:
	World * const m_world;
	int const m_listIndex;
};

#endif
