/*
 * Keeps the client's session data in step with the world and its graphics. IdNotification updates
 * the shared id map as objects enter and leave the world, and reuses the map nodes of departed
 * objects. MinimapBuilder appends each collision boundary segment to the minimap list as a line in
 * the current colour. WorldGraphics owns a graphics world and a game camera built on it, and
 * passes settings and rendering to them. ClientDataInterface answers objects' questions through
 * the session graphics, the local player and a weak pointer to the world.
 */
#include "shared/game/DynamicDataNamespace.h"
#include "shared/core/GameCamera.h"
#include "shared/window/GameWindow.h"

#include "shared/graphics/Fog.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/object/Object.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

#include <algorithm>

using namespace DynamicDataNamespace;

// ======================================================================

IdNotification::IdNotification(DynamicData::ObjectsById & objectsById) :
	m_objectsById(objectsById)
{
}

// Keys 3 and 7 with id 9: the last key is below 9, so the hint stays at the end and no search is
// made. With id 5, lower_bound lands on 7 and the entry goes in before it.
void IdNotification::addedToWorld(std::shared_ptr<Object> const & object)
{
	uint32 const id = static_cast<uint32>(object->getNetworkId());
	// Ids mostly grow, so the end is the first place tried.
	auto place = m_objectsById.end();
	// An empty map, or a last key below the id, skips the search entirely.
	if (!m_objectsById.empty() && m_objectsById.rbegin()->first >= id)
	{
		place = m_objectsById.lower_bound(id);
		if (place != m_objectsById.end() && place->first == id)
		{
			// An id that is already present is taken over by the newer object, and the map does
			// not grow.
			place->second = object;
			return;
		}
	}
	if (m_spareEntries.empty())
		m_objectsById.emplace_hint(place, id, object);
	else
	{
		// A reused node saves an allocation; its key and object are overwritten before it goes
		// back in.
		DynamicData::ObjectsById::node_type entry = std::move(m_spareEntries.back());
		m_spareEntries.pop_back();
		entry.key() = id;
		entry.mapped() = object;
		m_objectsById.insert(place, std::move(entry));
	}
	// Records the most entries the map has held at once.
	m_largestSize = std::max(m_largestSize, m_objectsById.size());
}

void IdNotification::removedFromWorld(std::shared_ptr<Object> const & object)
{
	auto const found = m_objectsById.find(static_cast<uint32>(object->getNetworkId()));
	// The entry is erased only while it still holds this object, so a newer object under the same
	// id stays.
	if (found != m_objectsById.end() && found->second == object)
		erase(found);
}

void IdNotification::erase(uint32 const id)
{
	auto const found = m_objectsById.find(id);
	if (found != m_objectsById.end())
		erase(found);
}

void IdNotification::erase(DynamicData::ObjectsById::iterator const entry)
{
	// extract keeps the node alive outside the map so it can be reused.
	DynamicData::ObjectsById::node_type spare = m_objectsById.extract(entry);
	// The object goes now; only the entry is kept.
	std::shared_ptr<Object> const leaving = std::move(spare.mapped());
	m_spareEntries.push_back(std::move(spare));
}

// ======================================================================

MinimapBuilder::MinimapBuilder(DynamicData::MinimapSegments & segments, PackedArgb const & color) :
	m_segments(segments),
	m_color(color)
{
}

void MinimapBuilder::beginSegments(int const count)
{
	// A zero or negative count reserves nothing.
	if (count > 0)
		m_segments.reserve(m_segments.size() + static_cast<size_t>(count));
}

void MinimapBuilder::visitSegment(Vector2d const & a, Vector2d const & b)
{
	// A 2D point (x, y) becomes (x, 0, y) on the ground plane. m_color is a reference, so each
	// segment takes whatever colour is current when it is visited.
	m_segments.push_back({m_color, Vector(a.x, 0.0f, a.y), Vector(b.x, 0.0f, b.y)});
}

// ======================================================================

std::unique_ptr<SessionGraphics> WorldGraphics::create(char const * const name)
{
	return std::make_unique<WorldGraphics>(name);
}

// The members are built in declaration order: the graphics world first, then the camera on it,
// then the camera object sharing that camera.
WorldGraphics::WorldGraphics(char const * const name) :
	m_graphicsWorld(std::make_shared<GraphicsWorld>(name)),
	m_camera(std::make_shared<GameCamera>(*m_graphicsWorld)),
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

void WorldGraphics::render(RenderInterface & renderInterface)
{
	m_camera->render(renderInterface);
}

GraphicsWorld * WorldGraphics::getGraphicsWorld()
{
	return m_graphicsWorld.get();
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

GraphicsWorld * ClientDataInterface::getGraphicsWorld()
{
	return m_graphics.getGraphicsWorld();
}

void ClientDataInterface::unusedHook(void * /*argument*/)
{
}

void ClientDataInterface::addObject(std::shared_ptr<Object> const & object)
{
	// The object is registered both with the graphics world and with the list 3 notification.
	object->addNotification(&m_graphics.getObjectNotification(), true);
	object->addNotification(m_list3Notification, false);
}

std::shared_ptr<Object> ClientDataInterface::getCameraObject()
{
	return m_graphics.getCamera();
}

bool ClientDataInterface::isLocalPlayer(std::shared_ptr<Object> const & object) const
{
	// A null object is never the local player, even when m_player is also null.
	return object && object == m_player;
}

bool ClientDataInterface::findHardpointTransform(CrcString const & hardpointName, Transform & transform)
{
	// Once the world has gone, no hardpoint is found.
	std::shared_ptr<World> const world = m_world.lock();
	if (!world)
		return false;
	for (int i = 0; i < world->getNumberOfObjects(1); ++i)
	{
		std::shared_ptr<Object> const & object = world->getObject(i, 1);
		std::shared_ptr<Object> owner;
		Transform hardpoint;
		bool dynamic = false;
		if (object && object->findHardpoint(hardpointName, owner, hardpoint, dynamic))
		{
			// The hardpoint transform is relative to the object; multiplying by its
			// object-to-world transform gives a world transform. The owner and dynamic outputs are
			// ignored.
			transform = object->getTransform_o2w().multiply(hardpoint);
			return true;
		}
	}
	return false;
}

bool ClientDataInterface::areCameraEffectsEnabled() const
{
	// The window's flag disables effects, so its value is inverted here.
	return !GameWindow::getCameraDisableEffects();
}

void ClientDataInterface::handleGameEvent(CrcString const & eventName, CrcString const & context)
{
	std::shared_ptr<Object> const & camera = m_graphics.getCamera();
	// Without a camera object the event is dropped.
	if (camera)
		GameEventEvent::fire(*camera, eventName, context);
}
