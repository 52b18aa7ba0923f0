/*
 * Checks how a graphics world sorts objects into lists by the notification attached to them and
 * tells each object its world through the set-graphics-world event. It also checks how a world
 * camera renders them: the main pass alone, or first an environment pass seen from the origin,
 * then a depth clear and the main pass. Objects made through enter are kept in entered so TearDown
 * can take them out before the world goes. renderWith clears the recorded calls before each frame,
 * so the filters below see only that frame.
 */
#include "WorldTestKit.h"

#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/Light.h"
#include "shared/graphics/LightData.h"

#include "shared/graphics/Frustum.h"
#include "shared/object/ObjectNotification.h"
#include "shared/world/World.h"

namespace GraphicsWorldTestNamespace
{
	// Writes down every graphics world an object is told about.
	class WorldListener
	{
	public:
		// Records a null pointer when the world is withdrawn, so the vector shows both entering
		// and leaving in order.
		explicit WorldListener(Object & object) { GraphicsWorld::getSetGraphicsWorldEvent().subscribe(object, this, &WorldListener::onSetGraphicsWorld); }
		void onSetGraphicsWorld(std::shared_ptr<GraphicsWorld> const & world) { worlds.push_back(world.get()); }
		std::vector<GraphicsWorld const *> worlds;
	};

	// A world camera whose environment sits at an offset.
	class OffsetCamera : public GraphicsWorldCamera
	{
	public:
		// The world moves environment-offset objects by this offset while drawing them, as the
		// offset test shows.
		OffsetCamera(GraphicsWorld & world, Vector const & offset) : GraphicsWorldCamera(world), m_offset(offset) {}
		Vector getEnvironmentOffset() const override { return m_offset; }

	private:
		Vector const m_offset;
	};

	class GraphicsWorldTest : public WorldTest
	{
	protected:
		void SetUp() override
		{
			install();
			world = std::make_shared<GraphicsWorld>("test");
		}

		// Objects leave their game world before the world is released, and the engine is removed
		// last.
		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : entered)
				if (object->isInWorld())
					object->removeFromWorld();
			world.reset();
			WorldTest::TearDown();
		}

		// An object in its game world with the notification attached.
		std::shared_ptr<Object> enter(ObjectNotification * const notification, Vector const & position)
		{
			std::shared_ptr<Object> const object = makeObjectWithPrimitive(position);
			// The notification is attached before addToWorld, so the world hears the object enter.
			object->addNotification(notification, true);
			object->addToWorld();
			entered.push_back(object);
			return object;
		}

		// The camera is added to the world because rendering outside it is fatal. Each test
		// removes it itself before TearDown.
		std::shared_ptr<GraphicsWorldCamera> makeCamera(Vector const & offset = Vector::zero)
		{
			std::shared_ptr<GraphicsWorldCamera> const camera(new OffsetCamera(*world, offset));
			camera->addToWorld();
			return camera;
		}

		// Unlike the utilities test, the clear happens before the frame, so the frame's own
		// pushViewport is recorded too.
		void renderWith(GraphicsWorldCamera & camera)
		{
			recorder->clearCalls();
			renderFrame([&](RenderInterface & renderInterface) { camera.render(renderInterface); });
		}

		// Keeps camera set-ups and clears in their order, which shows how the passes are laid out.
		std::vector<std::string> cameraAndClearCalls() const
		{
			std::vector<std::string> calls;
			for (std::string const & call : recorder->getCalls())
				if (call.rfind("setCameraData", 0) == 0 || call.rfind("clearViewport", 0) == 0)
					calls.push_back(call);
			return calls;
		}

		std::shared_ptr<GraphicsWorld> world;
		std::vector<std::shared_ptr<Object>> entered;
	};
}

using namespace GraphicsWorldTestNamespace;

TEST_F(GraphicsWorldTest, anObjectHearsItsGraphicsWorldOnEnteringAndAnEmptyPointerOnLeaving)
{
	std::shared_ptr<Object> const object = makeObjectWithPrimitive(Vector::zero);
	WorldListener listener(*object);
	object->addNotification(world->getObjectNotification(), true);
	EXPECT_TRUE(listener.worlds.empty());

	object->addToWorld();
	EXPECT_EQ(listener.worlds, std::vector<GraphicsWorld const *>{world.get()});
	EXPECT_EQ(world->getNumberOfObjects(GraphicsWorld::LI_main), 1);
	ASSERT_TRUE(world->getObjectList());

	object->removeFromWorld();
	EXPECT_EQ(listener.worlds, (std::vector<GraphicsWorld const *>{world.get(), nullptr}));
	EXPECT_EQ(world->getNumberOfObjects(GraphicsWorld::LI_main), 0);
}

