#include "shared/graphics/ClientDebugRenderer.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderInterface.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Sphere.h"
#include "shared/math/Transform.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/CapturingRenderer.h"
#include "starterDataKit/FontKitFiles.h"
#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ClientDebugRendererTestNamespace
{
	int const cms_width = 320;
	int const cms_height = 240;

	// The engine over a kit with the kit's fonts, the graphics facade on a capturing renderer
	// and the debug renderer installed as the set-up installs it.
	class ClientDebugRendererTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Os::setScreenSize(cms_width, cms_height);
			ClientEngineConfigFiles::Platform platform;
			platform.uiReferenceHeight = cms_height;
			kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared().toXml());
			kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(platform).toXml());
			kit.writeFile(FontKitFiles::cms_fontTableName, FontKitFiles::makeFontTable());
			kit.writeFile(FontKitFiles::cms_faceName, FontKitFiles::makeFace());
			kit.installEngine();
			Graphics::install(&renderer);
			DiscardableVertexBuffer::install();
			RenderInterface::install();
			ClientEngineConfig::install();
			FontList::install();
			ClientDebugRenderer::install();
			InitializeChain::run();
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// One frame: the viewport of the window, a camera at the origin looking along +z, the
		// drawing, a debug draw; answers the vertex locks of the debug draw.
		template <typename Drawing>
		std::vector<CapturingRenderer::Vertices> frame(Drawing const & drawing, int const debugDraws = 1)
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
			Graphics::setCameraData(Transform::identity, Transform::identity, 1.0f, 100.0f, std::numbers::pi_v<float> / 2.0f, std::numbers::pi_v<float> / 2.0f);
			drawing();
			renderer.clearLocks();
			for (int draw = 0; draw < debugDraws; ++draw)
				ClientDebugRenderer::draw(renderInterface);
			std::vector<CapturingRenderer::Vertices> const locks = renderer.getVertexLocks();
			renderInterface.popViewport();
			renderInterface.endScene();
			renderInterface.present(nullptr);
			return locks;
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		InjectedClock clock;
		CapturingRenderer renderer{cms_width, cms_height};
	};

	int countVertices(std::vector<CapturingRenderer::Vertices> const & locks)
	{
		int count = 0;
		for (CapturingRenderer::Vertices const & lock : locks)
			count += lock.getCount();
		return count;
	}
}

using namespace ClientDebugRendererTestNamespace;

TEST_F(ClientDebugRendererTest, anUntimedLineIsDrawnOnceAndATimedOneInEveryFrameOfItsSecond)
{
	frame([] {
		DebugRenderer::drawLine(PackedArgb::red, true, Vector(0, 0, 5), Vector(1, 0, 5), 0.0f);
		DebugRenderer::drawLine(PackedArgb::green, false, Vector(0, 0, 5), Vector(0, 1, 5), 1.0f);
	});
	// Both were drawn in their frame, each list with its own shader.
	std::vector<CapturingRenderer::Vertices> locks = frame([] {});
	ASSERT_EQ(1u, locks.size());
	EXPECT_EQ(0xff00ff00u, locks[0].getColor(0));

	for (int step = 0; step < 3; ++step)
	{
		clock.advanceSeconds(0.3);
		EXPECT_EQ(1u, frame([] {}).size()) << step;
	}
	clock.advanceSeconds(0.3);
	frame([] {});
	EXPECT_TRUE(frame([] {}).empty());
}

TEST_F(ClientDebugRendererTest, aSecondDebugDrawInAFrameDrawsNothingQueuedBeforeTheFirst)
{
	std::vector<CapturingRenderer::Vertices> const locks = frame([] {
		DebugRenderer::drawSphere(Transform::identity, PackedArgb::white, true, Sphere(Vector(0, 0, 5), 1.0f));
		DebugRenderer::drawLine(PackedArgb::red, true, Vector(0, 0, 5), Vector(1, 0, 5), 0.0f);
		DebugRenderer::drawRectangle2d(PackedArgb::red, IntRectangle(1, 2, 3, 4));
	}, 2);
	// The sphere of 16 × 8 patches, the 2-D lines and the 3-D line, once.
	ASSERT_EQ(3u, locks.size());
	EXPECT_EQ(8 * 16 * 8, locks[0].getCount());
	EXPECT_EQ(8, locks[1].getCount());
	EXPECT_EQ(2, locks[2].getCount());
	// And the end of the scene dropped nothing that lives on.
	EXPECT_TRUE(frame([] {}).empty());
}

