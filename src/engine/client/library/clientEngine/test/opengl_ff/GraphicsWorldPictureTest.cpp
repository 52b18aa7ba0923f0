#include "OpenGlTestKit.h"

#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/RenderInterface.h"

#include "shared/graphics/Fog.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"

#include "clientTestSupport/ColoredQuadAppearance.h"

#include <vector>

using namespace OpenGlTestKit;

namespace GraphicsWorldPictureTestNamespace
{
	// Where a world rectangle facing the camera lands on the screen, by the frustum's own
	// projection of its top-left and bottom-right corners.
	PixelRect project(Frustum const & frustum, Vector const & topLeft, Vector const & bottomRight)
	{
		int x0 = 0;
		int y0 = 0;
		int x1 = 0;
		int y1 = 0;
		EXPECT_TRUE(frustum.project_w(topLeft, x0, y0));
		EXPECT_TRUE(frustum.project_w(bottomRight, x1, y1));
		return PixelRect{x0, y0, x1 - x0, y1 - y0};
	}

	// A graphics world with a world camera at the origin looking along +z with a right angle
	// of view, drawn on the GL back end as the in-game view draws it.
	class GraphicsWorldPictureTest : public OpenGlTest
	{
	protected:
		void SetUp() override
		{
			OpenGlTest::SetUp();
			if (HasFatalFailure())
				return;
			GraphicsInstalls::installWorldDrawing();
			m_world = std::make_shared<GraphicsWorld>("picture");
			m_camera = std::shared_ptr<GraphicsWorldCamera>(new GraphicsWorldCamera(*m_world));
			m_camera->addToWorld();
			m_camera->setFieldOfView(Math::cms_halfPi, 1.0f);
		}

		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				object->removeFromWorld();
			m_objects.clear();
			if (m_camera)
				m_camera->removeFromWorld();
			m_camera.reset();
			m_world.reset();
			OpenGlTest::TearDown();
		}

		// One square of the colour, facing the camera, centred on the position.
		void addSquare(Vector const & position, float const halfSide, PackedArgb const & color)
		{
			std::shared_ptr<Object> const object = ColoredQuads::makeObject(position, fetchShader("shader/e_3d_color_z.sht"), {ColoredQuads::facingQuad(-halfSide, -halfSide, halfSide, halfSide, 0.0f, color)});
			object->addNotification(m_world->getObjectNotification(), false);
			object->addToWorld();
			m_objects.push_back(object);
		}

		void drawFrame()
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, m_gl.getWidth(), m_gl.getHeight()));
			renderInterface.clearViewport(PackedArgb::black);
			renderInterface.enableFog(m_world->getFog());
			m_camera->render(renderInterface);
			renderInterface.disableFog();
			renderInterface.popViewport();
			renderInterface.endScene();
		}

		std::shared_ptr<GraphicsWorld> m_world;
		std::shared_ptr<GraphicsWorldCamera> m_camera;
		std::vector<std::shared_ptr<Object>> m_objects;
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
