/*
 * Tests how a cutscene reaches the screen and how its window plays it. They cover how the helper
 * scales the canvas to the screen and adds bars, how the window handles events and time, how it
 * sits over another window, how it holds the sound mode, how it is opened by name or through an
 * installed implementation, and how a parameter interface shows several cutscenes. Most tests load
 * a cutscene through loadCovered, which writes one image covering the whole canvas for 2 seconds.
 * They then clear the recording renderer's calls and draws, so only the step under test is
 * compared.
 */
#include "CutsceneTestKit.h"

#include "shared/audio/Audio.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/cutscene/CutsceneWindow.h"
#include "shared/graphics/Graphics.h"
#include "shared/userInterface/UiParameterInterface.h"

#include "shared/core/Os.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "testSupport/RecordingWindow.h"

#include <algorithm>
#include <cmath>

using namespace CutsceneTestKit;

namespace CutsceneWindowTestNamespace
{
	// Builds an event of the kind, with zero seconds and key code unless given, for the events
	// that need neither.
	WindowEvent makeEvent(int32 const kind, float const elapsedSeconds = 0.0f, int32 const keyCode = 0)
	{
		WindowEvent event;
		event.kind = kind;
		event.elapsedSeconds = elapsedSeconds;
		event.keyCode = keyCode;
		return event;
	}

	// A cutscene of one image covering its canvas, cleared to a colour of its own.
	CutsceneFiles::Canvas canvas(int32 const width, int32 const height, uint32 const clearColor = 0xff000000u, bool const clearViewport = true)
	{
		// Only these four fields are set; the rest keep the values of a default Canvas, such as
		// audioOnly, which one test turns on afterwards.
		CutsceneFiles::Canvas result;
		result.width = width;
		result.height = height;
		result.clearColor = clearColor;
		result.clearViewport = clearViewport;
		return result;
	}

	class CutsceneWindowTest : public CutsceneFixture
	{
	protected:
		// The windows go first, so their destructors run while the audio and the implementation
		// are still set. The installed implementation can be a test's local object and must not
		// outlive it. The sound mode is reset so the next test starts from 0.
		void TearDown() override
		{
			WindowManager::removeAllWindows();
			CutsceneWindow::install(nullptr);
			Audio::setSoundMode(0);
			CutsceneFixture::TearDown();
		}

		// One clip named "cover" lasting 2 seconds, moving from the whole canvas to the whole
		// canvas and so standing still. The event and showCutscene tests count on those 2 seconds.
		std::shared_ptr<Cutscene const> loadCovered(std::string const & fileName, CutsceneFiles::Canvas const & settings)
		{
			float const width = static_cast<float>(settings.width);
			float const height = static_cast<float>(settings.height);
			return loadClips(fileName, [width, height](DataFileBuilder & tree) {
				Rectangle2d const whole(0.0f, 0.0f, width, height);
				CutsceneFiles::imageClip(tree, CutsceneFiles::Times("cover").lasting(2.0f), CutsceneFiles::Image(cms_texture).moving(whole, whole));
			}, settings);
		}

		// The first and last rows of the draws' vertices, per draw: "y0..y1 ".
		std::string drawnRows() const
		{
			std::string text;
			// Each draw must have at least one vertex, since front() seeds the bounds; the
			// taller-screen test expects "40..360 0..400 ".
			for (RecordingRenderer::Draw const & draw : renderer->getDraws())
			{
				float top = draw.vertices.front().y;
				float bottom = top;
				for (RecordingRenderer::Vertex const & vertex : draw.vertices)
				{
					top = std::min(top, vertex.y);
					bottom = std::max(bottom, vertex.y);
				}
				text += std::to_string(std::lround(top)) + ".." + std::to_string(std::lround(bottom)) + " ";
			}
			return text;
		}

		std::vector<std::string> clears() const
		{
			// The recorded clearViewport calls as text; the fifth to twelfth characters after
			// "clearViewport 1 " hold the colour.
			return renderer->getCalls("clearViewport");
		}
	};

	// Records the name of each cutscene it is asked to open instead of opening a window, so a test
	// can see that opening went through it.
	class Cutscenes : public CutsceneWindow::Implementation
	{
	public:
		void open(CrcString const & name) override { opened.push_back(name.getStdString()); }
		void openCutscene(std::shared_ptr<Cutscene const> const & cutscene) override { opened.push_back(cutscene->getName().getStdString()); }
		std::vector<std::string> opened;
	};
}

