/*
 * Tests LeaderboardWindow on a session fixture connected to a loopback zone server. beforeModel
 * writes the board and class tables and empty pages, and writeTables can replace the tables later
 * and re-run the initialize chain. The fixture reads each LeaderboardRequest frame back from the
 * wire as a (board, class) pair, writes LeaderboardResponse frames by hand, and reads labels and
 * sends commands through the open window. The tests cover paging through boards and class filters,
 * the rows a response fills, where Back leads, leaving when the connection drops, a table without
 * boards and the hosted helpers.
 */
#include "shared/window/LeaderboardWindow.h"

#include "shared/window/AccountWindow.h"

#include "shared/leaderboard/LeaderboardTable.h"
#include "shared/player/ClassTable.h"
#include "shared/window/StatusWindow.h"

#include "WorldViewSessionFixture.h"
#include "HostedHelpersTestKit.h"

#include <string>
#include <utility>
#include <vector>

// The leaderboard over a session connected to a loopback zone server: the frames it sends are
// read from the wire by hand, the answers written by hand.
namespace LeaderboardWindowTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	// The wireTypeId of the board name and of the class name, with 0 for no class filter.
	typedef std::pair<uint32, uint32> Request;

	class LeaderboardWindowTest : public WorldViewSessionFixture
	{
	protected:
		// Three boards, and three classes of which the second is hidden.
		void beforeModel() override
		{
			// Board order sets the category index: kills is 0, gold 1 and level 2.
			writeTables({"kills", "gold", "level"});
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			// Both windows get the same empty 480 x 320 page with no domain.
			m_data.writeFile(LeaderboardWindow::cms_pageName, page.toXml());
			m_data.writeFile(AccountWindow::cms_pageName, page.toXml());
			// The account window that follows a lost connection stays off the network.
			m_platform.freeDiskSpace = 0;
		}

		void writeTables(std::vector<char const *> const & boards)
		{
			DataFileBuilder leaderboards;
			// The DATA chunk names the all-classes entry, which the name label shows as
			// "Everyone"; then there is one INFO chunk per board, holding its name, category,
			// description, header and 0.
			leaderboards.form("LEAT").form("0002").chunk("DATA").str("Everyone").end();
			for (char const * const board : boards)
				leaderboards.chunk("INFO").str(board).str(std::string("Category ") + board).str(std::string("About ") + board).str(std::string("Header ") + board).i32(0).end();
			leaderboards.end().end();
			m_data.writeFile(LeaderboardTable::cms_fileName, leaderboards.toIff());
			DataFileBuilder classes;
			// The classes in order with an i8 flag each; rogue, the one flagged 1, is skipped by
			// paging, so filter 1 asks for warrior and filter 2 for mage.
			classes.form("CLAS").chunk("0001").str("warrior").i8(0).str("rogue").i8(1).str("mage").i8(0).end().end();
			m_data.writeFile(ClassTable::cms_fileName, classes.toIff());
			// The tables are installed only once; later calls just rewrite the files and re-run
			// the chain.
			if (!m_tablesInstalled)
			{
				LeaderboardTable::install();
				ClassTable::install();
				m_tablesInstalled = true;
			}
			runProjectInitializeChain();
		}

		LeaderboardWindow & openLeaderboard(std::string const & returnPage = "inventory", std::string const & returnWindow = "hud")
		{
			// returnPage and returnWindow decide where Back leads.
			m_leaderboard = new LeaderboardWindow(nullptr, m_model, returnPage, returnWindow);
			return *m_leaderboard;
		}

		// The leaderboard requests the server read, as (board id, class id).
		std::vector<Request> requests()
		{
			std::vector<Request> found;
			// The step loop expects one request per step, so each call here sees only the frames
			// not read before.
			for (WireFrame const & frame : received())
			{
				if (frame.type != wireTypeId("LeaderboardRequest"))
					continue;
				WireParser parser(frame.payload);
				uint32 const board = parser.u32();
				uint32 const classId = parser.u32();
				// The payload must be exactly two u32s with nothing left over.
				EXPECT_TRUE(parser.ok() && parser.remaining() == 0);
				found.emplace_back(board, classId);
			}
			return found;
		}

		std::string text(char const * const label)
		{
			return m_leaderboard->getString(CrcString(label));
		}

		void leaderboardCommand(char const * const label)
		{
			m_leaderboard->processUiEvent(CrcString(label), 1.0f);
		}

		static std::vector<std::string> windowNames()
		{
			std::vector<std::string> names;
			// Walks the stack from the top down through getNext.
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		bool m_tablesInstalled = false;
		LeaderboardWindow * m_leaderboard = nullptr;
	};
}

