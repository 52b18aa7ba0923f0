/*
 * Tests the world map window over a session with its player. SetUp sets a 480 x 320 screen
 * (restored in TearDown) and clears the static pan. It then writes the notices, the pages, a map
 * page with a 960 x 640 scroll area, three categories with their quest lists, and makes the
 * player. Tests open the map with open and drive it with command labels, touch events and step
 * frames. They check labels, sent frames, pan offsets and the top window. The pan belongs to
 * MapWindow, not to a window, so it survives removeAllWindows. resetPan at both ends keeps one
 * test's drags out of the next.
 */
#include "shared/window/MapWindow.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/game/SessionEvents.h"
#include "shared/window/GameWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"

#include "shared/message/DungeonMessages.h"
#include "shared/quest/QuestStatusTable.h"

#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/WindowEvent.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/PlayerBaselines.h"

#include "../game/DungeonTablesTestKit.h"
#include "LobbyWindowsTestKit.h"
#include "HostedHelpersTestKit.h"
#include "WorldViewSessionFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// The world map over a session connected to a loopback zone server with its player: three
// campaigns (the marsh sold, the highlands with a town, one hidden), their quests, and a map
// page whose scroll area is twice the 480 x 320 screen.
namespace MapWindowTestNamespace
{
	// Per the table loaded in SetUp, the crypt belongs to the highlands and the bog to the marsh.
	char const * const cs_mapCrypt = "dungeon/crypt.dng";
	char const * const cs_mapBog = "dungeon/bog.dng";

	class MapWindowTest : public WorldViewSessionFixtureNamespace::WorldViewSessionFixture
	{
	protected:
		void SetUp() override
		{
			WorldViewSessionFixture::SetUp();
			// The host window shows the kit's dungeon marks, drawn from image atlases.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			// The size is saved so TearDown can restore it after the base teardown.
			m_screenWidth = Os::getScreenWidth();
			m_screenHeight = Os::getScreenHeight();
			Os::setScreenSize(480, 320);
			MapWindow::resetPan();
			LobbyWindowsTestKit::writeNoticesAndPages(m_data);
			writeMapPage(960, 640);

			DungeonTableFiles::Category marsh{"marsh"};
			marsh.displayName = "Marsh";
			marsh.accessItemTemplate = "item/unlock_marsh.itm";
			DungeonTableFiles::Category highlands{"highlands"};
			highlands.displayName = "Highlands";
			highlands.mapTitle = "The Highlands";
			highlands.mapDescription = "Cold hills.";
			highlands.mapTowneDungeonTemplate = "dungeon/highland_town.dng";
			highlands.recommendedLevelMinimum = 3;
			highlands.recommendedLevelMaximum = 8;
			DungeonTableFiles::Category hidden{"hidden"};
			hidden.visible = false;
			// Marsh is listed first, so it is the first category. Only marsh and highlands have
			// dungeon rows, and only highlands has a town.
			loadDungeonTables(m_data, {DungeonTableFiles::row(cs_mapBog, 2, "marsh"), DungeonTableFiles::row(cs_mapCrypt, 2, "highlands")}, {marsh, highlands, hidden});
			for (char const * const dungeon : {cs_mapCrypt, cs_mapBog})
				m_data.writeFile(dungeon, DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());

			DataFileBuilder status;
			status.form("QSTT").form("0000");
			// This quest table gives highlands 2 quests, marsh 3 and hidden 1.
			status.chunk("DATA").str("highlands").str("quest/a.qst").str("quest/b.qst").end();
			status.chunk("DATA").str("marsh").str("quest/c.qst").str("quest/d.qst").str("quest/e.qst").end();
			status.chunk("DATA").str("hidden").str("quest/f.qst").end();
			status.end().end();
			m_data.writeFile(QuestStatusTable::cms_fileName, status.toIff());
			// The entry is installed only when the chain lacks it. runEntry then reads the file
			// written just above.
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			if (std::find(names.begin(), names.end(), "QuestStatusTable") == names.end())
				QuestStatusTable::install();
			DungeonTablesTestKitNamespace::runEntry("QuestStatusTable");
			makePlayer();
		}

