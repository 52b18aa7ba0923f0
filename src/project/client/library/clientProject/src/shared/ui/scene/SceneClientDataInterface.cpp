/*
 * Answers the client data queries that effects on a private stage make, using the world
 * notification (held as a plain pointer), graphics world and camera it is given. Objects added
 * through it receive both notifications. isLocalPlayer and areCameraEffectsEnabled always answer
 * true, and findHardpointTransform never finds a hardpoint.
 */
#include "shared/ui/scene/SceneClientDataInterface.h"

#include "shared/game/SessionEvents.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/object/Object.h"
#include "shared/world/WorldObjectNotification.h"

SceneClientDataInterface::SceneClientDataInterface(WorldObjectNotification * const worldNotification, std::shared_ptr<GraphicsWorld> const & graphicsWorld, std::shared_ptr<GraphicsWorldCamera> const & camera) :
	m_worldNotification(worldNotification),
	m_graphicsWorld(graphicsWorld),
	m_camera(camera)
{
}

GraphicsWorld * SceneClientDataInterface::getGraphicsWorld()
{
	return m_graphicsWorld.get();
}

void SceneClientDataInterface::unusedHook(void * /*argument*/)
{
}

void SceneClientDataInterface::addObject(std::shared_ptr<Object> const & object)
{
	// The graphics world's notification goes in with true and the world notification with false,
	// the same pairing UiScene uses for its scene object and copy.
	object->addNotification(m_graphicsWorld->getObjectNotification(), true);
	object->addNotification(m_worldNotification, false);
}

std::shared_ptr<Object> SceneClientDataInterface::getCameraObject()
{
	return m_camera;
}

bool SceneClientDataInterface::isLocalPlayer(std::shared_ptr<Object> const & /*object*/) const
{
	return true;
}

bool SceneClientDataInterface::findHardpointTransform(CrcString const & /*hardpointName*/, Transform & /*transform*/)
{
	return false;
}

bool SceneClientDataInterface::areCameraEffectsEnabled() const
{
	return true;
}

void SceneClientDataInterface::handleGameEvent(CrcString const & eventName, CrcString const & context)
{
	// A null camera drops the event.
	if (m_camera)
		GameEventEvent::fire(*m_camera, eventName, context);
}
