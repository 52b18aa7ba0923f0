/*
 * Checks how a world camera responds to the camera events: positional and directional shake, flash
 * and shrink. Each effect is advanced by alter and read back as the shake transform, flash colour
 * or field-of-view scale. SetUp builds the engine, a world and a camera added to that world.
 * TearDown undoes them in reverse so the world outlives the camera built on it. The flash's fading
 * is checked directly through the draw command's static computeAlphaFactor, on timers set to a
 * chosen elapsed time.
 */
#include "WorldTestKit.h"

#include "shared/graphics/CameraEvents.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"

#include "shared/core/CrcString.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/Math.h"

#include <cfloat>
#include <cmath>

namespace GraphicsWorldCameraTestNamespace
{
	class GraphicsWorldCameraTest : public WorldTest
	{
	protected:
		void SetUp() override
		{
			install();
			world = std::make_shared<GraphicsWorld>("test");
			camera = std::shared_ptr<GraphicsWorldCamera>(new GraphicsWorldCamera(*world));
			camera->addToWorld();
		}

		// A test may already have taken the camera out. The camera is released before the world
		// because it was built on a reference to that world.
		void TearDown() override
		{
			if (camera->isInWorld())
				camera->removeFromWorld();
			camera.reset();
			world.reset();
			WorldTest::TearDown();
		}

		// Every test shake passes the same fixed 0.7 as its sixth argument; only source, range,
		// angles and duration vary.
		void shake(Vector const & source, float const range, float const yaw, float const pitch, float const duration)
		{
			CameraEvents::getShakeEvent().fire(*camera, source, range, yaw, pitch, 0.7f, duration);
		}

		// The expected transform yaws then pitches in local space from identity. The order matters
		// because the two rotations do not commute.
		static Transform shaken(float const yaw, float const pitch)
		{
			Transform transform;
			transform.yaw_l(yaw);
			transform.pitch_l(pitch);
			return transform;
		}

		std::shared_ptr<GraphicsWorld> world;
		std::shared_ptr<GraphicsWorldCamera> camera;
	};

	// updateNoReset lets elapsed exceed the duration, so a timer can stand at 1.5 of 1.0 without
	// wrapping.
	Timer timerAt(float const duration, float const elapsed)
	{
		Timer timer(duration);
		timer.updateNoReset(elapsed);
		return timer;
	}
}

using namespace GraphicsWorldCameraTestNamespace;

TEST_F(GraphicsWorldCameraTest, theShakeAlternatesItsSignEveryFrameAndFadesWithTheTimeLeft)
{
	shake(Vector::zero, 10.0f, 0.2f, 0.1f, 0.5f);
	struct Step { float sign; float ratio; };
	Step const steps[] = {{-1.0f, 0.8f}, {1.0f, 0.6f}, {-1.0f, 0.4f}, {1.0f, 0.2f}};
	for (Step const & step : steps)
	{
		EXPECT_LE(camera->alter(0.1f), 0.0f);
		EXPECT_TRUE(camera->getShakeTransform().isApproximately(shaken(step.sign * 0.2f * step.ratio, step.sign * 0.1f * step.ratio), 1e-5f)) << step.ratio;
	}

	// Once the time is up the transform stays as last set.
	Transform const last = camera->getShakeTransform();
	camera->alter(0.2f);
	EXPECT_TRUE(camera->getShakeTransform().isApproximately(last, 0.0f));
}

// Camera (3, 0, 4) to source (6, 0, 8) is 5 of the range 10, giving half strength. Half the time
// is left, and the sign is negative: yaw −0.5 × 0.2 × 0.5 = −0.05. Sources exactly 10 and 100 away
// add nothing, and the first shake's second used up leaves the transform exact.
TEST_F(GraphicsWorldCameraTest, theShakeWeakensWithDistanceAndASourceAtItsRangeIsIgnored)
{
	camera->setPosition_p(Vector(3.0f, 0.0f, 4.0f));
	shake(Vector(6.0f, 0.0f, 8.0f), 10.0f, 0.2f, 0.1f, 1.0f);
	camera->alter(0.5f);
	EXPECT_TRUE(camera->getShakeTransform().isApproximately(shaken(-0.5f * 0.2f * 0.5f, -0.5f * 0.1f * 0.5f), 1e-5f));

	Transform const before = camera->getShakeTransform();
	shake(Vector(13.0f, 0.0f, 4.0f), 10.0f, 0.2f, 0.1f, 1.0f);
	shake(Vector(103.0f, 0.0f, 4.0f), 10.0f, 0.2f, 0.1f, 1.0f);
	camera->alter(0.5f);
	EXPECT_TRUE(camera->getShakeTransform().isApproximately(before, 0.0f));
}

