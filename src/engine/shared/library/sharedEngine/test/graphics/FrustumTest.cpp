/*
 * Tests Frustum against an engine installed from its configuration. A frustum is 320 by 240
 * pixels, with a horizontal field of view of 90 degrees and an aspect ratio of 4 to 3. Projection,
 * reverse projection, screen radius and sphere visibility are checked with traced numbers, such as
 * edges that land on viewport edges and pixel positions that are cut to whole numbers. Other tests
 * cover clamping at the ends of int, a field of view of zero, and which setters rebuild the
 * planes.
 */
#include "shared/graphics/Frustum.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Math.h"
#include "shared/math/Sphere.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace FrustumTestNamespace
{
	float const cms_ninetyDegrees = Math::cms_halfPi;

	// The engine with its configuration; a 320 x 240 view of 90 degrees at aspect 4 : 3.
	class FrustumTest : public ::testing::Test
	{
	protected:
		// The near plane comes from the engine's configuration, so the engine must be installed
		// before any frustum is built.
		void SetUp() override { TestEngine::installWithoutObjectSystems(); }

		void TearDown() override
		{
			// Checking first lets a test remove the engine itself without it being removed a
			// second time here.
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		static Frustum makeFrustum(Transform const & transform = Transform::identity)
		{
			return Frustum(transform, 320, 240, cms_ninetyDegrees, 320.0f / 240.0f);
		}

		ScopedThrowingErrorHandler errors;
	};

	void expectNear(Vector const & actual, Vector const & expected)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-5f);
		EXPECT_NEAR(actual.y, expected.y, 1e-5f);
		EXPECT_NEAR(actual.z, expected.z, 1e-5f);
	}
}

using namespace FrustumTestNamespace;

TEST_F(FrustumTest, aNewFrustumTakesItsNearPlaneFromTheConfigurationAndItsFarPlaneFixed)
{
	Frustum const frustum = makeFrustum();
	EXPECT_FLOAT_EQ(frustum.getNearPlane(), 0.25f);
	EXPECT_FLOAT_EQ(frustum.getFarPlane(), 1000.0f);
	EXPECT_EQ(frustum.getViewport(), Viewport(0, 0, 320, 240));
	EXPECT_EQ(frustum.getPlanes().getNumberOfPlanes(), 6);

	SetupSharedEngine::remove();
	// A setting under [SharedEngine/Frustum] replaces the 0.25 near plane for frustums built
	// afterwards.
	TestEngine::installWithoutObjectSystems("[SharedEngine/Frustum]\nnearPlane=0.5\n");
	EXPECT_FLOAT_EQ(makeFrustum().getNearPlane(), 0.5f);
}

TEST_F(FrustumTest, aPointOnTheNearPlaneProjectsAndOneALittleNearerDoesNot)
{
	Frustum const frustum = makeFrustum();
	int x = -7;
	int y = -7;
	// A point short of the near plane does not project, and the outputs keep the values they had
	// before.
	EXPECT_FALSE(frustum.project(Vector(0.0f, 0.0f, 0.2499f), x, y));
	EXPECT_EQ(x, -7);
	EXPECT_EQ(y, -7);
	EXPECT_TRUE(frustum.project(Vector(0.0f, 0.0f, 0.25f), x, y));
	EXPECT_EQ(x, 160);
	EXPECT_EQ(y, 120);
}

TEST_F(FrustumTest, theViewsCentreLandsOnTheViewportsMiddleWhateverTheDistance)
{
	Frustum frustum = makeFrustum();
	// The view's centre maps to the viewport's origin plus half its size, with whole-number
	// division: 10 + 150 = 160 and 20 + 100 = 120.
	frustum.setViewport(Viewport(10, 20, 301, 201));
	for (float const z : {0.25f, 3.0f, 999.0f})
	{
		int x = 0;
		int y = 0;
		ASSERT_TRUE(frustum.project(Vector(0.0f, 0.0f, z), x, y));
		EXPECT_EQ(x, 10 + 301 / 2) << z;
		EXPECT_EQ(y, 20 + 201 / 2) << z;
	}
}

