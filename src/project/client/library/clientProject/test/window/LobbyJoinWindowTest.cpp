/*
 * Tests the lobby join window against a session on a loopback zone server, with a second zone
 * server the window can be sent to. The fixture resets the filters saved on GameWindow, writes
 * notices, pages and join dungeon tables, and makes a player. Each test then opens a window with
 * open(), feeds it game lists through the list event, drives it with label-named UI commands, and
 * reads back its bindings and the frames the client sent. Order matters: settings must be chosen
 * before open(), and a list must be received before rows, paging or joining from the list mean
 * anything.
 */
#include "shared/window/lobby/LobbyJoinWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/lobby/LobbyMainWindow.h"

#include "shared/core/JoinableDungeonsFilter.h"
#include "shared/message/DungeonMessages.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/userInterface/ButtonUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "clientTestSupport/TestZoneServer.h"

#include "../game/DungeonTablesTestKit.h"
#include "../ui/UiSceneTestKit.h"
#include "LobbyWindowsTestKit.h"
#include "WorldViewSessionFixture.h"
#include "HostedHelpersTestKit.h"

#include <algorithm>
#include <string>
#include <vector>

// The lobby's join window over a session connected to a loopback zone server, with its
// player, the dungeon tables of a highland campaign and a second zone server to switch to.
namespace LobbyJoinWindowTestNamespace
{
	// The instance ids count up from this byte.
	unsigned char const cs_joinFirstId = 0x40;

	// Builds the id from the same bytes ZoneFrames::makeId gives for a first byte. This lets a
	// test compare both the window's id texts and the join frame's raw id bytes against one
	// source.
	UniqueId makeGameId(unsigned char const first)
	{
		std::string const bytes = ZoneFrames::makeId(first);
		uint8 raw[UniqueId::cms_size];
		std::copy(bytes.begin(), bytes.end(), raw);
		return UniqueId::fromBytes(raw);
	}

	// The dungeon id is the CRC of the dungeon path, so it matches the dungeon tables the kit
	// loads; a path the tables lack gives a game with no campaign or dungeon name. The trailing
	// constructor values are the same for every game, so only the name, dungeon, level, id and
	// password vary between tests.
	JoinableDungeon makeGame(std::string const & name, char const * const dungeon, uint8 const level, unsigned char const id, bool const password = false)
	{
		return JoinableDungeon(name, GameInstanceInfo(static_cast<int32>(Crc::calculate(dungeon)), 0, makeGameId(id), password, level, true), 3, 0.5f, 0, 0);
	}

	// Keeps the window's list order, so sort tests can read the order back.
	std::vector<std::string> gameNamesOf(std::vector<JoinableDungeon> const & games)
	{
		std::vector<std::string> names;
		for (JoinableDungeon const & game : games)
			names.push_back(game.getName());
		return names;
	}

	// Each test gets a fresh window pointer in m_join. The helpers below go through that pointer,
	// so they need open() to have been called first.
	class LobbyJoinWindowTest : public WorldViewSessionFixtureNamespace::WorldViewSessionFixture
	{
	protected:
		void SetUp() override
		{
			// The base fixture comes first because it supplies m_data and the session that the kit
			// writers and makePlayer use.
			WorldViewSessionFixture::SetUp();
			LobbyWindowsTestKit::writeNoticesAndPages(m_data);
			LobbyWindowsTestKit::loadJoinDungeons(m_data);
			// The filters live on GameWindow, not on one window, so they would carry from test to
			// test; clearing them keeps the first list request of each test unfiltered.
			for (auto const setter : {&GameWindow::setFilterGameName, &GameWindow::setFilterMinimumLevel, &GameWindow::setFilterMaximumLevel, &GameWindow::setFilterCampaign})
				setter(std::string());
			GameWindow::setFilterGameType(0);
			GameWindow::setFilterIgnoreLocked(false);
			makePlayer();
		}

		void TearDown() override
		{
			// Windows are removed before the base fixture tears down the session and model they
			// were opened on.
			WindowManager::removeAllWindows();
			WorldViewSessionFixture::TearDown();
		}

		// Settings whose list pages hold this many games, the slots page-relative.
		void useSettings(int32 const pageSize)
		{
			// Replaces m_settings, so it only affects windows opened after it is called.
			m_settings = LobbyWindowsTestKit::makeSettings(m_loader, GameSettings::DI_joinListPageSize, pageSize);
		}