		void beforeModel() override
		{
			// The factory is installed only when it is not already installed. Both installs run
			// before the model is built.
			if (!UiControlFactory::isInstalled())
				UiControlFactory::install();
			BoundaryUiControl::install();
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			MapWindow::resetPan();
			WorldViewSessionFixture::TearDown();
			Os::setScreenSize(m_screenWidth, m_screenHeight);
		}

		// "ui/map.uip" of the screen's size holding a "scroll_area" of the size given.
		void writeMapPage(int32 const width, int32 const height)
		{
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "map");
			UiPageTestKit::emptyKindForm(page, "BNDC");
			// The scroll area has the given size inside a page of the screen's size, so 960 x 640
			// is twice the screen each way.
			UiPageTestKit::openCommon(page, UiPageTestKit::Common(MapWindow::cms_scrollAreaName).size(width, height));
			UiPageTestKit::closeCommon(page);
			UiPageTestKit::closePage(page);
			m_data.writeFile(MapWindow::cms_pageName, page.toXml());
		}

		// The zone of the dungeon (none for an empty name), in a game or not; then the player.
		void enter(std::string const & dungeon, bool const inGame)
		{
			// The old player is dropped before the zone setup and made again after it. An empty
			// UniqueId means outside a game.
			unsubscribeAnswers();
			m_player.reset();
			ZoneSetupEvent::fire(*m_session, CrcString(dungeon.c_str()), WorldViewSessionFixtureNamespace::cs_playerId, inGame ? UniqueId::create() : UniqueId(), false, 0, {}, CrcString(), false);
			drain();
			makePlayer();
		}

		MapWindow & open(std::string const & returnName = std::string())
		{
			// An empty returnName opens the map with no return window.
			m_map = new MapWindow(nullptr, m_model, returnName);
			return *m_map;
		}

		void command(std::string const & label)
		{
			m_map->processUiEvent(CrcString(label), 1.0f);
		}

		bool boolean(std::string const & label)
		{
			return m_map->getBoolean(CrcString(label));
		}

		int32 number(std::string const & label)
		{
			return m_map->getInteger(CrcString(label));
		}

		std::string text(std::string const & label)
		{
			return m_map->getString(CrcString(label));
		}

		// The frames of these kinds sent since the last look, by name.
		std::vector<std::string> sentNames()
		{
			std::vector<std::string> names;
			// Every received frame is read, so each call sees only what was sent since the
			// previous look.
			for (WireFrame const & frame : received())
				for (char const * const candidate : {"LeaveDungeon", "EnterTowne", "JoinDungeon", "CompletedQuestsRequest", "AccountVerifiedClientRequest"})
					if (frame.type == wireTypeId(candidate))
						names.push_back(candidate);
			return names;
		}

		void touch(int32 const kind, int32 const x, int32 const y)
		{
			WindowEvent event;
			event.kind = kind;
			event.x = x;
			event.y = y;
			m_map->handleEvent(event);
		}

		int32 scrollAreaX() const
		{
			int32 x = 0;
			int32 y = 0;
			// The scroll area's page position is what the pan offset must match.
			m_map->getPage()->findControl(CrcString(MapWindow::cms_scrollAreaName))->getPagePosition(x, y);
			return x;
		}

		static void step()
		{
			// One short frame lets the window manager apply the window changes that are pending.
			WindowManager::alter(0.01f);
		}

		int32 m_screenWidth = 0;
		int32 m_screenHeight = 0;
		MapWindow * m_map = nullptr;
	};
}

using namespace MapWindowTestNamespace;