TEST_F(FrustumTest, projectionPutsTheViewsEdgesOnTheViewportsEdgesAndYGrowsDownwards)
{
	// At 90 degrees across and 67.5 degrees up, the edges at distance 2 are x = +-2 and
	// y = +-2 tan(33.75 degrees).
	Frustum const frustum = makeFrustum();
	float const top = 2.0f * std::tan(cms_ninetyDegrees / (320.0f / 240.0f) * 0.5f);
	struct Case { Vector point; int x; int y; };
	// Positions are cut to whole pixels, and points outside still project. For x = 1.01 at
	// distance 2: 0.505 * 160 + 160 = 240.8, so 240. For x = -3.01: -1.505 * 160 + 160 = -80.8, so
	// -80. For y = -0.51 of the top: 120 + 0.51 * 120 = 181.2, so 181.
	Case const cases[] =
	{
		{Vector(-2.0f, top, 2.0f), 0, 0},
		{Vector(1.01f, 0.0f, 2.0f), 240, 120},
		{Vector(-0.99f, -top * 0.51f, 2.0f), 80, 181},
		{Vector(-3.01f, 0.0f, 2.0f), -80, 120},
	};
	for (Case const & c : cases)
	{
		int x = 0;
		int y = 0;
		ASSERT_TRUE(frustum.project(c.point, x, y));
		EXPECT_EQ(x, c.x) << c.point.x << " " << c.point.y;
		EXPECT_EQ(y, c.y) << c.point.x << " " << c.point.y;
	}
}

TEST_F(FrustumTest, projectingAWorldPointGoesThroughTheCameraTransform)
{
	// A camera at (10, 0, 0) looking along -x: the world point (5, 0, 0) is straight ahead.
	Transform transform(Vector(10.0f, 0.0f, 0.0f));
	// A yaw of minus 90 degrees turns the camera's forward axis to -x, so the point at 15 lies
	// behind it.
	transform.yaw_l(-cms_ninetyDegrees);
	Frustum const frustum = makeFrustum(transform);
	int x = 0;
	int y = 0;
	ASSERT_TRUE(frustum.project_w(Vector(5.0f, 0.0f, 0.0f), x, y));
	EXPECT_EQ(x, 160);
	EXPECT_EQ(y, 120);
	EXPECT_FALSE(frustum.project_w(Vector(15.0f, 0.0f, 0.0f), x, y));
}

TEST_F(FrustumTest, reverseProjectionOfTheCornerAndClampingBeyondTheViewport)
{
	Frustum const frustum = makeFrustum();
	float const n = 0.25f;
	float const tH = std::tan(frustum.getHorizontalFieldOfView() * 0.5f);
	float const tV = std::tan(frustum.getVerticalFieldOfView() * 0.5f);
	// Reverse projection gives the unit direction through a pixel, so the near-plane corner is
	// normalized before it is compared.
	Vector corner(-n * tH, n * tV, n);
	ASSERT_TRUE(corner.normalize());
	expectNear(frustum.reverseProject(0, 0), corner);

	// Pixels outside the viewport are clamped to its edges: (-50, -9) gives the top-left corner,
	// and (5000, 7000) gives the bottom-right one.
	expectNear(frustum.reverseProject(-50, -9), corner);
	expectNear(frustum.reverseProject(5000, 7000), frustum.reverseProject(320, 240));
	Vector bottomRight(n * tH, -n * tV, n);
	ASSERT_TRUE(bottomRight.normalize());
	expectNear(frustum.reverseProject(320, 240), bottomRight);
	expectNear(frustum.reverseProject(160, 120), Vector(0.0f, 0.0f, 1.0f));
}

TEST_F(FrustumTest, nearPlaneCornersOfARectangleAndOfTheViewport)
{
	Frustum const frustum = makeFrustum();
	float const n = 0.25f;
	float const tH = std::tan(frustum.getHorizontalFieldOfView() * 0.5f);
	float const tV = std::tan(frustum.getVerticalFieldOfView() * 0.5f);
	Vector topLeft;
	Vector topRight;
	Vector bottomLeft;
	Vector bottomRight;
	frustum.getNearPlaneCorners(topLeft, topRight, bottomLeft, bottomRight);
	expectNear(topLeft, Vector(-n * tH, n * tV, n));
	expectNear(topRight, Vector(n * tH, n * tV, n));
	expectNear(bottomLeft, Vector(-n * tH, -n * tV, n));
	expectNear(bottomRight, Vector(n * tH, -n * tV, n));

	// The rectangle is the top-right quarter of the viewport, so its top-left corner lies on the
	// centre line and its bottom-right corner lies level with the centre.
	frustum.computeNearPlaneCorners(IntRectangle(160, 0, 320, 120), topLeft, topRight, bottomLeft, bottomRight);
	expectNear(topLeft, Vector(0.0f, n * tV, n));
	expectNear(bottomRight, Vector(n * tH, 0.0f, n));
}

