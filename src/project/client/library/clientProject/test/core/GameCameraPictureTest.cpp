#include "shared/core/GameCamera.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/ColoredQuadAppearance.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The game camera on the OpenGL ES back end: with pixel doubling the world is drawn into a
// target of half the screen and put back over the whole screen with point sampling, so the
// doubled frame must show, pixel for pixel, the frame drawn at half the size.
namespace GameCameraPictureTestNamespace
{
	Rgb const cms_black{0, 0, 0};
	Rgb const cms_blue{0, 0, 255};
	Rgb const cms_red{255, 0, 0};

	class GameCameraPictureTest : public SurfacelessGlTest
	{
	protected:
		explicit GameCameraPictureTest(int const width = 64, int const height = 48) :
			SurfacelessGlTest(width, height)
		{
		}

		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			m_kit.installEngine(data);
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			GraphicsInstalls::installWorldDrawing();
			m_world = std::make_shared<GraphicsWorld>("picture");
			m_camera = std::shared_ptr<GameCamera>(new GameCamera(*m_world));
			m_camera->addToWorld();
			m_camera->setFieldOfView(Math::cms_halfPi, static_cast<float>(m_gl.getWidth()) / static_cast<float>(m_gl.getHeight()));
		}

		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				object->removeFromWorld();
			m_objects.clear();
			if (m_camera)
			{
				m_camera->setRenderToTexture(false);
				m_camera->removeFromWorld();
			}
			m_camera.reset();
			m_world.reset();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			m_renderer.reset();
		}

		static void setScreenSize(int const width, int const height)
		{
			Os::setScreenSize(width, height);
		}

		void addSquare(Vector const & position, float const halfSide, PackedArgb const & color)
		{
			std::shared_ptr<Object> const object = ColoredQuads::makeObject(position, ShaderTemplateList::fetchShader(CrcString("shader/e_3d_color_z.sht")), {ColoredQuads::facingQuad(-halfSide, -halfSide, halfSide, halfSide, 0.0f, color)});
			object->addNotification(m_world->getObjectNotification(), false);
			object->addToWorld();
			m_objects.push_back(object);
		}

		// A frame as the world view draws it: the screen cleared to the screen colour first,
		// then the camera's steps around the world view's own clear to the world colour.
		Picture drawFrame(bool const pixelDoubling, PackedArgb const & screenColor = PackedArgb::black, PackedArgb const & worldColor = PackedArgb::black)
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, Os::getScreenWidth(), Os::getScreenHeight()));
			renderInterface.clearViewport(screenColor);
			m_camera->setRenderToTexture(pixelDoubling);
			m_camera->pushRenderTarget(renderInterface);
			renderInterface.clearViewport(worldColor);
			m_camera->render(renderInterface);
			m_camera->popRenderTargetAndDraw(renderInterface);
			renderInterface.popViewport();
			renderInterface.endScene();
			return m_gl.readBack();
		}

		TestDataKit m_kit;
		ScopedThrowingErrorHandler m_errors;
		std::unique_ptr<OpenGl_FF> m_renderer;
		std::shared_ptr<GraphicsWorld> m_world;
		std::shared_ptr<GameCamera> m_camera;
		std::vector<std::shared_ptr<Object>> m_objects;
	};

	// An odd width: the target is one pixel narrower than half of it.
	class GameCameraOddWidthPictureTest : public GameCameraPictureTest
	{
	protected:
		GameCameraOddWidthPictureTest() :
			GameCameraPictureTest(63, 48)
		{
		}
	};

	Picture crop(Picture const & picture, int const x0, int const y0, int const width, int const height)
	{
		std::vector<Rgb> pixels;
		for (int y = y0; y < y0 + height; ++y)
			for (int x = x0; x < x0 + width; ++x)
				pixels.push_back(picture.at(x, y));
		return Picture(width, height, std::move(pixels));
	}

	// Whether the pixel differs from a neighbour: an edge, where rasterisation rules differ.
	bool isNearEdge(Picture const & picture, int const x, int const y)
	{
		for (int dy = -1; dy <= 1; ++dy)
			for (int dx = -1; dx <= 1; ++dx)
			{
				int const nx = x + dx;
				int const ny = y + dy;
				if (nx < 0 || ny < 0 || nx >= picture.getWidth() || ny >= picture.getHeight() || !isWithinOneStep(picture.at(nx, ny), picture.at(x, y)))
					return true;
			}
		return false;
	}
}

