#include "WorldViewSessionFixture.h"
#include "../game/DungeonTablesTestKit.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/DungeonTableFiles.h"

#include "shared/core/GameSettings.h"
#include "shared/ui/table/PopUpTable.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/HudWindow.h"
#include "shared/window/ImageMotionWindow.h"
#include "shared/window/PopUpWindow.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/ButtonUiControl.h"
#include "shared/userInterface/ImageUiControl.h"
#include "shared/userInterface/ProgressBarUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiButtonStyleTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include <memory>
#include <string>
#include <vector>

// The heads-up display on the OpenGL ES back end, over a world view and a session: its page,
// its pop-up notice, a flying icon and the virtual joystick. The screen is 64 pixels square
// and twice the UI reference height, so the record's joystick (centre (16, 16), radius 8)
// sits at (32, 32) with a radius of 16.
namespace HudWindowPictureTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	int const cs_side = 64;
	char const * const cs_dungeon = "dungeon/crypt.dng";
	char const * const cs_hudPage = "ui/hud/picture_hud.uip";
	char const * const cs_noticePage = "ui/popup/picture_notice.uip";
	char const * const cs_waitingPage = "ui/hud/picture_waiting.uip";
	char const * const cs_atlas = "imageatlas/hud_joystick.iat";

	Rgb const cs_black{0, 0, 0};
	Rgb const cs_green{0, 255, 0};
	Rgb const cs_yellow{255, 255, 0};
	Rgb const cs_white{255, 255, 255};
	Rgb const cs_red{255, 0, 0};
	Rgb const cs_blue{0, 0, 255};

	// The page: green at (2, 2); the notice: yellow at (52, 2); the icon flies white at (2, 52).
	PixelRect const cs_pageSquare{2, 2, 10, 10};
	PixelRect const cs_noticeSquare{52, 2, 10, 10};
	PixelRect const cs_iconSquare{2, 52, 10, 10};
	// The waiting page: blue at (27, 27).
	PixelRect const cs_waitingSquare{27, 27, 10, 10};
	// The ring, 2 × 16 square about the centre.
	PixelRect const cs_ring{16, 16, 32, 32};
	// The knob's image is 12 wide and 8 high: drawn 24 square, twice its width.
	PixelRect const cs_knob{20, 20, 24, 24};

	std::string makeSquarePage(uint32 const color, PixelRect const & square, char const * const domain)
	{
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, cs_side, cs_side, domain);
		UiPageTestKit::imageKindForm(tree, TextureKitFiles::cms_whiteName, color);
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Square").at(square.x, square.y).size(square.width, square.height));
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closePage(tree);
		return tree.toIff();
	}

	// 32 x 8: blue in the first 12 columns, red in the rest. The ring's image (2, 0, 8, 8)
	// and the knob's (16, 0, 12, 8) keep clear of the colours' border, so that filtering
	// mixes nothing in.
	std::string makeAtlasTexture()
	{
		TextureKitFiles::DdsFile file;
		file.width = 32;
		file.height = 8;
		for (int y = 0; y < 8; ++y)
			for (int x = 0; x < 32; ++x)
				TextureKitFiles::appendLittleEndian32(file.data, x < 12 ? 0xffff0000u : 0xff0000ffu);
		return file.write();
	}

	std::string makeAtlas()
	{
		DataFileBuilder tree;
		tree.form("IMAT").chunk("0001").i32(0);
		tree.str("ring").str("").i16(2).i16(0).i16(8).i16(8);
		tree.str("knob").str("").i16(16).i16(0).i16(12).i16(8);
		tree.end().end();
		return tree.toIff();
	}

	// What a heads-up page of images needs beside the session's page list.
	void installHudPageDrawing()
	{
		UiBlendModeTable::install();
		UiColorTable::install();
		UiPage::install();
		UiControlFactory::install();
		UiControl::install();
		ImageUiControl::install();
		UiRenderer::install();
		ImageAtlasList::install();
	}

	// The display alone over a black frame of the given size, read back.
	Picture drawHudAlone(HudWindow & hud, SurfacelessGl const & gl, int const width, int const height)
	{
		RenderInterface & renderInterface = Graphics::getRenderInterface();
		Graphics::beginFrame();
		renderInterface.beginScene(nullptr);
		renderInterface.pushViewport(Viewport(0, 0, width, height));
		renderInterface.clearViewport(PackedArgb::black);
		hud.draw(renderInterface);
		renderInterface.popViewport();
		renderInterface.endScene();
		return gl.readBack();
	}

	// What both pictures' fixtures share: a GL context and a screen of their size, the renderer,
	// and the world view over a session that has entered a dungeon showing the page given.
	class HudPictureFixture : public WorldViewSessionFixture
	{
	protected:
		HudPictureFixture(int const width, int const height) :
			m_gl{width, height},
			m_width(width),
			m_height(height)
		{
		}

		// The context and the screen; the renderer and its shaders.
		void openScreen()
		{
			std::string error;
			ASSERT_TRUE(m_gl.create(error)) << error;
			m_screenWidth = Os::getScreenWidth();
			m_screenHeight = Os::getScreenHeight();
			Os::setScreenSize(m_width, m_height);
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
		}

		// The session enters the dungeon with its player, and the settings' world view opens.
		void enterDungeon(char const * const dungeon, char const * const hudPage, std::string const & settings)
		{
			DungeonTableFiles::Row row = DungeonTableFiles::row(dungeon, 2);
			row.hudPage = hudPage;
			loadDungeonTables(m_data, {row});
			ZoneSetupEvent::fire(*m_session, CrcString(dungeon), WorldViewSessionFixtureNamespace::cs_playerId, UniqueId::create(), false, 0, {}, CrcString(), false);
			drain();
			ASSERT_TRUE(m_model->getZoneUiPage());
			makePlayer();
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, settings.data(), static_cast<int32>(settings.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			while (m_loader.getNumberOfPendingRequests() > 0)
				m_loader.processNextRequest();
			m_window = new ClientGameServerWindow(m_settings, m_model);
			m_hud = &m_window->getHudWindow();
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			WorldViewSessionFixture::TearDown();
			SessionGraphics::setFactory(nullptr);
			m_renderer.reset();
			Os::setScreenSize(m_screenWidth, m_screenHeight);
		}

		SurfacelessGl m_gl;
		int const m_width;
		int const m_height;
		int m_screenWidth = 0;
		int m_screenHeight = 0;
		std::unique_ptr<OpenGl_FF> m_renderer;
		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_settings;
		HudWindow * m_hud = nullptr;
	};

	class HudWindowPictureTest : public HudPictureFixture
	{
	protected:
		HudWindowPictureTest() :
			HudPictureFixture(cs_side, cs_side)
		{
		}

		void beforeModel() override
		{
			ASSERT_NO_FATAL_FAILURE(openScreen());
			ClientEngineConfigFiles::Platform platform;
			platform.uiReferenceHeight = cs_side / 2;
			m_data.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(platform).toXml());
			m_data.writeFile(cs_hudPage, makeSquarePage(0xff00ff00u, cs_pageSquare, "play"));
			m_data.writeFile(cs_noticePage, makeSquarePage(0xffffff00u, cs_noticeSquare, "popup"));
			m_data.writeFile(cs_waitingPage, makeSquarePage(0xff0000ffu, cs_waitingSquare, "play"));
			m_data.writeFile(ImageAtlas::getTextureFileName(cs_atlas), makeAtlasTexture());
			m_data.writeFile(cs_atlas, makeAtlas());
			DataFileBuilder notices;
			notices.form("POPT").form("0001").chunk("DATA").str("notice").str(cs_noticePage).str("").u8(1).end().end().end();
			m_data.writeFile(PopUpTable::cms_fileName, notices.toIff());
			// The session's real game camera, which the camera modifiers of "hide hud" move.
			SessionGraphics::setFactory(&DynamicDataNamespace::WorldGraphics::create);
			GraphicsInstalls::installWorldDrawing();
			// What pages of images need beside the session's page list.
			ClientEngineConfig::install();
			installHudPageDrawing();
			// The chain ran before the renderer and the user interface came.
			InitializeChain::run();
			PopUpTable::install();
			runProjectInitializeChain();
			HudWindow::install();
			m_platform.touchpadOpen = false;
		}

		void SetUp() override
		{
			WorldViewSessionFixture::SetUp();
			if (HasFatalFailure())
				return;
			GameSettingsFile::Joystick joystick;
			joystick.outerRadius = 8.0f;
			joystick.centerX = 16.0f;
			joystick.centerY = 16.0f;
			joystick.deadZoneRadius = 1.0f;
			joystick.atlas = cs_atlas;
			joystick.baseImage = "ring";
			joystick.knobImage = "knob";
			ASSERT_NO_FATAL_FAILURE(enterDungeon(cs_dungeon, cs_hudPage, GameSettingsFile::makeWithPages(0, false, {}, 0, {}, {}, joystick, cs_waitingPage)));
			ASSERT_TRUE(m_settings->getJoystickAtlas());
		}

		void TearDown() override
		{
			HudPictureFixture::TearDown();
			HudWindow::setRenderEnabled(true);
		}

		// The notice up and an icon in flight for a second, from where it is drawn.
		void showNoticeAndIcon()
		{
			m_hud->getPopUpWindow().post(CrcString("notice"), {}, 0.0f);
			m_hud->getImageMotionWindow().addImageMotion(IconList::fetch(IconList::getDefaultFileName()), Vector2d(2.0f, 52.0f), Vector2d(2.0f, 52.0f), Vector2d(10.0f, 10.0f), Vector2d(10.0f, 10.0f), 1, nullptr, 1.0f, 0.0f);
		}

		// The display alone over a black frame.
		Picture drawHud()
		{
			return drawHudAlone(*m_hud, m_gl, cs_side, cs_side);
		}

		// The whole world view's frame, as the window manager draws it.
		Picture drawWorldView()
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cs_side, cs_side));
			m_window->draw(renderInterface);
			renderInterface.popViewport();
			renderInterface.endScene();
			return m_gl.readBack();
		}

		void update(float const seconds)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			m_hud->handleEvent(event);
		}

		void touch(int32 const kind, int32 const x, int32 const y)
		{
			WindowEvent event;
			event.kind = kind;
			event.x = x;
			event.y = y;
			m_window->handleEvent(event);
		}
	};
}