using namespace LeaderboardWindowTestNamespace;

TEST_F(LeaderboardWindowTest, eachCommandPagesAndAsksForItsBoardAndClass)
{
	uint32 const kills = wireTypeId("kills");
	uint32 const gold = wireTypeId("gold");
	uint32 const level = wireTypeId("level");
	uint32 const warrior = wireTypeId("warrior");
	uint32 const mage = wireTypeId("mage");
	LeaderboardWindow & window = openLeaderboard();
	// Opening asks at once for the first board with no class filter.
	EXPECT_EQ(requests(), (std::vector<Request>{{kills, 0}}));

	struct Step
	{
		char const * command;
		int32 category;
		int32 classFilter;
		Request sent;
	};
	// Each step's expected state shows that PreviousCategory from 0 wraps to 2, NextCategory from
	// 2 wraps to 0, Next from mage wraps to 0, Previous from 0 wraps to mage, and a category
	// change resets the class filter to 0.
	Step const steps[] = {
		{"leaderboard|PreviousCategory", 2, 0, {level, 0}},
		{"leaderboard|Next", 2, 1, {level, warrior}},
		{"leaderboard|Next", 2, 2, {level, mage}},
		{"leaderboard|NextCategory", 0, 0, {kills, 0}},
		{"leaderboard|NextCategory", 1, 0, {gold, 0}},
		{"leaderboard|Next", 1, 1, {gold, warrior}},
		{"leaderboard|Next", 1, 2, {gold, mage}},
		{"leaderboard|Next", 1, 0, {gold, 0}},
		{"leaderboard|Previous", 1, 2, {gold, mage}},
		{"leaderboard|Previous", 1, 1, {gold, warrior}},
		{"leaderboard|NextCategory", 2, 0, {level, 0}},
		{"leaderboard|NextCategory", 0, 0, {kills, 0}},
	};
	for (Step const & step : steps)
	{
		// Every request marks the kept rows out of date.
		m_model->setLeaderboardReceived(true);
		leaderboardCommand(step.command);
		EXPECT_EQ(window.getCategoryIndex(), step.category) << step.command;
		EXPECT_EQ(window.getClassFilter(), step.classFilter) << step.command;
		EXPECT_FALSE(window.getBoolean(CrcString("leaderboard|hasValidData"))) << step.command;
		EXPECT_EQ(requests(), (std::vector<Request>{step.sent})) << step.command;
	}
}

TEST_F(LeaderboardWindowTest, theServersAnswerFillsTheRowsTheLabelsShow)
{
	LeaderboardWindow & window = openLeaderboard();
	drain();
	EXPECT_FALSE(window.getBoolean(CrcString("leaderboard|hasValidData")));
	EXPECT_EQ(text("leaderboard|category"), "Category kills");
	EXPECT_EQ(text("leaderboard|description"), "About kills");
	EXPECT_EQ(text("leaderboard|header"), "Header kills");
	EXPECT_EQ(text("leaderboard|name"), "Everyone");
	leaderboardCommand("leaderboard|Next");
	EXPECT_EQ(text("leaderboard|name"), "warrior");
	leaderboardCommand("leaderboard|Next");
	EXPECT_EQ(text("leaderboard|name"), "mage");

	// A response for kills and mage holding a count of 2 and then name and value pairs; it is
	// sent, and the session pumped, until the model marks it received.
	serverSends("LeaderboardResponse", WireBuilder().u32(wireTypeId("kills")).u32(wireTypeId("mage")).u16(2).str("Kai").str("900").str("Bo").str("12").bytes(), [&] { return m_model->isLeaderboardReceived(); });
	EXPECT_TRUE(window.getBoolean(CrcString("leaderboard|hasValidData")));
	EXPECT_EQ(text("leaderboard|characterName_0"), "Kai");
	EXPECT_EQ(text("leaderboard|value_0"), "900");
	EXPECT_EQ(text("leaderboard|characterName_1"), "Bo");
	EXPECT_EQ(text("leaderboard|value_1"), "12");
	// Row labels outside 0 and 1, including a negative or oversized index, read as empty.
	for (char const * const label : {"leaderboard|characterName_-1", "leaderboard|value_-1", "leaderboard|characterName_2", "leaderboard|value_2", "leaderboard|value_99999999999"})
		EXPECT_EQ(text(label), "") << label;
	// An unknown boolean label reads false.
	EXPECT_FALSE(window.getBoolean(CrcString("leaderboard|somethingElse")));
}

