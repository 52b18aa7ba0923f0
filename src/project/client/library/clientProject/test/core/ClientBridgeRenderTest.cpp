/*
 * Drives one client render step over a recording renderer and checks the exact list of calls the
 * frame makes. The fixture installs the engine without object systems and fixes the screen size.
 * It then installs the main loop, the graphics facade on the recorder and the render interface,
 * and tear-down removes the engine. Each test adds a drawing window whose callback runs inside the
 * frame. It then calls ClientBridge::render and compares the recorder's lines, the render time the
 * main loop adds up, or the fatal reported through the error handler.
 */
#include "shared/core/ClientBridge.h"

#include "clientTestSupport/RecordingRenderer.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/graphics/ClientDebugRenderer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/RenderInterface.h"

#include "shared/core/Os.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/PackedArgb.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/Window.h"
#include "shared/window/WindowManager.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ClientBridgeRenderTestNamespace
{
	// Renderer calls as text, one line per call, in the order the recorder received them.
	typedef std::vector<std::string> Lines;

	// The recorder, the OS screen size and the expected viewport lines all use this size, so a
	// whole-screen viewport records as "setViewport 0 0 1136 640".
	int const cms_screenWidth = 1136;
	int const cms_screenHeight = 640;

	// A window that draws through the render interface it is handed.
	class DrawingWindow : public Window
	{
	public:
		// Every draw of this window goes unchanged to the stored callback, which gets the frame's
		// render interface.
		explicit DrawingWindow(std::function<void(RenderInterface &)> const & onDraw) : Window("drawing", 0), m_onDraw(onDraw) {}
		void draw(RenderInterface & renderInterface) override { m_onDraw(renderInterface); }

	private:
		std::function<void(RenderInterface &)> const m_onDraw;
	};

	// The engine with the graphics facade installed directly on a recording renderer of the
	// screen's size, as the client engine's set-up installs the null renderer.
	class ClientBridgeRenderTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestEngine::installWithoutObjectSystems();
			Os::setScreenSize(cms_screenWidth, cms_screenHeight);
			ClientEngineMainLoop::install();
			// Installed directly on m_renderer, so every renderer call of a frame lands in the
			// recorder's list.
			Graphics::install(&m_renderer);
			RenderInterface::install();
		}

		void TearDown() override
		{
			SetupSharedEngine::remove();
		}

		// Fatals raised during a test are caught here; the first test checks none was recorded,
		// and the last expects one from render.
		ScopedThrowingErrorHandler m_errors;
		// The window's callback advances this clock by 0.25 seconds, and the main loop's render
		// time follows it, so each frame here takes exactly 0.25.
		InjectedClock m_clock;
		RecordingRenderer m_renderer{cms_screenWidth, cms_screenHeight};
	};
}

using namespace ClientBridgeRenderTestNamespace;

TEST_F(ClientBridgeRenderTest, theRenderStepDrawsTheWindowsOnTheWholeScreenInFrameOrderAndAddsItsTime)
{
	WindowManager::addWindow(new DrawingWindow([this](RenderInterface & renderInterface)
	{
		EXPECT_EQ(renderInterface.getViewport(), Viewport(0, 0, cms_screenWidth, cms_screenHeight));
		renderInterface.clearViewport(PackedArgb::black);
		m_clock.advanceSeconds(0.25);
	}));
	// Read with true before the first frame. The later read with false still finds 0.25 after one
	// frame, and the second frame then brings the total to 0.5.
	ClientEngineMainLoop::getRenderTime(true);

	ClientBridge::render();
	// The viewport covers the whole screen before the windows draw and is set again after them.
	// The window's clear appears as the single line between.
	EXPECT_EQ(m_renderer.getCalls(), (Lines{
		"beginFrame",
		"beginScene",
		"setViewport 0 0 1136 640",
		"clearViewport 1 ff000000 1 1 1 0",
		"setViewport 0 0 1136 640",
		"setShader none 0 (1 1 1 1)",
		"endScene",
		"present"}));
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::getRenderTime(false), 0.25f);

	// Each rendered frame adds its own time.
	ClientBridge::render();
	EXPECT_FLOAT_EQ(ClientEngineMainLoop::getRenderTime(true), 0.5f);
	EXPECT_TRUE(m_errors->fatals.empty());
}

TEST_F(ClientBridgeRenderTest, debugDrawingQueuedByTheWindowsIsDrawnAfterThemOnTheScreen)
{
	// Debug drawing is installed only in this test, so in the other tests the frames contain no
	// vertex buffer or line list.
	DiscardableVertexBuffer::install();
	ClientDebugRenderer::install();
	WindowManager::addWindow(new DrawingWindow([](RenderInterface & renderInterface)
	{
		renderInterface.clearViewport(PackedArgb::black);
		// The rectangle is queued rather than drawn at once. It appears after the clear as one
		// vertex buffer and one line list, before the closing viewport and shader lines.
		DebugRenderer::drawRectangle2d(PackedArgb::red, IntRectangle(1, 1, 5, 5));
	}));

	ClientBridge::render();
	EXPECT_EQ(m_renderer.getCalls(), (Lines{
		"beginFrame",
		"beginScene",
		"setViewport 0 0 1136 640",
		"clearViewport 1 ff000000 1 1 1 0",
		"setShader none 0 (1 1 1 1)",
		"setVertexBuffer 8",
		"drawLineList",
		"setViewport 0 0 1136 640",
		"setShader none 0 (1 1 1 1)",
		"endScene",
		"present"}));
}

TEST_F(ClientBridgeRenderTest, aWindowThatLeavesTwoViewportsPushedStopsTheFrame)
{
	WindowManager::addWindow(new DrawingWindow([](RenderInterface & renderInterface)
	{
		renderInterface.pushViewport(Viewport(0, 0, 10, 10));
		renderInterface.pushViewport(Viewport(0, 0, 5, 5));
	}));
	// Two viewports still pushed when the window returns make render stop with this fatal, whose
	// text is the failed check on the viewport stack.
	EXPECT_FATAL(ClientBridge::render(), "!ms_viewportStack.empty()");
}