using namespace HudWindowPictureTestNamespace;

// With "render" on the page, the knob, the notice and the icon are drawn; with it off only the
// notice and the icon.
TEST_F(HudWindowPictureTest, withRenderOffTheNoticeAndTheFlyingIconsStillDrawButNoPageOrJoystick)
{
	showNoticeAndIcon();
	EXPECT_TRUE(comparePictures(drawHud(), ExpectedPicture(cs_black).fill(cs_pageSquare, cs_green).fill(cs_knob, cs_red).fill(cs_noticeSquare, cs_yellow).fill(cs_iconSquare, cs_white)));

	HudWindow::setRenderEnabled(false);
	EXPECT_TRUE(comparePictures(drawHud(), ExpectedPicture(cs_black).fill(cs_noticeSquare, cs_yellow).fill(cs_iconSquare, cs_white)));
}

// The knob is square at twice its image's width, at the centre while the touch stays there;
// the ring fades in at the configured two per second while the touch is held, and out after.
// A touch moved right takes the knob the radius less a quarter of its side that way.
TEST_F(HudWindowPictureTest, theKnobIsSquareAtItsScaledWidthAndTheRingFadesInOverAHeldJoystickTouch)
{
	ASSERT_FLOAT_EQ(ClientGameConfig::getHudTurnFactor(), 2.0f);
	ExpectedPicture const knobOnly = ExpectedPicture(cs_black).fill(cs_pageSquare, cs_green).fill(cs_knob, cs_red);
	EXPECT_TRUE(comparePictures(drawHud(), knobOnly));

	touch(WindowEvent::K_touchBegan, 32, 32);
	ASSERT_EQ(m_window->countTouchesOfType(ClientGameServerWindow::TT_virtualJoystick), 1);
	EXPECT_TRUE(comparePictures(drawHud(), knobOnly));
	update(0.25f);
	EXPECT_TRUE(comparePictures(drawHud(), ExpectedPicture(cs_black).fill(cs_pageSquare, cs_green).fill(cs_ring, Rgb{0, 0, 128}).fill(cs_knob, cs_red)));
	update(0.25f);
	EXPECT_TRUE(comparePictures(drawHud(), ExpectedPicture(cs_black).fill(cs_pageSquare, cs_green).fill(cs_ring, cs_blue).fill(cs_knob, cs_red)));
	// Past full it stays full.
	update(1.0f);
	touch(WindowEvent::K_touchMoved, 48, 32);
	PixelRect const movedKnob{cs_knob.x + 10, cs_knob.y, cs_knob.width, cs_knob.height};
	EXPECT_TRUE(comparePictures(drawHud(), ExpectedPicture(cs_black).fill(cs_pageSquare, cs_green).fill(cs_ring, cs_blue).fill(movedKnob, cs_red)));

	touch(WindowEvent::K_touchEnded, 48, 32);
	update(0.25f);
	EXPECT_TRUE(comparePictures(drawHud(), ExpectedPicture(cs_black).fill(cs_pageSquare, cs_green).fill(cs_ring, Rgb{0, 0, 128}).fill(cs_knob, cs_red)));
	update(0.25f);
	EXPECT_TRUE(comparePictures(drawHud(), knobOnly));
}

