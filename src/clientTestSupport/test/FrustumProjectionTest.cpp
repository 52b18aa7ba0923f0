/*
 * Checks FrustumProjection against the Frustum it is made from, using one turned and pitched
 * camera on an offset viewport. Points must land within a pixel of the frustum's own projection,
 * and the view axis must meet the viewport's centre. Points nearer than the near plane or behind
 * the camera must have no pixel. Box bounds must hold every corner and grow by the margin on each
 * side. The fixture installs the shared engine without object systems and removes it after each
 * test if it is still installed.
 */
#include "clientTestSupport/FrustumProjection.h"

#include "shared/graphics/Frustum.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// A camera up and behind the origin, turned and pitched down, on a viewport off the corner.
	Frustum makeFrustum()
	{
		Transform transform;
		transform.setPosition(Vector(1.0f, 6.0f, -8.0f));
		transform.yaw_l(0.3f);
		transform.pitch_l(0.5f);
		Frustum frustum(transform, 480, 320, 1.0472f, 1.5f);
		// The viewport starts at (10, 20), so its centre is at (10 + 240, 20 + 160), the values
		// the centre test expects.
		frustum.setViewport(Viewport(10, 20, 480, 320));
		// A point on the view axis 0.4 ahead is nearer than this and gets no pixel, while 10 ahead
		// projects.
		frustum.setNearPlane(0.5f);
		return frustum;
	}

	// The engine with its configuration, which the frustum reads.
	class FrustumProjectionTest : public ::testing::Test
	{
	protected:
		void SetUp() override { TestEngine::installWithoutObjectSystems(); }

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		ScopedThrowingErrorHandler m_errors;
	};
}

TEST_F(FrustumProjectionTest, pointsLandOnThePixelsTheFrustumProjectsThemTo)
{
	Frustum const frustum = makeFrustum();
	FrustumProjection const view = FrustumProjection::of(frustum);
	for (Vector const & point : {Vector(0.0f, 0.0f, 0.0f), Vector(2.0f, 1.0f, 3.0f), Vector(-3.0f, 0.5f, 1.0f), Vector(1.0f, 4.0f, -2.0f)})
	{
		int x = 0;
		int y = 0;
		ASSERT_TRUE(frustum.project_w(point, x, y));
		std::optional<FrustumProjection::PixelPoint> const projected = view.project(point);
		ASSERT_TRUE(projected.has_value());
		// The frustum rounds to whole pixels.
		EXPECT_LE(std::fabs(projected->x - static_cast<float>(x)), 1.0f) << point.x << ", " << point.y << ", " << point.z;
		EXPECT_LE(std::fabs(projected->y - static_cast<float>(y)), 1.0f) << point.x << ", " << point.y << ", " << point.z;
	}
}

TEST_F(FrustumProjectionTest, theViewAxisMeetsTheViewportsCentreAndPointsNearerThanTheNearPlaneHaveNoPixel)
{
	Frustum const frustum = makeFrustum();
	FrustumProjection const view = FrustumProjection::of(frustum);
	Transform const & camera = frustum.getTransform();
	std::optional<FrustumProjection::PixelPoint> const ahead = view.project(camera.getPosition() + camera.getAxisK() * 10.0f);
	ASSERT_TRUE(ahead.has_value());
	EXPECT_NEAR(ahead->x, 10.0f + 240.0f, 1e-3f);
	EXPECT_NEAR(ahead->y, 20.0f + 160.0f, 1e-3f);
	EXPECT_FALSE(view.project(camera.getPosition() + camera.getAxisK() * 0.4f).has_value());
	EXPECT_FALSE(view.project(camera.getPosition() - camera.getAxisK()).has_value());
	// A single corner at the camera itself, nearer than the near plane, leaves the whole bounds
	// without a value.
	EXPECT_FALSE(view.projectBounds({camera.getPosition() + camera.getAxisK() * 10.0f, camera.getPosition()}, 0).has_value());
}

TEST_F(FrustumProjectionTest, aBoxsBoundsHoldEveryCornersPixelWidenedByTheMargin)
{
	FrustumProjection const view = FrustumProjection::of(makeFrustum());
	std::vector<Vector> const corners = FrustumProjection::boxCorners(Transform(Vector(1.0f, 0.0f, 2.0f)), Vector(-0.5f, 0.0f, -0.5f), Vector(0.5f, 2.0f, 0.5f));
	ASSERT_EQ(corners.size(), 8u);
	// Corners are the box's minimum and maximum moved by the position: (-0.5, 0, -0.5) + (1, 0, 2)
	// = (0.5, 0, 1.5) first and (0.5, 2, 0.5) + (1, 0, 2) = (1.5, 2, 2.5) last.
	EXPECT_EQ(corners[0], Vector(0.5f, 0.0f, 1.5f));
	EXPECT_EQ(corners[7], Vector(1.5f, 2.0f, 2.5f));
	std::optional<PixelRect> const tight = view.projectBounds(corners, 0);
	std::optional<PixelRect> const wide = view.projectBounds(corners, 3);
	ASSERT_TRUE(tight.has_value() && wide.has_value());
	for (Vector const & corner : corners)
	{
		std::optional<FrustumProjection::PixelPoint> const pixel = view.project(corner);
		ASSERT_TRUE(pixel.has_value());
		EXPECT_GE(pixel->x, static_cast<float>(tight->x));
		EXPECT_LE(pixel->x, static_cast<float>(tight->x + tight->width));
		EXPECT_GE(pixel->y, static_cast<float>(tight->y));
		EXPECT_LE(pixel->y, static_cast<float>(tight->y + tight->height));
	}
	// A margin of 3 moves the corner 3 left and 3 up and adds 6 to each size, 3 for each side.
	EXPECT_EQ(wide->x, tight->x - 3);
	EXPECT_EQ(wide->y, tight->y - 3);
	EXPECT_EQ(wide->width, tight->width + 6);
	EXPECT_EQ(wide->height, tight->height + 6);
}
