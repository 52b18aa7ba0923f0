#include "shared/window/lobby/LobbyGameWindow.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/PlayerBaselines.h"

#include "WorldViewSessionFixture.h"
#include "HostedHelpersTestKit.h"

#include <string>
#include <vector>

// The game window that waits for the player, over a session connected to a loopback zone
// server; the zone of a named dungeon template is set up before the player arrives.
namespace LobbyGameWindowTestNamespace
{
	class LobbyGameWindowTest : public WorldViewSessionFixtureNamespace::WorldViewSessionFixture
	{
	protected:
		// The sign-in window's page, blank: the kit's has controls, whose factory is not installed here.
		void blankAccountPage()
		{
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile(ClientGameKitFiles::cms_accountPageName, page.toXml());
		}
		// The zone of the template (none for an empty name), then the player of that level,
		// part of the way to the next level, with or without the account's finished tutorial.
		void enter(std::string const & dungeon, uint32_t const level, float const levelFraction, bool const completedTutorial)
		{
			if (!dungeon.empty())
				m_data.writeFile(dungeon, DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
			if (m_player)
				unsubscribeAnswers();
			m_player.reset();
			ZoneSetupEvent::fire(*m_session, CrcString(dungeon.c_str()), WorldViewSessionFixtureNamespace::cs_playerId, UniqueId::create(), false, 0, {}, CrcString(), false);
			drain();
			makePlayer();
			PlayerBaselines baselines;
			baselines.level = level;
			baselines.levelFraction = levelFraction;
			unpackPlayerBaselines(*m_player, baselines);
			m_model->setAccountFlags(completedTutorial ? std::vector<uint32>{Crc::calculate("completed_tutorial")} : std::vector<uint32>{});
		}
	};
}

using namespace LobbyGameWindowTestNamespace;

TEST_F(LobbyGameWindowTest, itGoesToTheStoryUnlessAReturningAccountStartsAFreshCharacterInATutorialOrBeginnerDungeon)
{
	struct Case
	{
		char const * dungeon;
		uint32_t level;
		float levelFraction;
		bool completedTutorial;
		LobbyGameWindow::Decision expected;
	};
	// The premium character's offer is switched off.
	for (Case const & c : {Case{"", 1, 0.0f, true, LobbyGameWindow::D_story}, Case{"dungeon/tutorial/start.dng", 1, 0.0f, true, LobbyGameWindow::D_skipTutorial},
			 Case{"dungeon/newbie/camp.dng", 1, 0.0f, true, LobbyGameWindow::D_skipTutorial}, Case{"dungeon/newbie/camp.dng", 1, 0.25f, true, LobbyGameWindow::D_story},
			 Case{"dungeon/newbie/camp.dng", 2, 0.0f, true, LobbyGameWindow::D_story}, Case{"dungeon/tutorial/start.dng", 1, 0.0f, false, LobbyGameWindow::D_story},
			 Case{"dungeon/tutorialcave.dng", 1, 0.0f, true, LobbyGameWindow::D_story}})
	{
		enter(c.dungeon, c.level, c.levelFraction, c.completedTutorial);
		EXPECT_EQ(LobbyGameWindow::decide(*m_model), c.expected) << c.dungeon << " level " << c.level << " fraction " << c.levelFraction << (c.completedTutorial ? " returning" : " new");
	}
}

TEST_F(LobbyGameWindowTest, itWaitsForThePlayerAndALostConnectionGivesTheDisconnectNoticeOverTheAccountWindow)
{
	blankAccountPage();
	LobbyGameWindow & window = *new LobbyGameWindow(nullptr, m_model);
	EXPECT_TRUE(m_model->isAwaitingPlayer());
	frame();
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "LobbyGameWindow");
	EXPECT_EQ(&window, WindowManager::getTopWindow());
	m_model->getZoneConnection()->disconnect();
	frame();
	ASSERT_STREQ(WindowManager::getTopWindow()->getName(), "NotifyWindow");
	NotifyWindow const & notice = static_cast<NotifyWindow const &>(*WindowManager::getTopWindow());
	EXPECT_EQ(notice.getText(), "Connection lost.");
	ASSERT_TRUE(notice.getFollowUpWindow());
	EXPECT_STREQ(notice.getFollowUpWindow()->getName(), "AccountWindow");
}

TEST_F(LobbyGameWindowTest, onceThePlayerArrivesOutsideATutorialItLeavesForTheStory)
{
	new LobbyGameWindow(nullptr, m_model);
	frame();
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "LobbyGameWindow");
	enter("", 3, 0.5f, false);
	EXPECT_FALSE(m_model->isAwaitingPlayer());
	frame();
	frame();
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "ClientGameServerWindow");
}

TEST_F(LobbyGameWindowTest, itsHelpersAnswerTheirDomainsInTheirOrder)
{
	using namespace HostedHelpersTestKit;
	expectHosted(*new LobbyGameWindow(nullptr, m_model), {systemMessage(), wait()});
}
