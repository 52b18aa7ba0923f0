/*
 * Tests the cluster choice window over a session model, a login connection looped back to an
 * in-process server, and a cluster table written per test as an IFF data file. SetUp installs the
 * services, writes empty pages, builds the model and connects the login. Each test calls setTable
 * before open, because setTable writes the table and then runs the initialize chain. open reads
 * the clusters per page and page-relative numbering from settings bytes and builds the window from
 * an authentication success message carrying the server's clusters. nextChoice reports what the
 * window sent to the login server by sending a marker frame after it.
 */
#include "../game/SessionFixture.h"
#include "clientTestSupport/GameSettingsFile.h"
#include "WindowTestKit.h"
#include "HostedHelpersTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/SelectClusterWindow.h"
#include "shared/window/ZoneConnectingWindow.h"

#include "shared/ChooseClusterMessage.h"
#include "shared/UserAuthenticateSuccessMessage_0001.h"
#include "shared/cluster/ClusterTable.h"

#include "shared/data/DataFileReadInterface.h"

#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace SelectClusterWindowTestScope
{

// The cluster choice over the session model, a loopback login server and a cluster table
// written by hand.
namespace SelectClusterWindowTestNamespace
{
	using namespace WindowTestKit;

	// Account whose remembered character counts the window reads; SetUp makes it the current
	// account name.
	char const * const cs_account = "ann@example.com";

	// One row of the hand-written table.
	struct TableCluster
	{
		char const * name;
		// Written after the name into the cluster's DATA chunk; in the first test t1 (0) lists
		// before t2 (1).
		int32 order;
	};

	// Builds a cluster as the login server sends it; players, when given, becomes the "zm_players"
	// property the window shows and uses for the population category, and a null leaves it absent,
	// which the tests expect to count as no players.
	AuthCluster server(char const * const name, int32 const status, char const * const players = nullptr)
	{
		AuthCluster cluster;
		cluster.name = name;
		cluster.status = status;
		if (players)
			cluster.properties["zm_players"] = players;
		return cluster;
	}

	class SelectClusterFixture : public SessionFixture
	{
	protected:
		// The base fixture's hook; here it installs GameWindow, whose account name, last cluster
		// and per-account counts the tests set and read.
		void installConnectionServices() override
		{
			GameWindow::install();
		}

		// Order matters: the model must exist before the login connection that takes it, and the
		// login must be connected before any window is opened on it.
		void SetUp() override
		{
			SessionFixture::SetUp();
			ProjectInitializeChain::install();
			ClientGameConfig::install();
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			// One empty 480 by 320 page under each name a window here may load: the choice itself,
			// zone connecting, the notice and the account page.
			for (char const * const name : {SelectClusterWindow::cms_pageName, ZoneConnectingWindow::cms_pageName, "ui/notify.uip", "ui/account.uip"})
				m_data.writeFile(name, page.toXml());
			ClusterTable::install();
			makeModel();
			m_login = std::make_shared<UserAuthConnection>(m_model);
			ConnectionTestSupportNamespace::connectToLoopback(*m_login, m_loginServer, m_loginPeer);
			GameWindow::setAccountName(cs_account);
		}

		// Windows go first, while the login connection and its peer they may use still exist.
		void TearDown() override
		{
			WindowManager::removeAllWindows();
			m_login.reset();
			m_loginPeer.reset();
			SessionFixture::TearDown();
		}

		// Layout: CLUT/0001 holding one CLUS form per cluster, each with DATA (name, order) and
		// LABL giving label "motto" the text "of " plus the name, so t1 reads back as "of t1".
		void setTable(std::vector<TableCluster> const & clusters)
		{
			DataFileBuilder table;
			table.form("CLUT").form("0001");
			for (TableCluster const & cluster : clusters)
			{
				table.form("CLUS").chunk("DATA").str(cluster.name).i32(cluster.order).end();
				table.chunk("LABL").str("motto").str(std::string("of ") + cluster.name).end();
				table.end();
			}
			table.end().end();
			m_data.writeFile(ClusterTable::cms_fileName, table.toIff());
			InitializeChain::run();
		}

		// Indices in the window's values are full-list positions unless pageRelative is set. Tests
		// remove the returned window with WindowManager::removeAllWindows before opening another.
		SelectClusterWindow & open(std::vector<AuthCluster> const & clusters, int32 const perPage = 10, bool const pageRelative = false)
		{
			std::string const bytes = GameSettingsFile::make(perPage, pageRelative, {});
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			UserAuthenticateSuccessMessage_0001 const message(62020, 0, {}, UniqueId::create(), clusters, false);
			return *new SelectClusterWindow(m_settings, m_model, m_login, message);
		}

		// Names in the window's full order, across every page, as sent and unescaped.
		static std::vector<std::string> names(SelectClusterWindow const & window)
		{
			std::vector<std::string> result;
			for (SelectClusterWindow::ClusterEntry const & entry : window.getClusters())
				result.push_back(entry.info->name.getStdString());
			return result;
		}

		static std::vector<int32> statuses(SelectClusterWindow const & window)
		{
			std::vector<int32> result;
			for (SelectClusterWindow::ClusterEntry const & entry : window.getClusters())
				result.push_back(entry.status);
			return result;
		}

		// The cluster named by the next frame the login server receives, if it is a choice;
		// "(none)" when nothing was sent up to a marker.
		std::string nextChoice()
		{
			// The marker goes through the same connection, so any frame the window sent earlier
			// arrives before it; reading the marker first means nothing was sent.
			m_login->send(ChooseClusterMessage("(marker)"));
			WireFrame frame;
			EXPECT_TRUE(m_loginPeer->receiveFrame(frame));
			// A frame of another type is reported as "(other)" and the marker is left unread.
			if (frame.type != wireTypeId("ChooseCluster"))
				return "(other)";
			WireParser parser(frame.payload);
			std::string const name = parser.str();
			if (name == "(marker)")
				return "(none)";
			// The marker follows.
			EXPECT_TRUE(m_loginPeer->receiveFrame(frame));
			return name;
		}

		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_settings;
		LoopbackServer m_loginServer;
		std::unique_ptr<LoopbackPeer> m_loginPeer;
		// Shared with every window opened, which sends its choice through it.
		std::shared_ptr<UserAuthConnection> m_login;
	};
}

using namespace SelectClusterWindowTestNamespace;

// Server lists A (status 0, 12 players), t2 (2) and B (3); the table holds t2 (order 1) and t1
// (order 0). Expected order A, B, t1, t2: server clusters missing from the table first, then the
// table's. t1 takes status 1, t2 the server's 2.
TEST_F(SelectClusterFixture, theServersUnknownClustersComeFirstThenTheTablesWithTheRememberedCounts)
{
	setTable({{"t2", 1}, {"t1", 0}});
	// Seeds counts: t2 is in both lists, "gone" in neither, and another account's t2 must survive.
	GameWindow::setClusterCharacterCount(cs_account, "t2", 4);
	GameWindow::setClusterCharacterCount(cs_account, "gone", 9);
	GameWindow::setClusterCharacterCount("bob@example.com", "t2", 7);
	struct Case
	{
		char const * lastCluster;
		int32 perPage;
		int32 page;
		int32 selected;
	};
	// Selection follows the last cluster, and the page is selected / perPage: t2 at 3 with 2 per
	// page gives page 1, t1 at 2 with 3 per page gives page 0; an empty or unknown name gives 0,
	// and 0 per page stays on page 0.
	Case const cases[] = {
		{"", 2, 0, 0},
		{"nowhere", 2, 0, 0},
		{"t2", 2, 1, 3},
		{"t1", 3, 0, 2},
		{"B", 0, 0, 1},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.lastCluster);
		// Each case opens a fresh window so the last cluster is read again.
		WindowManager::removeAllWindows();
		GameWindow::setLastCluster(test.lastCluster);
		SelectClusterWindow & window = open({server("A", 0, "12"), server("t2", 2), server("B", 3)}, test.perPage);
		EXPECT_EQ(names(window), (std::vector<std::string>{"A", "B", "t1", "t2"}));
		EXPECT_EQ(statuses(window), (std::vector<int32>{0, 3, 1, 2}));
		EXPECT_EQ(window.getPageIndex(), test.page);
		EXPECT_EQ(window.getSelectedIndex(), test.selected);
		EXPECT_EQ(window.getInteger(CrcString("selectCluster|clusterIndex")), test.selected);
		EXPECT_EQ(window.getInteger(CrcString("selectCluster|clusterCount")), 4);
		// t2 at 3 shows its remembered 4; t1 at 2 has none.
		EXPECT_EQ(window.getInteger(CrcString("selectCluster|characters_3")), 4);
		EXPECT_EQ(window.getInteger(CrcString("selectCluster|characters_2")), 0);
		// Status 1 (t1) shows state text 1, 0 (A) text 0, and 3 (B) the other text.
		EXPECT_EQ(window.getString(CrcString("selectCluster|status_2")), ClientGameConfig::getClusterStateText1());
		EXPECT_EQ(window.getString(CrcString("selectCluster|status_0")), ClientGameConfig::getClusterStateText0());
		EXPECT_EQ(window.getString(CrcString("selectCluster|status_1")), ClientGameConfig::getClusterStateTextOther());
		EXPECT_EQ(window.getString(CrcString("selectCluster|property:zm_players_0")), "12");
		EXPECT_EQ(window.getString(CrcString("selectCluster|property:zm_pop_cat_0")), ClientGameConfig::getPopulationCategoryText(12));
		// B sent no player count and gets the category for 0.
		EXPECT_EQ(window.getString(CrcString("selectCluster|property:zm_pop_cat_1")), ClientGameConfig::getPopulationCategoryText(0));
		EXPECT_EQ(window.getString(CrcString("selectCluster|property:zm_players_2")), "");
		EXPECT_EQ(window.getString(CrcString("selectCluster|label_2:motto")), "of t1");
		EXPECT_EQ(window.getString(CrcString("selectCluster|label_0:motto")), "");
		// A table cluster the server does not list cannot be continued with.
		EXPECT_EQ(window.getBoolean(CrcString("selectCluster|canContinue")), test.selected != 2);
		EXPECT_EQ(window.getString(CrcString("selectCluster|selectedClusterName")), names(window)[static_cast<size_t>(test.selected)]);
	}
	// The account's counts were cleared and stored again: what neither list names is gone,
	// the table cluster the server does not list is kept with 0; other accounts keep theirs.
	EXPECT_EQ(GameWindow::getClusterCharacterCount(cs_account, "gone"), 0);
	EXPECT_EQ(GameWindow::getClusterCharacterCount(cs_account, "t2"), 4);
	EXPECT_EQ(GameWindow::getClusterCharacterCount("bob@example.com", "t2"), 7);
	// Four clusters give no automatic choice, so opening sent nothing.
	EXPECT_EQ(nextChoice(), "(none)");
}