		// An empty game id opens the window in list mode, which asks for the joinable games. A
		// real id makes it send a join for that game at once, without a list request.
		LobbyJoinWindow & open(int32 const origin = LobbyJoinWindow::O_lobby, UniqueId const & gameId = UniqueId(), std::string const & password = std::string(), std::string const & extraText = std::string())
		{
			m_join = new LobbyJoinWindow(m_settings, m_model, origin, gameId, password, extraText);
			return *m_join;
		}

		// The games arrive as the zone handler fires them.
		void receive(std::vector<JoinableDungeon> const & games)
		{
			// Fires on the fixture's session, as the zone handler would, so the window sees the
			// list exactly as it would from the network.
			GameListReceivedEvent::get().fire(*m_session, games);
		}

		// The frames the client sent since the last look, by the wire names asked about.
		std::vector<WireFrame> sent(char const * const wireName)
		{
			// Keeps only the frames whose type id matches the wire name, in the order they were
			// received.
			std::vector<WireFrame> frames;
			for (WireFrame const & frame : received())
				if (frame.type == wireTypeId(wireName))
					frames.push_back(frame);
			return frames;
		}

		JoinableDungeonsFilter lastFilter()
		{
			// Uses the newest list request, since each filter change sends another one.
			std::vector<WireFrame> const requests = sent("GetJoinableDungeons");
			EXPECT_FALSE(requests.empty());
			// A missing request is reported but a default filter is still returned, so the
			// caller's comparison fails instead of decoding a frame that is not there.
			return requests.empty() ? JoinableDungeonsFilter() : decode<GetJoinableDungeonsMessage>(requests.back()).getFilter();
		}

		void command(char const * const label)
		{
			// The label is hashed to a CrcString as the UI would send it; the 1.0f value is the
			// same for every command.
			m_join->processUiEvent(CrcString(label), 1.0f);
		}

		bool boolean(std::string const & label)
		{
			return m_join->getBoolean(CrcString(label));
		}

		std::string text(std::string const & label)
		{
			return m_join->getString(CrcString(label));
		}

		size_t connectingLines() const
		{
			// Counts the window's connection-attempt lines in the error log. The switch tests use
			// this to wait until each address has been tried.
			return LobbyWindowsTestKit::countConnectingLines(m_errors, "LobbyJoinWindow");
		}

		NotifyWindow const * notice() const
		{
			// Null unless the top window is a notice, so pumpUntil can wait for a failure to
			// surface.
			return dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow());
		}

		static void step()
		{
			// One 0.01 second tick of every window. It is passed as the pump step to pumpUntil and
			// to the zone server's waits.
			WindowManager::alter(0.01f);
		}

		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_settings;
		LobbyJoinWindow * m_join = nullptr;
		// The second zone server, which the switch tests send the window to; it accepts one client
		// in each test.
		TestZoneServer m_zone{ConnectionTestSupportNamespace::getKeys()};
	};
}

using namespace LobbyJoinWindowTestNamespace;

TEST(LobbyJoinWindowFilterTest, aTypedLevelKeepsItsFirstThreeDigitsWithoutLeadingZeros)
{
	struct Case
	{
		char const * typed;
		char const * stored;
	};
	// Non-digits are skipped, not stopped at, so "7a0" gives "70". Leading zeros do not count
	// towards the three digits, so "0099999999999" keeps "999". A value of only zeros is stored
	// empty, the same as no filter.
	for (Case const & c : {Case{"0042x", "42"}, Case{"0", ""}, Case{"000", ""}, Case{"abc", ""}, Case{"", ""}, Case{"7a0", "70"}, Case{"12345", "123"}, Case{"0099999999999", "999"}})
		EXPECT_EQ(LobbyJoinWindow::readLevelFilter(c.typed), c.stored) << c.typed;
}