using namespace CutsceneWindowTestNamespace;

// 480 x 320 on 1136 x 640: the scale 2.366667 on both axes and bars of -58.67 pixels.
TEST_F(CutsceneWindowTest, theCanvasFillsTheScreensWidthAndAWiderScreenCropsItsTopAndBottom)
{
	Os::setScreenSize(1136, 640);
	std::shared_ptr<Cutscene const> const cutscene = loadCovered("cutscene/wide.cut", canvas(480, 320, 0xff204060u));
	renderer->clearCalls();
	renderer->clearDraws();
	CutsceneHelper::render(Graphics::getRenderInterface(), *cutscene, 1.0f);
	// The canvas's clear colour reaches the viewport clear.
	EXPECT_EQ(clears(), std::vector<std::string>{"clearViewport 1 ff204060 1 1 1 0"});
	// The first draw holds the clips and the second the bars.
	ASSERT_EQ(renderer->getDraws().size(), 2u);
	RecordingRenderer::Draw const & clips = renderer->getDraws()[0];
	// The bounds start far outside any screen so that the first vertex replaces them.
	float left = 1.0e9f;
	float right = -1.0e9f;
	float top = 1.0e9f;
	float bottom = -1.0e9f;
	for (RecordingRenderer::Vertex const & vertex : clips.vertices)
	{
		left = std::min(left, vertex.x);
		right = std::max(right, vertex.x);
		top = std::min(top, vertex.y);
		bottom = std::max(bottom, vertex.y);
	}
	EXPECT_NEAR(left, 0.0f, 0.5f);
	EXPECT_NEAR(right, 1136.0f, 1.0f);
	EXPECT_NEAR(top, -58.6667f, 1.0f);
	EXPECT_NEAR(bottom, 640.0f + 58.6667f, 1.0f);
	// Both bars lie off the screen.
	for (RecordingRenderer::Vertex const & vertex : renderer->getDraws()[1].vertices)
		EXPECT_TRUE(vertex.y <= 0.5f || vertex.y >= 639.5f) << vertex.y;
}

TEST_F(CutsceneWindowTest, aTallerScreenShowsTwoBlackBarsOfTheWhiteTextureAndNoClearWithoutTheFlag)
{
	Os::setScreenSize(480, 400);
	std::shared_ptr<Cutscene const> const cutscene = loadCovered("cutscene/tall.cut", canvas(480, 320, 0xff000000u, false));
	renderer->clearCalls();
	renderer->clearDraws();
	CutsceneHelper::render(Graphics::getRenderInterface(), *cutscene, 1.0f);
	EXPECT_TRUE(clears().empty());
	// The scale is 480 / 480 = 1, so the 320 rows are centred with (400 - 320) / 2 = 40 rows above
	// and below. The clip covers rows 40 to 360, and the bars span the whole 0 to 400.
	EXPECT_EQ(drawnRows(), "40..360 0..400 ");
	ASSERT_EQ(renderer->getDraws().size(), 2u);
	RecordingRenderer::Draw const & bars = renderer->getDraws()[1];
	EXPECT_EQ(bars.mainTextureName, CutsceneHelper::cms_barTextureName);
	// Eight vertices are two quads, one bar above and one below.
	ASSERT_EQ(bars.vertices.size(), 8u);
	for (RecordingRenderer::Vertex const & vertex : bars.vertices)
	{
		EXPECT_EQ(vertex.color.getArgb(), 0xff000000u);
		EXPECT_TRUE(vertex.y <= 40.5f || vertex.y >= 359.5f) << vertex.y;
	}
}