TEST_F(ClientDebugRendererTest, aRectangleGivesItsFourLinesInOrderWhateverItsCornersOrder)
{
	std::vector<CapturingRenderer::Vertices> const locks = frame([] {
		DebugRenderer::getImplementation()->drawRectangle2d(PackedArgb::blue, Rectangle2d(10.0f, 1.0f, 2.0f, 20.0f));
	});
	ASSERT_EQ(1u, locks.size());
	float const expected[8][2] = {{10, 1}, {2, 1}, {2, 1}, {2, 20}, {2, 20}, {10, 20}, {10, 20}, {10, 1}};
	for (int vertex = 0; vertex < 8; ++vertex)
		EXPECT_EQ(Vector(expected[vertex][0], expected[vertex][1], 0.0f), locks[0].getPosition(vertex)) << vertex;
}

TEST_F(ClientDebugRendererTest, anIndexedTriangleListWithoutIndicesIsFatal)
{
	EXPECT_FATAL(DebugRenderer::drawIndexedTriangleList(Transform::identity, PackedArgb::white, true, {Vector()}, {}), "no triangles");
	EXPECT_FATAL(DebugRenderer::drawIndexedTriangleList(Transform::identity, PackedArgb::white, true, {}, {0, 0, 0}), "no triangles");
}

TEST_F(ClientDebugRendererTest, textBehindTheCameraIsDrawnOnlyWhenPinnedAndPinnedTextStaysInTheWindow)
{
	std::shared_ptr<Font> const font = FontList::getDefaultFont();
	ASSERT_TRUE(font);
	int const glyphs = font->countDrawnGlyphs("Hi");

	EXPECT_EQ(glyphs * 4, countVertices(frame([] { DebugRenderer::drawText3d(PackedArgb::white, Vector(0, 0, 10), "Hi", true, false, false); })));
	EXPECT_TRUE(frame([] { DebugRenderer::drawText3d(PackedArgb::white, Vector(0, 0, -10), "Hi", true, false, false); }).empty());

	// Far to the right behind the camera: pinned, the text stays within the window.
	std::vector<CapturingRenderer::Vertices> const pinned = frame([] { DebugRenderer::drawText3d(PackedArgb::white, Vector(1000, 1000, -10), "Hi", false, true, true); });
	ASSERT_EQ(glyphs * 36, countVertices(pinned));
	for (int vertex = 0; vertex < pinned[0].getCount(); ++vertex)
	{
		Vector const position = pinned[0].getPosition(vertex);
		// The glyphs' own offsets and the outline's pixel may reach a little past the pen.
		EXPECT_GE(position.x, -2.0f) << vertex;
		EXPECT_LE(position.x, cms_width + 2.0f) << vertex;
		EXPECT_GE(position.y, -2.0f) << vertex;
		EXPECT_LE(position.y, cms_height + 2.0f) << vertex;
	}
}

TEST_F(ClientDebugRendererTest, centredTwoDimensionalTextStartsHalfItsWidthToTheLeft)
{
	std::shared_ptr<Font> const font = FontList::getDefaultFont();
	ASSERT_TRUE(font);
	float const plainLeft = frame([] { DebugRenderer::drawText2d(PackedArgb::white, 100, 50, "W", false, false, false); }).at(0).getPosition(0).x;
	float const centredLeft = frame([] { DebugRenderer::drawText2d(PackedArgb::white, 100, 50, "W", true, false, false); }).at(0).getPosition(0).x;
	EXPECT_EQ(static_cast<float>(font->getTextWidth("W") / 2), plainLeft - centredLeft);
	// A null text passes as "(null)".
	EXPECT_EQ(font->countDrawnGlyphs("(null)") * 4, countVertices(frame([] { DebugRenderer::drawText2d(PackedArgb::white, 0, 0, nullptr, false, false, false); })));
}

TEST(ClientDebugRendererRemoved, withNothingInstalledEveryFacadeCallDoesNothing)
{
	ASSERT_FALSE(DebugRenderer::getImplementation());
	DebugRenderer::drawLine(PackedArgb::red, true, Vector(), Vector(1, 0, 0), 1.0f);
	DebugRenderer::drawIndexedTriangleList(Transform::identity, PackedArgb::white, true, {}, {});
	DebugRenderer::drawText2d(PackedArgb::white, 0, 0, nullptr, true, true, true);
	ClientDebugRenderer::clear();
	EXPECT_FALSE(ClientDebugRenderer::isInstalled());
}
