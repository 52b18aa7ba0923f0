/*
 * Tests Camera through a subclass whose render does nothing. They check how a field of view
 * converts between aspects, the default field of view read from the configuration, and how the
 * viewport, aspect and planes pass to the frustum. They also check that each projection is fatal
 * outside the world and that the frustum's transform follows the camera only while the camera is
 * in the world.
 */
#include "WorldTestKit.h"

#include "shared/graphics/Frustum.h"
#include "shared/math/Math.h"
#include "shared/math/Sphere.h"

namespace CameraTestNamespace
{
	class TestCamera : public Camera
	{
	public:
		void render(RenderInterface &) override {}
	};

	class CameraTest : public WorldTest
	{
	protected:
		static std::shared_ptr<TestCamera> makeCamera()
		{
			return std::shared_ptr<TestCamera>(new TestCamera);
		}
	};
}

using namespace CameraTestNamespace;

TEST_F(CameraTest, convertingAFieldOfViewKeepsTheVerticalExtentOfAThreeByTwoScreen)
{
	// The conversion keeps the vertical extent of a 3:2 screen. At aspect 1.5 the angle is
	// unchanged, a narrower 4:3 screen gets less (54.33 degrees), and a wider 16:9 one gets more.
	EXPECT_NEAR(Math::radiansToDegrees(Camera::convertFieldOfView(Math::degreesToRadians(60.0f), 1.5f)), 60.0f, 1e-4f);
	EXPECT_NEAR(Math::radiansToDegrees(Camera::convertFieldOfView(Math::degreesToRadians(60.0f), 4.0f / 3.0f)), 54.33f, 0.01f);
	EXPECT_GT(Camera::convertFieldOfView(Math::degreesToRadians(60.0f), 16.0f / 9.0f), Math::degreesToRadians(60.0f));
}

TEST_F(CameraTest, theDefaultFieldOfViewIsReadInDegreesAtInstall)
{
	// With no configuration given, the default is 60 degrees.
	install();
	EXPECT_FLOAT_EQ(Camera::getDefaultHorizontalFieldOfView(), Math::degreesToRadians(60.0f));
	// Removed so that the next install reads the new configuration.
	SetupSharedEngine::remove();

	// The value is given in degrees and read back in radians, by the camera and by its frustum
	// alike.
	install("[ClientEngine/Camera]\ndefaultHorizontalFieldOfView=75\n");
	EXPECT_FLOAT_EQ(Camera::getDefaultHorizontalFieldOfView(), Math::degreesToRadians(75.0f));
	std::shared_ptr<TestCamera> const camera = makeCamera();
	EXPECT_FLOAT_EQ(camera->getHorizontalFieldOfView(), Math::degreesToRadians(75.0f));
	EXPECT_FLOAT_EQ(camera->getFrustum()->getHorizontalFieldOfView(), Math::degreesToRadians(75.0f));
}

TEST_F(CameraTest, aNewCameraCoversTheWindowAtTheScreensAspect)
{
	install();
	std::shared_ptr<TestCamera> const camera = makeCamera();
	EXPECT_EQ(camera->getViewport(), Viewport(0, 0, cms_width, cms_height));
	EXPECT_FLOAT_EQ(camera->getAspectRatio(), 1.5f);
	// Here the vertical field is the horizontal one over the aspect: 60 degrees / 1.5.
	EXPECT_FLOAT_EQ(camera->getFrustum()->getVerticalFieldOfView(), Math::degreesToRadians(60.0f) / 1.5f);

	camera->setFieldOfView(Math::cms_halfPi, 2.0f);
	EXPECT_FLOAT_EQ(camera->getHorizontalFieldOfView(), Math::cms_halfPi);
	EXPECT_FLOAT_EQ(camera->getAspectRatio(), 2.0f);
	EXPECT_FLOAT_EQ(camera->getFrustum()->getVerticalFieldOfView(), Math::cms_halfPi / 2.0f);

	camera->setNearPlane(1.0f);
	camera->setFarPlane(50.0f);
	camera->setViewport(Viewport(5, 6, 70, 80));
	EXPECT_FLOAT_EQ(camera->getFrustum()->getNearPlane(), 1.0f);
	EXPECT_FLOAT_EQ(camera->getFarPlane(), 50.0f);
	EXPECT_EQ(camera->getFrustum()->getViewport(), Viewport(5, 6, 70, 80));
}

TEST_F(CameraTest, theProjectionsAskThatTheCameraBeInTheWorld)
{
	install();
	std::shared_ptr<TestCamera> const camera = makeCamera();
	int x = 0;
	int y = 0;
	// Each projection stops fatally, with its own message, until addToWorld.
	EXPECT_FATAL(camera->project_w(Vector(0.0f, 0.0f, 5.0f), x, y), "Camera must be in the world to do a project_w");
	EXPECT_FATAL(camera->reverseProject(1, 2), "Camera must be in the world to do a reverse project");
	EXPECT_FATAL(camera->computeRadius_o(5.0f, 10.0f), "Camera must be in the world to do a computeRadius_o");
	EXPECT_FATAL(camera->testSphereVisibility_w(Sphere(Vector(0.0f, 0.0f, 5.0f), 1.0f)), "Camera must be in the world to do a testSphereVisibility_w");

	camera->addToWorld();
	// A point straight ahead at z 5 lands on the centre of the window, and reversing the centre
	// gives a point at z 1.
	EXPECT_TRUE(camera->project_w(Vector(0.0f, 0.0f, 5.0f), x, y));
	EXPECT_EQ(x, cms_width / 2);
	EXPECT_EQ(y, cms_height / 2);
	EXPECT_TRUE(camera->testSphereVisibility_w(Sphere(Vector(0.0f, 0.0f, 5.0f), 1.0f)));
	EXPECT_FLOAT_EQ(camera->reverseProject(cms_width / 2, cms_height / 2).z, 1.0f);
	camera->removeFromWorld();
}

TEST_F(CameraTest, theFrustumFollowsTheCameraOnlyWhileTheCameraIsInAWorld)
{
	install();
	std::shared_ptr<TestCamera> const camera = makeCamera();
	Frustum const & frustum = *camera->getFrustum();

	camera->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	// Outside the world the frustum stays at the origin.
	EXPECT_EQ(frustum.getTransform().getPosition(), Vector::zero);

	camera->addToWorld();
	EXPECT_EQ(frustum.getTransform().getPosition(), Vector(1.0f, 2.0f, 3.0f));
	camera->move_p(Vector(1.0f, 0.0f, 0.0f));
	EXPECT_EQ(frustum.getTransform().getPosition(), Vector(2.0f, 2.0f, 3.0f));
	camera->yaw_o(Math::cms_halfPi);
	EXPECT_TRUE(frustum.getTransform().isApproximately(camera->getTransform_o2w(), 1e-6f));
	Transform moved(Vector(-4.0f, 0.0f, 0.0f));
	moved.pitch_l(0.5f);
	camera->setTransform_o2p(moved);
	EXPECT_TRUE(frustum.getTransform().isApproximately(moved, 1e-6f));

	camera->removeFromWorld();
	camera->setPosition_p(Vector(9.0f, 9.0f, 9.0f));
	// After removal, the frustum keeps the last transform it had in the world.
	EXPECT_EQ(frustum.getTransform().getPosition(), Vector(-4.0f, 0.0f, 0.0f));
}
