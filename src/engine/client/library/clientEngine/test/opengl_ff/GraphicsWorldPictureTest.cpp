#include "WorldPictureTestKit.h"

#include "shared/graphics/CameraEvents.h"
#include "shared/graphics/Fog.h"

#include "clientTestSupport/ColoredQuadAppearance.h"

using namespace OpenGlTestKit;
using namespace WorldPictureTestKit;

namespace GraphicsWorldPictureTestNamespace
{
	class GraphicsWorldPictureTest : public WorldPictureTest
	{
	protected:
		void SetUp() override
		{
			OpenGlTest::SetUp();
			if (HasFatalFailure())
				return;
			makeWorld();
		}

		// One square of the colour, facing the camera, centred on the position.
		void addSquare(Vector const & position, float const halfSide, PackedArgb const & color)
		{
			addObject(ColoredQuads::makeObject(position, fetchShader("shader/e_3d_color_z.sht"), {ColoredQuads::facingQuad(-halfSide, -halfSide, halfSide, halfSide, 0.0f, color)}));
		}
	};
}

using namespace GraphicsWorldPictureTestNamespace;

TEST_F(GraphicsWorldPictureTest, twoObjectsAppearWhereTheFrustumProjectsThemTheNearerInFrontAndFogTintsTheFarther)
{
	// The nearer square is added first, so that the farther one is drawn over it and only
	// the depth test can hide it; both share one batch.
	Vector const near(-0.5f, -0.25f, 4.0f);
	Vector const far(1.0f, 0.5f, 8.0f);
	addSquare(near, 1.0f, PackedArgb::red);
	addSquare(far, 2.0f, PackedArgb::green);

	Frustum const & frustum = *m_camera->getFrustum();
	PixelRect const nearRect = project(frustum, near + Vector(-1.0f, 1.0f, 0.0f), near + Vector(1.0f, -1.0f, 0.0f));
	PixelRect const farRect = project(frustum, far + Vector(-2.0f, 2.0f, 0.0f), far + Vector(2.0f, -2.0f, 0.0f));
	// Nothing of either square is cut off by the screen's edges: what shows is the projection.
	for (PixelRect const & rect : {nearRect, farRect})
	{
		EXPECT_GT(rect.x, 2);
		EXPECT_GT(rect.y, 2);
		EXPECT_LT(rect.x + rect.width, m_gl.getWidth() - 2);
		EXPECT_LT(rect.y + rect.height, m_gl.getHeight() - 2);
	}

	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(farRect, cms_green).fill(nearRect, cms_red)));

	// Blue fog from 0 to 16: a quarter of the nearer square's colour at depth 4, half of the
	// farther one's at depth 8.
	m_world->setFog(makeLinearFog(PackedArgb::blue, 0.0f, 16.0f));
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(farRect, Rgb{0, 128, 128}).fill(nearRect, Rgb{191, 0, 64})));
}

// A flash covers the whole view in its colour, blended by its alpha, which falls with the time
// left when it has no fade; once its time has run out the world shows as before.
TEST_F(GraphicsWorldPictureTest, aCameraFlashCoversTheViewInItsColourAtItsFallingAlphaUntilItsTimeRunsOut)
{
	Vector const centre(0.0f, 0.0f, 4.0f);
	addSquare(centre, 1.0f, PackedArgb::red);
	PixelRect const square = project(*m_camera->getFrustum(), centre + Vector(-1.0f, 1.0f, 0.0f), centre + Vector(1.0f, -1.0f, 0.0f));
	ExpectedPicture const world = ExpectedPicture(cms_black).fill(square, cms_red);
	drawFrame();
	ASSERT_TRUE(matchesPicture(world));

	PackedArgb const green(255, 0, 255, 0);
	CameraEvents::getFlashEvent().fire(*m_camera, green, green, CrcString("shader/e_2d_color_texture_alpha.sht"), 1.0f, 0.0f);
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_green)));
	m_camera->alter(0.5f);
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(Rgb{0, 128, 0}).fill(square, Rgb{128, 128, 0})));
	m_camera->alter(0.6f);
	drawFrame();
	EXPECT_TRUE(matchesPicture(world));
}