TEST_F(CutsceneWindowTest, theWindowTakesEveryEventAndEndsAfterItsDurationOnATapOrAfterTheSkipKey)
{
	std::shared_ptr<Cutscene const> const cutscene = loadCovered("cutscene/play.cut", canvas(480, 320));
	// An event, the answer the window must give to it, and the window's time after it.
	struct Case
	{
		WindowEvent event;
		int answer;
		float time;
	};
	// The window manager owns the windows and deletes them at the end.
	CutsceneWindow * const window = new CutsceneWindow(cutscene);
	Case const cases[] = {
		{makeEvent(WindowEvent::K_update, 0.5f), Window::A_consumed, 0.5f},
		// A step of a second or more is a stall: not counted.
		{makeEvent(WindowEvent::K_update, 1.0f), Window::A_consumed, 0.5f},
		{makeEvent(WindowEvent::K_touchBegan), Window::A_consumed, 0.5f},
		{makeEvent(WindowEvent::K_touchMoved), Window::A_consumed, 0.5f},
		{makeEvent(WindowEvent::K_keyDown, 0.0f, 0), Window::A_consumed, 0.5f},
		{makeEvent(WindowEvent::K_keyUp, 0.0f, 7), Window::A_consumed, 0.5f},
		{makeEvent(WindowEvent::K_update, 0.75f), Window::A_consumed, 1.25f},
		// Exactly its duration: still playing; past it, gone, and the update goes on below.
		{makeEvent(WindowEvent::K_update, 0.75f), Window::A_consumed, 2.0f},
		{makeEvent(WindowEvent::K_update, 0.25f), Window::A_delete, 2.25f},
	};
	// All cases go to the same window in order, so time adds up: 0.5, then the 1-second stall is
	// skipped, then four non-update events leave it at 0.5. After that 0.75 gives 1.25, another
	// 0.75 gives 2.0, and 0.25 passes the 2-second length.
	for (Case c : cases)
	{
		EXPECT_EQ(window->handleEvent(c.event), c.answer) << c.event.kind;
		EXPECT_FLOAT_EQ(window->getTime(), c.time) << c.event.kind;
	}

	CutsceneWindow * const skipped = new CutsceneWindow(cutscene);
	WindowEvent keyUp = makeEvent(WindowEvent::K_keyUp, 0.0f, 0);
	// A key up of code 0 is only consumed here, unlike the code 7 above; the window goes at the
	// update that follows.
	EXPECT_EQ(skipped->handleEvent(keyUp), Window::A_consumed);
	WindowEvent update = makeEvent(WindowEvent::K_update, 0.1f);
	EXPECT_EQ(skipped->handleEvent(update), Window::A_delete);

	CutsceneWindow * const tapped = new CutsceneWindow(cutscene);
	WindowEvent touchEnded = makeEvent(WindowEvent::K_touchEnded);
	// An ended touch deletes and consumes in the same answer, with no update needed.
	EXPECT_EQ(tapped->handleEvent(touchEnded), Window::A_delete | Window::A_consumed);
}

TEST_F(CutsceneWindowTest, overAnotherWindowItTakesItsInputDrawsOverItAndGoesAtTheSkipKeysNextUpdate)
{
	std::shared_ptr<Cutscene const> const cutscene = loadCovered("cutscene/over.cut", canvas(480, 320, 0xff112233u));
	std::vector<WindowEvent> below;
	WindowManager::addWindow(new RecordingWindow(below));
	CutsceneWindow::open(cutscene);
	ASSERT_STREQ(WindowManager::getTopWindow()->getName(), "CutsceneWindow");
	// Events the window below got before the cutscene covered it; none may be added while the
	// cutscene is on top.
	size_t const added = below.size();

	WindowManager::alter(0.25f);
	WindowManager::handleEvent(makeEvent(WindowEvent::K_keyDown, 0.0f, 4));
	EXPECT_EQ(below.size(), added);
	renderer->clearCalls();
	WindowManager::draw(Graphics::getRenderInterface());
	// Drawing all windows clears the viewport once, with the cutscene's colour.
	EXPECT_EQ(clears(), std::vector<std::string>{"clearViewport 1 ff112233 1 1 1 0"});

	// The key up of code 0 closes it at the next update, which reaches the window below.
	size_t const before = below.size();
	WindowManager::handleEvent(makeEvent(WindowEvent::K_keyUp, 0.0f, 0));
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "CutsceneWindow");
	EXPECT_EQ(below.size(), before);
	WindowManager::alter(0.25f);
	EXPECT_STRNE(WindowManager::getTopWindow()->getName(), "CutsceneWindow");
	ASSERT_EQ(below.size(), before + 1);
	EXPECT_EQ(below.back().kind, WindowEvent::K_update);
}