TEST_F(MapWindowTest, theFirstCategoryIsSelectedUnlessTheCurrentDungeonsCategoryHasATown)
{
	struct Case
	{
		char const * dungeon;
		char const * selected;
	};
	// With no dungeon, the first category, marsh, is selected. The crypt's highlands have a town,
	// so they are chosen. The bog's marsh has none and falls back to the first category, which is
	// marsh again.
	for (Case const & c : {Case{"", "marsh"}, Case{cs_mapCrypt, "highlands"}, Case{cs_mapBog, "marsh"}})
	{
		SCOPED_TRACE(c.dungeon);
		WindowManager::removeAllWindows();
		enter(c.dungeon, true);
		MapWindow & map = open();
		EXPECT_EQ(map.getSelected().getStdString(), c.selected);
		// The window asks for the player's completed quests.
		EXPECT_EQ(sentNames(), std::vector<std::string>{"CompletedQuestsRequest"});
	}
}

TEST_F(MapWindowTest, theLabelsTellTheSelectedAndNamedCategories)
{
	open();
	EXPECT_FALSE(boolean("map|selectedHasAccess"));
	EXPECT_FALSE(boolean("map|selectedHasTowne"));
	EXPECT_EQ(text("map|selectedName"), "Marsh");
	EXPECT_TRUE(boolean("map|isCategorySelected_marsh"));
	// A command with an isCategorySelected_ label selects the named category.
	command("map|isCategorySelected_highlands");
	EXPECT_TRUE(boolean("map|isCategorySelected_highlands"));
	EXPECT_FALSE(boolean("map|isCategorySelected_marsh"));
	EXPECT_TRUE(boolean("map|selectedHasAccess"));
	EXPECT_TRUE(boolean("map|selectedHasTowne"));
	EXPECT_TRUE(boolean("map|selectedHasQuests"));
	EXPECT_EQ(text("map|selectedTitle"), "The Highlands");
	EXPECT_EQ(text("map|selectedDescription"), "Cold hills.");
	EXPECT_EQ(number("map|selectedRecommendedLevelMinimum"), 3);
	EXPECT_EQ(number("map|selectedRecommendedLevelMaximum"), 8);
	EXPECT_EQ(number("map|selectedTotalQuests"), 2);
	EXPECT_FALSE(m_map->getImage(CrcString("map|selectedIcon")));
	// The hidden campaign's quests are not counted in the total.
	EXPECT_EQ(number("map|totalQuests"), 5);
	// The hidden campaign's own total still counts its one quest.
	EXPECT_EQ(number("map|totalQuests_hidden"), 1);
	EXPECT_FALSE(boolean("map|hasCategoryAccess_marsh"));
	// The flag's name matches the base name of the marsh's access item.
	m_model->setAccountFlags({Crc::calculate("unlock_marsh")});
	EXPECT_TRUE(boolean("map|hasCategoryAccess_marsh"));

	// A category the table lacks: no levels, open to all, no town, no quests.
	command("map|isCategorySelected_nowhere");
	// An unknown category leaves the selected name empty and every level at zero.
	EXPECT_EQ(number("map|selectedRecommendedLevelMinimum"), 0);
	EXPECT_EQ(number("map|recommendedLevelMaximum_nowhere"), 0);
	EXPECT_TRUE(boolean("map|hasCategoryAccess_nowhere"));
	EXPECT_TRUE(boolean("map|selectedHasAccess"));
	EXPECT_FALSE(boolean("map|selectedHasTowne"));
	EXPECT_FALSE(boolean("map|hasQuests_nowhere"));
	EXPECT_EQ(text("map|selectedName"), "");
}