TEST_F(SelectClusterFixture, pagingResetsTheSelectionAndNoClustersPerPageKeepsTheFirstPage)
{
	setTable({});
	// With 0 per page paging down stays disabled and the event leaves page 0.
	SelectClusterWindow & none = open({server("A", 0), server("B", 0), server("C", 0), server("D", 0), server("E", 0)}, 0);
	EXPECT_FALSE(none.getBoolean(CrcString("selectCluster|canPageDown")));
	none.processUiEvent(CrcString("selectCluster|PageDown"), 1.0f);
	EXPECT_EQ(none.getPageIndex(), 0);

	WindowManager::removeAllWindows();
	// Five clusters, two per page, page-relative: page 0 holds A B, page 1 C D, page 2 E.
	SelectClusterWindow & window = open({server("A", 0), server("B", 0), server("C", 0), server("D", 0), server("E", 0)}, 2, true);
	window.processUiEvent(CrcString("selectCluster|Select_1"), 1.0f);
	EXPECT_EQ(window.getSelectedIndex(), 1);
	EXPECT_TRUE(window.getBoolean(CrcString("selectCluster|canPageDown")));
	EXPECT_FALSE(window.getBoolean(CrcString("selectCluster|canPageUp")));
	window.processUiEvent(CrcString("selectCluster|PageDown"), 1.0f);
	window.processUiEvent(CrcString("selectCluster|PageDown"), 1.0f);
	EXPECT_EQ(window.getPageIndex(), 2);
	// Changing page resets the selection to full-list 0, not to the page's first.
	EXPECT_EQ(window.getSelectedIndex(), 0);
	EXPECT_FALSE(window.getBoolean(CrcString("selectCluster|canPageDown")));
	window.processUiEvent(CrcString("selectCluster|PageDown"), 1.0f);
	EXPECT_EQ(window.getPageIndex(), 2);
	// Page-relative numbers: 0 is the page's first cluster, E; 1 is past the end.
	EXPECT_EQ(window.getString(CrcString("selectCluster|name_0")), "E");
	EXPECT_TRUE(window.getBoolean(CrcString("selectCluster|available_0")));
	EXPECT_FALSE(window.getBoolean(CrcString("selectCluster|available_1")));
	EXPECT_EQ(window.getString(CrcString("selectCluster|name_1")), "");
	window.processUiEvent(CrcString("selectCluster|Select_0"), 1.0f);
	// Select_0 on page 2 resolves to 2 * 2 + 0 = 4.
	EXPECT_EQ(window.getSelectedIndex(), 4);
	EXPECT_TRUE(window.getBoolean(CrcString("selectCluster|selected_0")));
	window.processUiEvent(CrcString("selectCluster|PageUp"), 1.0f);
	EXPECT_EQ(window.getPageIndex(), 1);
	EXPECT_EQ(window.getSelectedIndex(), 0);
	EXPECT_TRUE(window.getBoolean(CrcString("selectCluster|canPageUp")));
}

