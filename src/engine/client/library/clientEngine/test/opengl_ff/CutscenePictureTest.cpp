/*
 * Draws cutscenes with the whole client engine on the GL back end and compares the result to the
 * expected picture. SetUp sizes the screen and the UI reference height to the context, writes a
 * red texture, installs the shared and client engines, and runs the initialize chain. load()
 * writes a cutscene file and fetches it through CutsceneList. drawFrame() renders it at a given
 * time inside one scene whose viewport covers the whole context. The three fixtures differ only in
 * context size, so the same 480 x 320 canvas is fitted to a wider screen and to a taller one, and
 * a text canvas is mapped one to one.
 */
#include "OpenGlTestKit.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/CallChain.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/ClientEngineConfigFiles.h"

#include <cstdlib>

using namespace OpenGlTestKit;

namespace CutscenePictureTestNamespace
{
	char const * const cms_redTexture = "texture/red.dds";

	// Opaque red, 4 x 4.
	std::string makeRedTexture()
	{
		TextureKitFiles::DdsFile file;
		for (int pixel = 0; pixel < 16; ++pixel)
			TextureKitFiles::appendLittleEndian32(file.data, 0xff0000ffu);
		return file.write();
	}

	// The whole client engine on the GL back end over the kit, for a screen of the context's
	// size, with a red texture; a cutscene is drawn as its window draws it.
	class CutscenePictureTest : public OpenGlTest
	{
	protected:
		// The context size is fixed by each derived fixture and passed on to OpenGlTest.
		CutscenePictureTest(int const width, int const height) :
			OpenGlTest(width, height)
		{
		}

		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			// The fonts sized for this screen as for the default window.
			ClientEngineConfigFiles::Platform platform;
			platform.uiReferenceHeight = m_gl.getHeight();
			m_kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(platform).toXml());
			m_kit.writeFile(cms_redTexture, makeRedTexture());
			m_kit.installEngine(SetupSharedEngine::Data());
			SetupClientEngine::Data data;
			data.glProcAddressLoader = m_gl.getProcAddressLoader();
			SetupClientEngine::install(data);
			// The chain runs after all installs, so each installed system is set up before the
			// frame is drawn.
			InitializeChain::run();
		}

		std::shared_ptr<Cutscene const> load(DataFileBuilder const & tree)
		{
			m_kit.writeFile("cutscene/picture.cut", tree.toIff());
			return CutsceneList::fetch(CrcString("cutscene/picture.cut"));
		}

		void drawFrame(Cutscene const & cutscene, float const time)
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			// The viewport is the whole context, so the canvas is fitted to the full screen.
			renderInterface.pushViewport(Viewport(0, 0, m_gl.getWidth(), m_gl.getHeight()));
			CutsceneHelper::render(renderInterface, cutscene, time);
			renderInterface.popViewport();
			renderInterface.endScene();
		}
	};

	class WideScreenPictureTest : public CutscenePictureTest
	{
	protected:
		// 1136 / 640 = 1.775 is wider than the canvas's 480 / 320 = 1.5, so the canvas is fitted
		// by width and its top and bottom are cropped.
		WideScreenPictureTest() : CutscenePictureTest(1136, 640) {}
	};

	class TallScreenPictureTest : public CutscenePictureTest
	{
	protected:
		// At width 480 the canvas keeps scale 1 and is 320 tall, leaving 80 of the 400 rows: a
		// 40-row bar above and below.
		TallScreenPictureTest() : CutscenePictureTest(480, 400) {}
	};

	class TextPictureTest : public CutscenePictureTest
	{
	protected:
		// Same size as the text test's 240 x 160 canvas, so canvas coordinates are screen pixels.
		TextPictureTest() : CutscenePictureTest(240, 160) {}
	};

	// A 480 x 320 canvas cleared blue, holding one red image clip.
	DataFileBuilder redImageCutscene(Rectangle2d const & from, Rectangle2d const & to)
	{
		CutsceneFiles::Canvas canvas;
		canvas.clearColor = 0xff0000ffu;
		DataFileBuilder tree;
		CutsceneFiles::openCutscene(tree, canvas);
		// The clip lasts 2 and moves from one rectangle to the other, so at time 1 it is half way.
		CutsceneFiles::imageClip(tree, CutsceneFiles::Times("red").lasting(2.0f), CutsceneFiles::Image(cms_redTexture).moving(from, to));
		CutsceneFiles::closeCutscene(tree);
		return tree;
	}
}

