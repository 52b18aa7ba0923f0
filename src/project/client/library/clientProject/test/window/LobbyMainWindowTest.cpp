/*
 * Tests the lobby's main window against a session whose loopback peer records the frames the
 * client sends and whose server side can answer through serverSends. Most tests open the lobby
 * with openLobby, which makes the player first. They then drive it with "lobby|..." UI events and
 * frame calls, and check the frames sent, the labels the window answers and the window on top. One
 * test checks isFeaturedOfferDue on its own, with no window. TearDown clears the window stack and
 * the static admin, news and blurb values that a test may have set.
 */
#include "shared/window/lobby/LobbyMainWindow.h"

#include "shared/window/StatusWindow.h"
#include "shared/window/lobby/LobbyNewsFetch.h"
#include "shared/window/lobby/LobbyHostWindow.h"

#include "shared/core/AlertTable.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/time/Timestamp.h"
#include "shared/ui/AlertUiHelper.h"
#include "shared/window/DealOfTheDayWindow.h"

#include "starterDataKit/ClientDataTableKitFiles.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilder.h"

#include "testSupport/PlayerBaselines.h"
#include "testSupport/WireBytes.h"

#include "WorldViewSessionFixture.h"
#include "HostedHelpersTestKit.h"

#include <cstdint>
#include <string>
#include <vector>

// The lobby's main window over a session connected to a loopback zone server, with its player.
namespace LobbyMainWindowTestNamespace
{
	class LobbyMainWindowTest : public WorldViewSessionFixtureNamespace::WorldViewSessionFixture
	{
	protected:
		void SetUp() override
		{
			WorldViewSessionFixtureNamespace::WorldViewSessionFixture::SetUp();
			// The host window it opens shows the kit's dungeon marks.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
		}

		void TearDown() override
		{
			// Windows go before the base teardown because they were built with the fixture's
			// model. The static GameWindow values are reset because they are not tied to any
			// window.
			WindowManager::removeAllWindows();
			GameWindow::setAdmin(false);
			GameWindow::setNews(std::string());
			GameWindow::setBlurb(std::string());
			WorldViewSessionFixtureNamespace::WorldViewSessionFixture::TearDown();
		}

		LobbyMainWindow & openLobby()
		{
			// The player is made before the window is built. m_lobby is kept only so the label
			// helpers can reach the window.
			makePlayer();
			m_lobby = new LobbyMainWindow(nullptr, m_model);
			return *m_lobby;
		}

		// The frames the client sent since the last look, clock requests left out, by name.
		std::vector<std::string> sentSince(size_t const count)
		{
			std::vector<std::string> names;
			WireFrame frame;
			// The loop stops once count names are found or the peer has no frame queued, so frames
			// after the count stay queued for the next call. A frame of any other kind is read and
			// dropped without counting. For example, sentSince(2) on a fresh lobby returns the
			// deal request and the metrics request.
			while (names.size() < count && m_peer->receiveFrame(frame))
				for (char const * const candidate : {"DealOfTheDayRequest", "GlobalMetricsRequest", "EnterTowne", "JoinDungeon", "QuickJoinArena", "AccountVerifiedClientRequest"})
					if (frame.type == wireTypeId(candidate))
						names.push_back(candidate);
			return names;
		}

		void dealAnswered()
		{
			// Every field of the answer is zero. The predicate makes serverSends wait until the
			// model no longer reports the deal as pending.
			serverSends("DealOfTheDayResponse", WireBuilder().u64(0).u32(0).u32(0).bytes(), [this] { return !m_model->isDealOfTheDayPending(); });
		}

		bool boolean(char const * const label)
		{
			// The label is looked up by the CRC of its text. openLobby must have run first, or
			// m_lobby is null.
			return m_lobby->getBoolean(CrcString(label));
		}

		LobbyMainWindow * m_lobby = nullptr;
	};