TEST_F(LobbyJoinWindowTest, theListRequestCarriesTheSavedFiltersWithTheLevelsInOrder)
{
	struct Case
	{
		char const * minimum;
		char const * maximum;
		uint32 sentMinimum;
		uint32 sentMaximum;
	};
	// A stored level too long for 32 bits is held at the limit, not wrapped.
	for (Case const & c : {Case{"50", "10", 50, 50}, Case{"", "", 0, 1000}, Case{"5", "", 5, 1000}, Case{"", "20", 0, 20}, Case{"99999999999", "", 2147483647u, 2147483647u}})
	{
		SCOPED_TRACE(std::string(c.minimum) + ".." + c.maximum);
		// The window is removed each time so open() sends a fresh list request carrying the
		// filters just saved.
		WindowManager::removeAllWindows();
		GameWindow::setFilterMinimumLevel(c.minimum);
		GameWindow::setFilterMaximumLevel(c.maximum);
		GameWindow::setFilterGameName("Ann");
		GameWindow::setFilterCampaign("High");
		GameWindow::setFilterGameType(2);
		GameWindow::setFilterIgnoreLocked(true);
		LobbyJoinWindow & join = open();
		EXPECT_EQ(join.getState(), LobbyJoinWindow::S_listRequested);
		// The name, campaign, game type 2 and ignore-locked flag travel unchanged beside the
		// levels.
		EXPECT_EQ(lastFilter(), JoinableDungeonsFilter("Ann", c.sentMinimum, c.sentMaximum, "High", 2, true));
	}
	// The stored levels are cleared after the window has opened, and the fields then show their
	// placeholders; the text bindings read the saved filters when asked, not as they were at
	// opening.
	GameWindow::setFilterMinimumLevel("");
	GameWindow::setFilterMaximumLevel("");
	EXPECT_EQ(text("join|minLevelFilter"), "<Min Level>");
	EXPECT_EQ(text("join|maxLevelFilter"), "<Max Level>");
	EXPECT_EQ(text("join|nameFilter"), "Ann");
	// The saved game type 2 reads as the PvE choice.
	EXPECT_TRUE(boolean("join|gameTypePve"));
	EXPECT_TRUE(boolean("join|ignoreLocked"));
	// Clearing resets every saved filter and sends a new request with a default filter, and the
	// text fields fall back to their placeholders.
	command("join|ClearFilter");
	EXPECT_EQ(lastFilter(), JoinableDungeonsFilter());
	EXPECT_EQ(text("join|nameFilter"), "<Game Name>");
	EXPECT_EQ(text("join|campaignFilter"), "<Campaign>");
}

TEST_F(LobbyJoinWindowTest, textEntriesOpenOneAtATimeStoreTheirFiltersAndAreCancelledOnBack)
{
	LobbyJoinWindow & join = open();
	drain();
	command("join|FilterMinLevel");
	EXPECT_TRUE(join.isTextEntryBusy());
	// A second entry while the first is open does nothing.
	command("join|FilterCampaign");
	// Only one platform text request was made, so the campaign entry was ignored while the level
	// entry was open.
	EXPECT_EQ(m_platform.getTextRequests().size(), 1u);
	// The typed text goes through the same level parsing: "0042x" is saved as "42", and a new list
	// request carries 42.
	m_platform.answerTextInput("0042x");
	EXPECT_FALSE(join.isTextEntryBusy());
	EXPECT_EQ(GameWindow::getFilterMinimumLevel(), "42");
	EXPECT_EQ(lastFilter().getMinimumLevel(), 42u);
	command("join|FilterMaxLevel");
	// "0" parses to an empty filter, so the request falls back to the default maximum of 1000.
	m_platform.answerTextInput("0");
	EXPECT_EQ(GameWindow::getFilterMaximumLevel(), "");
	EXPECT_EQ(lastFilter().getMaximumLevel(), 1000u);

	command("join|EnterGamePassword");
	// The password field shows its placeholder until text is entered, then shows the entered text
	// as typed.
	EXPECT_EQ(text("join|password"), "<Password>");
	m_platform.answerTextInput("secret");
	EXPECT_EQ(text("join|password"), "secret");

	command("join|FilterGameName");
	ASSERT_TRUE(m_platform.textInputActive);
	// Back while an entry is open closes the platform text input and frees the window for new
	// entries. After one step, the main lobby window is on top.
	command("join|Back");
	EXPECT_FALSE(m_platform.textInputActive);
	EXPECT_FALSE(join.isTextEntryBusy());
	step();
	EXPECT_EQ(topName(), "LobbyMainWindow");
}