// No distance weakening applies here: half the time is left with a negative sign, so the angles
// 0.2 and 0.1 become −0.1 and −0.05.
TEST_F(GraphicsWorldCameraTest, aDirectionalShakeUsesItsAnglesAsTheyAre)
{
	Vector const direction(1.0f, 0.0f, 0.0f);
	CameraEvents::getShakeDirectionEvent().fire(*camera, &direction, 0.2f, 0.1f, 0.3f, 1.0f);
	camera->alter(0.5f);
	EXPECT_TRUE(camera->getShakeTransform().isApproximately(shaken(-0.1f, -0.05f), 1e-5f));
}

TEST_F(GraphicsWorldCameraTest, effectsAreHeardOnlyWhileTheCameraIsInItsWorld)
{
	camera->removeFromWorld();
	shake(Vector::zero, 10.0f, 0.2f, 0.1f, 1.0f);
	CameraEvents::getShrinkEvent().fire(*camera, true, 0.0f, Camera::getDefaultHorizontalFieldOfView() * 0.5f, 1.0f, 0.0f, 0.0f);
	camera->alter(0.5f);
	EXPECT_TRUE(camera->getShakeTransform().isApproximately(Transform::identity, 0.0f));
	EXPECT_FLOAT_EQ(camera->getFieldOfViewScale(), 1.0f);
}

// With a fade of 0.2, elapsed 0.1 is half-way up and 0.9 leaves 0.1 of the 0.2 fade-out, so both
// give 0.5. Without a fade the factor is the share of time left (0.25 elapsed gives 0.75), never
// below zero. A zero-length timer gives 0.
TEST_F(GraphicsWorldCameraTest, theFlashFadesInAndOutOverItsFadeTimeOrFallsLinearlyWithout)
{
	using DrawCommand = GraphicsWorldCamera::GraphicsWorldCameraDrawCommand;
	struct Case { float fadeTime; float elapsed; float factor; };
	Case const cases[] =
	{
		{0.2f, 0.1f, 0.5f},
		{0.2f, 0.5f, 1.0f},
		{0.2f, 0.8f, 1.0f},
		{0.2f, 0.9f, 0.5f},
		{0.0f, 0.0f, 1.0f},
		{0.0f, 0.25f, 0.75f},
		{0.0f, 0.9f, 0.1f},
		{0.0f, 1.5f, 0.0f},
	};
	for (Case const & c : cases)
		EXPECT_NEAR(DrawCommand::computeAlphaFactor(timerAt(1.0f, c.elapsed), c.fadeTime), c.factor, 1e-5f) << c.fadeTime << " " << c.elapsed;
	EXPECT_FLOAT_EQ(DrawCommand::computeAlphaFactor(timerAt(0.0f, 0.0f), 0.0f), 0.0f);
}

TEST_F(GraphicsWorldCameraTest, theFlashColourMovesFromTheStartToTheEndColour)
{
	CameraEvents::getFlashEvent().fire(*camera, PackedArgb(200, 0, 100, 255), PackedArgb(0, 255, 101, 0), CrcString(), 1.0f, 0.0f);
	EXPECT_EQ(camera->getFlashColor(), PackedArgb(200, 0, 100, 255));
	// Channels are taken in constructor order. At half time, 200→0 gives 100, and 0→255 gives
	// trunc(127.5) = 127. 100→101 stays at 100, and 255→0 gives 255 − 127 = 128.
	camera->alter(0.5f);
	// Each channel moves by the truncated share of its distance.
	EXPECT_EQ(camera->getFlashColor(), PackedArgb(100, 127, 100, 128));
	camera->alter(0.5f);
	EXPECT_EQ(camera->getFlashColor(), PackedArgb(0, 255, 101, 0));
	EXPECT_TRUE(camera->getFlashTimer().isExpired());
	camera->alter(0.5f);
	EXPECT_EQ(camera->getFlashColor(), PackedArgb(0, 255, 101, 0));
}