// The child counts in the main list with its parent without being entered itself, hence 2.
TEST_F(GraphicsWorldTest, eachNotificationListsItsObjectsInItsOwnLayerAndChildrenFollow)
{
	std::shared_ptr<Object> const main = enter(world->getObjectNotification(), Vector::zero);
	std::shared_ptr<Object> const environment = enter(world->getEnvironmentObjectNotification(), Vector::zero);
	std::shared_ptr<Object> const offset = enter(world->getEnvironmentOffsetObjectNotification(), Vector::zero);
	std::shared_ptr<Object> const child(new Object);
	main->addChildObject(child, CrcString());

	EXPECT_EQ(world->getNumberOfObjects(GraphicsWorld::LI_main), 2);
	EXPECT_EQ(world->getNumberOfObjects(GraphicsWorld::LI_environment), 1);
	EXPECT_EQ(world->getNumberOfObjects(GraphicsWorld::LI_environmentOffset), 1);
	EXPECT_EQ(world->getNumberOfObjects(2), 0);
}

// A range of 0 comes back as 0.01.
TEST_F(GraphicsWorldTest, aLightAddedWithTheLightNotificationIsInListZeroAndDrawnByNobody)
{
	LightData data;
	data.setType(2);
	data.setRange(0.0f);
	std::shared_ptr<Light> const light(new Light(data));
	EXPECT_EQ(light->getType(), 2);
	EXPECT_FLOAT_EQ(light->getRange(), 0.01f);
	EXPECT_FALSE(light->getTexture());

	WorldListener listener(*light);
	light->addNotification(world->getLightObjectNotification(), false);
	light->addToWorld();
	EXPECT_EQ(world->getNumberOfObjects(GraphicsWorld::LI_lights), 1);
	EXPECT_EQ(world->getNumberOfObjects(GraphicsWorld::LI_main), 0);
	EXPECT_EQ(listener.worlds, std::vector<GraphicsWorld const *>{world.get()});

	light->removeFromWorld();
	EXPECT_EQ(world->getNumberOfObjects(GraphicsWorld::LI_lights), 0);
}

// Releasing the world sends each object a null world but leaves it in its game world. The later
// removal sends no second notice.
TEST_F(GraphicsWorldTest, theWorldGoingTakesItsObjectsOutAndTellsThem)
{
	std::shared_ptr<Object> const main = enter(world->getObjectNotification(), Vector::zero);
	std::shared_ptr<Object> const environment = enter(world->getEnvironmentObjectNotification(), Vector::zero);
	WorldListener mainListener(*main);
	WorldListener environmentListener(*environment);

	world.reset();
	EXPECT_EQ(mainListener.worlds, std::vector<GraphicsWorld const *>{nullptr});
	EXPECT_EQ(environmentListener.worlds, std::vector<GraphicsWorld const *>{nullptr});
	EXPECT_TRUE(main->isInWorld());
	main->removeFromWorld();
	environment->removeFromWorld();
	EXPECT_EQ(mainListener.worlds.size(), 1u);
}

// With no environment objects there is a single camera set-up at the camera's position and no
// clearViewport. The global colour is the world's default.
TEST_F(GraphicsWorldTest, withoutEnvironmentObjectsThereIsNoEnvironmentPassAndNoDepthClear)
{
	std::shared_ptr<Object> const object = enter(world->getObjectNotification(), Vector(0.0f, 0.0f, 10.0f));
	std::shared_ptr<GraphicsWorldCamera> const camera = makeCamera();
	camera->setPosition_p(Vector(0.0f, 0.0f, 1.0f));

	renderWith(*camera);
	EXPECT_EQ(cameraAndClearCalls(), std::vector<std::string>{"setCameraData (0 0 1) 0.25 1000 1.0472 0.698132"});
	EXPECT_TRUE(getTestAppearance(*object).updatedAt.size() == 1);
	EXPECT_EQ(recorder->getCalls("setGlobalColor"), std::vector<std::string>{"setGlobalColor 00202020"});
	camera->removeFromWorld();
}