	// A deal window that counts itself as the real one does.
	class LobbyTestDealWindow : public WindowTestKit::TestGameWindow
	{
	public:
		LobbyTestDealWindow() :
			WindowTestKit::TestGameWindow("DealOfTheDayWindow")
		{
		}

	private:
		// It is held by value, so its count starts and ends with this window.
		DealOfTheDayWindow::OpenCount const m_openCount;
	};

	class LobbyTestDealOpener : public DealOfTheDayWindow::Implementation
	{
	public:
		Window * open(std::shared_ptr<GameSettings> const &, std::shared_ptr<DynamicData> const &, int32 const mode, std::string const & returnWindow) override
		{
			// Each open is recorded as "mode,returnWindow", for example "1,lobby_main", so the
			// test can compare opens as strings. The window returned is the one the lobby places
			// on top.
			opened.push_back(std::to_string(mode) + "," + returnWindow);
			return new LobbyTestDealWindow;
		}

		std::vector<std::string> opened;
	};

	// Alerts of the table's oldest form: a page, no icon, no action.
	std::string makeAlertTable(std::vector<std::pair<char const *, char const *>> const & namesAndPages)
	{
		DataFileBuilder tree;
		tree.form("ATBL").form("0000");
		for (auto const & [name, page] : namesAndPages)
		{
			tree.form("ALRT").chunk("DATA").str(name).end();
			// The three ends close the 0000 chunk, the LERT form and the ALRT form opened on the
			// line above, so LERT sits inside ALRT.
			tree.form("LERT").chunk("0000").str(page).str("").str("OK").str(std::string("Title ") + name).str("Text").str("").end().end().end();
		}
		// These two ends close the 0000 form and the ATBL form.
		tree.end().end();
		return tree.toIff();
	}
}

using namespace LobbyMainWindowTestNamespace;

TEST(LobbyMainWindowOfferTest, theFeaturedOfferIsDueAfterItsSessionsAndDaysCountingAMonthAsThirtyDays)
{
	// The thresholds passed are 3, 3 and 2. Counting a month as thirty days, day 30 to day 2 is 2
	// + 30 - 30 = 2 days, which meets the gap. From day 31 it is only 1 day. The last case would
	// overflow if INT32_MAX - INT32_MIN were taken in 32 bits, and it must still come out due.
	struct Case
	{
		char const * what;
		int32 sessions;
		int32 lastSession;
		int32 lastDay;
		int32 today;
		bool due;
	};
	// First display from the third session, three sessions and two days apart.
	for (Case const & c : {Case{"the first session threshold not reached", 2, 0, 1, 20, false}, Case{"the first session threshold", 3, 0, 1, 20, true},
			 Case{"too few sessions since", 5, 3, 1, 20, false}, Case{"enough sessions since", 6, 3, 1, 20, true}, Case{"too few days since", 6, 3, 19, 20, false},
			 Case{"across a month change: day 30, today day 2", 6, 3, 30, 2, true}, Case{"across a month change: day 31, today day 2", 6, 3, 31, 2, false},
			 Case{"counts that would wrap in 32 bits", INT32_MAX, INT32_MIN, 1, 20, true}})
		EXPECT_EQ(LobbyMainWindow::isFeaturedOfferDue(c.sessions, c.lastSession, c.lastDay, c.today, 3, 3, 2), c.due) << c.what;
}