// With "hide hud" set nothing of the display is drawn, not even the notice, and no event is
// offered: the icon in flight does not age.
TEST_F(HudWindowPictureTest, withHideHudSetNothingIsDrawnAndNothingOffered)
{
	showNoticeAndIcon();
	ASSERT_NO_FATAL_FAILURE(hideHud());

	EXPECT_TRUE(comparePictures(drawHud(), ExpectedPicture(cs_black)));
	update(2.0f);
	EXPECT_EQ(m_hud->getImageMotionWindow().getNumberOfMotions(), 1);
}

// While the session waits for its player (a follow-up entry, or a game being hosted from the
// lobby), the world view clears the frame and draws the waiting page alone: neither the heads-up
// page nor its notices. Once the player is there, the heads-up page is back and the waiting page
// gone.
TEST_F(HudWindowPictureTest, whileThePlayerIsAwaitedTheWorldViewDrawsTheWaitingPageAlone)
{
	ASSERT_TRUE(m_settings->getWaitingPage());
	showNoticeAndIcon();
	m_model->setAwaitingPlayer(true);

	Picture const waiting = drawWorldView();
	EXPECT_TRUE(comparePictures(waiting, ExpectedPicture(cs_black).fill(cs_waitingSquare, cs_blue)));

	m_model->setAwaitingPlayer(false);
	Picture const playing = drawWorldView();
	EXPECT_TRUE(isWithinOneStep(playing.at(cs_pageSquare.x + 5, cs_pageSquare.y + 5), cs_green));
	EXPECT_FALSE(isWithinOneStep(playing.at(cs_waitingSquare.x + 5, cs_waitingSquare.y + 5), cs_blue));
}