TEST_F(FrustumTest, screenRadiusAndItsInverse)
{
	Frustum const frustum = makeFrustum();
	// The first argument is the distance; at 0.2, closer than the near plane, the result is
	// FLT_MAX.
	EXPECT_EQ(frustum.computeScreenRadius(0.2f, 1.0f), 3.4028235e38f);
	EXPECT_EQ(frustum.computeScreenRadius(0.2f, 1.0f), FLT_MAX);
	// At 90 degrees a radius a little over the distance reaches the viewport's edge, and
	// half of it half way; pixels are whole.
	EXPECT_EQ(frustum.computeScreenRadius(4.0f, 4.02f), 160.0f);
	EXPECT_EQ(frustum.computeScreenRadius(4.0f, 2.02f), 80.0f);
	// The inverse maps distance 10 and 160 pixels back to the radius 10 * tan(45 degrees), which
	// is 10.
	EXPECT_FLOAT_EQ(frustum.computeRadius_o(10.0f, 160.0f), 10.0f * std::tan(cms_ninetyDegrees * 0.5f));
}

TEST_F(FrustumTest, farPointsAndWideSpheresDoNotOverflowThePixels)
{
	Frustum frustum = makeFrustum();
	int x = 0;
	int y = 0;
	// Coordinates far beyond the view clamp at the ends of int: a point far below and right gives
	// INT_MAX for both x and y, and one far above gives INT_MIN for y.
	ASSERT_TRUE(frustum.project(Vector(1e30f, -1e30f, 0.25f), x, y));
	EXPECT_EQ(x, INT_MAX);
	EXPECT_EQ(y, INT_MAX);
	frustum.setViewport(Viewport(100, 100, 320, 240));
	ASSERT_TRUE(frustum.project(Vector(1e30f, 1e30f, 0.25f), x, y));
	EXPECT_EQ(x, INT_MAX);
	EXPECT_EQ(y, INT_MIN);
	EXPECT_GT(frustum.computeScreenRadius(0.25f, 1e30f), 1e9f);
}

// With no field of view, or an aspect ratio of a screen of no height, a point has no place:
// nothing projects, where the division by zero gave the ends of int or the origin.
TEST_F(FrustumTest, withoutAFieldOfViewNoPointProjects)
{
	// An infinite aspect ratio makes the vertical field of view zero, so both pairs leave the
	// frustum with no height or width to project onto.
	for (auto const & [fieldOfView, aspectRatio] : {std::pair<float, float>{0.0f, 1.0f}, {cms_ninetyDegrees, std::numeric_limits<float>::infinity()}})
	{
		SCOPED_TRACE(aspectRatio);
		Frustum frustum = makeFrustum();
		frustum.setFieldOfView(fieldOfView, aspectRatio);
		for (Vector const & point : {Vector(1.0f, 2.0f, 10.0f), Vector(0.0f, 0.0f, 10.0f)})
		{
			int x = 7;
			int y = 8;
			EXPECT_FALSE(frustum.project(point, x, y));
			EXPECT_EQ(x, 7);
			EXPECT_EQ(y, 8);
		}
		EXPECT_EQ(frustum.computeScreenRadius(10.0f, 1.0f), FLT_MAX);
	}
}

TEST_F(FrustumTest, theVerticalFieldOfViewIsTheHorizontalOneDividedByTheAspectRatio)
{
	Frustum frustum = makeFrustum();
	// The vertical field of view is 90 / 1.5 = 60 degrees.
	frustum.setFieldOfView(cms_ninetyDegrees, 1.5f);
	EXPECT_FLOAT_EQ(frustum.getHorizontalFieldOfView(), cms_ninetyDegrees);
	EXPECT_FLOAT_EQ(Math::radiansToDegrees(frustum.getVerticalFieldOfView()), 60.0f);
}