// Server text is shown with braces turned to parentheses and percent signs kept; the table row
// shares the marked name, so its label matches.
TEST_F(SelectClusterFixture, theServersNamesPropertiesAndLabelsNeverBecomeMarkup)
{
	setTable({{"{b}x%s", 1}});
	AuthCluster marked = server("{b}x%s", 0, "7");
	marked.properties["motd"] = "{c:ff0000}red%n";
	SelectClusterWindow & window = open({marked});
	window.processUiEvent(CrcString("selectCluster|Select_0"), 1.0f);
	EXPECT_EQ(window.getString(CrcString("selectCluster|name_0")), "(b)x%s");
	EXPECT_EQ(window.getString(CrcString("selectCluster|selectedClusterName")), "(b)x%s");
	EXPECT_EQ(window.getString(CrcString("selectCluster|property:motd_0")), "(c:ff0000)red%n");
	EXPECT_EQ(window.getString(CrcString("selectCluster|label_0:motto")), "of (b)x%s");
	// The population still counts the players sent.
	EXPECT_EQ(window.getString(CrcString("selectCluster|property:zm_pop_cat_0")), ClientGameConfig::getPopulationCategoryText(7));
	// What is chosen is the name as sent.
	EXPECT_EQ(names(window), std::vector<std::string>{"{b}x%s"});
}