// Shown, the same update ends the flight.
TEST_F(HudWindowPictureTest, withTheHudShownItsUpdateReachesTheFlyingIcons)
{
	showNoticeAndIcon();
	update(2.0f);
	EXPECT_EQ(m_hud->getImageMotionWindow().getNumberOfMotions(), 0);
}

// ======================================================================

// The kit's heads-up page drawn on the OpenGL ES back end at its own size, over a session whose
// player carries five health potions and six mana potions at level 5: the counts are drawn as
// the level is, in the kit's text style.
namespace HudWindowKitPictureTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	int const cs_kitWidth = 1136;
	int const cs_kitHeight = 640;
	char const * const cs_kitDungeon = "dungeon/crypt.dng";

	class HudWindowKitPictureTest : public HudWindowPictureTestNamespace::HudPictureFixture
	{
	protected:
		HudWindowKitPictureTest() :
			HudPictureFixture(cs_kitWidth, cs_kitHeight)
		{
		}

		void beforeModel() override
		{
			ASSERT_NO_FATAL_FAILURE(openScreen());
			// The kit's page: its texts, buttons and bars in the kit's styles.
			ClientEngineConfig::install();
			UiParameterTable::install();
			HudWindowPictureTestNamespace::installHudPageDrawing();
			FontList::install();
			// The kit's click and the tutorial's music name samples.
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			UiTextStyleTable::install();
			UiButtonStyleTable::install();
			TextUiControl::install();
			ButtonUiControl::install();
			ProgressBarUiControl::install();
			InitializeChain::run();
			runProjectInitializeChain();
			HudWindow::install();
			m_platform.touchpadOpen = false;
		}

		void SetUp() override
		{
			WorldViewSessionFixture::SetUp();
			if (HasFatalFailure())
				return;
			ASSERT_NO_FATAL_FAILURE(enterDungeon(cs_kitDungeon, ClientGameKitFiles::cms_hudPageName, GameSettingsFile::makeWithPages(0, false, {})));
			setPlayerLevel(*m_player, 5);
		}

		// The display alone over a black frame, after an update that counts the potions.
		Picture drawHud()
		{
			WindowEvent update;
			update.kind = WindowEvent::K_update;
			update.elapsedSeconds = 0.1f;
			m_hud->handleEvent(update);
			return HudWindowPictureTestNamespace::drawHudAlone(*m_hud, m_gl, cs_kitWidth, cs_kitHeight);
		}

		PixelRect placeOf(char const * const name) const
		{
			std::shared_ptr<UiControl> const control = m_model->getZoneUiPage()->findControl(CrcString(name));
			EXPECT_TRUE(control) << name;
			if (!control)
				return PixelRect{0, 0, 0, 0};
			IntRectangle const place = control->getPageRectangle();
			return PixelRect{place.getX0(), place.getY0(), place.getX1() - place.getX0(), place.getY1() - place.getY0()};
		}

		// The text's pixels within the rectangle: those of the style's white, row by row.
		static std::string whiteOf(Picture const & picture, PixelRect const & place)
		{
			std::string rows;
			for (int y = place.y; y < place.y + place.height; ++y)
			{
				for (int x = place.x; x < place.x + place.width; ++x)
					rows += isWithinOneStep(picture.at(x, y), Rgb{255, 255, 255}) ? '#' : '.';
				rows += '\n';
			}
			return rows;
		}
	};

