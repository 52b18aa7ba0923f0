/*
 * Sets up a test world for UI rendering that draws nothing to a screen. The fixture's SetUp writes
 * a blend-mode table into the data kit and installs the engine with the test's configuration text.
 * It then installs a recording renderer and the UI singletons and runs the initialize chain. Next
 * it fetches two textures, builds the font, opens a scene with a full viewport and clears what the
 * setup itself recorded. TearDown closes the scene and viewport in reverse order and drops the
 * font and textures before the engine is removed. The helpers give each test short ways to make
 * images and queue them or queue text with common defaults.
 */
#ifndef INCLUDED_UiRenderTestKit_H
#define INCLUDED_UiRenderTestKit_H

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/HandMadeFont.h"
#include "clientTestSupport/RecordingRenderer.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The engine over the kit with a recording renderer, the shader lists, the blend-mode and
// colour tables and the UI renderer installed and loaded, inside one scene of a 320 × 240
// viewport; images and a font made by hand over the kit's textures.
namespace UiRenderTestKit
{
	int const cms_width = 320;
	int const cms_height = 240;

	// Each blend mode names one of the kit's shaders; "bare" has none.
	inline DataFileBuilder blendModeTable(std::vector<std::pair<std::string, std::string>> const & fonts, std::vector<std::pair<std::string, std::string>> const & images)
	{
		// Builds a UBMT form holding form 0000, with a FONT chunk of name and shader string pairs
		// followed by an IMAG chunk of the same kind.
		DataFileBuilder tree;
		tree.form("UBMT").form("0000").chunk("FONT");
		for (auto const & mode : fonts)
			tree.str(mode.first).str(mode.second);
		// Closes the FONT chunk before the IMAG chunk opens. The three ends on the next-but-one
		// line close IMAG, form 0000 and UBMT in that order.
		tree.end().chunk("IMAG");
		for (auto const & mode : images)
			tree.str(mode.first).str(mode.second);
		tree.end().end().end();
		return tree;
	}

	// Builds a UICT form holding form 0000, with one DATA chunk of a name and a 32-bit colour for
	// each entry.
	inline DataFileBuilder colorTable(std::vector<std::pair<std::string, uint32>> const & colors)
	{
		DataFileBuilder tree;
		tree.form("UICT").form("0000");
		for (auto const & color : colors)
			tree.chunk("DATA").str(color.first).u32(color.second).end();
		tree.end().end();
		return tree;
	}

	char const * const cms_alphaShader = "shader/e_2d_color_texture_alpha.sht";
	char const * const cms_pointShader = "shader/e_2d_color_texture_point.sht";
	char const * const cms_fontShader = "shader/e_font.sht";

	// Glyphs of the lower-case letters, 5 × 8 pixels, advancing 6; a space advances 3 and
	// draws nothing; no kerning. Line height 12.
	inline std::shared_ptr<Font> makeFont(std::shared_ptr<Texture> const & texture)
	{
		HandMadeFont::Layout layout;
		layout.drawnCharacters = HandMadeFont::lowerCaseLetters();
		layout.spaceAdvance = 3;
		return HandMadeFont::make(layout, texture);
	}

	class UiRenderFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Written before any install below, so the table is in the kit when it is needed.
			// "bare" is a font mode and an image mode, both with an empty shader.
			kit.writeFile(UiBlendModeTable::cms_fileName, blendModeTable({{"font", cms_fontShader}, {"bare", ""}}, {{"alpha", cms_alphaShader}, {"point", cms_pointShader}, {"bare", ""}}).toXml());
			kit.installEngine(SetupSharedEngine::Data(), configuration);
			// The renderer exists before the shader installs that take it.
			renderer = std::make_unique<RecordingRenderer>(cms_width, cms_height);
			GraphicsInstalls::installShaders(renderer.get());
			DiscardableVertexBuffer::install();
			UiBlendModeTable::install();
			UiColorTable::install();
			UiRenderer::install();
			// Runs only after every install above has been made.
			InitializeChain::run();
			texture = TextureTemplateList::fetchTexture(CrcString(TextureKitFiles::cms_defaultDdsName));
			otherTexture = TextureTemplateList::fetchTexture(CrcString(TextureKitFiles::cms_blackName));
			font = makeFont(texture);
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
			// Clears the calls and draws recorded during setup, so a test sees only what it causes
			// itself.
			renderer->clearCalls();
			renderer->clearDraws();
		}

		// Undoes SetUp in reverse order. The font and textures are released while the engine is
		// still installed.
		void TearDown() override
		{
			Graphics::popViewport();
			Graphics::endScene();
			font.reset();
			texture.reset();
			otherTexture.reset();
			// If SetUp threw before the engine was installed, there is nothing to remove.
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// A texture image of the whole texture, white, in the blend mode.
		std::shared_ptr<UiImage> makeImage(std::shared_ptr<Texture> const & imageTexture, char const * const blendMode = "alpha", Rectangle2d const & uv = Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), PackedArgb const color = PackedArgb(0xffffffffu))
		{
			std::shared_ptr<UiImage> const image = std::make_shared<UiImage>(imageTexture, uv, color);
			// The mode is stored as the CRC of its name, which is the same id that addText passes
			// for its font mode.
			image->setBlendMode(CrcString(blendMode).getCrc());
			return image;
		}

		void addImage(UiRenderer & uiRenderer, std::shared_ptr<UiImage> const & image, float const x = 10.0f, float const y = 20.0f, float const width = 30.0f, float const height = 40.0f)
		{
			// Uses the whole image as the part, top-left alignment (0, 0), no rotation and full
			// opacity.
			uiRenderer.addImage(image, Vector2d(x, y), Vector2d(width, height), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
		}

		void addText(UiRenderer & uiRenderer, char const * const text, int32 const x = 5, int32 const y = 7, PackedArgb const color = PackedArgb(0xff112233u), float const opacity = 1.0f, bool const outline = false)
		{
			// Uses the "font" blend mode, top-left alignment and an opaque black outline colour.
			uiRenderer.addText(font, CrcString("font").getCrc(), x, y, text, color, 0, 0, outline, PackedArgb(0xff000000u), opacity);
		}

		// Extra configuration text for the engine, set before SetUp.
		std::string configuration;
		// Declared before the other members, so it is built first and destroyed last, after the
		// kit and renderer.
		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		std::unique_ptr<RecordingRenderer> renderer;
		std::shared_ptr<Texture> texture;
		std::shared_ptr<Texture> otherTexture;
		std::shared_ptr<Font> font;
	};
}

#endif