// Both checked points fit progress t²: at t = 0.5, 0.25 of the drop to 0.5 gives 0.875. Half-way,
// 0.75, comes at t = √0.5 ≈ 0.7071068, that is 0.5 + 0.2071068. The frustum follows the camera's
// field of view.
TEST_F(GraphicsWorldCameraTest, aNonLinearZoomIsHalfWayOnlyAtAboutSevenTenthsOfItsTime)
{
	float const base = Camera::getDefaultHorizontalFieldOfView();
	CameraEvents::getShrinkEvent().fire(*camera, false, 0.0f, base * 0.5f, 1.0f, 0.0f, 0.0f);
	camera->alter(0.5f);
	EXPECT_NEAR(camera->getFieldOfViewScale(), 0.875f, 1e-5f);
	camera->alter(0.2071068f);
	EXPECT_NEAR(camera->getFieldOfViewScale(), 0.75f, 1e-5f);
	EXPECT_NEAR(camera->getHorizontalFieldOfView(), 0.75f * base, 1e-5f);
	EXPECT_NEAR(camera->getFrustum()->getHorizontalFieldOfView(), 0.75f * base, 1e-5f);

	// The frame that runs past the end lands on the target, and the scale stays there.
	camera->alter(0.5f);
	// Elapsed is now about 1.207 of 1.0, so the scale is clamped at the target rather than
	// overshooting.
	EXPECT_FLOAT_EQ(camera->getFieldOfViewScale(), 0.5f);
	EXPECT_NEAR(camera->getHorizontalFieldOfView(), 0.5f * base, 1e-6f);
	camera->alter(0.5f);
	EXPECT_FLOAT_EQ(camera->getFieldOfViewScale(), 0.5f);
}

// Linear progress gives 0.75 at half time. The wobble term expected is sin(2.0 × 0.5) × 0.01. A
// second zoom to 2.0 starts from 0.75, so half-way is 0.75 + 1.25 × 0.5 = 1.375.
TEST_F(GraphicsWorldCameraTest, aLinearZoomWobblesAndANewZoomStartsFromTheCurrentScale)
{
	float const base = Camera::getDefaultHorizontalFieldOfView();
	CameraEvents::getShrinkEvent().fire(*camera, true, 0.0f, base * 0.5f, 1.0f, 2.0f, 0.01f);
	camera->alter(0.5f);
	EXPECT_NEAR(camera->getFieldOfViewScale(), 0.75f, 1e-5f);
	EXPECT_NEAR(camera->getHorizontalFieldOfView(), 0.75f * base + std::sin(1.0f) * 0.01f, 1e-5f);

	CameraEvents::getShrinkEvent().fire(*camera, true, 0.0f, base * 2.0f, 1.0f, 0.0f, 0.0f);
	camera->alter(0.5f);
	EXPECT_NEAR(camera->getFieldOfViewScale(), 0.75f + (2.0f - 0.75f) * 0.5f, 1e-5f);
}

TEST_F(GraphicsWorldCameraTest, settingTheFieldOfViewDuringAZoomChangesTheBaseAtOnce)
{
	float const base = Camera::getDefaultHorizontalFieldOfView();
	CameraEvents::getShrinkEvent().fire(*camera, true, 0.0f, base * 0.5f, 1.0f, 0.0f, 0.0f);
	camera->alter(0.5f);
	camera->setFieldOfView(1.0f, 2.0f);
	EXPECT_NEAR(camera->getHorizontalFieldOfView(), 0.75f, 1e-5f);
	EXPECT_FLOAT_EQ(camera->getAspectRatio(), 2.0f);
	EXPECT_NEAR(camera->getFrustum()->getVerticalFieldOfView(), 0.375f, 1e-5f);
	camera->alter(0.25f);
	EXPECT_NEAR(camera->getHorizontalFieldOfView(), 0.625f, 1e-5f);
}

// A flash fired with an empty shader name leaves the recorded calls identical to a frame with no
// flash.
TEST_F(GraphicsWorldCameraTest, aFlashWithoutAShaderDrawsNothingAndTheDrawCommandHasItsName)
{
	renderFrame([&](RenderInterface & renderInterface) { camera->render(renderInterface); });
	std::vector<std::string> const withoutFlash = recorder->getCalls();
	recorder->clearCalls();
	CameraEvents::getFlashEvent().fire(*camera, PackedArgb::white, PackedArgb::black, CrcString(), 1.0f, 0.2f);
	camera->alter(0.1f);
	renderFrame([&](RenderInterface & renderInterface) { camera->render(renderInterface); });
	EXPECT_EQ(recorder->getCalls(), withoutFlash);
	GraphicsWorldCamera::GraphicsWorldCameraDrawCommand command;
	EXPECT_STREQ(command.getName(), "GraphicsWorldCameraDrawCommand");
	EXPECT_EQ(camera->getEnvironmentOffset(), Vector::zero);
	EXPECT_EQ(&camera->getGraphicsWorld(), world.get());
}
