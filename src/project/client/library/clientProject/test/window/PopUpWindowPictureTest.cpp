/*
 * Renders the pop-up window through an OpenGl_FF renderer on a surfaceless context and compares
 * the pixels read back. SetUp writes two pages, each with one coloured 16 by 16 square, and a
 * pop-up table naming them. It then installs the engine, the renderer and the user interface
 * before running the project chain. drawFrame clears each frame blue before drawing the window, so
 * a frame with no pop-up reads back as plain blue.
 */
#include "../core/ProjectChainTestKit.h"

#include "shared/ui/table/PopUpTable.h"
#include "shared/window/PopUpWindow.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/RenderInterface.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/math/PackedArgb.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The pop-up window on the OpenGL ES back end: over a host's frame it draws the page of the
// pop-up on screen, the queued one after a dismissal, and nothing once none is left.
namespace PopUpWindowPictureTestNamespace
{
	// The kit's white texture, tinted by each image.
	char const * const cs_whiteTextureName = TextureKitFiles::cms_whiteName;
	// Expected pixel colours for the clear colour and the two squares.
	Rgb const cs_blue{0, 0, 255};
	Rgb const cs_red{255, 0, 0};
	Rgb const cs_green{0, 255, 0};

	// A page of the screen's size holding one square of the colour.
	std::string makeSquarePage(uint32 const color, int32 const x, int32 const y)
	{
		DataFileBuilder tree;
		// A 64 by 64 page named popup whose image tints the white texture with the given colour,
		// with the square placed at (x, y).
		UiPageTestKit::openPage(tree, 64, 64, "popup");
		UiPageTestKit::imageKindForm(tree, cs_whiteTextureName, color);
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Square").at(x, y).size(16, 16));
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closePage(tree);
		return tree.toIff();
	}

	class PopUpWindowPictureTest : public SurfacelessGlTest
	{
	protected:
		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			// A failed GL setup returns here, so nothing below runs without a context.
			if (HasFatalFailure())
				return;
			// The screen size is set to the GL surface's size so the pages are laid out for the
			// picture being read back.
			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			m_kit.writeFile("ui/popup/red.uip", makeSquarePage(0xffff0000u, 8, 8));
			m_kit.writeFile("ui/popup/green.uip", makeSquarePage(0xff00ff00u, 40, 40));
			DataFileBuilder table;
			table.form("POPT").form("0001");
			// Each entry holds a tag, a page file, an empty sound and an enabled byte of 1.
			table.chunk("DATA").str("red").str("ui/popup/red.uip").str("").u8(1).end();
			table.chunk("DATA").str("green").str("ui/popup/green.uip").str("").u8(1).end();
			table.end().end();
			m_kit.writeFile(PopUpTable::cms_fileName, table.toIff());
			SetupSharedEngine::Data data;
			// Object systems are not installed for this test.
			data.installObjectSystems = false;
			m_kit.installEngine(data);
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			DiscardableVertexBuffer::install();
			UiPageTestKit::installUserInterface();
			// The shared chain runs first; the project chain is then installed and run, which
			// loads the pop-up table written above.
			InitializeChain::run();
			ProjectInitializeChain::install();
			PopUpTable::install();
			runProjectInitializeChain();
		}

		void TearDown() override
		{
			// Engine removal is guarded because SetUp can return before installing it; the
			// renderer is released afterwards.
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			m_renderer.reset();
		}

		// The host's frame, cleared blue, with the pop-up window drawn over it.
		Picture drawFrame(PopUpWindow & window)
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, m_gl.getWidth(), m_gl.getHeight()));
			renderInterface.clearViewport(PackedArgb::blue);
			window.draw(renderInterface);
			renderInterface.popViewport();
			renderInterface.endScene();
			return m_gl.readBack();
		}

		TestDataKit m_kit;
		ScopedThrowingErrorHandler m_errors;
		std::unique_ptr<OpenGl_FF> m_renderer;
	};
}

using namespace PopUpWindowPictureTestNamespace;

// Red at (8, 8) shows first. One dismiss brings green at (40, 40), and a second leaves only the
// blue clear.
TEST_F(PopUpWindowPictureTest, theShownPopUpsPageIsDrawnOverTheHostThenTheQueuedOne)
{
	PopUpWindow window;
	window.post(CrcString("red"), {}, 0.0f);
	window.post(CrcString("green"), {}, 0.0f);
	Picture const first = drawFrame(window);
	EXPECT_TRUE(comparePictures(first, ExpectedPicture(cs_blue).fill({8, 8, 16, 16}, cs_red)));

	window.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	Picture const second = drawFrame(window);
	EXPECT_TRUE(comparePictures(second, ExpectedPicture(cs_blue).fill({40, 40, 16, 16}, cs_green)));

	window.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	EXPECT_TRUE(comparePictures(drawFrame(window), ExpectedPicture(cs_blue)));
}
