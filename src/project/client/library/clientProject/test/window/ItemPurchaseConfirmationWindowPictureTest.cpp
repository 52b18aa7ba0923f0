#include "../core/ProjectChainTestKit.h"

#include "shared/window/ItemPurchaseConfirmationWindow.h"
#include "shared/window/PageOverlayWindow.h"
#include "shared/window/TradeConfirmationWindow.h"

#include "shared/message/TradeMessages.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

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

// The item purchase and trade confirmations on the OpenGL ES back end: over the status screen's
// frame each draws the status screen first and its own page on top, and once answered and
// updated away the status screen alone is left.
namespace ItemPurchaseConfirmationWindowPictureTestNamespace
{
	int const cs_width = 480;
	int const cs_height = 320;
	char const * const cs_statusPage = "ui/picture_status.uip";

	Rgb const cs_blue{0, 0, 255};
	Rgb const cs_green{0, 255, 0};
	Rgb const cs_red{255, 0, 0};

	// The status screen's panel, and the confirmation's panel inside it.
	PixelRect const cs_statusPanel{40, 40, 400, 240};
	PixelRect const cs_confirmationPanel{140, 100, 200, 120};

	// A page of the screen's size holding one rectangle of the colour.
	std::string makePanelPage(uint32 const color, PixelRect const & panel, char const * const domain)
	{
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, cs_width, cs_height, domain);
		UiPageTestKit::imageKindForm(tree, TextureKitFiles::cms_whiteName, color);
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Panel").at(panel.x, panel.y).size(panel.width, panel.height));
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closePage(tree);
		return tree.toIff();
	}

	// The status screen's place in the window stack: its page drawn beneath, and it stays
	// without a zone connection.
	class StatusScreen : public PageOverlayWindow
	{
	public:
		StatusScreen() :
			PageOverlayWindow("StatusWindow", CrcString(cs_statusPage), nullptr, K_overlay)
		{
			WindowManager::addWindow(this);
		}

		int handleEvent(WindowEvent & /*event*/) override
		{
			return A_pass;
		}
	};

	class ItemPurchaseConfirmationWindowPictureTest : public SurfacelessGlTest
	{
	protected:
		ItemPurchaseConfirmationWindowPictureTest() :
			SurfacelessGlTest(cs_width, cs_height)
		{
		}

		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			m_screenWidth = Os::getScreenWidth();
			m_screenHeight = Os::getScreenHeight();
			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			m_kit.writeFile(cs_statusPage, makePanelPage(0xff00ff00u, cs_statusPanel, "status"));
			m_kit.writeFile(ItemPurchaseConfirmationWindow::cms_pageName, makePanelPage(0xffff0000u, cs_confirmationPanel, "purchaseConfirmation"));
			m_kit.writeFile(TradeConfirmationWindow::cms_pageName, makePanelPage(0xffff0000u, cs_confirmationPanel, "tradeConfirmation"));
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			m_kit.installEngine(data);
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			DiscardableVertexBuffer::install();
			UiPageTestKit::installUserInterface();
			InitializeChain::run();
			ProjectInitializeChain::install();
			runProjectInitializeChain();
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
			{
				WindowManager::removeAllWindows();
				SetupSharedEngine::remove();
			}
			m_renderer.reset();
			Os::setScreenSize(m_screenWidth, m_screenHeight);
		}

		// The frame cleared blue with the window stack drawn from its top.
		Picture drawFrame()
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, m_gl.getWidth(), m_gl.getHeight()));
			renderInterface.clearViewport(PackedArgb::blue);
			WindowManager::draw(renderInterface);
			renderInterface.popViewport();
			renderInterface.endScene();
			return m_gl.readBack();
		}

		TestDataKit m_kit;
		ScopedThrowingErrorHandler m_errors;
		std::unique_ptr<OpenGl_FF> m_renderer;
		int m_screenWidth = 0;
		int m_screenHeight = 0;
	};
}

using namespace ItemPurchaseConfirmationWindowPictureTestNamespace;

TEST_F(ItemPurchaseConfirmationWindowPictureTest, theConfirmationIsDrawnOverTheStatusScreenUntilAnsweredAndUpdatedAway)
{
	new StatusScreen;
	EXPECT_TRUE(comparePictures(drawFrame(), ExpectedPicture(cs_blue).fill(cs_statusPanel, cs_green)));

	ItemPurchaseConfirmationWindow * const confirmation = new ItemPurchaseConfirmationWindow(nullptr, nullptr, nullptr, true, 25, nullptr);
	ASSERT_EQ(WindowManager::getTopWindow(), confirmation);
	EXPECT_TRUE(comparePictures(drawFrame(), ExpectedPicture(cs_blue).fill(cs_statusPanel, cs_green).fill(cs_confirmationPanel, cs_red)));

	// Declined, it is still drawn until the next update takes it away.
	confirmation->processUiEvent(CrcString("purchaseConfirmation|No"), 1.0f);
	EXPECT_TRUE(comparePictures(drawFrame(), ExpectedPicture(cs_blue).fill(cs_statusPanel, cs_green).fill(cs_confirmationPanel, cs_red)));
	WindowEvent update;
	update.kind = WindowEvent::K_update;
	WindowManager::handleEvent(update);
	ASSERT_EQ(WindowManager::getNumberOfWindows(), 1);
	EXPECT_TRUE(comparePictures(drawFrame(), ExpectedPicture(cs_blue).fill(cs_statusPanel, cs_green)));
}

// The trade's final confirmation the same way: over the status screen until the update after
// its close takes it away.
TEST_F(ItemPurchaseConfirmationWindowPictureTest, theTradeConfirmationIsDrawnOverTheStatusScreenUntilClosed)
{
	new StatusScreen;
	TradeConfirmationWindow * const confirmation = new TradeConfirmationWindow(nullptr, nullptr, TradeOffer(), TradeOffer(), nullptr);
	ASSERT_EQ(WindowManager::getTopWindow(), confirmation);
	EXPECT_TRUE(comparePictures(drawFrame(), ExpectedPicture(cs_blue).fill(cs_statusPanel, cs_green).fill(cs_confirmationPanel, cs_red)));
	confirmation->processUiEvent(CrcString("tradeConfirmation|Close"), 1.0f);
	WindowEvent update;
	update.kind = WindowEvent::K_update;
	WindowManager::handleEvent(update);
	ASSERT_EQ(WindowManager::getNumberOfWindows(), 1);
	EXPECT_TRUE(comparePictures(drawFrame(), ExpectedPicture(cs_blue).fill(cs_statusPanel, cs_green)));
}