TEST_F(LobbyMainWindowTest, itAsksForTheDealThenTheCountsAndASwitchedOffDealHoldsItOnlyUntilTheDealIsAnswered)
{
	LobbyMainWindow & lobby = openLobby();
	EXPECT_EQ(sentSince(2), (std::vector<std::string>{"DealOfTheDayRequest", "GlobalMetricsRequest"}));
	EXPECT_TRUE(lobby.isWaiting());
	// After one frame with no answer the lobby still waits, so the pending deal is what holds the
	// wait.
	frame();
	EXPECT_TRUE(lobby.isWaiting());
	// The deal is off (its settings unread, the delay for ever): the answer ends the wait.
	dealAnswered();
	EXPECT_FALSE(lobby.isWaiting());

	// The answer carries 12 then 3, and the checks read 12 as the player count and 3 as the game
	// count.
	serverSends("GlobalMetricsResponse", WireBuilder().u32(12).u32(3).bytes(), [&] { return lobby.getInteger(CrcString("lobby|gameCount")) == 3; });
	EXPECT_EQ(lobby.getInteger(CrcString("lobby|playerCount")), 12);
	// Every 45 seconds the counts are asked for again.
	for (int i = 0; i < 44; ++i)
		frame(1.0f);
	// The loop gives 44 one-second frames and this is the 45th, which reaches the period.
	// sentSince(1) then finds the repeated request.
	frame(1.0f);
	EXPECT_EQ(sentSince(1), (std::vector<std::string>{"GlobalMetricsRequest"}));
}

TEST_F(LobbyMainWindowTest, aTownEntryOrQuickJoinIsSentAndHoldsTheWaitingState)
{
	LobbyMainWindow & lobby = openLobby();
	dealAnswered();
	ASSERT_FALSE(lobby.isWaiting());
	lobby.processUiEvent(CrcString("lobby|QuickJoin"), 1.0f);
	EXPECT_TRUE(lobby.isWaiting());
	lobby.processUiEvent(CrcString("lobby|EnterTowne"), 1.0f);
	lobby.processUiEvent(CrcString("lobby|QuickJoinCaptureTheFlag"), 1.0f);
	// The count is 5 because the two frames sent on opening were never read before. QuickJoin goes
	// out as JoinDungeon and QuickJoinCaptureTheFlag as QuickJoinArena. EnterTowne is still sent
	// while the window waits.
	EXPECT_EQ(sentSince(5), (std::vector<std::string>{"DealOfTheDayRequest", "GlobalMetricsRequest", "JoinDungeon", "EnterTowne", "QuickJoinArena"}));
}

TEST_F(LobbyMainWindowTest, hostingSinglePlayerLeavesTheFlagSetAndHostingClearsIt)
{
	for (auto const & [command, singlePlayer] : {std::pair<char const *, bool>{"lobby|HostSinglePlayer", true}, {"lobby|Host", false}})
	{
		WindowManager::removeAllWindows();
		// The mode is first set to the opposite value, so the check shows that the command set or
		// cleared it rather than leaving it as it was.
		m_model->setSinglePlayerMode(!singlePlayer);
		// The player outlives removeAllWindows, so it is made only when missing.
		if (!m_player)
			makePlayer();
		m_lobby = new LobbyMainWindow(nullptr, m_model);
		m_lobby->processUiEvent(CrcString(command), 1.0f);
		EXPECT_EQ(m_model->isSinglePlayerMode(), singlePlayer) << command;
		frame();
		EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "LobbyHostWindow") << command;
	}
}

TEST_F(LobbyMainWindowTest, aStatusPageCommandSplitsItsTextAtColons)
{
	struct Case
	{
		char const * command;
		char const * page;
		char const * extra;
	};
	// Text after the first colon is kept whole as the argument, so "menu:first:second" gives the
	// page "menu" and the argument "first:second". An empty name opens nothing and leaves the
	// lobby on top.
	for (Case const & c : {Case{"lobby|SwitchToStatusPage_inventory", "inventory", ""}, Case{"lobby|SwitchToStatusPage_menu:first:second", "menu", "first:second"}, Case{"lobby|SwitchToStatusPage_", nullptr, nullptr}})
	{
		WindowManager::removeAllWindows();
		if (!m_player)
			makePlayer();
		m_lobby = new LobbyMainWindow(nullptr, m_model);
		m_lobby->processUiEvent(CrcString(c.command), 1.0f);
		frame();
		Window * const top = WindowManager::getTopWindow();
		if (!c.page)
		{
			EXPECT_STREQ(top->getName(), "LobbyMainWindow") << c.command;
			continue;
		}
		ASSERT_STREQ(top->getName(), "StatusWindow") << c.command;
		// The cast relies on the name check just above.
		StatusWindow const & status = static_cast<StatusWindow const &>(*top);
		EXPECT_EQ(status.getPageName(), c.page) << c.command;
		EXPECT_EQ(status.getPageArgument(), c.extra) << c.command;
		EXPECT_EQ(status.getReturnWindow(), "lobby_main") << c.command;
	}
}