TEST_F(LobbyJoinWindowTest, eachSortOrderKeepsEqualKeysTogetherAndUnknownDungeonsSortAsEmpty)
{
	// Names: a prefix first, upper case before lower; campaigns: Highlands, Marsh, none.
	std::vector<JoinableDungeon> const games = {makeGame("ann", "dungeon/barrow", 20, 0x41), makeGame("Ann", "dungeon/crypt", 5, 0x42), makeGame("An", "no/such/dungeon", 20, 0x43),
		makeGame("bob", "dungeon/crypt", 5, 0x44)};
	struct Case
	{
		char const * label;
		int32 order;
		std::vector<std::vector<std::string>> groups;
	};
	// Level ascending groups the level 5 games ("Ann", "bob") before the level 20 ones. Campaign
	// ascending puts "An" first because of its empty campaign, then the two Highlands crypt games,
	// then the Marsh barrow. Each descending order reverses the groups.
	for (Case const & c : {Case{"join|sortNameAscending", 0, {{"An"}, {"Ann"}, {"ann"}, {"bob"}}}, Case{"join|sortNameDescending", 1, {{"bob"}, {"ann"}, {"Ann"}, {"An"}}},
			 Case{"join|sortLevelAscending", 2, {{"Ann", "bob"}, {"An", "ann"}}}, Case{"join|sortLevelDescending", 3, {{"An", "ann"}, {"Ann", "bob"}}},
			 Case{"join|sortCampaignAscending", 4, {{"An"}, {"Ann", "bob"}, {"ann"}}}, Case{"join|sortCampaignDescending", 5, {{"ann"}, {"Ann", "bob"}, {"An"}}}})
	{
		SCOPED_TRACE(c.label);
		WindowManager::removeAllWindows();
		LobbyJoinWindow & join = open();
		receive(games);
		// Moving to another page and slot first makes it visible that a sort resets the page and
		// selection.
		command("join|GamePageDown");
		command("join|SelectGame_2");
		command(c.label);
		EXPECT_EQ(join.getSortOrder(), c.order);
		EXPECT_TRUE(boolean(c.label));
		// A new order selects the first game on the first page.
		EXPECT_EQ(join.getPageNumber(), 0);
		EXPECT_EQ(join.getSelectedIndex(), 0);
		std::vector<std::string> const names = gameNamesOf(join.getGames());
		size_t at = 0;
		for (std::vector<std::string> group : c.groups)
		{
			std::vector<std::string> got(names.begin() + static_cast<std::ptrdiff_t>(at), names.begin() + static_cast<std::ptrdiff_t>(at + group.size()));
			// Order inside a group of equal keys is not checked, so both sides are sorted before
			// they are compared.
			std::sort(group.begin(), group.end());
			std::sort(got.begin(), got.end());
			EXPECT_EQ(got, group);
			at += group.size();
		}
	}
	// The last case was campaign descending, so slot 0 holds "ann" in the Marsh barrow and slot 3
	// holds "An", whose unknown dungeon gives empty names.
	EXPECT_EQ(text("join|gameCampaign_0"), "Marsh");
	EXPECT_EQ(text("join|gameDungeon_0"), "The Barrow");
	EXPECT_EQ(text("join|gameCampaign_3"), "");
	EXPECT_EQ(text("join|gameDungeon_3"), "");
}

TEST_F(LobbyJoinWindowTest, pageRelativeSlotsNameTheirPagesGamesAndPagingStopsAtTheLastPage)
{
	useSettings(5);
	LobbyJoinWindow & join = open();
	std::vector<JoinableDungeon> games;
	// Eleven games at five per page make pages 0, 1 and 2; the last page holds only "game k", with
	// level 10 and id 0x40 + 10.
	for (unsigned char i = 0; i < 11; ++i)
		games.push_back(makeGame(std::string("game ") + static_cast<char>('a' + i), "dungeon/crypt", i, static_cast<unsigned char>(cs_joinFirstId + i)));
	receive(games);
	EXPECT_EQ(join.getState(), LobbyJoinWindow::S_idle);
	for (int32 page = 0; page < 3; ++page)
	{
		EXPECT_EQ(join.getPageNumber(), page);
		EXPECT_EQ(boolean("join|gameCanPageDown"), page < 2) << page;
		EXPECT_EQ(boolean("join|gameCanPageUp"), page > 0) << page;
		// The third press happens on the last page and does nothing, which the check after the
		// loop confirms.
		command("join|GamePageDown");
	}
	EXPECT_EQ(join.getPageNumber(), 2);
	EXPECT_EQ(text("join|gameName_0"), "game k");
	EXPECT_TRUE(boolean("join|gameAvailable_0"));
	EXPECT_FALSE(boolean("join|gameExists_1"));
	EXPECT_EQ(m_join->getInteger(CrcString("join|gameLevel_0")), 10);
	// Slot 0 on page 2 is absolute index 2 * 5 + 0 = 10.
	command("join|gameSelected_0");
	EXPECT_EQ(join.getSelectedIndex(), 10);
	EXPECT_TRUE(boolean("join|gameSelected_0"));
	EXPECT_FALSE(boolean("join|gameSelected_1"));
	EXPECT_EQ(text("join|gameId_0"), makeGameId(cs_joinFirstId + 10).getString(true));
	command("join|GamePageUp");
	// Back on page 1, slot 1 is index 5 + 1 = 6, which is "game g".
	EXPECT_EQ(text("join|gameName_1"), "game g");
}