TEST_F(CutsceneWindowTest, anAudioOnlyCutsceneHoldsTheSoundInItsModeWhileItsWindowLives)
{
	CutsceneFiles::Canvas audioOnly = canvas(480, 320);
	audioOnly.audioOnly = true;
	std::shared_ptr<Cutscene const> const quiet = loadCovered("cutscene/quiet.cut", audioOnly);
	std::shared_ptr<Cutscene const> const plain = loadCovered("cutscene/plain.cut", canvas(480, 320));
	new CutsceneWindow(plain);
	EXPECT_EQ(Audio::getSoundMode(), 0);
	// Deletes the plain window before the audio-only one is made, so the two modes are not mixed.
	WindowManager::removeAllWindows();
	new CutsceneWindow(quiet);
	EXPECT_EQ(Audio::getSoundMode(), 1);
	// Deleted, at its end, on a tap or with the others.
	WindowManager::removeAllWindows();
	EXPECT_EQ(Audio::getSoundMode(), 0);
}

TEST_F(CutsceneWindowTest, theGameOpensAWindowByNameOnlyForAFileAndThroughAnInstalledImplementation)
{
	kit.writeFile("cutscene/intro.cut", CutsceneFiles::lasting(2.0f));
	// A missing file opens no window and gives only information, no warning.
	CutsceneWindow::open(CrcString("cutscene/absent.cut"));
	EXPECT_EQ(WindowManager::getTopWindow(), nullptr);
	EXPECT_TRUE(errors.hasInformationContaining("CutsceneWindow: no cutscene file cutscene/absent.cut: nothing plays"));
	EXPECT_TRUE(errors.warnings().empty());
	CutsceneWindow::open(CrcString("cutscene/intro.cut"));
	ASSERT_NE(WindowManager::getTopWindow(), nullptr);
	// The cast holds because the only window opened is the cutscene's.
	CutsceneWindow const & window = static_cast<CutsceneWindow const &>(*WindowManager::getTopWindow());
	EXPECT_EQ(window.getCutscene()->getDuration(), 2.0f);

	Cutscenes cutscenes;
	// Once installed, both overloads hand the cutscene to the implementation. This holds even for
	// the missing file, and neither adds a window, so only the intro window remains.
	CutsceneWindow::install(&cutscenes);
	CutsceneWindow::open(CrcString("cutscene/absent.cut"));
	CutsceneWindow::open(window.getCutscene());
	EXPECT_EQ(cutscenes.opened, (std::vector<std::string>{"cutscene/absent.cut", "cutscene/intro.cut"}));
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 1);
}

TEST_F(CutsceneWindowTest, aWindowShowsItsCutscenesFromTheirStartAndDropsEachAfterItsLength)
{
	loadCovered("cutscene/short.cut", canvas(480, 320, 0xffff0000u));
	std::shared_ptr<Cutscene const> const shorter = CutsceneList::fetch(CrcString("cutscene/short.cut"));
	kit.writeFile("cutscene/long.cut", CutsceneFiles::lasting(1.5f, canvas(480, 320, 0xff0000ffu)));
	UiPageTestKit::RecordingParameterInterface window;
	// The short one lasts 2 seconds; the long one 1.5.
	window.showCutscene(CutsceneList::fetch(CrcString("cutscene/long.cut")));
	window.showCutscene(shorter);
	// A null cutscene adds nothing, as every frame below shows at most two clears.
	window.showCutscene(nullptr);
	std::vector<std::string> shown;
	// The steps bring the time to 0, 1, 1.5, 1.75 and 2.25. The 1.5-second cutscene still shows at
	// 1.5 and is gone at 1.75, and the 2-second one is gone at 2.25.
	for (float const step : {0.0f, 1.0f, 0.5f, 0.25f, 0.5f})
	{
		window.alter(step);
		renderer->clearCalls();
		window.renderCutscenes(Graphics::getRenderInterface());
		std::string frame;
		for (std::string const & clear : clears())
			frame += clear.substr(16, 8) + " ";
		shown.push_back(frame);
	}
	// At exactly its length a cutscene still shows; past it, it is gone.
	EXPECT_EQ(shown, (std::vector<std::string>{"ff0000ff ffff0000 ", "ff0000ff ffff0000 ", "ff0000ff ffff0000 ", "ffff0000 ", ""}));
}