TEST_F(LobbyMainWindowTest, accountFlagsAndLevelsAnswerAsTheAccountAndThePlayerAllow)
{
	openLobby();
	m_model->setAccountFlags({Crc::calculate("vip")});
	EXPECT_TRUE(boolean("lobby|hasAccountFlag_vip"));
	EXPECT_FALSE(boolean("lobby|hasAccountFlag_gold"));
	GameWindow::setAdmin(true);
	// With admin set, a flag the account lacks still answers true.
	EXPECT_TRUE(boolean("lobby|hasAccountFlag_gold"));
	GameWindow::setAdmin(false);

	int32 const maximum = SharedGameConfig::getMaximumLevel();
	setPlayerLevel(*m_player, maximum - 1);
	EXPECT_EQ(m_lobby->getInteger(CrcString("lobby|selectedCharacterLevel")), maximum - 1);
	// At one below the maximum level, buying one level is refused and buying zero is allowed.
	EXPECT_FALSE(boolean("lobby|canPurchaseLevels_1"));
	EXPECT_TRUE(boolean("lobby|canPurchaseLevels_0"));
	// Page data: any count, none wrapping.
	EXPECT_FALSE(boolean("lobby|canPurchaseLevels_2147483647"));
	// At the maximum level even a purchase of zero is refused.
	setPlayerLevel(*m_player, maximum);
	EXPECT_FALSE(boolean("lobby|canPurchaseLevels_0"));
}

TEST_F(LobbyMainWindowTest, newsIsNewUntilViewedAndAgainWhenItsTextChanges)
{
	LobbyMainWindow & lobby = openLobby();
	// Before anything is stored, the news label shows this fallback text and nothing counts as
	// new.
	EXPECT_EQ(lobby.getString(CrcString("lobby|news")), "Could not connect to news server.");
	EXPECT_FALSE(boolean("lobby|hasNewNews"));
	// The first text is the blurb, the next the news.
	LobbyNewsFetch::store("A blurb.");
	LobbyNewsFetch::store("The news.");
	EXPECT_EQ(lobby.getString(CrcString("lobby|blurb")), "A blurb.");
	EXPECT_EQ(lobby.getString(CrcString("lobby|news")), "The news.");
	EXPECT_TRUE(boolean("lobby|hasNewNews"));
	// Viewing clears the flag until a different text arrives.
	lobby.processUiEvent(CrcString("lobby|SetViewedNews"), 1.0f);
	EXPECT_FALSE(boolean("lobby|hasNewNews"));
	LobbyNewsFetch::store("Other news.");
	// The third text differs from the news that was viewed, so it counts as new again.
	EXPECT_TRUE(boolean("lobby|hasNewNews"));
}

TEST_F(LobbyMainWindowTest, theVerificationMailGoesThroughThePlatformAndAsksTheServerOnlyOnce)
{
	LobbyMainWindow & lobby = openLobby();
	for (int i = 0; i < 2; ++i)
	{
		// The calls are cleared each round, so back() is this round's call.
		m_platform.calls.clear();
		lobby.processUiEvent(CrcString("lobby|Email_verify_account"), 1.0f);
		ASSERT_FALSE(m_platform.calls.empty());
		EXPECT_EQ(m_platform.calls.back().rfind("sendMail(", 0), 0u);
	}
	// Two presses sent the mail twice, but only one AccountVerifiedClientRequest is found. Nothing
	// read from the peer afterwards is a second request.
	EXPECT_EQ(sentSince(3), (std::vector<std::string>{"DealOfTheDayRequest", "GlobalMetricsRequest", "AccountVerifiedClientRequest"}));
	for (WireFrame const & frame : received())
		EXPECT_NE(frame.type, wireTypeId("AccountVerifiedClientRequest"));
}