TEST_F(SelectClusterFixture, numbersThatNameNoClusterAnswerNothingAndChangeNothing)
{
	// List is A then t1, one page of two, so PageDown stays on page 0 and Select_1 picks t1.
	setTable({{"t1", 0}});
	SelectClusterWindow & window = open({server("A", 0)}, 2, true);
	window.processUiEvent(CrcString("selectCluster|PageDown"), 1.0f);
	window.processUiEvent(CrcString("selectCluster|Select_1"), 1.0f);
	EXPECT_EQ(window.getSelectedIndex(), 1);
	// Negative, past-the-end and beyond-int32 numbers all give empty defaults, and selecting them
	// keeps index 1.
	for (char const * const number : {"-1", "-2", "2", "99999999999"})
	{
		SCOPED_TRACE(number);
		std::string const n(number);
		EXPECT_FALSE(window.getBoolean(CrcString("selectCluster|available_" + n)));
		EXPECT_FALSE(window.getBoolean(CrcString("selectCluster|selected_" + n)));
		EXPECT_EQ(window.getInteger(CrcString("selectCluster|characters_" + n)), 0);
		EXPECT_EQ(window.getString(CrcString("selectCluster|name_" + n)), "");
		EXPECT_EQ(window.getString(CrcString("selectCluster|status_" + n)), "");
		EXPECT_EQ(window.getString(CrcString("selectCluster|property:zm_pop_cat_" + n)), "");
		EXPECT_EQ(window.getString(CrcString("selectCluster|label_" + n + ":motto")), "");
		EXPECT_EQ(window.getImage(CrcString("selectCluster|image_" + n + ":icon")), nullptr);
		window.processUiEvent(CrcString("selectCluster|Select_" + n), 1.0f);
		EXPECT_EQ(window.getSelectedIndex(), 1);
	}

	// With no clusters at all, "Continue" sends nothing.
	WindowManager::removeAllWindows();
	setTable({});
	SelectClusterWindow & empty = open({}, 2);
	EXPECT_FALSE(empty.getBoolean(CrcString("selectCluster|canPageDown")));
	EXPECT_FALSE(empty.getBoolean(CrcString("selectCluster|canContinue")));
	empty.processUiEvent(CrcString("selectCluster|Continue"), 1.0f);
	EXPECT_FALSE(empty.isWaiting());
	EXPECT_EQ(nextChoice(), "(none)");
}