TEST_F(MapWindowTest, completedQuestsCountOnlyOnceThePlayersOwnArrive)
{
	open();
	std::map<uint32, int32> const completed{{CrcString("highlands").getCrc(), 2}, {CrcString("marsh").getCrc(), 1}};
	// An id 100 away from the player's is ignored, so nothing counts yet.
	CompletedQuestsReceivedEvent::get().fire(*m_session, WorldViewSessionFixtureNamespace::cs_playerId + 100, completed);
	EXPECT_FALSE(boolean("map|receivedCompletedQuests"));
	EXPECT_EQ(number("map|completedQuests"), 0);
	EXPECT_EQ(number("map|completedQuests_highlands"), 0);
	CompletedQuestsReceivedEvent::get().fire(*m_session, WorldViewSessionFixtureNamespace::cs_playerId, completed);
	EXPECT_TRUE(boolean("map|receivedCompletedQuests"));
	// 2 from the highlands plus 1 from the marsh make 3. The marsh is selected, so the selected
	// count is 1.
	EXPECT_EQ(number("map|completedQuests"), 3);
	EXPECT_EQ(number("map|completedQuests_highlands"), 2);
	EXPECT_EQ(number("map|selectedCompletedQuests"), 1);
}

TEST_F(MapWindowTest, draggingKeepsTheScrollAreaOverTheScreenAndTheOffsetOutlivesTheMap)
{
	struct Case
	{
		char const * what;
		int32 areaWidth;
		int32 startX;
		int32 dx;
		int32 expected;
	};
	// The page's scroll area is 960 wide over a screen of 480; the last case narrows it.
	for (Case const & c : {Case{"right at offset 0", 960, 0, 100, 0}, Case{"left a little", 960, 0, -100, -100}, Case{"left past the right edge", 960, 0, -700, -480},
			 Case{"right back from the edge", 960, -480, 30, -450}, Case{"a control smaller than the screen", 300, 0, -50, 180}})
	{
		SCOPED_TRACE(c.what);
		WindowManager::removeAllWindows();
		MapWindow::resetPan();
		open();
		// The offset stays between (screen width - area width) and zero. For 960 that is -480 to
		// 0, so +100 from 0 gives 0 and -700 gives -480. For 300 the lower bound is 480 - 300 =
		// 180, which is above zero, so -50 gives 180.
		m_map->getPage()->findControl(CrcString(MapWindow::cms_scrollAreaName))->setSize(c.areaWidth, 640);
		// A first drag puts the page at startX before the drag under test.
		if (c.startX != 0)
		{
			touch(WindowEvent::K_touchBegan, 400, 100);
			touch(WindowEvent::K_touchMoved, 400 + c.startX, 100);
			touch(WindowEvent::K_touchEnded, 400 + c.startX, 100);
			ASSERT_EQ(MapWindow::getPanX(), c.startX);
		}
		touch(WindowEvent::K_touchBegan, 400, 100);
		// The move is split in two, so the halves must add up from the point where the touch
		// began.
		touch(WindowEvent::K_touchMoved, 400 + c.dx / 2, 100);
		touch(WindowEvent::K_touchMoved, 400 + c.dx, 100);
		touch(WindowEvent::K_touchEnded, 400 + c.dx, 100);
		EXPECT_EQ(MapWindow::getPanX(), c.expected);
		EXPECT_EQ(scrollAreaX(), c.expected);
		// A move without a touch held moves nothing.
		touch(WindowEvent::K_touchMoved, 0, 0);
		// A stray move after the touch ends changes nothing.
		EXPECT_EQ(MapWindow::getPanX(), c.expected);
	}
	// A map opened again shows the page where the last one left it.
	m_map->getPage()->findControl(CrcString(MapWindow::cms_scrollAreaName))->setSize(960, 640);
	MapWindow::resetPan();
	WindowManager::removeAllWindows();
	open();
	// A drag of (-100, -50) with no end. The next open shows the same offset.
	touch(WindowEvent::K_touchBegan, 400, 300);
	touch(WindowEvent::K_touchMoved, 300, 250);
	EXPECT_EQ(MapWindow::getPanY(), -50);
	WindowManager::removeAllWindows();
	open();
	EXPECT_EQ(MapWindow::getPanX(), -100);
	EXPECT_EQ(scrollAreaX(), -100);
}