TEST_F(LobbyMainWindowTest, thePremiumCharacterIsOfferedUpToItsLevelLimitToACharacterWithoutIt)
{
	openLobby();
	int32 const limit = ClientGameConfig::getPremiumCharacterMaximumLevel();
	ASSERT_GT(limit, 0);
	uint32 const premium = ClientGameConfig::getPremiumCharacterFlag().getCrc();
	struct Case
	{
		int32 level;
		bool premiumCharacter;
		bool offered;
	};
	// At the limit without the flag the character is offered. One level above it is not. With the
	// flag it is never offered, even at level 1.
	for (Case const & c : {Case{limit, false, true}, Case{limit + 1, false, false}, Case{limit, true, false}, Case{1, true, false}})
	{
		PlayerBaselines baselines;
		baselines.level = static_cast<uint32_t>(c.level);
		baselines.flags = c.premiumCharacter ? std::vector<uint32_t>{premium} : std::vector<uint32_t>{};
		// Fresh baselines are unpacked for each case, replacing both the level and the flags.
		unpackPlayerBaselines(*m_player, baselines);
		EXPECT_EQ(boolean("lobby|canPurchasePremiumCharacter"), c.offered) << "level " << c.level << (c.premiumCharacter ? " premium" : "");
	}
}

TEST_F(LobbyMainWindowTest, joiningWithAFullInventoryShowsTheInventoryNoticeInstead)
{
	LobbyMainWindow & lobby = openLobby();
	PlayerBaselines baselines;
	// No room at all.
	baselines.counters[7] = 0;
	unpackPlayerBaselines(*m_player, baselines);
	lobby.processUiEvent(CrcString("lobby|Join"), 1.0f);
	frame();
	ASSERT_STREQ(WindowManager::getTopWindow()->getName(), "NotifyWindow");
	// The notice must carry a follow-up window before its name is read.
	ASSERT_TRUE(static_cast<NotifyWindow const &>(*WindowManager::getTopWindow()).getFollowUpWindow());
	EXPECT_STREQ(static_cast<NotifyWindow const &>(*WindowManager::getTopWindow()).getFollowUpWindow()->getName(), "StatusWindow");
}