TEST_F(SelectClusterFixture, theChoiceGoesToTheLoginServerAndItsAnswerOpensTheZoneConnection)
{
	setTable({{"t1", 0}});
	GameWindow::setLastCluster("");
	// Order is A, B (not in the table), then t1, so Select_1 picks B.
	SelectClusterWindow & window = open({server("A", 0), server("B", 0), server("t1", 0)});
	EXPECT_FALSE(window.isWaiting());
	window.processUiEvent(CrcString("selectCluster|Select_1"), 1.0f);
	window.processUiEvent(CrcString("selectCluster|Continue"), 1.0f);
	EXPECT_TRUE(window.isWaiting());
	EXPECT_EQ(nextChoice(), "B");

	// The zone address event on the session moves the window on, puts the zone connecting window
	// on top and remembers B as the last cluster.
	ConnectToZoneServiceEvent::fire(*m_session, {NetworkAddress(cg_loopbackIpv4, 1)});
	EXPECT_TRUE(window.isTransitioning());
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "ZoneConnectingWindow");
	EXPECT_EQ(GameWindow::getLastCluster(), "B");
}

TEST_F(SelectClusterFixture, theAutomaticChoiceAndTheLowestPopulation)
{
	struct Case
	{
		char const * name;
		std::vector<TableCluster> table;
		std::vector<AuthCluster> served;
		char const * chosenAtOnce;
		char const * lowest;
	};
	// As the cases show, a choice is sent at once for a table of one cluster that the server lists
	// under the same name with status 0. The lowest population picks among server-listed status-0
	// clusters the fewest players, an absent count being 0 and a tie going to the earlier one; C's
	// single player at status 1 loses to B.
	Case const cases[] = {
		{"one and the same, idle", {{"solo", 0}}, {server("solo", 0)}, "solo", "solo"},
		{"one and the same, busy", {{"solo", 0}}, {server("solo", 2)}, "(none)", "(none)"},
		{"another name", {{"solo", 0}}, {server("other", 0)}, "(none)", "other"},
		{"two in the table", {{"solo", 0}, {"second", 1}}, {server("solo", 0)}, "(none)", "solo"},
		{"a tie goes to the earlier", {}, {server("A", 0, "5"), server("B", 0, "5")}, "(none)", "A"},
		{"the fewest players", {}, {server("A", 0, "7"), server("B", 0, "5"), server("C", 1, "1")}, "(none)", "B"},
		{"a missing count is none", {}, {server("A", 0, "3"), server("B", 0)}, "(none)", "B"},
		{"an unlisted table cluster is never chosen", {{"t1", 0}}, {server("A", 3)}, "(none)", "(none)"},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.name);
		WindowManager::removeAllWindows();
		setTable(test.table);
		SelectClusterWindow & window = open(test.served);
		EXPECT_EQ(nextChoice(), test.chosenAtOnce);
		// Waiting follows whether an automatic choice went out.
		EXPECT_EQ(window.isWaiting(), std::string(test.chosenAtOnce) != "(none)");
		int32 const selected = window.getSelectedIndex();
		window.processUiEvent(CrcString("selectCluster|UseLowestPopulation"), 1.0f);
		EXPECT_EQ(nextChoice(), test.lowest);
		// Choosing the lowest population sends it without moving the selection.
		EXPECT_EQ(window.getSelectedIndex(), selected);
	}
}

TEST_F(SelectClusterFixture, aLostLoginConnectionShowsItsNoticeOverTheSignInWindow)
{
	setTable({});
	SelectClusterWindow & window = open({server("A", 0)});
	// A tick while connected leaves the window in place, so the notice below comes from the
	// disconnect.
	WindowManager::alter(0.01f);
	EXPECT_FALSE(window.isTransitioning());
	m_login->disconnect();
	WindowManager::alter(0.01f);
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "NotifyWindow");
}

TEST_F(SelectClusterFixture, itsOneHelperAnswersTheWaitingPagesTip)
{
	setTable({});
	// With no clusters the window hosts exactly the wait helper.
	HostedHelpersTestKit::expectHosted(open({}), {HostedHelpersTestKit::wait()});
}
}
