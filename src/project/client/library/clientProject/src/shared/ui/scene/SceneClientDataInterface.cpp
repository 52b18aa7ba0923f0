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

ObjectNotification * SceneClientDataInterface::getGraphicsWorldNotification()
{
	return m_graphicsWorld->getObjectNotification();
}

void SceneClientDataInterface::addObject(std::shared_ptr<Object> const & object)
{
	object->addNotification(m_graphicsWorld->getObjectNotification(), true);
	object->addNotification(m_worldNotification, false);
}

std::shared_ptr<Object> SceneClientDataInterface::getCamera()
{
	return m_camera;
}

bool SceneClientDataInterface::isPlayer(std::shared_ptr<Object> const & /*object*/) const
{
	return true;
}

bool SceneClientDataInterface::findHardpoint(CrcString const & /*name*/, Transform & /*transform*/)
{
	return false;
}

bool SceneClientDataInterface::areCameraEffectsEnabled() const
{
	return true;
}

void SceneClientDataInterface::fireGameEvent(CrcString const & kind, CrcString const & value)
{
	if (m_camera)
		GameEventEvent::fire(*m_camera, kind, value);
}