TEST_F(LeaderboardWindowTest, backReturnsToTheStatusPageOrToTheLobby)
{
	struct Case
	{
		char const * name;
		bool player;
		std::string returnPage;
		bool byKey;
		std::string opened;
	};
	// Back leads to the lobby when there is no player or the return page is empty; otherwise it
	// opens a StatusWindow on the return page.
	Case const cases[] = {
		{"no player", false, "inventory", false, "LobbyMainWindow"},
		{"status page, button", true, "inventory", false, "StatusWindow"},
		{"status page, key", true, "inventory", true, "StatusWindow"},
		{"from the lobby, with a player", true, "", true, "LobbyMainWindow"},
	};
	for (Case const & test : cases)
	{
		// The player is made once and kept for the later cases.
		if (test.player && !m_player)
			makePlayer();
		WindowManager::removeAllWindows();
		// An empty return page goes with "lobby_main" as the return window.
		LeaderboardWindow & window = openLeaderboard(test.returnPage, test.returnPage.empty() ? "lobby_main" : "hud");
		if (test.byKey)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_keyUp;
			// A key up with code 0 acts as Back.
			event.keyCode = 0;
			window.handleEvent(event);
		}
		else
			leaderboardCommand("leaderboard|Back");
		// A second back while leaving does nothing.
		leaderboardCommand("leaderboard|Back");
		// The window switch happens at this frame.
		frame();
		ASSERT_EQ(windowNames(), (std::vector<std::string>{test.opened})) << test.name;
		if (test.opened == "StatusWindow")
		{
			StatusWindow const & status = static_cast<StatusWindow const &>(*WindowManager::getTopWindow());
			EXPECT_EQ(status.getPageName(), "inventory") << test.name;
			EXPECT_EQ(status.getReturnWindow(), "hud") << test.name;
			EXPECT_EQ(status.getObject(), m_player) << test.name;
		}
	}
}

TEST_F(LeaderboardWindowTest, theWorldGoesOnWhileOpenAndADroppedConnectionLeavesForTheAccountWindow)
{
	openLeaderboard();
	drain();
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"LeaderboardWindow"}));
	// Dropping the peer loses the connection; frames of 0.01 s run until the leaderboard is no
	// longer alone on the stack.
	m_peer.reset();
	ASSERT_TRUE(pumpUntil([&] { return windowNames() != std::vector<std::string>{"LeaderboardWindow"}; }, [] { frame(0.01f); }));
	frame();
	// A notice on top of the account window.
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"NotifyWindow", "AccountWindow"}));
	EXPECT_EQ(static_cast<NotifyWindow &>(*WindowManager::getTopWindow()).getString(CrcString("notify|text")), "Connection lost.");
}

TEST_F(LeaderboardWindowTest, aTableWithoutBoardsShowsEmptyTextsAndAsksForNothing)
{
	// With no boards, paging commands change no index and send no request, while the DATA chunk
	// still names "Everyone".
	writeTables({});
	LeaderboardWindow & window = openLeaderboard();
	for (char const * const command : {"leaderboard|NextCategory", "leaderboard|PreviousCategory", "leaderboard|Next", "leaderboard|Previous"})
		leaderboardCommand(command);
	EXPECT_EQ(window.getCategoryIndex(), 0);
	EXPECT_EQ(window.getClassFilter(), 0);
	EXPECT_TRUE(requests().empty());
	for (char const * const label : {"leaderboard|category", "leaderboard|description", "leaderboard|header"})
		EXPECT_EQ(text(label), "") << label;
	EXPECT_EQ(text("leaderboard|name"), "Everyone");
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"LeaderboardWindow"}));
}

TEST_F(LeaderboardWindowTest, itsOneHelperAnswersTheSystemMessages)
{
	HostedHelpersTestKit::expectHosted(openLeaderboard(), {HostedHelpersTestKit::systemMessage()});
}
