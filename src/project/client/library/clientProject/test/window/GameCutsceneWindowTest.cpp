/*
 * Runs GameCutsceneWindow above a TestGameWindow named "WorldView" in a connected session.
 * beforeModel writes the intro effect, two four-second cutscenes (one audio-only) and three
 * dungeon rows. open sets the model's dungeon, then creates the lower window and the cutscene
 * window in that order, so the cutscene window sits on top. frame advances the window manager. The
 * tests check the window stack, the lower window's lastAnswer, the sound mode and the intro
 * effects in the session's world.
 */
#include "shared/window/GameCutsceneWindow.h"

#include "shared/dungeon/DungeonTable.h"

#include "shared/audio/Audio.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/world/World.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/setup/SetupClientEngine.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/DungeonTableFiles.h"

#include "../game/DungeonTablesTestKit.h"
#include "WorldViewSessionFixture.h"

#include <string>
#include <vector>

// The dungeon's intro cutscene over a window standing for the world view, in a session
// connected to a loopback zone server: "crypt" plays a cutscene of four seconds, "hush" an
// audio-only one, "plain" names none. Each names the intro effect "clienteffect/intro.cef".
namespace GameCutsceneWindowTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	char const * const cs_introEffectName = "clienteffect/intro.cef";

	class GameCutsceneWindowTest : public WorldViewSessionFixture
	{
	protected:
		// The session's graphics world, whose list the effects enter.
		void beforeModel() override
		{
			// Recording starts here. TearDown stops it and clears the session graphics factory
			// before the renderer is released.
			startRecordingGraphics(m_renderer);
			// The cutscene install happens only once; later tests find it already in place and
			// skip it.
			if (!CutsceneList::isInstalled())
				SetupClientEngine::installCutscenes();
			RecordingClientEffectKinds::installClientEffects();
			m_data.writeFile(cs_introEffectName, ClientEffectFiles::makeFile(ClientEffectFiles::Effect()).toIff());
			m_data.writeFile("cutscene/intro.cut", CutsceneFiles::lasting(4.0f));
			CutsceneFiles::Canvas quiet;
			quiet.audioOnly = true;
			m_data.writeFile("cutscene/quiet.cut", CutsceneFiles::lasting(4.0f, quiet));
			// The "hush" and "plain" rows are copies of "crypt", so all three name the intro
			// effect and differ only in name and cutscene.
			DungeonTableFiles::Row crypt = DungeonTableFiles::row("crypt", 2);
			crypt.cutscene = "cutscene/intro.cut";
			crypt.introClientEffect = cs_introEffectName;
			DungeonTableFiles::Row hush = crypt;
			hush.name = "hush";
			hush.cutscene = "cutscene/quiet.cut";
			DungeonTableFiles::Row plain = crypt;
			plain.name = "plain";
			plain.cutscene.clear();
			loadDungeonTables(m_data, {crypt, hush, plain});
		}

		void TearDown() override
		{
			// Windows are removed and the sound mode is reset to 0 before the base fixture tears
			// the session down, so the next test starts with neither.
			WindowManager::removeAllWindows();
			Audio::setSoundMode(0);
			stopRecordingGraphics();
			WorldViewSessionFixture::TearDown();
			SessionGraphics::setFactory(nullptr);
			m_renderer.reset();
		}

		// The player at a place of its own; its client data is the session's.
		void makePlacedPlayer()
		{
			makePlayer();
			m_player->setTransform_o2p(Transform(Vector(3.0f, 0.0f, -7.0f)));
		}

		// The intro effects in the session's world (the data source's list).
		std::vector<std::shared_ptr<ClientEffectObject const>> introEffects() const
		{
			std::vector<std::shared_ptr<ClientEffectObject const>> found;
			World const & world = *m_model->getWorld();
			// Walks every object in list 3 of the world and keeps the client effects made from the
			// intro template.
			for (int index = 0; index < world.getNumberOfObjects(3); ++index)
			{
				std::shared_ptr<ClientEffectObject const> const effect = std::dynamic_pointer_cast<ClientEffectObject const>(world.getObject(index, 3));
				if (effect && effect->getObjectTemplateName() == CrcString(cs_introEffectName))
					found.push_back(effect);
			}
			return found;
		}

		// The world view below, then the cutscene of the dungeon (none for an empty name).
		GameCutsceneWindow & open(char const * const dungeon)
		{
			// An empty name clears the dungeon, so the window gets no cutscene to play.
			m_model->setDungeon(*dungeon ? &DungeonTable::getDungeonByName(CrcString(dungeon)) : nullptr);
			m_below = new TestGameWindow("WorldView");
			// The template is fetched by name and downcast to a client effect template before it
			// is handed to the window.
			return *new GameCutsceneWindow(nullptr, m_model, std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(CrcString(cs_introEffectName))));
		}

		static std::vector<std::string> windowNames()
		{
			std::vector<std::string> names;
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		// Whole seconds one frame each (the window manager takes at most a second a frame), then the rest.
		static void play(float seconds)
		{
			// Example: play(4.5f) runs frames of 1, 1, 1, 1 and 0.5, and play(2.0f) runs 1 and
			// then 1, because the loop stops once one second is left.
			for (; seconds > 1.0f; seconds -= 1.0f)
				frame(1.0f);
			frame(seconds);
		}

		static int send(Window & window, int const kind, int const keyCode = 0)
		{
			WindowEvent event;
			event.kind = kind;
			event.keyCode = keyCode;
			// Returns handleEvent's answer. Here 1 holds the event, 0 lets it pass and 3 ends the
			// window.
			return window.handleEvent(event);
		}

		TestGameWindow * m_below = nullptr;
		std::unique_ptr<RecordingRenderer> m_renderer;
	};
}

