// The kit's pages whose windows draw the windows beneath first (the platinum store, the
// platinum vendor) fill the screen: drawn on OpenGL ES over another full-screen page, nothing
// of that page shows through.
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "opengl_ff/OpenGl_FF.h"
#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiRenderer.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace KitOverlayPagePictureTestNamespace
{
	int const cs_overlayWidth = 1136;
	int const cs_overlayHeight = 640;

	// Answers every label with its type's empty value, without asking any helper.
	class EmptyLabels : public UiParameterInterface
	{
	public:
		bool getBoolean(CrcString const &) override { return false; }
		float getFloat(CrcString const &) override { return 0.0f; }
		std::shared_ptr<UiImage const> getImage(CrcString const &) override { return nullptr; }
		int32 getInteger(CrcString const &) override { return 0; }
		std::string const & getString(CrcString const &) override { return m_empty; }

	private:
		std::string const m_empty;
	};

	class KitOverlayPagePictureTest : public ::testing::Test
	{
	protected:
		KitOverlayPagePictureTest() :
			m_gl(cs_overlayWidth, cs_overlayHeight)
		{
		}

		void SetUp() override
		{
			std::string error;
			ASSERT_TRUE(m_gl.create(error)) << error;
			m_kit.installEngine();
			m_screenWidth = Os::getScreenWidth();
			m_screenHeight = Os::getScreenHeight();
			Os::setScreenSize(cs_overlayWidth, cs_overlayHeight);
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			DiscardableVertexBuffer::install();
			UiPageTestKit::installUserInterface();
			InitializeChain::run();
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			m_renderer.reset();
			Os::setScreenSize(m_screenWidth, m_screenHeight);
		}

		// The frame cleared to the colour, then the pages in order, read back.
		Picture draw(PackedArgb const & clear, std::vector<char const *> const & pages)
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cs_overlayWidth, cs_overlayHeight));
			renderInterface.clearViewport(clear);
			for (char const * const name : pages)
			{
				std::shared_ptr<UiPage> const page = UiPageList::fetch(CrcString(name));
				UiRenderer renderer;
				page->render(renderer, m_labels, Vector2d(), false, std::string());
				renderer.submitDrawCommand(Vector2d());
			}
			renderInterface.popViewport();
			renderInterface.endScene();
			return m_gl.readBack();
		}

		static int countDifferences(Picture const & one, Picture const & other)
		{
			int differences = 0;
			for (int y = 0; y < one.getHeight(); ++y)
				for (int x = 0; x < one.getWidth(); ++x)
					differences += one.at(x, y) == other.at(x, y) ? 0 : 1;
			return differences;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		SurfacelessGl m_gl;
		std::unique_ptr<OpenGl_FF> m_renderer;
		EmptyLabels m_labels;
		int m_screenWidth = 0;
		int m_screenHeight = 0;
	};
}

using namespace KitOverlayPagePictureTestNamespace;

// Over the premium offer's page (the window the store is opened from) on a red frame, each
// page draws exactly what it draws alone on a green one; the premium page itself does show.
TEST_F(KitOverlayPagePictureTest, theStoresPagesCoverTheFullScreenPageBeneath)
{
	char const * const beneath = ClientGameKitFiles::cms_purchasePremiumCharacterPageName;
	Picture const premium = draw(PackedArgb::red, {beneath});
	Picture const bare = draw(PackedArgb::red, {});
	ASSERT_GT(countDifferences(premium, bare), 1000) << "the premium page draws something";
	for (char const * const overlay : {ClientGameKitFiles::cms_platinumPurchasePageName, ClientGameKitFiles::cms_platinumVendorPageName})
	{
		Picture const over = draw(PackedArgb::red, {beneath, overlay});
		Picture const alone = draw(PackedArgb::green, {overlay});
		EXPECT_EQ(countDifferences(over, alone), 0) << overlay;
	}
}