TEST_F(LobbyMainWindowTest, theDailyDealOpensThroughItsOpenerUnlessSwitchedOffSeenTodayOrBelowItsLevel)
{
	LobbyTestDealOpener opener;
	// The counting opener replaces the real one for this test and is unset at the end.
	DealOfTheDayWindow::setImplementation(&opener);
	makePlayer();
	unpackPlayerBaselines(*m_player, PlayerBaselines());
	UniqueId const character = GetCharacterIdQuery::query(*m_player, UniqueId());
	ASSERT_TRUE(character.isValid());
	struct Case
	{
		char const * name;
		bool enabled;
		int32 minimumLevel;
		bool seenToday;
		bool opens;
	};
	// The player is of level 4.
	for (Case const & c : {Case{"switched off", false, 0, false, false}, Case{"below its level", true, 5, false, false}, Case{"seen today", true, 4, true, false}, Case{"opens", true, 4, false, true}})
	{
		SCOPED_TRACE(c.name);
		DataFileBuilder settings;
		// Each case writes and loads its own settings, with its own switch and minimum level, so
		// the cases share nothing.
		settings.form("DOTD").form("0001").chunk("STAT").u8(c.enabled ? 1 : 0).str("ui/scene/deal.ust").str("hp_item").i32(c.minimumLevel).f32(1.0f).end().end().end();
		m_data.writeFile(DealOfTheDayWindow::cms_fileName, settings.toIff());
		m_data.writeFile(DealOfTheDayWindow::cms_secondFileName, ClientDataTableKitFiles::makeDealOfTheDaySecond());
		DealOfTheDayWindow::load();
		// A seen day of today's day of the month means the deal was seen today. -1 is not a day of
		// the month.
		GameWindow::setDealOfTheDaySeenDay(character, c.seenToday ? Timestamp::now().getDayOfMonth() : -1);
		opener.opened.clear();
		// The window is not kept in a variable. The checks find it through getTopWindow.
		new LobbyMainWindow(nullptr, m_model);
		// The deal is held once the request is answered.
		dealAnswered();
		// The deal event comes after the answer. drain lets the model store the deal.
		SetDealOfTheDayEvent::get().fire(*m_session, Timestamp(), CrcString("item/deal.itm"), 15);
		drain();
		ASSERT_TRUE(m_model->hasDealOfTheDay());
		// Opened, the deal window takes the lobby's place.
		frame();
		EXPECT_STREQ(WindowManager::getTopWindow()->getName(), c.opens ? "DealOfTheDayWindow" : "LobbyMainWindow");
		// One open, with mode 1 and the lobby as the window to return to.
		EXPECT_EQ(opener.opened, c.opens ? std::vector<std::string>{"1,lobby_main"} : std::vector<std::string>{});
		WindowManager::removeAllWindows();
	}
	DealOfTheDayWindow::setImplementation(nullptr);
	// The kit's own settings are written back and loaded, so later tests read the default deal.
	m_data.writeFile(DealOfTheDayWindow::cms_fileName, ClientDataTableKitFiles::makeDealOfTheDay());
	DealOfTheDayWindow::load();
}

TEST_F(LobbyMainWindowTest, oneAlertIsShownOverThePageAndOnlyItsOwnDismissalDropsIt)
{
	// The table is installed before its file is written and loaded.
	AlertTable::install();
	m_data.writeFile(AlertTable::cms_fileName, makeAlertTable({{"first", "ui/notify.uip"}, {"second", "ui/notify.uip"}}));
	AlertTable::load();
	LobbyMainWindow & lobby = openLobby();
	dealAnswered();
	// The lobby looks for an alert on a frame, and shows the first alert in the table.
	frame();
	std::shared_ptr<Alert> const shown = lobby.getAlert();
	ASSERT_TRUE(shown);
	EXPECT_EQ(shown->getTitle(), "Title first");
	EXPECT_TRUE(lobby.getAlertPage());

	// Another alert's dismissal changes nothing.
	AlertDismissedEvent::fire(*m_session, std::make_shared<Alert>());
	drain();
	// The same alert object is still held, not merely an equal one.
	EXPECT_EQ(lobby.getAlert(), shown);
	EXPECT_TRUE(lobby.getAlertPage());

	AlertDismissedEvent::fire(*m_session, shown);
	drain();
	EXPECT_FALSE(lobby.getAlert());
	EXPECT_FALSE(lobby.getAlertPage());
	// The window looked for its alert once: the second waits for another window.
	frame();
	// Two more frames bring no alert, yet the table still holds the second alert for this account
	// and player.
	frame();
	EXPECT_FALSE(lobby.getAlert());
	EXPECT_EQ(AlertTable::getNextAlert(m_model->getAccountId(), m_player)->getTitle(), "Title second");
}

TEST_F(LobbyMainWindowTest, itsHelpersAnswerTheirDomainsInTheirOrderTheActionPointsFirst)
{
	using namespace HostedHelpersTestKit;
	// expectHosted checks the helpers in this order, with the action points first.
	expectHosted(openLobby(), {actionPoint(), ad(), chat(), gameFlow(), gameNotification(), nativeX(), options(), player(), purchasing(), systemMessage(), trialpay(), tutorial(), wait()});
}