using namespace GameCutsceneWindowTestNamespace;

TEST_F(GameCutsceneWindowTest, itPlaysThroughItsDurationAndEndsOnTheUpdateAfterWhileUpdatesReachTheWorld)
{
	GameCutsceneWindow & window = open("crypt");
	ASSERT_TRUE(window.getCutscene());
	EXPECT_FLOAT_EQ(window.getCutscene()->getDuration(), 4.0f);
	// Each of the four one-second updates reaches the lower window, whose answer becomes 0, while
	// the cutscene stays on top.
	for (int second = 0; second < 4; ++second)
	{
		m_below->lastAnswer = -1;
		frame(1.0f);
		EXPECT_EQ(m_below->lastAnswer, 0) << second;
	}
	// Even with the elapsed time equal to the duration the window is still present. It is removed
	// on the following update.
	EXPECT_FLOAT_EQ(window.getElapsedTime(), 4.0f);
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"GameCutsceneWindow", "WorldView"}));

	// Touches that begin or move stay with the cutscene.
	m_below->lastAnswer = -1;
	WindowEvent touch;
	touch.kind = WindowEvent::K_touchBegan;
	WindowManager::handleEvent(touch);
	EXPECT_EQ(m_below->lastAnswer, -1);

	// Any later update removes it, even one of 0.001 seconds.
	frame(0.001f);
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"WorldView"}));
	// The last update went on to the world as well.
	EXPECT_EQ(m_below->lastAnswer, 0);
}

TEST_F(GameCutsceneWindowTest, aKeyReleaseOrATouchEndSkipsItAndAKeyPressIsKept)
{
	GameCutsceneWindow & first = open("crypt");
	// A key press and a touch move are held (1), a reset passes (0) and a key release ends it (3).
	// A fresh window shows that a touch end ends it too.
	EXPECT_EQ(send(first, WindowEvent::K_keyDown, 4), 1);
	EXPECT_EQ(send(first, WindowEvent::K_touchMoved), 1);
	EXPECT_EQ(send(first, WindowEvent::K_resetInput), 0);
	EXPECT_EQ(send(first, WindowEvent::K_keyUp, 4), 3);
	WindowManager::removeAllWindows();
	GameCutsceneWindow & second = open("crypt");
	EXPECT_EQ(send(second, WindowEvent::K_touchEnded), 3);
}

TEST_F(GameCutsceneWindowTest, aDroppedConnectionEndsItAtTheNextUpdate)
{
	open("crypt");
	frame(0.5f);
	// The connection drops halfway through, and the next update removes the window.
	m_model->getZoneConnection()->disconnect();
	frame(0.5f);
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"WorldView"}));
}

TEST_F(GameCutsceneWindowTest, anAudioOnlyCutsceneHoldsSoundModeOneAndTheEndSetsZero)
{
	open("hush");
	// Opening the audio-only cutscene sets mode 1 at once. The mode holds at two seconds, and the
	// end, reached within the next 2.5 seconds, sets 0.
	EXPECT_EQ(Audio::getSoundMode(), 1);
	play(2.0f);
	EXPECT_EQ(Audio::getSoundMode(), 1);
	play(2.5f);
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"WorldView"}));
	EXPECT_EQ(Audio::getSoundMode(), 0);

	// A mode of 1 the cutscene did not set ends too; 0 stays 0.
	WindowManager::removeAllWindows();
	open("crypt");
	EXPECT_EQ(Audio::getSoundMode(), 0);
	// A mode of 1 set from outside while a normal cutscene plays is still set back to 0 when that
	// cutscene ends.
	Audio::setSoundMode(1);
	play(5.0f);
	EXPECT_EQ(Audio::getSoundMode(), 0);
}

TEST_F(GameCutsceneWindowTest, theIntroEffectStartsAtThePlayerWhenTheCutsceneGoes)
{
	makePlacedPlayer();
	open("crypt");
	frame(1.0f);
	// No effect exists while the cutscene plays. After it ends there is exactly one, at the place
	// makePlacedPlayer gave the player.
	EXPECT_TRUE(introEffects().empty());
	play(4.0f);
	std::vector<std::shared_ptr<ClientEffectObject const>> const effects = introEffects();
	ASSERT_EQ(effects.size(), 1u);
	std::shared_ptr<ClientEffectObject const> const & effect = effects[0];
	EXPECT_TRUE(effect->isInWorld());
	EXPECT_EQ(effect->getPosition_w(), Vector(3.0f, 0.0f, -7.0f));
}

TEST_F(GameCutsceneWindowTest, withoutAPlayerNoEffectStarts)
{
	open("crypt");
	// Without a player the cutscene still runs out and closes, but no effect is started.
	play(5.0f);
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"WorldView"}));
	EXPECT_TRUE(introEffects().empty());
}

TEST_F(GameCutsceneWindowTest, withoutADungeonOrACutsceneNameItEndsAtOnceAndStillStartsTheEffect)
{
	makePlacedPlayer();
	for (char const * const dungeon : {"", "plain"})
	{
		WindowManager::removeAllWindows();
		// The count taken first keeps the effect from the earlier pass out of the check, so each
		// pass must add exactly one.
		size_t const before = introEffects().size();
		GameCutsceneWindow & window = open(dungeon);
		EXPECT_FALSE(window.getCutscene()) << dungeon;
		m_below->lastAnswer = -1;
		// With no cutscene, the first update removes the window and still passes down to the lower
		// window.
		frame(0.01f);
		EXPECT_EQ(windowNames(), (std::vector<std::string>{"WorldView"})) << dungeon;
		EXPECT_EQ(m_below->lastAnswer, 0) << dungeon;
		EXPECT_EQ(introEffects().size(), before + 1) << dungeon;
	}
}