TEST_F(MapWindowTest, enteringTheTownInAGameLeavesItAsksForTheSelectedTownAndWaits)
{
	enter(cs_mapCrypt, true);
	MapWindow & map = open();
	// drain drops the completed-quests request sent on opening, so received() holds only what the
	// command sends.
	drain();
	command("map|EnterTowne");
	EXPECT_TRUE(map.isWaiting());
	EXPECT_EQ(GameWindow::getLastMapCategory(), "highlands");
	std::vector<WireFrame> const frames = received();
	// Exactly two frames: leave the dungeon, then ask for the town of the crypt's category.
	ASSERT_EQ(frames.size(), 2u);
	EXPECT_EQ(frames[0].type, wireTypeId("LeaveDungeon"));
	EXPECT_EQ(frames[1].type, wireTypeId("EnterTowne"));
	EXPECT_EQ(frames[1].payload, WireBuilder().str("highlands").bytes());
	// Back does nothing while the map waits.
	command("map|Back");
	// While the map waits, a frame after Back keeps the map on top.
	step();
	EXPECT_EQ(topName(), "MapWindow");
	// Success opens the game window.
	GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(0, {}));
	step();
	EXPECT_EQ(topName(), "LobbyGameWindow");
}

TEST_F(MapWindowTest, hostAndJoinLeaveTheGameAndOpenTheirWindowsWithOriginsByReturnName)
{
	struct Case
	{
		char const * label;
		char const * returnName;
		char const * opened;
		int32 origin;
	};
	// The origin depends only on whether the return name is "lobby_main".
	for (Case const & c : {Case{"map|Host", "", "LobbyHostWindow", LobbyHostWindow::O_map}, Case{"map|Host", "lobby_main", "LobbyHostWindow", LobbyHostWindow::O_mapFromLobby},
			 Case{"map|Join", "", "LobbyJoinWindow", LobbyJoinWindow::O_map}, Case{"map|Join", "lobby_main", "LobbyJoinWindow", LobbyJoinWindow::O_mapFromLobby}})
	{
		SCOPED_TRACE(std::string(c.label) + " " + c.returnName);
		WindowManager::removeAllWindows();
		open(c.returnName);
		drain();
		command(c.label);
		step();
		ASSERT_EQ(topName(), c.opened);
		std::vector<std::string> const names = sentNames();
		ASSERT_FALSE(names.empty());
		EXPECT_EQ(names.front(), "LeaveDungeon");
		// Only one of the two casts succeeds in each case.
		if (LobbyHostWindow const * const host = dynamic_cast<LobbyHostWindow const *>(WindowManager::getTopWindow()))
		{
			EXPECT_EQ(host->getOrigin(), c.origin);
			// The host window gets the map's default selection.
			EXPECT_EQ(host->getCategoryName().getStdString(), "marsh");
		}
		if (LobbyJoinWindow const * const join = dynamic_cast<LobbyJoinWindow const *>(WindowManager::getTopWindow()))
		{
			EXPECT_EQ(join->getOrigin(), c.origin);
		}
	}
	// With a full inventory the notice opens and nothing is sent.
	WindowManager::removeAllWindows();
	open();
	drain();
	PlayerBaselines baselines;
	baselines.counters[7] = 0;
	// A zero in this counter is the full inventory the lobby test uses.
	unpackPlayerBaselines(*m_player, baselines);
	command("map|Host");
	step();
	ASSERT_EQ(topName(), "NotifyWindow");
	std::vector<std::string> const afterFull = sentNames();
	EXPECT_EQ(std::count(afterFull.begin(), afterFull.end(), "LeaveDungeon"), 0);

	// Outside a game nothing is left.
	WindowManager::removeAllWindows();
	// Outside a game, QuickJoin sends JoinDungeon alone, with no LeaveDungeon before it.
	enter("", false);
	open();
	drain();
	command("map|QuickJoin");
	EXPECT_TRUE(m_map->isWaiting());
	EXPECT_EQ(sentNames(), std::vector<std::string>{"JoinDungeon"});
}

