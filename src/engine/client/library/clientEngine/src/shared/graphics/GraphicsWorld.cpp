/*
 * Keeps the client's scene in a World with four object lists: lights, main, environment and
 * environment offset. Each list is fed by a notification attached to objects, and three of those
 * notifications also feed a primitive sorter. The main sorter and the environment sorter hold
 * pointers to this world's global colour and to separate fog members, so changes are picked up at
 * the next draw. render pushes tone and global textures first. When there are environment objects,
 * it draws them around a camera placed at the origin, with the offset objects shifted, and then
 * clears depth. It finishes by drawing the main sorter.
 */
#include "shared/graphics/GraphicsWorld.h"

#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/SimpleShaderPrimitiveSorter.h"

#include "shared/graphics/Frustum.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectNotification.h"
#include "shared/world/World.h"

#include <vector>

namespace GraphicsWorldNamespace
{
	// Replaces the camera frustum's near plane for the environment pass only.
	float const cms_environmentNearPlane = 0.1f;

	// Lists an object in one layer of the graphics world, and in that layer's sorter when it
	// has one, while the object is in its game world; children get it too.
	class StandardObjectNotification : public ObjectNotification
	{
	public:
		StandardObjectNotification(GraphicsWorld & graphicsWorld, World & world, int const listIndex, SimpleShaderPrimitiveSorter * const sorter) :
			m_graphicsWorld(graphicsWorld),
			m_world(world),
			m_listIndex(listIndex),
			m_sorter(sorter)
		{
		}

		void addedToWorld(std::shared_ptr<Object> const & object) override
		{
			// shared_from_this requires this GraphicsWorld to be owned by a shared_ptr whenever
			// objects are added. The event fires before the object is listed.
			GraphicsWorld::getSetGraphicsWorldEvent().fire(*object, m_graphicsWorld.shared_from_this());
			m_world.addObject(object, m_listIndex);
			if (m_sorter)
				m_sorter->addObject(object);
		}

		void removedFromWorld(std::shared_ptr<Object> const & object) override
		{
			// An empty pointer tells listeners that the object has left its graphics world.
			GraphicsWorld::getSetGraphicsWorldEvent().fire(*object, std::shared_ptr<GraphicsWorld>());
			m_world.removeObject(object, m_listIndex);
			if (m_sorter)
				m_sorter->removeObject(object);
		}

		bool propagatesToChildObjects(Object const &, Object const &) override
		{
			// Always true, so child objects are listed in the same layer as their parents.
			return true;
		}

	private:
		GraphicsWorld & m_graphicsWorld;
		World & m_world;
		int const m_listIndex;
		// Null for the lights list. Otherwise it is the sorter owned by the GraphicsWorld, which
		// outlives this notification.
		SimpleShaderPrimitiveSorter * const m_sorter;
	};
}

using namespace GraphicsWorldNamespace;

EventType<std::shared_ptr<GraphicsWorld> const &> const & GraphicsWorld::getSetGraphicsWorldEvent()
{
	// Constructed once, on first use, and shared by every graphics world.
	static EventType<std::shared_ptr<GraphicsWorld> const &> const event("SetGraphicsWorldEvent");
	return event;
}

// ======================================================================

GraphicsWorld::GraphicsWorld(std::string const & name) :
	m_world(std::make_shared<World>(name, false, false)),
	m_objectNotifications(),
	m_brightness(0.0f),
	m_contrast(1.0f),
	m_gamma(1.0f),
	m_globalColor(0, 32, 32, 32),
	m_fog(),
	m_environmentFog(),
	m_globalTextures(std::make_shared<std::map<Tag, std::shared_ptr<Texture>>>()),
	m_cameraTransform(),
	m_shaderPrimitiveSorter(std::make_shared<SimpleShaderPrimitiveSorter>(name + ":m_shaderPrimitiveSorter", &m_globalColor, &m_fog)),
	m_environmentShaderPrimitiveSorter(std::make_shared<SimpleShaderPrimitiveSorter>(name + ":m_environmentShaderPrimitiveSorter", &m_globalColor, &m_environmentFog))
{
	// Lights get a notification of their own that feeds no sorter: an empty one could not be
	// attached to the lights that the light effects add to the world.
	m_objectNotifications[LI_lights] = std::make_unique<StandardObjectNotification>(*this, *m_world, LI_lights, nullptr);
	m_objectNotifications[LI_main] = std::make_unique<StandardObjectNotification>(*this, *m_world, LI_main, m_shaderPrimitiveSorter.get());
	m_objectNotifications[LI_environment] = std::make_unique<StandardObjectNotification>(*this, *m_world, LI_environment, m_environmentShaderPrimitiveSorter.get());
	// The environment and environment-offset lists share one sorter, so offset objects are drawn
	// in the environment pass.
	m_objectNotifications[LI_environmentOffset] = std::make_unique<StandardObjectNotification>(*this, *m_world, LI_environmentOffset, m_environmentShaderPrimitiveSorter.get());
}

