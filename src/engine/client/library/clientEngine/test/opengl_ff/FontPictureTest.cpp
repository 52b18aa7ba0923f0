#include "OpenGlTestKit.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/Texture.h"

#include "shared/core/CallChain.h"

#include "starterDataKit/FontKitFiles.h"
#include "testSupport/ClientEngineConfigFiles.h"

using namespace OpenGlTestKit;

namespace FontPictureTestNamespace
{
	// The kit's fonts built on the OpenGL ES back end: the atlas decoded by its DDS loader,
	// the font shader of the kit.
	class FontPictureTest : public OpenGlTest
	{
	protected:
		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			ClientEngineConfigFiles::Platform platform;
			// Fonts four times their table's size, so the I's bar is several pixels wide.
			platform.uiReferenceHeight = m_gl.getHeight() / 4;
			m_kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared().toXml());
			m_kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(platform).toXml());
			m_kit.writeFile(FontKitFiles::cms_fontTableName, FontKitFiles::makeFontTable());
			m_kit.writeFile(FontKitFiles::cms_faceName, FontKitFiles::makeFace());
			install(SetupSharedEngine::Data());
			DiscardableVertexBuffer::install();
			ClientEngineConfig::install();
			Font::install();
			FontList::install();
			InitializeChain::run();
		}
	};
}

using namespace FontPictureTestNamespace;

TEST_F(FontPictureTest, anILightsThePixelsOfItsGlyphInTheColourAskedAndNothingElse)
{
	std::shared_ptr<Font> const font = FontList::getDefaultFont();
	ASSERT_TRUE(font);
	Font::Glyph const & glyph = font->getGlyph('I');
	ASSERT_GT(glyph.width, 0);
	ASSERT_GT(glyph.height, 2);
	ASSERT_TRUE(font->getTexture());
	EXPECT_TRUE(font->getTexture()->isLoaded());
	ASSERT_TRUE(Font::getShader());
	int const x = 20;
	int const y = 4;
	ASSERT_LE(y + glyph.yOffset + glyph.height, m_gl.getHeight());

	clear(PackedArgb::black);
	font->drawText(Graphics::getDrawInterface(), "I", PackedArgb::red, false, PackedArgb::black, static_cast<float>(x), static_cast<float>(y));
	Picture const picture = m_gl.readBack();

	// The glyph's box in the window.
	int const left = x + glyph.xOffset;
	int const top = y + glyph.yOffset;
	int const right = left + glyph.width;
	int const bottom = top + glyph.height;
	int lit = 0;
	for (int row = 0; row < picture.getHeight(); ++row)
		for (int column = 0; column < picture.getWidth(); ++column)
		{
			Rgb const pixel = picture.at(column, row);
			bool const inside = column >= left && column < right && row >= top && row < bottom;
			if (!inside)
			{
				ASSERT_TRUE(isWithinOneStep(pixel, cms_black)) << column << ", " << row;
			}
			// Only red, by the glyph's coverage.
			ASSERT_TRUE(pixel.green <= 4 && pixel.blue <= 8) << column << ", " << row;
			if (inside && isWithinOneStep(pixel, cms_red))
				++lit;
		}
	// The bar of the I: every row of the glyph has a fully covered pixel.
	EXPECT_GE(lit, glyph.height);
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