TEST_F(MapWindowTest, backGoesToTheReturnWindowTheWorldOrTheTown)
{
	struct Case
	{
		char const * returnName;
		bool inGame;
		char const * opened;
	};
	// The lobby last: its own requests end with the frame that marks the end of what was sent.
	for (Case const & c : {Case{"", false, "MapWindow"}, Case{"", true, "ClientGameServerWindow"}, Case{"lobby_main", true, "LobbyMainWindow"}})
	{
		SCOPED_TRACE(std::string(c.returnName) + (c.inGame ? " in a game" : " outside"));
		// Each case starts from an empty stack and its own zone state.
		WindowManager::removeAllWindows();
		enter("", c.inGame);
		MapWindow & map = open(c.returnName);
		drain();
		command("map|Back");
		step();
		EXPECT_EQ(topName(), c.opened);
		if (!c.inGame)
		{
			// Outside a game the map asks for the town, by an empty name, and waits; back does
			// nothing more.
			std::vector<WireFrame> frames = received();
			// Only town and leave frames are kept, so requests of other kinds do not affect the
			// count.
			std::erase_if(frames, [](WireFrame const & frame) { return frame.type != wireTypeId("EnterTowne") && frame.type != wireTypeId("LeaveDungeon"); });
			ASSERT_EQ(frames.size(), 1u);
			EXPECT_EQ(frames[0].type, wireTypeId("EnterTowne"));
			EXPECT_EQ(frames[0].payload, WireBuilder().str("").bytes());
			// The map waits for the town, and a second Back is ignored.
			EXPECT_TRUE(map.isWaiting());
			command("map|Back");
			step();
			EXPECT_EQ(topName(), "MapWindow");
		}
	}
}

TEST_F(MapWindowTest, aRefusedAnswerShowsItsNoticeThenAFreshMap)
{
	open("lobby_main");
	command("map|isCategorySelected_highlands");
	command("map|QuickJoin");
	// The CRC of "join_refused" as the result picks the notice written in SetUp, whose text is "No
	// room.".
	GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(Crc::calculate("join_refused"), {}));
	step();
	ASSERT_EQ(topName(), "NotifyWindow");
	NotifyWindow const & notice = static_cast<NotifyWindow const &>(*WindowManager::getTopWindow());
	EXPECT_EQ(notice.getText(), "No room.");
	// The follow-up is a new map. It keeps the return name and is not waiting, and its selection
	// is back to marsh although highlands had been selected.
	MapWindow const * const fresh = dynamic_cast<MapWindow const *>(notice.getFollowUpWindow());
	ASSERT_TRUE(fresh);
	EXPECT_EQ(fresh->getReturnName(), "lobby_main");
	EXPECT_FALSE(fresh->isWaiting());
	EXPECT_EQ(fresh->getSelected().getStdString(), "marsh");
}

TEST_F(MapWindowTest, theVerificationMailAsksTheServerOnceAndStatusPagesOpenWithTheirArguments)
{
	MapWindow & map = open();
	drain();
	for (int i = 0; i < 2; ++i)
	{
		m_platform.calls.clear();
		command("map|Email_verify_account");
		ASSERT_FALSE(m_platform.calls.empty());
		EXPECT_EQ(m_platform.calls.back().rfind("sendMail(", 0), 0u);
	}
	// Two presses sent the mail twice but asked the server once, and the map does not start a
	// transition.
	EXPECT_EQ(sentNames(), std::vector<std::string>{"AccountVerifiedClientRequest"});
	EXPECT_FALSE(map.isTransitioning());

	// Colons in the argument still open the status window.
	command("map|SwitchToStatusPage_inventory:a:b");
	step();
	EXPECT_EQ(topName(), "StatusWindow");
}

TEST_F(MapWindowTest, itsHelpersAnswerTheirDomainsInTheirOrder)
{
	using namespace HostedHelpersTestKit;
	// The map hosts only these two helpers, in this order.
	expectHosted(open(), {systemMessage(), wait()});
}
