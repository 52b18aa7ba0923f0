/*
 * Builds a UI page of two tinted image widgets, draws it through the UI renderer on the GL back
 * end at a 32 x 32 screen, then reloads it for 64 x 64 and checks that both squares scale with it.
 * SetUp installs the user interface and writes the white texture the images sample. makePage
 * describes the widget tree. draw clears the surface, renders the page in a full-surface viewport
 * and reads the pixels back.
 */
#include "OpenGlTestKit.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/TextureKitFiles.h"

using namespace OpenGlTestKit;

namespace UiPagePictureTestNamespace
{
	char const * const cms_whiteTextureName = "texture/ui/white.dds";

	std::string makeWhiteTexture()
	{
		TextureKitFiles::DdsFile file;
		file.width = 4;
		file.height = 4;
		// The 16 texels make a 4 x 4 image of opaque white, so only each image kind's colour
		// decides what is drawn.
		for (int texel = 0; texel < 16; ++texel)
			TextureKitFiles::appendLittleEndian32(file.data, 0xffffffffu);
		return file.write();
	}

	// Stored at 32 x 32: a red square at (4, 4) and, inside a folder filling the page, a blue
	// one hanging 4 pixels in from the bottom-right corner; both 8 x 8 and stretched with the page.
	DataFileBuilder makePage()
	{
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, 32, 32);
		UiPageTestKit::imageKindForm(tree, cms_whiteTextureName, 0xffff0000u);
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Red").at(4, 4).size(8, 8));
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::emptyKindForm(tree, "FLDC");
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Corner").size(32, 32));
		UiPageTestKit::imageKindForm(tree, cms_whiteTextureName, 0xff0000ffu);
		// At 32 x 32 this places the square from 20 to 28 on both axes, so pixels 21 and 26 are
		// blue and pixel 30 is black.
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Blue").at(-4, -4).size(8, 8).anchors(2, 2, 2, 2));
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closePage(tree);
		return tree;
	}

	class UiPagePictureTest : public OpenGlTest
	{
	protected:
		void SetUp() override
		{
			OpenGlTest::SetUp();
			if (HasFatalFailure())
				return;
			DiscardableVertexBuffer::install();
			UiPageTestKit::installUserInterface();
			InitializeChain::run();
			m_kit.writeFile(cms_whiteTextureName, makeWhiteTexture());
		}

		Picture draw(UiPage & page)
		{
			clear(PackedArgb::black);
			Graphics::pushViewport(Viewport(0, 0, m_gl.getWidth(), m_gl.getHeight()));
			UiRenderer uiRenderer;
			page.render(uiRenderer, m_parameters, Vector2d(), false, std::string());
			// This is submitted before the viewport is popped, so the queued drawing uses the
			// full-surface viewport.
			uiRenderer.submitDrawCommand(Vector2d());
			Graphics::popViewport();
			return m_gl.readBack();
		}


		UiPageTestKit::RecordingParameterInterface m_parameters;
	};
}

using namespace UiPagePictureTestNamespace;

TEST_F(UiPagePictureTest, aPageOfImagesFollowsTheScreenSize)
{
	Os::setScreenSize(32, 32);
	std::shared_ptr<UiPage> const page = UiPageTestKit::loadPage(m_kit, "ui/picture.uip", makePage().toIff());
	{
		Picture const picture = draw(*page);
		expectPixel(picture, 5, 5, cms_red);
		expectPixel(picture, 10, 10, cms_red);
		expectPixel(picture, 14, 14, cms_black);
		expectPixel(picture, 21, 21, cms_blue);
		expectPixel(picture, 26, 26, cms_blue);
		expectPixel(picture, 30, 30, cms_black);
		// Pixel 50 lies beyond the 32 x 32 page, so the clear's black must show there.
		expectPixel(picture, 50, 50, cms_black);
	}

	// The same page read again for a screen twice as large.
	Os::setScreenSize(64, 64);
	page->reload();
	{
		Picture const picture = draw(*page);
		// Doubled, red covers 8 to 24 and blue covers 40 to 56, so pixels 9, 22, 41 and 54 are
		// coloured and pixels 30 and 60 are black.
		expectPixel(picture, 9, 9, cms_red);
		expectPixel(picture, 22, 22, cms_red);
		expectPixel(picture, 30, 30, cms_black);
		expectPixel(picture, 41, 41, cms_blue);
		expectPixel(picture, 54, 54, cms_blue);
		expectPixel(picture, 60, 60, cms_black);
	}
	// Any GL error raised while loading, reloading or drawing fails the test.
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