TEST_F(LobbyJoinWindowTest, aPageSizeBelowOneCountsAsOne)
{
	// With size 0 treated as 1, the three games make three one-game pages, so the third press down
	// stays on page 2.
	useSettings(0);
	LobbyJoinWindow & join = open();
	receive({makeGame("a", "dungeon/crypt", 1, 0x41), makeGame("b", "dungeon/crypt", 1, 0x42), makeGame("c", "dungeon/crypt", 1, 0x43)});
	EXPECT_TRUE(boolean("join|gameCanPageDown"));
	command("join|GamePageDown");
	command("join|GamePageDown");
	command("join|GamePageDown");
	EXPECT_EQ(join.getPageNumber(), 2);
	EXPECT_EQ(text("join|gameName_0"), "c");
	EXPECT_FALSE(boolean("join|gameExists_1"));
}

TEST_F(LobbyJoinWindowTest, theIdTextsKeptAreOnlyThoseOfTheListShown)
{
	LobbyJoinWindow & join = open();
	receive({makeGame("a", "dungeon/crypt", 1, 0x41), makeGame("b", "dungeon/crypt", 1, 0x42), makeGame("c", "dungeon/crypt", 1, 0x43)});
	// Slot 0 is read twice, but only three texts are kept, so repeated reads of the same slot
	// reuse the kept text.
	for (char const * const label : {"join|gameId_0", "join|gameId_1", "join|gameId_2", "join|gameId_0"})
		static_cast<void>(text(label));
	EXPECT_EQ(join.getGameIdTextCount(), 3u);
	// Bound as a reference to check the kept string itself: it equals the game's id text and is 38
	// characters long.
	std::string const & kept = join.getString(CrcString("join|gameId_0"));
	EXPECT_EQ(kept, makeGameId(0x41).getString(true));
	EXPECT_EQ(kept.size(), 38u);
	// A new list drops every kept id text; reading one slot again keeps just that one.
	receive({makeGame("d", "dungeon/crypt", 1, 0x44)});
	EXPECT_EQ(join.getGameIdTextCount(), 0u);
	EXPECT_EQ(text("join|gameId_0"), makeGameId(0x44).getString(true));
	EXPECT_EQ(join.getGameIdTextCount(), 1u);
}

TEST_F(LobbyJoinWindowTest, theSelectedGamesLabelsAndAnOtherPlayersNameNeverMarkup)
{
	LobbyJoinWindow & join = open();
	// Before any list arrives there is no selection and nothing to page to.
	EXPECT_FALSE(boolean("join|gameSelected"));
	EXPECT_FALSE(boolean("join|gameCanPageDown"));
	receive({makeGame("{#ff0000}red", "dungeon/crypt", 1, 0x41, true), makeGame("~b", "dungeon/barrow", 1, 0x42, true)});
	EXPECT_TRUE(boolean("join|gameSelected"));
	// Names are escaped through UiRenderer::makeMarkupSafe, so the raw colour markup never reaches
	// the row.
	EXPECT_EQ(text("join|gameName_0"), UiRenderer::makeMarkupSafe("{#ff0000}red"));
	EXPECT_NE(text("join|gameName_0"), "{#ff0000}red");
	// The selected dungeon's names and description lines come from the dungeon tables; a
	// description line past the last one reads empty.
	EXPECT_EQ(text("join|selectedDungeonName"), "The Crypt");
	EXPECT_EQ(text("join|selectedCampaignName"), "Highlands");
	EXPECT_EQ(text("join|selectedDungeonDescription_1"), "second line");
	EXPECT_EQ(text("join|selectedDungeonDescription_2"), "");
	EXPECT_TRUE(boolean("join|gameHasPassword_0"));
	// The crypt needs no unlock, so the first game is not offered for purchase.
	EXPECT_FALSE(boolean("join|gameIsPurchasable_0"));
	EXPECT_FALSE(boolean("join|isPurchasePermanentAccessCategory"));
	// The marsh needs its unlock, which the account lacks until it holds the flag.
	EXPECT_TRUE(boolean("join|gameIsPurchasable_1"));
	// Selecting the marsh game shows the permanent-access purchase category and the password
	// prompt, while the other four access categories stay off.
	command("join|gameSelected_1");
	EXPECT_TRUE(boolean("join|isPurchasePermanentAccessCategory"));
	EXPECT_TRUE(boolean("join|showPassword"));
	for (char const * const label : {"join|isCreateAccessCategory", "join|isCreateTurnstileAccessCategory", "join|isPurchaseTurnstileAccessCategory", "join|isPurchaseIgnoreLevelRestrictionAccessCategory"})
		EXPECT_FALSE(boolean(label)) << label;
	// Once the account holds the CRC of "unlock_marsh", the marsh game is neither purchasable nor
	// shown in the purchase category.
	m_model->setAccountFlags({Crc::calculate("unlock_marsh")});
	EXPECT_FALSE(boolean("join|gameIsPurchasable_1"));
	EXPECT_FALSE(boolean("join|isPurchasePermanentAccessCategory"));
	command("join|gameSelected_0");
	// A town game of no known region has no location; a dungeon game none at all.
	EXPECT_EQ(text("join|gameRegionalLocation_0"), "");
	// The count is the length of the received list.
	EXPECT_EQ(join.getInteger(CrcString("join|gameCount")), 2);
}