// The counts' controls and the level's are of one size: the same number is the same picture.
TEST_F(HudWindowKitPictureTest, theKitsPageDrawsThePotionCountsAsTexts)
{
	Picture const picture = drawHud();
	ASSERT_EQ(m_hud->getInteger(CrcString("inventory|playerHealthPotions")), 5);
	ASSERT_EQ(m_hud->getInteger(CrcString("inventory|playerManaPotions")), 6);
	ASSERT_EQ(m_hud->getInteger(CrcString("player|level")), 5);
	PixelRect const health = placeOf("HealthPotionCount");
	PixelRect const mana = placeOf("ManaPotionCount");
	PixelRect const level = placeOf("Level");
	ASSERT_EQ(health.width, level.width);
	ASSERT_EQ(health.height, level.height);
	ASSERT_EQ(health.width, mana.width);
	ASSERT_EQ(health.height, mana.height);

	std::string const five = whiteOf(picture, health);
	EXPECT_NE(five.find('#'), std::string::npos) << five;
	EXPECT_EQ(five, whiteOf(picture, level)) << "five potions are drawn as the level 5";
	EXPECT_NE(five, whiteOf(picture, mana)) << "six potions are not";
	EXPECT_NE(whiteOf(picture, mana).find('#'), std::string::npos);
	if (HasFailure())
		picture.writePpm(::testing::TempDir() + "kit_hud.ppm");
}
}
