/*
 * Checks the game camera's pixel-doubling steps against a renderer that records each call as a
 * string, with no GPU. SetUp installs the engine, the shaders and the camera systems around a
 * fresh graphics world. Each test makes cameras with makeCamera and then either toggles
 * render-to-texture directly or runs one frame through drawFrame, which calls push, render and
 * pop-and-draw in the order the world view does. The tests then inspect the recorded calls and
 * vertex locks. Every camera is removed from the world before its test ends.
 */
#include "shared/core/GameCamera.h"

#include "shared/graphics/Camera.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/RenderTarget.h"

#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/CapturingRenderer.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace GameCameraTestNamespace
{
	// An odd width: half of it rounds down.
	int const cms_width = 101;
	// Even, so the target height is exactly half: 64 / 2 = 32.
	int const cms_height = 64;

	class GameCameraTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			kit.installEngine(data);
			// The expected viewport strings and quad corners below are built from these same
			// constants, so the screen, the capturing renderer and drawFrame's viewport must all
			// agree on 101 by 64.
			Os::setScreenSize(cms_width, cms_height);
			// The shaders go to the capturing renderer, so every later draw is recorded rather
			// than executed.
			GraphicsInstalls::installShaders(&renderer);
			DiscardableVertexBuffer::install();
			Camera::install();
			world = std::make_shared<GraphicsWorld>("test");
		}

		void TearDown() override
		{
			// The world is dropped while the engine is still installed, the reverse of SetUp's
			// order.
			world.reset();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// The camera stays in the world until its caller removes it, which every test here does
		// before returning.
		std::shared_ptr<GameCamera> makeCamera() const
		{
			std::shared_ptr<GameCamera> const camera(new GameCamera(*world));
			camera->addToWorld();
			return camera;
		}

		// A frame as the world view draws it; answers the renderer's calls of the camera's steps.
		std::vector<std::string> drawFrame(GameCamera & camera, bool const pixelDoubling)
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
			// Cleared after the scene and viewport are set up, so the recorded list holds only the
			// camera's steps and calls.back() is the camera's last call.
			renderer.clearCalls();
			renderer.clearLocks();
			camera.setRenderToTexture(pixelDoubling);
			camera.pushRenderTarget(renderInterface);
			camera.render(renderInterface);
			camera.popRenderTargetAndDraw(renderInterface);
			// Copied before popViewport, endScene and present, so their calls never appear in the
			// result.
			std::vector<std::string> const calls = renderer.getCalls();
			renderInterface.popViewport();
			renderInterface.endScene();
			renderInterface.present(nullptr);
			return calls;
		}

		// Members are built in declaration order, so the throwing error handler exists before the
		// kit and renderer and is destroyed after them.
		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		CapturingRenderer renderer{cms_width, cms_height};
		std::shared_ptr<GraphicsWorld> world;
	};

	// Exact whole-string match, so "setViewport 0 0 50 32" does not match any other viewport.
	bool contains(std::vector<std::string> const & calls, std::string const & call)
	{
		return std::find(calls.begin(), calls.end(), call) != calls.end();
	}
}

using namespace GameCameraTestNamespace;

TEST_F(GameCameraTest, twoCamerasShareOneCommandAndSwitchingBothOffFreesIt)
{
	std::shared_ptr<GameCamera> const first = makeCamera();
	std::shared_ptr<GameCamera> const second = makeCamera();
	first->setRenderToTexture(true);
	second->setRenderToTexture(true);
	// A weak pointer observes the shared command without keeping it alive, so its expiry shows
	// when the cameras release it.
	std::weak_ptr<GameCamera::RenderTargetDrawCommand> const command = first->getRenderTargetDrawCommand();
	ASSERT_FALSE(command.expired());
	EXPECT_EQ(first->getRenderTargetDrawCommand(), second->getRenderTargetDrawCommand());
	EXPECT_STREQ("scene", command.lock()->getName());

	// The command survives while the second camera still renders to texture, and it is freed only
	// when the last user switches off.
	first->setRenderToTexture(false);
	EXPECT_FALSE(command.expired());
	second->setRenderToTexture(false);
	EXPECT_TRUE(command.expired());
	first->removeFromWorld();
	second->removeFromWorld();
}

TEST_F(GameCameraTest, pixelDoublingDrawsIntoAHalfSizeTargetThatAQuadPutsOverTheWholeScreen)
{
	std::shared_ptr<GameCamera> const camera = makeCamera();
	std::vector<std::string> const calls = drawFrame(*camera, true);
	EXPECT_TRUE(contains(calls, "setRenderTarget target"));
	// The world at half size: one pixel narrower than half of the odd width.
	EXPECT_TRUE(contains(calls, "setViewport 0 0 50 32"));
	// 101 / 2 rounds down to 50 and 64 / 2 gives 32, matching the viewport recorded above.
	std::shared_ptr<RenderTarget> const & target = camera->getRenderTargetDrawCommand()->getRenderTarget();
	EXPECT_EQ(50, target->getWidth());
	EXPECT_EQ(32, target->getHeight());
	// The full-screen quad is drawn after the world, as the camera's final call.
	EXPECT_EQ("drawQuadList", calls.back());

	// The quad still covers the whole screen, upright: the target's top row at the top.
	ASSERT_FALSE(renderer.getVertexLocks().empty());
	// The last vertex lock is the quad's. Its corners are in screen pixels, going from the origin
	// up the left edge, across and back down.
	CapturingRenderer::Vertices const & quad = renderer.getVertexLocks().back();
	ASSERT_EQ(4, quad.getCount());
	EXPECT_EQ(Vector(0.0f, 0.0f, 0.0f), quad.getPosition(0));
	EXPECT_EQ(Vector(0.0f, cms_height, 0.0f), quad.getPosition(1));
	EXPECT_EQ(Vector(cms_width, cms_height, 0.0f), quad.getPosition(2));
	EXPECT_EQ(Vector(cms_width, 0.0f, 0.0f), quad.getPosition(3));
	// Opaque white at the checked corner.
	EXPECT_EQ(0xffffffffu, quad.getColor(2));
	camera->removeFromWorld();
}

TEST_F(GameCameraTest, withoutPixelDoublingTheWorldIsDrawnAtFullSizeAndNoTargetIsPushed)
{
	std::shared_ptr<GameCamera> const camera = makeCamera();
	std::vector<std::string> const calls = drawFrame(*camera, false);
	// Without doubling, no target is set, the viewport keeps the full 101 by 64, no draw command
	// exists and no vertices are locked for a quad.
	EXPECT_FALSE(contains(calls, "setRenderTarget target"));
	EXPECT_TRUE(contains(calls, "setViewport 0 0 101 64"));
	EXPECT_FALSE(camera->getRenderTargetDrawCommand());
	EXPECT_TRUE(renderer.getVertexLocks().empty());
	camera->removeFromWorld();
}
