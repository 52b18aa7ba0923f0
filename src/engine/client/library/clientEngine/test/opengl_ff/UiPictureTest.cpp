#include "OpenGlTestKit.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/math/IntRectangle.h"

#include "clientTestSupport/HandMadeFont.h"
#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"

// This file is compiled together with others of its folder: its names stay apart.
namespace UiPictureTestScope
{

using namespace OpenGlTestKit;

namespace UiPictureTestNamespace
{
	Rgb const cms_yellow{255, 255, 0};

	// 4 x 2 texels: two red columns, then two blue ones; bytes R, G, B, A.
	std::string makeRedBlueTexture()
	{
		TextureKitFiles::DdsFile file;
		file.width = 4;
		file.height = 2;
		for (int row = 0; row < 2; ++row)
			for (uint32 const rgba : {0xff0000ffu, 0xff0000ffu, 0xffff0000u, 0xffff0000u})
				TextureKitFiles::appendLittleEndian32(file.data, rgba);
		return file.write();
	}

	// Pictures of the user interface drawn through the UI renderer by the OpenGL ES back end.
	class UiPictureTest : public OpenGlTest
	{
	protected:
		void SetUp() override
		{
			OpenGlTest::SetUp();
			if (HasFatalFailure())
				return;
			DiscardableVertexBuffer::install();
			UiBlendModeTable::install();
			UiColorTable::install();
			UiRenderer::install();
			ImageAtlasList::install();
			InitializeChain::run();
			m_kit.writeFile("texture/ui/picture.dds", makeRedBlueTexture());
			m_kit.writeFile("ui/picture.iat", ImageKitFiles::makeImageAtlas(0, {{"red", "", 0, 0, 2, 2}, {"blue", "", 2, 0, 2, 2}}));
		}

		std::shared_ptr<UiImage> atlasImage(char const * const imageId)
		{
			std::shared_ptr<UiImage> const image = std::make_shared<UiImage>(ImageAtlasList::fetch(CrcString("ui/picture.iat")), CrcString(imageId), PackedArgb::white);
			// Nearest texels: the picture's edge is the texture's middle.
			image->setBlendMode(CrcString("point").getCrc());
			return image;
		}
	};
}

using namespace UiPictureTestNamespace;

TEST_F(UiPictureTest, anAtlasPictureAndAnOutlinedColouredTextAppearWhereTheyWereDrawnAndAClipCutsThem)
{
	std::shared_ptr<Texture> const fontTexture = TextureTemplateList::fetchTexture(CrcString(TextureKitFiles::cms_defaultDdsName));
	HandMadeFont::Layout layout;
	layout.drawnCharacters = "a";
	std::shared_ptr<Font> const font = HandMadeFont::make(layout, fontTexture);
	clear(PackedArgb::black);
	Graphics::pushViewport(Viewport(0, 0, m_gl.getWidth(), m_gl.getHeight()));

	UiRenderer uiRenderer;
	// The atlas's blue picture, 16 x 16 at (8, 8).
	atlasImage("blue")->render(uiRenderer, Vector2d(8.0f, 8.0f), Vector2d(16.0f, 16.0f), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
	// The red picture over (32, 8)-(56, 24), clipped to (40, 8)-(48, 24).
	uiRenderer.pushClipRectangle(IntRectangle(40, 8, 48, 24));
	atlasImage("red")->render(uiRenderer, Vector2d(32.0f, 8.0f), Vector2d(24.0f, 16.0f), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
	uiRenderer.popClipRectangle();
	// One glyph, 5 x 8 from its pen position (8, 40), green with a yellow outline one pixel wide.
	uiRenderer.addText(font, UiBlendModeTable::getDefaultFontBlendMode(), 8, 40, "a", PackedArgb(0xff00ff00u), 0, 0, true, PackedArgb(0xffffff00u), 1.0f);
	uiRenderer.submitDrawCommand(Vector2d());
	Graphics::popViewport();

	Picture const picture = m_gl.readBack();
	expectPixel(picture, 9, 9, cms_blue);
	expectPixel(picture, 22, 22, cms_blue);
	expectPixel(picture, 26, 16, cms_black);
	expectPixel(picture, 41, 10, cms_red);
	expectPixel(picture, 46, 22, cms_red);
	// Outside the clip, on either side, the red picture is cut away.
	expectPixel(picture, 34, 16, cms_black);
	expectPixel(picture, 52, 16, cms_black);
	// The glyph, its outline on both sides, and the background beyond.
	expectPixel(picture, 10, 44, cms_green);
	expectPixel(picture, 7, 44, cms_yellow);
	expectPixel(picture, 13, 44, cms_yellow);
	expectPixel(picture, 10, 48, cms_yellow);
	expectPixel(picture, 20, 44, cms_black);
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
}
