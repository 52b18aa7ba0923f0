#include "shared/game/DynamicDataNamespace.h"

#include "shared/graphics/Fog.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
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

MinimapBuilder::MinimapBuilder(DynamicData::MinimapSegments & segments, PackedArgb const & color) :
	m_segments(segments),
	m_color(color)
{
}

void MinimapBuilder::reserve(int32 const count)
{
	if (count > 0)
		m_segments.reserve(m_segments.size() + static_cast<size_t>(count));
}

void MinimapBuilder::visitSegment(Vector2d const & a, Vector2d const & b)
{
	m_segments.push_back({m_color, Vector(a.x, 0.0f, a.y), Vector(b.x, 0.0f, b.y)});
}

// ======================================================================

std::unique_ptr<SessionGraphics> WorldGraphics::create(char const * const name)
{
	return std::make_unique<WorldGraphics>(name);
}

WorldGraphics::WorldGraphics(char const * const name) :
	m_graphicsWorld(std::make_shared<GraphicsWorld>(name)),
	m_camera(std::make_shared<GraphicsWorldCamera>(*m_graphicsWorld)),
	m_cameraObject(m_camera)
{
}

WorldGraphics::~WorldGraphics() = default;

ObjectNotification & WorldGraphics::getObjectNotification()
{
	return *m_graphicsWorld->getObjectNotification();
}

ObjectNotification & WorldGraphics::getEnvironmentObjectNotification()
{
	return *m_graphicsWorld->getEnvironmentObjectNotification();
}

void WorldGraphics::setNearPlane(float const nearPlane)
{
	m_camera->setNearPlane(nearPlane);
}

void WorldGraphics::setFarPlane(float const farPlane)
{
	m_camera->setFarPlane(farPlane);
}

std::shared_ptr<Object> const & WorldGraphics::getCamera()
{
	return m_cameraObject;
}

void WorldGraphics::setColor(PackedArgb const color)
{
	m_graphicsWorld->setGlobalColor(color);
}

void WorldGraphics::setFieldOfView(float const horizontalFieldOfView, float const aspectRatio)
{
	m_camera->setFieldOfView(horizontalFieldOfView, aspectRatio);
}

void WorldGraphics::setFog(Fog const & fog)
{
	m_graphicsWorld->setFog(fog);
}

Fog const & WorldGraphics::getFog() const
{
	return m_graphicsWorld->getFog();
}

GraphicsWorld & WorldGraphics::getGraphicsWorld() const
{
	return *m_graphicsWorld;
}

GraphicsWorldCamera & WorldGraphics::getGraphicsWorldCamera() const
{
	return *m_camera;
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
	return !GameWindow::getCameraDisableEffectsPreference();
}

void ClientDataInterface::fireGameEvent(CrcString const & kind, CrcString const & value)
{
	std::shared_ptr<Object> const & camera = m_graphics.getCamera();
	if (camera)
		GameEventEvent::fire(*camera, kind, value);
}