TEST_F(LobbyJoinWindowTest, joiningSendsThePasswordTheGameAndTheExtraTextAndAnEmptyListSendsNothing)
{
	LobbyJoinWindow & join = open(LobbyJoinWindow::O_lobby, UniqueId(), "pw");
	drain();
	// Joining before any list has arrived sends nothing, and the window keeps waiting for its
	// list.
	command("join|Join");
	EXPECT_TRUE(sent("JoinDungeon").empty());
	EXPECT_EQ(join.getState(), LobbyJoinWindow::S_listRequested);
	receive({makeGame("a", "dungeon/crypt", 1, 0x41)});
	command("join|Join");
	EXPECT_EQ(join.getState(), LobbyJoinWindow::S_joinSent);
	std::vector<WireFrame> const joins = sent("JoinDungeon");
	ASSERT_EQ(joins.size(), 1u);
	// Wire order: the password, the game's 16 bytes, the extra text.
	EXPECT_EQ(joins[0].payload, WireBuilder().str("pw").raw(ZoneFrames::makeId(0x41)).str("").bytes());
	// Result code 0 counts as success; the next step moves to the game window.
	GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(0, {}));
	step();
	EXPECT_EQ(topName(), "LobbyGameWindow");
}

TEST_F(LobbyJoinWindowTest, openedForAGameItAsksToJoinAtOnceWithItsText)
{
	LobbyJoinWindow & join = open(LobbyJoinWindow::O_lobby, makeGameId(0x41), std::string(), "note");
	// The join is sent during construction, so the window is already waiting when open() returns.
	EXPECT_EQ(join.getState(), LobbyJoinWindow::S_joinSent);
	EXPECT_TRUE(join.isWaiting());
	std::vector<WireFrame> const frames = sent("JoinDungeon");
	ASSERT_EQ(frames.size(), 1u);
	// No list request is made when the window is opened for a game.
	EXPECT_TRUE(sent("GetJoinableDungeons").empty());
	EXPECT_EQ(frames[0].payload, WireBuilder().str("").raw(ZoneFrames::makeId(0x41)).str("note").bytes());
}