using namespace CutscenePictureTestNamespace;

// Scale 2.366667 on both axes and the canvas shifted up by 58.67 pixels: the image half way
// from (0, 100)-(40, 140) to (400, 100)-(440, 140) covers (473, 178)-(568, 273) of the screen,
// and the cropped top and bottom leave no bar.
TEST_F(WideScreenPictureTest, aMovingImageLandsWhereTheWidthFittedScaleAndTheShiftPutItWithNoBar)
{
	// Worked numbers: at t = 1 the image is (200, 100)-(240, 140); 1136 / 480 = 2.3667 gives x 473
	// and size 95; the scaled height 757.3 minus 640 is 117.3, half of it 58.67, so y is 236.7 -
	// 58.67 = 178.
	std::shared_ptr<Cutscene const> const cutscene = load(redImageCutscene(Rectangle2d(0.0f, 100.0f, 40.0f, 140.0f), Rectangle2d(400.0f, 100.0f, 440.0f, 140.0f)));
	drawFrame(*cutscene, 1.0f);
	// The margin absorbs the rounding of the scaled edges.
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_blue).fill({473, 178, 95, 95}, cms_red).setMargin(2)));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(TallScreenPictureTest, aTallerScreenShowsTheCanvasBetweenTwoBlackBars)
{
	std::shared_ptr<Cutscene const> const cutscene = load(redImageCutscene(Rectangle2d(100.0f, 100.0f, 140.0f, 140.0f), Rectangle2d(100.0f, 100.0f, 140.0f, 140.0f)));
	drawFrame(*cutscene, 1.0f);
	// The image stays at (100, 100)-(140, 140) at scale 1; the 40-row top bar moves it down to
	// rows 140-180.
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_blue).fill({0, 0, 480, 40}, cms_black).fill({0, 360, 480, 40}, cms_black).fill({100, 140, 40, 40}, cms_red)));
}

TEST_F(TextPictureTest, aTextClipIsDrawnInTheKitsFontFromItsAnchor)
{
	CutsceneFiles::Canvas canvas;
	canvas.width = 240;
	canvas.height = 160;
	DataFileBuilder tree;
	CutsceneFiles::openCutscene(tree, canvas);
	CutsceneFiles::textClip(tree, CutsceneFiles::Times("caption"), CutsceneFiles::Text("HI").at(60, 50));
	CutsceneFiles::closeCutscene(tree);
	std::shared_ptr<Cutscene const> const cutscene = load(tree);
	drawFrame(*cutscene, 0.5f);
	Picture const picture = m_gl.readBack();

	std::shared_ptr<Font> const font = UiTextStyleTable::getFont(CrcString(UiTextStyleTable::cms_defaultStyleName));
	ASSERT_TRUE(font);
	int const width = UiRenderer::getTextWidth(*font, "HI");
	int const height = font->getLineHeight();
	int lit = 0;
	// Every pixel that is not black must fall inside the text's box, which starts at the anchor
	// (60, 50) and spans the font's text width and line height, with one pixel of slack on each
	// side.
	for (int row = 0; row < picture.getHeight(); ++row)
		for (int column = 0; column < picture.getWidth(); ++column)
		{
			if (isWithinOneStep(picture.at(column, row), cms_black))
				continue;
			++lit;
			EXPECT_GE(column, 60 - 1) << column << ", " << row;
			EXPECT_LE(column, 60 + width + 1) << column << ", " << row;
			EXPECT_GE(row, 50 - 1) << column << ", " << row;
			EXPECT_LE(row, 50 + height + 1) << column << ", " << row;
		}
	// Two letters' worth of strokes.
	EXPECT_GE(lit, 8);
	EXPECT_TRUE(m_errors.warnings().empty());
}