// The environment pass sets the camera at the origin with a near plane of 0.1, not 0.25. The depth
// is then cleared, and the camera is set back at (0, 0, 40) for the main pass.
TEST_F(GraphicsWorldTest, theEnvironmentIsDrawnAroundTheOriginThenTheDepthIsClearedForTheMainPass)
{
	std::shared_ptr<Object> const environment = enter(world->getEnvironmentObjectNotification(), Vector(0.0f, 0.0f, 50.0f));
	std::shared_ptr<Object> const main = enter(world->getObjectNotification(), Vector(0.0f, 0.0f, 10.0f));
	std::shared_ptr<GraphicsWorldCamera> const camera = makeCamera();
	camera->setPosition_p(Vector(0.0f, 0.0f, 40.0f));

	renderWith(*camera);
	EXPECT_EQ(cameraAndClearCalls(), (std::vector<std::string>
	{
		"setCameraData (0 0 40) 0.25 1000 1.0472 0.698132",
		"setCameraData (0 0 0) 0.1 1000 1.0472 0.698132",
		"clearViewport 0 ff000000 1 1 1 0",
		"setCameraData (0 0 40) 0.25 1000 1.0472 0.698132",
	}));
	EXPECT_EQ(getTestAppearance(*environment).updatedAt.size(), 1u);
	EXPECT_EQ(getTestAppearance(*main).updatedAt.size(), 1u);
	// The environment is seen from the origin, the main layer from the camera.
	EXPECT_EQ(getTestAppearance(*environment).views[0].getFrustum()->getTransform().getPosition(), Vector::zero);
	EXPECT_EQ(getTestAppearance(*main).views[0].getFrustum()->getTransform().getPosition(), Vector(0.0f, 0.0f, 40.0f));
	camera->removeFromWorld();
}

TEST_F(GraphicsWorldTest, offsetEnvironmentObjectsAreDrawnMovedByTheOffsetAndPutBack)
{
	std::shared_ptr<Object> const object = enter(world->getEnvironmentOffsetObjectNotification(), Vector(1.0f, 2.0f, 30.0f));
	std::shared_ptr<GraphicsWorldCamera> const camera = makeCamera(Vector(10.0f, 0.0f, 5.0f));

	renderWith(*camera);
	// The object at (1, 2, 30) is drawn at (1, 2, 30) − (10, 0, 5) = (−9, 2, 25), then put back.
	// Offset objects also bring the environment pass, hence one clear.
	EXPECT_EQ(getTestAppearance(*object).updatedAt, std::vector<Vector>{Vector(-9.0f, 2.0f, 25.0f)});
	EXPECT_EQ(object->getPosition_p(), Vector(1.0f, 2.0f, 30.0f));
	EXPECT_EQ(recorder->getCalls("clearViewport").size(), 1u);
	camera->removeFromWorld();
}

TEST_F(GraphicsWorldTest, theWorldHandsItsColourAndLevelsToTheRendererEachFrame)
{
	world->setGlobalColor(PackedArgb(1, 2, 3, 4));
	world->setBrightnessContrastGamma(0.5f, 1.5f, 2.0f);
	enter(world->getObjectNotification(), Vector(0.0f, 0.0f, 10.0f));
	std::shared_ptr<GraphicsWorldCamera> const camera = makeCamera();

	renderWith(*camera);
	EXPECT_EQ(recorder->getCalls("setGlobalColor"), std::vector<std::string>{"setGlobalColor 01020304"});
	EXPECT_FLOAT_EQ(Graphics::getBrightness(), 0.5f);
	EXPECT_FLOAT_EQ(Graphics::getContrast(), 1.5f);
	EXPECT_FLOAT_EQ(Graphics::getGamma(), 2.0f);
	camera->removeFromWorld();
}

// viewports[0] is the frame's own pushViewport. The camera sets its viewport, then the full
// 320×240 is restored.
TEST_F(GraphicsWorldTest, theCameraDrawsOnlyInItsWorldAndWithinItsViewport)
{
	std::shared_ptr<GraphicsWorldCamera> const camera(new GraphicsWorldCamera(*world));
	EXPECT_FATAL(camera->render(Graphics::getRenderInterface()), "Camera is not in the world");

	camera->addToWorld();
	camera->setViewport(Viewport(10, 20, 100, 50));
	renderWith(*camera);
	std::vector<std::string> const viewports = recorder->getCalls("setViewport");
	ASSERT_GE(viewports.size(), 3u);
	EXPECT_EQ(viewports[1], "setViewport 10 20 100 50");
	EXPECT_EQ(viewports[2], "setViewport 0 0 320 240");
	camera->removeFromWorld();
}