TEST_F(LobbyJoinWindowTest, theJoinFollowsTheGameToTheSecondZoneServerAndAsksAgainThere)
{
	LobbyJoinWindow & join = open(LobbyJoinWindow::O_lobby, makeGameId(0x41), "pw", "note");
	drain();
	// The refusing port comes first and the server's port second, so the window must move past a
	// failed address to the next.
	uint16 const refused = LoopbackServer::findRefusingPort();
	ConnectToZoneServiceEvent::fire(*m_session, {NetworkAddress(cg_loopbackIpv4, refused), NetworkAddress(cg_loopbackIpv4, m_zone.getPort())});
	EXPECT_EQ(join.getState(), LobbyJoinWindow::S_connecting);
	EXPECT_FALSE(m_model->getZoneConnection()->isConnected());
	// Two connecting lines show that both addresses were tried before the server accepts.
	ASSERT_TRUE(pumpUntil([&] { return connectingLines() >= 2; }, &step));
	ASSERT_TRUE(m_zone.acceptClient(&step));
	TestZoneServer::ZoneLogin login;
	ASSERT_TRUE(m_zone.receiveZoneLogin(login, &step));
	// The zone login carries the saved install and device ids and the model's account and login
	// ids as 16 raw bytes each.
	EXPECT_EQ(static_cast<int32>(login.installId), GameWindow::getInstallId());
	EXPECT_EQ(login.deviceId, GameWindow::getDeviceId());
	EXPECT_EQ(login.firstIdentifier, std::string(reinterpret_cast<char const *>(m_model->getAccountId().getBytes()), 16));
	EXPECT_EQ(login.secondIdentifier, std::string(reinterpret_cast<char const *>(m_model->getLoginId().getBytes()), 16));
	EXPECT_EQ(join.getState(), LobbyJoinWindow::S_loginSent);
	EXPECT_EQ(connectingLines(), 2u);

	// After the new server reports login success, the window sends the join again with the same
	// password, game and text it was opened with.
	ASSERT_TRUE(m_zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::loginSuccess(false, false)})));
	ASSERT_TRUE(pumpUntil([&] { return join.getState() == LobbyJoinWindow::S_joinSent; }, &step));
	WireFrame frame;
	// Other frames may come before the join, so they are skipped until a JoinDungeon frame
	// arrives.
	do
		ASSERT_TRUE(m_zone.receiveFrame(frame, &step));
	while (frame.type != wireTypeId("JoinDungeon"));
	EXPECT_EQ(frame.payload, WireBuilder().str("pw").raw(ZoneFrames::makeId(0x41)).str("note").bytes());
	ASSERT_TRUE(m_zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::gameJoinResponse(0, {})})));
	ASSERT_TRUE(pumpUntil([&] { return topName() == "LobbyGameWindow"; }, &step));
}

TEST_F(LobbyJoinWindowTest, everyFailureEndsAtItsNoticeAndItsFollowUp)
{
	struct Case
	{
		char const * what;
		UniqueId gameId;
		std::function<void(LobbyJoinWindow &)> fail;
		char const * noticeText;
		char const * followUp;
	};
	uint16 const refused = LoopbackServer::findRefusingPort();
	// Each call builds one failure action that sends the window to the given addresses; the
	// addresses are captured by value.
	auto const switchTo = [&](std::vector<NetworkAddress> const & addresses) {
		return [this, addresses](LobbyJoinWindow &) { ConnectToZoneServiceEvent::fire(*m_session, addresses); };
	};
	// Resetting m_peer closes the first server's side of the connection under the window.
	auto const dropped = [this](LobbyJoinWindow &) { m_peer.reset(); };
	std::vector<Case> const cases = {
		{"every address refused", makeGameId(0x41), switchTo({NetworkAddress(cg_loopbackIpv4, refused)}), "No zone.", "AccountWindow"},
		{"an empty address list", makeGameId(0x41), switchTo({}), "No zone.", "AccountWindow"},
		{"the zone login refused", makeGameId(0x41), [this](LobbyJoinWindow &) { UserAuthConnection::Events::loginFailure().fire(*m_session, CrcString("zone_refused"), {}); }, "Refused.", "AccountWindow"},
		{"a refused join of a game it was opened for", makeGameId(0x41), [this](LobbyJoinWindow &) { GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(Crc::calculate("join_refused"), {})); }, "No room.", "LobbyMainWindow"},
		{"a refused join from the list", UniqueId(), [this](LobbyJoinWindow &) { GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(Crc::calculate("join_refused"), {})); }, "No room.", "LobbyJoinWindow"},
		{"the connection dropped while the list is requested", UniqueId(), dropped, "Connection lost.", "AccountWindow"},
		{"the connection dropped while idle", UniqueId(), [this, dropped](LobbyJoinWindow & join) {
			receive({makeGame("Alpha", "dungeon/crypt", 4, 0x41)});
			ASSERT_EQ(join.getState(), LobbyJoinWindow::S_idle);
			dropped(join);
		}, "Connection lost.", "AccountWindow"},
		{"the connection dropped while joining", makeGameId(0x41), dropped, "Connection lost.", "AccountWindow"},
		// Last: the second zone server takes its one client here.
		{"the connection dropped while logging in", makeGameId(0x41), [this](LobbyJoinWindow & join) {
			size_t const linesBefore = connectingLines();
			ConnectToZoneServiceEvent::fire(*m_session, {NetworkAddress(cg_loopbackIpv4, m_zone.getPort())});
			ASSERT_TRUE(pumpUntil([&] { return connectingLines() > linesBefore; }, &step));
			ASSERT_TRUE(m_zone.acceptClient(&step));
			TestZoneServer::ZoneLogin login;
			ASSERT_TRUE(m_zone.receiveZoneLogin(login, &step));
			ASSERT_EQ(join.getState(), LobbyJoinWindow::S_loginSent);
			m_zone.getPeer().close();
		}, "Connection lost.", "AccountWindow"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		WindowManager::removeAllWindows();
		// A case that dropped the connection leaves it down, so the next case reconnects before
		// opening its window.
		if (!m_model->getZoneConnection()->isConnected())
			connect();
		// The map-from-lobby origin is used so that the reopened join window can be checked to
		// keep it.
		LobbyJoinWindow & join = open(LobbyJoinWindow::O_mapFromLobby, c.gameId);
		c.fail(join);
		ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, &step));
		EXPECT_EQ(notice()->getText(), c.noticeText);
		ASSERT_TRUE(notice()->getFollowUpWindow());
		EXPECT_STREQ(notice()->getFollowUpWindow()->getName(), c.followUp);
		// Only the join-from-list refusal follows up with a join window. That window keeps its
		// origin and asks for its list again.
		if (LobbyJoinWindow const * const again = dynamic_cast<LobbyJoinWindow const *>(notice()->getFollowUpWindow()))
		{
			EXPECT_EQ(again->getOrigin(), LobbyJoinWindow::O_mapFromLobby);
			EXPECT_EQ(again->getState(), LobbyJoinWindow::S_listRequested);
		}
	}
}

