/*
 * Tests the story window shown on entering a dungeon zone. beforeModel writes the intro effect, a
 * cutscene, a blank story page and three dungeon rows into m_data and loads them as dungeon
 * tables: "told", "crypt" (a copy of told with a cutscene) and "plain" (a copy with no story page
 * and icons that name no written file). enter fires the zone setup for one dungeon, makes the
 * player and opens a StoryWindow. Each test then reads the window's labels, runs frame(), and
 * checks which windows stand, top first, and how many intro effects exist in the world.
 */
#include "shared/window/StoryWindow.h"

#include "shared/audio/Audio.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/world/World.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "testSupport/DungeonTableFiles.h"
#include "testSupport/DungeonTemplateFiles.h"

#include "../game/DungeonTablesTestKit.h"
#include "WorldViewSessionFixture.h"
#include "HostedHelpersTestKit.h"

#include <string>
#include <vector>

// The story of the dungeon entered, in a session connected to a loopback zone server: "told"
// has a story page (two description lines) and an intro effect, "crypt" the same with a
// cutscene, "plain" no story page but icons and the intro effect.
namespace StoryWindowTestNamespace
{
	// All three rows name this effect, and introEffects counts world objects by this exact
	// template name.
	char const * const cs_introEffectName = "clienteffect/intro.cef";
	char const * const cs_storyPageName = "ui/story/told.uip";

	class StoryWindowTest : public WorldViewSessionFixtureNamespace::WorldViewSessionFixture
	{
	protected:
		// The sign-in window's page, blank: the kit's has controls, whose factory is not installed here.
		void blankAccountPage()
		{
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			// Only the disconnect test calls this, before enter, so the disconnect path has a page
			// it can load.
			m_data.writeFile(ClientGameKitFiles::cms_accountPageName, page.toXml());
		}
		void beforeModel() override
		{
			WorldViewSessionFixtureNamespace::startRecordingGraphics(m_renderer);
			// The check avoids installing the cutscenes a second time when an earlier test in the
			// process already did.
			if (!CutsceneList::isInstalled())
				SetupClientEngine::installCutscenes();
			// The effect kinds are installed before the effect file below is written and then
			// loaded.
			RecordingClientEffectKinds::installClientEffects();
			m_data.writeFile(cs_introEffectName, ClientEffectFiles::makeFile(ClientEffectFiles::Effect()).toIff());
			// Only the crypt row refers to this cutscene.
			m_data.writeFile("cutscene/intro.cut", CutsceneFiles::lasting(4.0f));
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile(cs_storyPageName, page.toXml());
			DungeonTableFiles::Row told = DungeonTableFiles::row("dungeon/told.dng", 2);
			told.displayName = "The Told Halls";
			told.storyPage = cs_storyPageName;
			told.introClientEffect = cs_introEffectName;
			told.lobbyDescription = {"First line.", "Second line."};
			told.fictionDescription = {"Once upon a time."};
			// Crypt copies every field of told, so it shows the same name and lines and differs
			// only in its name and its cutscene.
			DungeonTableFiles::Row crypt = told;
			crypt.name = "dungeon/crypt.dng";
			crypt.cutscene = "cutscene/intro.cut";
			DungeonTableFiles::Row plain = told;
			plain.name = "dungeon/plain.dng";
			// With the story page cleared, the first frame goes straight to the world view.
			plain.storyPage.clear();
			// Neither icon path is written to m_data, so both story icon images read null.
			plain.lobbyIcon = "icon/missing.icn";
			plain.fictionIcon = "icon/missing.icn";
			// Each row's name is also written as a dungeon file; the "nowhere" test writes such a
			// file with no row to show that a file alone gives empty labels.
			for (DungeonTableFiles::Row const & row : {told, crypt, plain})
				m_data.writeFile(row.name, DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
			loadDungeonTables(m_data, {told, crypt, plain});
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			Audio::setSoundMode(0);
			WorldViewSessionFixtureNamespace::stopRecordingGraphics();
			WorldViewSessionFixtureNamespace::WorldViewSessionFixture::TearDown();
			// The factory is cleared and the renderer released only after the base TearDown has
			// run.
			SessionGraphics::setFactory(nullptr);
			m_renderer.reset();
		}

		// The zone of the dungeon set up, the player placed in it; then the story window.
		StoryWindow & enter(char const * const dungeon)
		{
			ZoneSetupEvent::fire(*m_session, CrcString(dungeon), WorldViewSessionFixtureNamespace::cs_playerId, UniqueId::create(), false, 0, {}, CrcString(), false);
			// drain lets the session handle the zone setup before makePlayer runs.
			drain();
			makePlayer();
			// The player is placed away from the origin before the window opens.
			m_player->setTransform_o2p(Transform(Vector(3.0f, 0.0f, -7.0f)));
			return *new StoryWindow(nullptr, m_model);
		}

		size_t introEffects() const
		{
			size_t found = 0;
			World const & world = *m_model->getWorld();
			// Counts only objects in the world's list 3; dynamic_pointer_cast yields null for
			// anything that is not a ClientEffectObject, and those are skipped.
			for (int index = 0; index < world.getNumberOfObjects(3); ++index)
			{
				std::shared_ptr<ClientEffectObject const> const effect = std::dynamic_pointer_cast<ClientEffectObject const>(world.getObject(index, 3));
				if (effect && effect->getObjectTemplateName() == CrcString(cs_introEffectName))
					++found;
			}
			return found;
		}

		static std::vector<std::string> windowNames()
		{
			std::vector<std::string> names;
			// Walks from the top window through getNext, so names come top first and tests compare
			// the whole stack in order.
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		std::unique_ptr<RecordingRenderer> m_renderer;
	};
}

using namespace StoryWindowTestNamespace;

TEST_F(StoryWindowTest, withoutAStoryPageItEntersTheWorldAtTheFirstFrameLoadingNoIcon)
{
	StoryWindow & story = enter("dungeon/plain.dng");
	// The icons are checked before any frame: both read null because the files they name do not
	// exist.
	EXPECT_FALSE(story.getImage(CrcString("story|dungeonIcon")));
	EXPECT_FALSE(story.getImage(CrcString("story|dungeonFictionIcon")));
	EXPECT_EQ(story.getString(CrcString("story|dungeonName")), "The Told Halls");
	EXPECT_EQ(introEffects(), 0u);
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"ClientGameServerWindow"}));
}