TEST_F(FrustumTest, aSphereBehindTheFarPlaneByMoreThanItsRadiusIsInvisibleAndOneTouchingItVisible)
{
	// With the camera at z = -100 and the far plane at distance 100, the far plane lies on world z
	// = 0. A sphere of radius 2 at z = 2 touches it, and one at 2.01 lies beyond it.
	Transform transform(Vector(0.0f, 0.0f, -100.0f));
	Frustum frustum = makeFrustum(transform);
	frustum.setFarPlane(100.0f);
	EXPECT_TRUE(frustum.testSphereVisibility_w(Sphere(Vector(0.0f, 0.0f, 2.0f), 2.0f)));
	EXPECT_FALSE(frustum.testSphereVisibility_w(Sphere(Vector(0.0f, 0.0f, 2.01f), 2.0f)));
	// A sphere of radius zero lying exactly on the far plane still counts as visible.
	EXPECT_TRUE(frustum.testSphereVisibility_w(Sphere(Vector(0.0f, 0.0f, 0.0f), 0.0f)));
}

TEST_F(FrustumTest, eachPlaneRejectsASphereWhollyOutsideItAndKeepsOneStraddlingIt)
{
	// Straight ahead at distance 10 the view reaches x = +-10 and y = +-10 tan(33.75 deg).
	Frustum const frustum = makeFrustum();
	// The top and bottom edges at distance 10 are found from the vertical field of view, so the
	// cases stay right if the aspect ratio changes.
	float const edgeY = 10.0f * std::tan(frustum.getVerticalFieldOfView() * 0.5f);
	struct Case { char const * name; Vector centre; float radius; bool visible; };
	Case const cases[] =
	{
		{"inside", Vector(0.0f, 0.0f, 10.0f), 1.0f, true},
		{"beyond the right edge", Vector(12.0f, 0.0f, 10.0f), 1.0f, false},
		{"straddling the right edge", Vector(10.5f, 0.0f, 10.0f), 1.0f, true},
		{"beyond the left edge", Vector(-12.0f, 0.0f, 10.0f), 1.0f, false},
		{"above the top edge", Vector(0.0f, edgeY + 2.0f, 10.0f), 1.0f, false},
		{"below the bottom edge", Vector(0.0f, -edgeY - 2.0f, 10.0f), 1.0f, false},
		{"straddling the bottom edge", Vector(0.0f, -edgeY - 0.5f, 10.0f), 1.0f, true},
		{"behind the eye", Vector(0.0f, 0.0f, -2.0f), 1.0f, false},
		{"around the eye", Vector(0.0f, 0.0f, 0.0f), 1.0f, true},
	};
	for (Case const & c : cases)
		EXPECT_EQ(frustum.testSphereVisibility_w(Sphere(c.centre, c.radius)), c.visible) << c.name;
}

TEST_F(FrustumTest, settersRebuildThePlanesButATransformDoesNot)
{
	Frustum frustum = makeFrustum();
	Sphere const ahead(Vector(0.0f, 0.0f, 50.0f), 1.0f);
	ASSERT_TRUE(frustum.testSphereVisibility_w(ahead));
	frustum.setFarPlane(40.0f);
	EXPECT_FALSE(frustum.testSphereVisibility_w(ahead));
	// A near plane at 60 is past the sphere at 50, so raising the far plane back does not make it
	// visible.
	frustum.setNearPlane(60.0f);
	frustum.setFarPlane(1000.0f);
	EXPECT_FALSE(frustum.testSphereVisibility_w(ahead));

	// Plane 1 is the near plane checked here. Its distance does not change when the transform is
	// set, so the planes stay in camera space, and moving the camera back 100 puts the sphere 150
	// ahead, between 60 and 1000.
	float const nearBefore = frustum.getPlanes().getPlane(1).getD();
	frustum.setTransform(Transform(Vector(0.0f, 0.0f, -100.0f)));
	EXPECT_EQ(frustum.getPlanes().getPlane(1).getD(), nearBefore);
	EXPECT_TRUE(frustum.testSphereVisibility_w(ahead));
}

TEST_F(FrustumTest, aCopyHasItsOwnPlanes)
{
	Frustum original = makeFrustum();
	Frustum copy(original);
	// Changing the original's far plane must leave the copy's planes and far plane as they were.
	original.setFarPlane(5.0f);
	Sphere const ahead(Vector(0.0f, 0.0f, 50.0f), 1.0f);
	EXPECT_FALSE(original.testSphereVisibility_w(ahead));
	EXPECT_TRUE(copy.testSphereVisibility_w(ahead));
	EXPECT_FLOAT_EQ(copy.getFarPlane(), 1000.0f);
}
