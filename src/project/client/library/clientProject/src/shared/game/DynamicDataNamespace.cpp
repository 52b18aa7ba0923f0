#include "shared/game/DynamicDataNamespace.h"

#include "shared/object/Object.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

using namespace DynamicDataNamespace;

// ======================================================================

IdNotification::IdNotification(DynamicData::ObjectsById & objectsById) :
	m_objectsById(objectsById)
{
}

void IdNotification::addedToWorld(std::shared_ptr<Object> const & object)
{
	m_objectsById[static_cast<uint32>(object->getNetworkId())] = object;
}

void IdNotification::removedFromWorld(std::shared_ptr<Object> const & object)
{
	auto const found = m_objectsById.find(static_cast<uint32>(object->getNetworkId()));
	if (found != m_objectsById.end() && found->second == object)
		m_objectsById.erase(found);
}

// ======================================================================

ClientDataInterface::ClientDataInterface(WorldObjectNotification * const list3Notification, SessionGraphics & graphics, std::shared_ptr<Object> const & player, std::weak_ptr<World> const & world) :
	m_list3Notification(list3Notification),
	m_graphics(graphics),
	m_player(player),
	m_world(world)
{
}

ObjectNotification * ClientDataInterface::getGraphicsWorldNotification()
{
	return &m_graphics.getObjectNotification();
}

void ClientDataInterface::addObject(std::shared_ptr<Object> const & object)
{
	object->addNotification(&m_graphics.getObjectNotification(), true);
	object->addNotification(m_list3Notification, false);
}

std::shared_ptr<Object> ClientDataInterface::getCamera()
{
	return m_graphics.getCamera();
}

bool ClientDataInterface::isPlayer(std::shared_ptr<Object> const & object) const
{
	return object && object == m_player;
}

bool ClientDataInterface::findHardpoint(CrcString const & name, Transform & transform)
{
	std::shared_ptr<World> const world = m_world.lock();
	if (!world)
		return false;
	for (int i = 0; i < world->getNumberOfObjects(1); ++i)
	{
		std::shared_ptr<Object> const & object = world->getObject(i, 1);
		std::shared_ptr<Object> owner;
		Transform hardpoint;
		bool dynamic = false;
		if (object && object->findHardpoint(name, owner, hardpoint, dynamic))
		{
			transform = object->getTransform_o2w().multiply(hardpoint);
			return true;
		}
	}
	return false;
}

bool ClientDataInterface::areCameraEffectsEnabled() const
{
	// The window preferences' "cameraDisableEffects" is not kept yet: effects stay on.
	return true;
}

void ClientDataInterface::fireGameEvent(CrcString const & kind, CrcString const & value)
{
	std::shared_ptr<Object> const & camera = m_graphics.getCamera();
	if (camera)
		GameEventEvent::fire(*camera, kind, value);
}