TEST_F(LobbyJoinWindowTest, aJoinAnswerAfterTheTransitionBeganIsIgnored)
{
	// Back to the map: the map answers it; the join window, leaving, does not.
	open(LobbyJoinWindow::O_map);
	// Back from a window opened from the map starts its transition before the join response is
	// fired.
	command("join|Back");
	GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(0, {}));
	step();
	EXPECT_EQ(topName(), "LobbyGameWindow");
}

TEST_F(LobbyJoinWindowTest, itsHelpersAnswerTheirDomainsInTheirOrder)
{
	using namespace HostedHelpersTestKit;
	// The ten hosted helpers must be present in exactly this order.
	expectHosted(open(), {actionPoint(), ad(), chat(), gameFlow(), gameNotification(), options(), player(), purchasing(), systemMessage(), wait()});
}

TEST_F(LobbyJoinWindowTest, itsSceneIsTheSettingsJoinSceneNotTheLobbys)
{
	UiSceneTemplateList::install();
	// Both scene files are written, so the window could load either one; the check shows which one
	// it chose.
	for (char const * const name : {"uiscene/join.ust", "uiscene/lobby.ust"})
		m_data.writeFile(name, UiSceneTestKit::makeTemplate(UiSceneTestKit::Fields()));
	// The join scene is the third name, the lobby's the fifth.
	std::string const bytes = GameSettingsFile::makeWithPages(0, false, {}, 0, {}, {}, GameSettingsFile::Joystick(), "", "", "", {"", "", "uiscene/join.ust", "", "uiscene/lobby.ust"});
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
	// Settings read from the in-memory file replace the kit's settings; open() must come after
	// this so the window uses them.
	m_settings = std::make_shared<GameSettings>(*reader, m_loader);
	LobbyJoinWindow & join = open();
	ASSERT_TRUE(join.getScene().getSceneTemplate());
	EXPECT_EQ(join.getScene().getSceneTemplate()->getName().getStdString(), "uiscene/join.ust");
}

TEST_F(LobbyJoinWindowTest, theKitsEmptyRowsShowNoNumbersAsTheyShowNoName)
{
	if (!UiControlFactory::isInstalled())
		UiControlFactory::install();
	ButtonUiControl::install();
	TextUiControl::install();
	// The kit's join page is written under the window's page name, with the button and text
	// controls installed so the page can build.
	m_data.writeFile(LobbyJoinWindow::cms_pageName, ClientGameKitFiles::makeLobbyJoinPage());
	LobbyJoinWindow & join = open();
	// Two games fill two rows, so row 2 is an empty row with an empty name.
	receive({makeGame("Alpha", "dungeon/crypt", 4, 0x41), makeGame("Beta", "dungeon/crypt", 6, 0x42)});
	ASSERT_TRUE(join.getPage());
	EXPECT_EQ(text("join|gameName_2"), "");
	for (std::string const control : {"Level", "Population"})
	{
		// The controls numbered 1 show and those numbered 2 do not, so the empty row hides its
		// level and population just as it shows no name.
		EXPECT_TRUE(join.getPage()->findControl(CrcString(control + "1"))->isVisible(join, std::string())) << control;
		EXPECT_FALSE(join.getPage()->findControl(CrcString(control + "2"))->isVisible(join, std::string())) << control;
	}
}