TEST_F(StoryWindowTest, itsLabelsReadTheRowAndLinesOutsideTheDescriptionAreEmpty)
{
	StoryWindow & story = enter("dungeon/told.dng");
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"StoryWindow"}));
	struct Case
	{
		char const * label;
		char const * expected;
	};
	for (Case const & c : {Case{"story|dungeonName", "The Told Halls"}, Case{"story|dungeonDescription_0", "First line."}, Case{"story|dungeonDescription_1", "Second line."},
			 Case{"story|dungeonDescription_2", ""}, Case{"story|dungeonDescription_-1", ""}, Case{"story|dungeonDescription_2147483647", ""},
			 Case{"story|dungeonFictionDescription_0", "Once upon a time."}, Case{"story|dungeonFictionDescription_1", ""}})
		EXPECT_EQ(story.getString(CrcString(c.label)), c.expected) << c.label;
	// Continue closes the story; the next frame leaves only the world view.
	story.processUiEvent(CrcString("story|Continue"), 1.0f);
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"ClientGameServerWindow"}));
}

TEST_F(StoryWindowTest, aZoneNoRowNamesLeavesTheLabelsEmptyAndEntersAtOnce)
{
	// The zone has a dungeon file but no table row, so every label reads "" and no effect is made.
	m_data.writeFile("dungeon/nowhere.dng", DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
	StoryWindow & story = enter("dungeon/nowhere.dng");
	EXPECT_EQ(story.getString(CrcString("story|dungeonName")), "");
	EXPECT_EQ(story.getString(CrcString("story|dungeonDescription_0")), "");
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"ClientGameServerWindow"}));
	EXPECT_EQ(introEffects(), 0u);
}

TEST_F(StoryWindowTest, withACutsceneTheCutsceneWindowOpensOverTheWorldViewWithTheEffectAndNothingPlaysOnThePlayer)
{
	enter("dungeon/crypt.dng").processUiEvent(CrcString("story|Continue"), 1.0f);
	frame();
	// Top first: the cutscene window sits above the world view.
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"GameCutsceneWindow", "ClientGameServerWindow"}));
	// The story window went without playing the effect: the cutscene holds it.
	EXPECT_EQ(introEffects(), 0u);
}

TEST_F(StoryWindowTest, aLostConnectionWhileTheStoryIsShownGivesTheDisconnectNotice)
{
	blankAccountPage();
	enter("dungeon/told.dng");
	frame();
	// The zone connection drops while the story window is still the top window.
	m_model->getZoneConnection()->disconnect();
	frame();
	ASSERT_FALSE(windowNames().empty());
	EXPECT_EQ(windowNames().front(), "NotifyWindow");
}

TEST_F(StoryWindowTest, withoutACutsceneTheIntroEffectPlaysOnThePlayerOnceTheStoryCloses)
{
	StoryWindow & story = enter("dungeon/told.dng");
	frame();
	// No intro effect exists while the story is shown; Continue and one frame make exactly one.
	EXPECT_EQ(introEffects(), 0u);
	story.processUiEvent(CrcString("story|Continue"), 1.0f);
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"ClientGameServerWindow"}));
	EXPECT_EQ(introEffects(), 1u);
}

TEST_F(StoryWindowTest, itsHelpersAnswerTheSystemMessagesAndTheDefaultPagesTip)
{
	using namespace HostedHelpersTestKit;
	// The hosted helpers must answer system messages first, then the wait tip, in that order.
	expectHosted(enter("dungeon/told.dng"), {systemMessage(), wait()});
}