// Each removal takes the object out of its list; the count bounds the loop should an object
// somehow keep its place.
GraphicsWorld::~GraphicsWorld()
{
	for (int listIndex = 0; listIndex < LI_count; ++listIndex)
	{
		ObjectNotification * const notification = m_objectNotifications[listIndex].get();
		if (!notification)
			continue;
		// The starting count bounds the number of passes. For example, a list of 3 objects gets at
		// most 3 removals, even if one of them stays listed.
		for (int remaining = m_world->getNumberOfObjects(listIndex); remaining > 0 && m_world->getNumberOfObjects(listIndex) > 0; --remaining)
		{
			// The destructor always takes the first object, because each removal shortens the list
			// from the front.
			std::shared_ptr<Object> const object = m_world->getObject(0, listIndex);
			object->removeNotification(notification, false);
		}
	}
	// Clears whatever the notifications left in any list.
	m_world->removeAllObjects();
}

// ======================================================================

ObjectNotification * GraphicsWorld::getObjectNotification() const
{
	return m_objectNotifications[LI_main].get();
}

ObjectNotification * GraphicsWorld::getEnvironmentObjectNotification() const
{
	return m_objectNotifications[LI_environment].get();
}

ObjectNotification * GraphicsWorld::getEnvironmentOffsetObjectNotification() const
{
	return m_objectNotifications[LI_environmentOffset].get();
}

ObjectNotification * GraphicsWorld::getLightObjectNotification() const
{
	return m_objectNotifications[LI_lights].get();
}

std::shared_ptr<ObjectList> GraphicsWorld::getObjectList() const
{
	// Only the main list. Environment and light objects are not included.
	return m_world->getObjectList(LI_main);
}

World & GraphicsWorld::getWorld() const
{
	return *m_world;
}

int GraphicsWorld::getNumberOfObjects(int const listIndex) const
{
	return m_world->getNumberOfObjects(listIndex);
}

void GraphicsWorld::setGlobalColor(PackedArgb const & color)
{
	// The sorters read m_globalColor through a pointer, so the new colour applies at their next
	// draw.
	m_globalColor = color;
}

Fog const & GraphicsWorld::getFog() const
{
	return m_fog;
}

void GraphicsWorld::setFog(Fog const & fog)
{
	// Only the main sorter reads m_fog. The environment sorter uses m_environmentFog.
	m_fog = fog;
}

PackedArgb const & GraphicsWorld::getGlobalColor() const
{
	return m_globalColor;
}

void GraphicsWorld::setBrightnessContrastGamma(float const brightness, float const contrast, float const gamma)
{
	m_brightness = brightness;
	m_contrast = contrast;
	m_gamma = gamma;
}

void GraphicsWorld::setGlobalTexture(Tag const tag, std::shared_ptr<Texture> const & texture)
{
	(*m_globalTextures)[tag] = texture;
}

// ======================================================================

void GraphicsWorld::render(RenderInterface & renderInterface, GraphicsWorldCamera const & camera)
{
	renderInterface.setBrightnessContrastGamma(m_brightness, m_contrast, m_gamma);
	for (auto const & [tag, texture] : *m_globalTextures)
		renderInterface.setGlobalTexture(tag, texture);

	// The camera transform is copied here. The environment pass moves it to the origin and
	// restores it before the main pass.
	m_cameraTransform = camera.getTransform_o2w();
	std::shared_ptr<Frustum> const & cameraFrustum = camera.getFrustum();

	int const offsetObjects = m_world->getNumberOfObjects(LI_environmentOffset);
	// The environment pass runs only when either environment list has objects. Otherwise the
	// camera data is left untouched.
	if (m_world->getNumberOfObjects(LI_environment) > 0 || offsetObjects > 0)
	{
		// The environment is drawn around a camera at the origin with the camera's rotation.
		Vector const cameraPosition = m_cameraTransform.getPosition();
		m_cameraTransform.setPosition(Vector::zero);

		Vector const offset = camera.getEnvironmentOffset();
		std::vector<Vector> positions;
		positions.reserve(static_cast<size_t>(offsetObjects));
		for (int i = 0; i < offsetObjects; ++i)
		{
			std::shared_ptr<Object> const & object = m_world->getObject(i, LI_environmentOffset);
			positions.push_back(object->getPosition_p());
			// Offset objects move against the camera's environment offset. For example, an object
			// at (0, 100, 0) with offset (0, 10, 0) is drawn at (0, 90, 0).
			object->move_p(-offset);
		}

		// A copy, so the camera's own frustum keeps its near plane and transform.
		std::shared_ptr<Frustum> const frustum = std::make_shared<Frustum>(*cameraFrustum);
		frustum->setNearPlane(cms_environmentNearPlane);
		frustum->setTransform(m_cameraTransform);
		// The environment gets the identity offset, so camera shake does not move it.
		renderInterface.setCameraData(*frustum, Transform::identity);
		m_environmentShaderPrimitiveSorter->draw(renderInterface, frustum);

		// The main pass draws over the environment with a fresh depth buffer.
		renderInterface.clearViewport(false, PackedArgb::black, true, 1.0f, true, 0);

		for (int i = 0; i < offsetObjects; ++i)
			m_world->getObject(i, LI_environmentOffset)->setPosition_p(positions[static_cast<size_t>(i)]);
		m_cameraTransform.setPosition(cameraPosition);
		// Restores the camera's real frustum and its shake transform for the main pass.
		renderInterface.setCameraData(*cameraFrustum, camera.getShakeTransform());
	}

	std::shared_ptr<Frustum> const & heldFrustum = renderInterface.getCameraObject();
	// When the render interface holds a camera frustum, the main sorter culls against it.
	// Otherwise it uses the camera's own frustum.
	m_shaderPrimitiveSorter->draw(renderInterface, heldFrustum ? heldFrustum : cameraFrustum);
}