using namespace GameCameraPictureTestNamespace;

TEST_F(GameCameraPictureTest, theDoubledWorldIsTheHalfSizeWorldScaledUpAndUpright)
{
	int const width = m_gl.getWidth();
	int const height = m_gl.getHeight();
	// A red square up and to the left, nearer than a blue one down and to the right.
	addSquare(Vector(-1.0f, 0.75f, 4.0f), 1.0f, PackedArgb::red);
	addSquare(Vector(1.5f, -1.0f, 6.0f), 2.0f, PackedArgb::blue);

	Picture const doubled = drawFrame(true);
	ASSERT_TRUE(m_camera->getRenderTargetDrawCommand());
	EXPECT_EQ(width / 2, m_camera->getRenderTargetDrawCommand()->getRenderTarget()->getWidth());

	// Upright: the red square's centre, projected for the full screen, is red in the doubled
	// frame, and the same point mirrored top to bottom is not.
	int redX = 0;
	int redY = 0;
	ASSERT_TRUE(m_camera->getFrustum()->project_w(Vector(-1.0f, 0.75f, 4.0f), redX, redY));
	ASSERT_LT(redY, height / 2);
	EXPECT_TRUE(isWithinOneStep(doubled.at(redX, redY), cms_red));
	EXPECT_FALSE(isWithinOneStep(doubled.at(redX, height - 1 - redY), cms_red));

	// The reference: the same world without doubling on a screen of half the size, drawn into
	// a window of half the size, which GL puts in the framebuffer's lower left quarter.
	setScreenSize(width / 2, height / 2);
	m_renderer->setWindowDimensions(width / 2, height / 2);
	Picture const half = crop(drawFrame(false), 0, height - height / 2, width / 2, height / 2);
	m_renderer->setWindowDimensions(width, height);
	EXPECT_FALSE(m_camera->getRenderTargetDrawCommand());

	int compared = 0;
	int differing = 0;
	for (int y = 0; y < height / 2; ++y)
		for (int x = 0; x < width / 2; ++x)
		{
			if (isNearEdge(half, x, y))
				continue;
			++compared;
			for (int dy = 0; dy < 2; ++dy)
				for (int dx = 0; dx < 2; ++dx)
					if (!isWithinOneStep(doubled.at(2 * x + dx, 2 * y + dy), half.at(x, y)))
					{
						if (differing++ < 8)
							ADD_FAILURE() << "(" << 2 * x + dx << ", " << 2 * y + dy << ") differs from (" << x << ", " << y << ") of the half-size frame";
					}
		}
	EXPECT_EQ(0, differing);
	// Both squares and the background took part.
	EXPECT_GT(compared, width * height / 8);
	for (Rgb const & colour : {cms_red, cms_blue, cms_black})
	{
		bool seen = false;
		for (int y = 0; y < height / 2 && !seen; ++y)
			for (int x = 0; x < width / 2 && !seen; ++x)
				seen = half.at(x, y) == colour;
		EXPECT_TRUE(seen);
	}
}

TEST_F(GameCameraOddWidthPictureTest, anOddWidthGivesATargetOnePixelNarrowerThanHalfThatStillCoversTheScreen)
{
	// The screen red, the world blue: every pixel, the last column and row too, shows the world.
	drawFrame(true, PackedArgb::red, PackedArgb::blue);
	ASSERT_TRUE(m_camera->getRenderTargetDrawCommand());
	std::shared_ptr<RenderTarget> const & target = m_camera->getRenderTargetDrawCommand()->getRenderTarget();
	EXPECT_EQ(31, target->getWidth());
	EXPECT_EQ(24, target->getHeight());
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_blue)));
}
