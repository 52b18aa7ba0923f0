/*
 * Tests the game window helpers against a session model that talks to a loopback zone server. The
 * areas covered are opening lobby windows by name, the full-inventory gate, quick join and dungeon
 * join, account flags and admin purchases, the session's pending window requests served through
 * handleWindowCommand, and the debug menu's tree of flags. WindowSessionFixture writes the page
 * and dungeon data and installs the services; makeSession then connects, fires a zone setup and
 * creates the player. The two derived fixtures add settings pages, vendor offers or debug flags on
 * top. Each test reads what the server received through nextFrameType, so anything sent before the
 * step under test must be drained first.
 */
#include "../game/SessionFixture.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/GameSettingsFile.h"
#include "WindowTestKit.h"
#include "../game/DungeonTablesTestKit.h"

#include "shared/ability/ClientAbilityEffectInterface.h"
#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/network/zone/message/ShowStatusWindowMessageHandler.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/CustomizeCharacterWindow.h"
#include "shared/window/DebugMenuWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/RenameCharacterWindow.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/window/MapWindow.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumPurchaseWindow.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/PurchasePremiumCharacterWindow.h"
#include "shared/window/lobby/QuickJoinWindow.h"
#include "shared/window/StatusWindow.h"

#include "shared/dungeon/DungeonAccessData.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/MessageReader.h"

#include "shared/AuthAccountFlagTable.h"

#include "shared/core/Crc.h"
#include "shared/core/DebugFlags.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/Fog.h"

#include "testSupport/WireBytes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace WindowHelpersTestScope
{

using namespace WindowTestKit;

// The window-opening helpers over a session model with a player and a loopback zone server,
// and the session's side of the window system.
namespace WindowHelpersTestNamespace
{
	// The crypt and the keep both get a maximum AI level, so they count as dungeons that need
	// inventory room. The town does not.
	char const * const cs_crypt = "dungeon/crypt.dng";
	char const * const cs_keep = "dungeon/keep.dng";
	char const * const cs_town = "dungeon/town.dng";
	// makeSession gives this id to both the zone setup and the created avatar, so the model takes
	// that object as its player. The command tests create a second object at this id plus one.
	uint32 const cs_playerId = 5;

	// The player's inventory: its number of items.
	struct Inventory : InventoryInterface::Implementation
	{
		// Always false: the tests here only ever look at the item count.
		bool holdsItemOfTemplate(Object &, CrcString const &) override { return false; }
		int32 getNumberOfInventoryItems(Object &) override { return items; }

		// Each case sets this and compares it against the player's slots. For example, 50 items
		// against the default 50 slots fills the inventory.
		int32 items = 0;
	};

	// The static data only passes through, except to the status screen, which reads its page
	// table: a record without pages.
	std::shared_ptr<GameSettings> makeStaticData(AssetLoader & loader)
	{
		// The record is built in memory and read back through the same reader as a settings file,
		// so no file has to exist in the test's data.
		std::string const bytes = GameSettingsFile::make(0, false, {});
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<GameSettings>(*reader, loader);
	}

	// Extended by the command and debug-menu fixtures. Their SetUp calls this one first, and their
	// TearDown calls this one last.
	class WindowSessionFixture : public SessionFixture
	{
	protected:
		// Puts the window system in place of the base fixture's connection services. The later
		// account-flag test reads the session's flags and install id through GameWindow.
		void installConnectionServices() override
		{
			GameWindow::install();
		}

		void SetUp() override
		{
			SessionFixture::SetUp();
			// The host window shows the kit's dungeon marks, drawn from image atlases.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			// The full-inventory notice fills %CURRENT% with the item count and %MAXIMUM% with the
			// slots, as in "61 of 50". The disconnect text is what the lost-connection tests
			// expect.
			setNotices({{"inventory_full", "%CURRENT% of %MAXIMUM%"}, {"disconnect", "Connection lost."}});
			ClientGameConfig::install();
			// A zone setup chooses its tip from the captioned icon tables.
			CaptionedIconTableList::install();
			// The pages of the notice, the sign-in window and the character windows, empty: the
			// starter pages' text styles are not installed here.
			DataFileBuilder page;
			// One empty 480 by 320 page is written under every page name the tests open. Its XML
			// is reused for each file.
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			for (char const * const name : {"ui/notify.uip", "ui/account.uip", RenameCharacterWindow::cms_pageName, CustomizeCharacterWindow::cms_pageName})
				m_data.writeFile(name, page.toXml());
			for (char const * const name : WindowTestKit::hudPopUpPageNames())
				m_data.writeFile(name, page.toXml());
			// The member inventory is installed for the fixture's lifetime. TearDown uninstalls it
			// before the fixture is gone.
			InventoryInterface::install(&m_inventory);
			// Only the keep gets a dungeon file. The keep is the dungeon that the join and
			// lobby_host cases reach.
			m_data.writeFile(cs_keep, DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
			// Dungeons with opponents need room in the inventory; the town does not.
			DungeonTableFiles::Row crypt = DungeonTableFiles::row(cs_crypt, 2);
			crypt.hudPage = "ui/notify.uip";
			crypt.maximumAiLevel = 1;
			// The keep copies all of the crypt's settings and differs only in its name.
			DungeonTableFiles::Row keep = crypt;
			keep.name = cs_keep;
			DungeonTableFiles::Row town = DungeonTableFiles::row(cs_town, 0);
			town.hudPage = "ui/notify.uip";
			// The tables load after every row is filled in, so the HUD page and AI level are part
			// of what the helpers read.
			loadDungeonTables(m_data, {crypt, keep, town});
		}

		void TearDown() override
		{
			// The windows hold the session model: they go before it.
			WindowManager::removeAllWindows();
			// Restores the default slot count on the player while it still exists. setSlots does
			// nothing once m_player is reset.
			setSlots(0);
			m_player.reset();
			InventoryInterface::install(nullptr);
			SessionFixture::TearDown();
		}

		// A session connected to the loopback zone server, in the dungeon (an invalid instance
		// for none), with its player.
		void makeSession(char const * const dungeon, UniqueId const & instance)
		{
			// The model comes first, then the connection, so the zone setup below has a zone
			// server to answer to.
			makeModel();
			connect();
			// Passing a valid instance for the crypt is what marks the session as being in a PvE
			// dungeon. The lobby test later relies on this.
			ZoneSetupEvent::fire(*m_session, CrcString(dungeon), cs_playerId, instance, false, 0, {}, CrcString(), false);
			// The player object is created only after the zone setup names cs_playerId as the
			// player. The following assertion checks that the model linked the two.
			m_player = fireCreate(cs_playerId, "object/avatar.obt");
			ASSERT_TRUE(m_player);
			ASSERT_EQ(m_model->getPlayer(), m_player);
			// Every session starts at the default of 50 slots. Cases that need other limits set
			// their own.
			setSlots(0);
			// Frames sent while connecting and setting up would otherwise be read as the first
			// frame of the test's own step.
			drain();
		}

		// The player's property holds its number of slots, from its baselines; 0 for the
		// default of 50.
		void setSlots(int32 const slots)
		{
			if (!m_player)
				return;
			PlayerBaselines baselines;
			// 0 maps to 50 and any other value is written as it is. For example, setSlots(20)
			// stores 20, while setSlots(0) stores 50.
			baselines.counters[7] = static_cast<uint32_t>(slots != 0 ? slots : 50);
			// The value reaches the player only through its baselines, the same path a server
			// update takes.
			unpackPlayerBaselines(*m_player, baselines);
		}

		void grantAccess(char const * const dungeon)
		{
			// The map is keyed by the CRC of the dungeon's name and holds default access data.
			// Dungeons never passed here, such as the town in the join test, have no access.
			DungeonAccessDataUpdateEvent::get().fire(*m_session, std::map<uint32, DungeonAccessData>{{Crc::calculate(dungeon), DungeonAccessData()}});
		}

		// The first frame the server receives from now on: a marker sent now, which is read up
		// to, shows whether anything came before it.
		uint32 nextFrameType()
		{
			// The marker's own type is the answer when nothing else was queued. This works because
			// the loopback delivers each frame in send order.
			uint32 const marker = wireTypeId("GlobalMetricsRequest");
			m_model->getZoneConnection()->send(GlobalMetricsRequestMessage());
			uint32 first = 0;
			WireFrame frame;
			// Frames between the first one and the marker are read and dropped, so each call also
			// empties the queue up to now.
			while (m_peer->receiveFrame(frame))
			{
				if (first == 0)
					first = frame.type;
				if (frame.type == marker)
					break;
			}
			// Checks that the loop stopped at the marker rather than running out of frames. A
			// missing marker would make the returned type meaningless.
			EXPECT_EQ(frame.type, marker);
			return first;
		}

		// Whatever the session sent so far is not the test's.
		void drain()
		{
			static_cast<void>(nextFrameType());
		}

		// The helpers take the session as DynamicData, so this hands over the same model under
		// that type.
		std::shared_ptr<DynamicData> session() const
		{
			return m_model;
		}

		Inventory m_inventory;
		std::shared_ptr<Object> m_player;
		// Members are initialised in declaration order, so this loader must stay above
		// m_staticData, which uses it.
		AssetLoader m_staticDataLoader;
		std::shared_ptr<GameSettings> const m_staticData = makeStaticData(m_staticDataLoader);
	};
}

using namespace WindowHelpersTestNamespace;

TEST_F(WindowSessionFixture, theLobbyWindowIsChosenByItsExactName)
{
	makeSession(cs_town, UniqueId());
	// Each case gives a requested name, the window class expected on top, and the return name that
	// window keeps.
	struct Case
	{
		std::string name;
		char const * opened;
		std::string returnName;
	};
	// Only exact lower-case names choose the host or join window. A different case, an unknown
	// name or an empty name falls back to the main lobby, which returns to lobby_main.
	Case const cases[] = {
		{"lobby_host", "LobbyHostWindow", "lobby_host"},
		{"lobby_join", "LobbyJoinWindow", "lobby_join"},
		{"lobby_main", "LobbyMainWindow", "lobby_main"},
		{"Lobby_Host", "LobbyMainWindow", "lobby_main"},
		{"no_such_lobby", "LobbyMainWindow", "lobby_main"},
		{"", "LobbyMainWindow", "lobby_main"},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.name);
		WindowManager::removeAllWindows();
		// The window manager owns the host window, and removeAllWindows at the start of the next
		// case deletes it.
		TestGameWindow * const host = new TestGameWindow;
		host->openLobbyWindow(m_staticData, session(), test.name);
		// The host starts a transition whichever lobby is opened.
		EXPECT_TRUE(host->isTransitioning());
		// The top window is tested against each lobby class in turn, and the first match ends the
		// case.
		if (LobbyMainWindow const * const lobby = dynamic_cast<LobbyMainWindow const *>(WindowManager::getTopWindow()))
		{
			EXPECT_STREQ(lobby->getName(), test.opened);
			EXPECT_EQ(lobby->getReturnWindowName(), test.returnName);
			EXPECT_EQ(lobby->getStaticData(), m_staticData);
			EXPECT_EQ(lobby->getSession(), session());
			continue;
		}
		if (LobbyJoinWindow const * const join = dynamic_cast<LobbyJoinWindow const *>(WindowManager::getTopWindow()))
		{
			EXPECT_STREQ(join->getName(), test.opened);
			EXPECT_EQ(join->getReturnWindowName(), test.returnName);
			EXPECT_EQ(join->getStaticData(), m_staticData);
			EXPECT_EQ(join->getSession(), session());
			// The join window opened by name carries origin 1 and no game id, password or extra
			// text.
			EXPECT_EQ(join->getOrigin(), 1);
			EXPECT_FALSE(join->getGameId().isValid());
			EXPECT_EQ(join->getPassword(), "");
			EXPECT_EQ(join->getExtraText(), "");
			continue;
		}
		LobbyHostWindow const * const opened = dynamic_cast<LobbyHostWindow const *>(WindowManager::getTopWindow());
		ASSERT_TRUE(opened);
		EXPECT_STREQ(opened->getName(), test.opened);
		EXPECT_EQ(opened->getReturnWindowName(), test.returnName);
		EXPECT_EQ(opened->getStaticData(), m_staticData);
		EXPECT_EQ(opened->getSession(), session());
		EXPECT_TRUE(opened->getCategoryName().isEmpty());
		// A host window opened by name has no category and origin 0.
		EXPECT_EQ(opened->getOrigin(), 0);
	}

	// The default window is the configuration's.
	WindowManager::removeAllWindows();
	TestGameWindow * const host = new TestGameWindow;
	host->openDefaultWindow(m_staticData, session());
	// If the configured default is anything other than lobby_main, the expected "?" makes the
	// check fail.
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), ClientGameConfig::getDefaultWindowName() == "lobby_main" ? "LobbyMainWindow" : "?");
}

TEST_F(WindowSessionFixture, aLobbyStopsTheEffectTimersThatRunOnlyInADungeonAgainstTheEnvironment)
{
	// The session's zone setup of such a dungeon starts them; each lobby, once made, stops them.
	makeSession(cs_crypt, UniqueId::create());
	// The crypt with a valid instance started the timers in makeSession.
	EXPECT_TRUE(ClientAbilityEffectInterface::isInPveDungeon());
	// The window manager owns the lobby; merely constructing it is enough to stop the timers.
	new LobbyMainWindow(m_staticData, session());
	EXPECT_FALSE(ClientAbilityEffectInterface::isInPveDungeon());

	// Setting the flag again shows that the host lobby also stops the timers, not only the main
	// lobby.
	ClientAbilityEffectInterface::setInPveDungeon(true);
	new LobbyHostWindow(m_staticData, session(), CrcString(cs_keep), 0);
	EXPECT_FALSE(ClientAbilityEffectInterface::isInPveDungeon());
}

TEST_F(WindowSessionFixture, aFullInventoryOpensTheStatusScreenUnderItsNotice)
{
	makeSession(cs_town, UniqueId());
	struct Case
	{
		int32 items;
		int32 slots;
		bool mayGoOn;
		char const * text;
	};
	// Slots of 0: the default of 50.
	Case const cases[] = {
		{49, 0, true, ""},
		{50, 0, false, "50 of 50"},
		{61, 0, false, "61 of 50"},
		{19, 20, true, ""},
		{20, 20, false, "20 of 20"},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(std::to_string(test.items) + "/" + std::to_string(test.slots));
		WindowManager::removeAllWindows();
		setSlots(test.slots);
		m_inventory.items = test.items;
		TestGameWindow * const host = new TestGameWindow;
		// The helper returns whether the caller may go on. On false, it has transitioned the host
		// to the notice.
		EXPECT_EQ(host->checkInventoryFull(m_staticData, session(), "lobby_main"), test.mayGoOn);
		EXPECT_EQ(host->isTransitioning(), !test.mayGoOn);
		if (test.mayGoOn)
		{
			// A case that passes leaves only the host window open.
			EXPECT_EQ(WindowManager::getNumberOfWindows(), 1);
			continue;
		}
		NotifyWindow const * const notice = dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow());
		ASSERT_TRUE(notice);
		EXPECT_EQ(notice->getText(), test.text);
		// The status screen sits directly under the notice, and the notice also names it as the
		// window to follow.
		StatusWindow const * const status = dynamic_cast<StatusWindow const *>(notice->getNext());
		ASSERT_TRUE(status);
		EXPECT_EQ(notice->getFollowUpWindow(), status);
		EXPECT_EQ(status->getObject(), m_player);
		EXPECT_EQ(status->getReturnWindow(), "lobby_main");
		EXPECT_EQ(status->getPageName(), "inventory");
		// The inventory page opens with no argument or object template and returns to the name the
		// caller gave.
		EXPECT_EQ(status->getPageArgument(), "");
		EXPECT_TRUE(status->getObjectTemplate().isEmpty());
	}
}

TEST_F(WindowSessionFixture, withoutAPlayerTheInventoryCheckPassesAndQuickJoinDoesNothing)
{
	// Without makeSession there is no zone setup and no player, only a connected model.
	makeModel();
	connect();
	drain();
	// 500 items would fail any slot count, so passing here comes from having no player.
	m_inventory.items = 500;
	TestGameWindow * const host = new TestGameWindow;
	EXPECT_TRUE(host->checkInventoryFull(m_staticData, session(), ""));
	host->quickJoin(m_staticData, session(), GameWindow::JK_anyGame, "");
	EXPECT_FALSE(host->isTransitioning());
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 1);
	// Getting the marker first proves that quick join sent nothing at all.
	EXPECT_EQ(nextFrameType(), wireTypeId("GlobalMetricsRequest"));
}

TEST_F(WindowSessionFixture, quickJoinLeavesTheDungeonEvenOutsideOneAndOpensTheQuickJoinWindow)
{
	makeSession(cs_town, UniqueId());
	TestGameWindow * const host = new TestGameWindow;
	host->quickJoin(m_staticData, session(), GameWindow::JK_captureTheFlag, "arena");
	// LeaveDungeon is sent even in the town with no valid instance.
	EXPECT_EQ(nextFrameType(), wireTypeId("LeaveDungeon"));
	QuickJoinWindow const * const joining = dynamic_cast<QuickJoinWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(joining);
	EXPECT_EQ(joining->getJoinKind(), GameWindow::JK_captureTheFlag);
	EXPECT_EQ(joining->getDungeonName(), "arena");
	EXPECT_TRUE(host->isTransitioning());

	// A full inventory stops it at the notice.
	WindowManager::removeAllWindows();
	// 50 items against the default 50 slots fills the inventory.
	m_inventory.items = 50;
	TestGameWindow * const full = new TestGameWindow;
	full->quickJoin(m_staticData, session(), GameWindow::JK_anyGame, "");
	EXPECT_TRUE(dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow()));
	// Only the status screen under the notice asks for the player's completed quests.
	EXPECT_EQ(nextFrameType(), wireTypeId("CompletedQuestsRequest"));
}

TEST_F(WindowSessionFixture, joiningADungeonStopsAtEachStepWithNothingChanged)
{
	makeSession(cs_crypt, UniqueId::create());
	grantAccess(cs_keep);
	struct Case
	{
		char const * name;
		char const * dungeon;
		bool hostTransitioning;
		int32 items;
		bool opensNotice;
	};
	// The cases follow the helper's checks in order. Each stops before sending anything, except
	// the notice case, whose status screen asks for quests.
	Case const stops[] = {
		{"a window already on its way", cs_town, true, 0, false},
		{"an unknown dungeon", "dungeon/nowhere.dng", false, 0, false},
		{"the dungeon the player is in", cs_crypt, false, 0, false},
		{"no room for a dungeon that needs it", cs_keep, false, 50, true},
		{"no access", cs_town, false, 50, false},
	};
	for (Case const & test : stops)
	{
		SCOPED_TRACE(test.name);
		WindowManager::removeAllWindows();
		m_inventory.items = test.items;
		TestGameWindow * const host = new TestGameWindow;
		if (test.hostTransitioning)
			host->transition(nullptr);
		host->joinDungeon(m_staticData, session(), "lobby_main", CrcString(test.dungeon));
		EXPECT_EQ(host->isTransitioning(), test.hostTransitioning || test.opensNotice);
		EXPECT_EQ(dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow()) != nullptr, test.opensNotice);
		// With the notice open there are three windows: the host, the status screen and the
		// notice.
		EXPECT_EQ(WindowManager::getNumberOfWindows(), test.opensNotice ? 3 : 1);
		EXPECT_EQ(nextFrameType(), wireTypeId(test.opensNotice ? "CompletedQuestsRequest" : "GlobalMetricsRequest"));
	}

	// With room and access: the player leaves the instance and the named dungeon is joined.
	WindowManager::removeAllWindows();
	m_inventory.items = 0;
	TestGameWindow * const host = new TestGameWindow;
	host->joinDungeon(m_staticData, session(), "lobby_main", CrcString(cs_keep));
	// The session holds a valid crypt instance, so the join leaves it before the quick join window
	// sends its own request.
	EXPECT_EQ(nextFrameType(), wireTypeId("LeaveDungeon"));
	QuickJoinWindow const * const joining = dynamic_cast<QuickJoinWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(joining);
	EXPECT_EQ(joining->getJoinKind(), GameWindow::JK_namedDungeon);
	EXPECT_EQ(joining->getDungeonName(), cs_keep);
	EXPECT_TRUE(host->isTransitioning());
}

TEST_F(WindowSessionFixture, outsideAnInstanceNothingIsLeftBeforeJoining)
{
	makeSession(cs_town, UniqueId());
	grantAccess(cs_keep);
	TestGameWindow * const host = new TestGameWindow;
	// The town's instance is invalid.
	host->joinDungeon(m_staticData, session(), "", CrcString(cs_keep));
	EXPECT_TRUE(dynamic_cast<QuickJoinWindow const *>(WindowManager::getTopWindow()));
	// The window's own request comes first: no "LeaveDungeon" before it.
	EXPECT_EQ(nextFrameType(), wireTypeId("QuickJoinSpecificDungeon"));
}

TEST_F(WindowSessionFixture, theSessionsAccountFlagsAndTheLoginsInstallIdReachTheWindowSystem)
{
	makeModel();
	EXPECT_FALSE(GameWindow::isAdmin());
	// Account flags are added, not replaced, so the later event that adds only 8 leaves the admin
	// state as it was.
	AddAccountFlagsEvent::get().fire(*m_session, {7u, AuthAccountFlagTable::getFirstServiceFlagId()});
	EXPECT_TRUE(GameWindow::isAdmin());
	AddAccountFlagsEvent::get().fire(*m_session, {8u});
	EXPECT_TRUE(GameWindow::isAdmin());

	GameConnectionServices::setClientInstallId(9);
	EXPECT_EQ(GameWindow::getInstallId(), 9);
	// Setting the install id does not by itself ask for a forced patch.
	EXPECT_FALSE(GameConnectionServices::takeForcePatch());

	// The session stores the account's character count of the last cluster.
	GameWindow::setAccountName("ann@example.com");
	GameWindow::setLastCluster("east");
	GameWindowAccount::setSavedCharacterCount(GameWindowAccount::getAccountName(), GameWindowAccount::getLastClusterPreference(), 2);
	EXPECT_EQ(GameWindow::getClusterCharacterCount("ann@example.com", "east"), 2);
}

TEST_F(WindowSessionFixture, anAdministratorsPurchaseIsGrantedWithoutTheStore)
{
	UniqueId const request = UniqueId::create();
	// A session that is not admin sends the purchase to the platform and keeps nothing pending.
	ClientBridge::purchaseProduct(request, "gems");
	EXPECT_EQ(m_platform.calls, (std::vector<std::string>{"purchaseProduct(gems)"}));
	EXPECT_TRUE(ClientBridge::getPendingPurchases().empty());

	m_platform.calls.clear();
	GameWindow::setAdmin(true);
	// The same request id is reused, so the record's transaction id can be compared with that id's
	// string.
	ClientBridge::purchaseProduct(request, "gems");
	EXPECT_TRUE(m_platform.calls.empty());
	ASSERT_EQ(ClientBridge::getPendingPurchases().size(), 1u);
	PurchaseRecord const & record = ClientBridge::getPendingPurchases().front();
	// An admin grant is recorded as coming from the store id CRC("admin") with an empty receipt.
	EXPECT_EQ(record.storeId, Crc::calculate("admin"));
	EXPECT_EQ(record.transactionId, request.getString(false));
	EXPECT_EQ(record.productId, "gems");
	EXPECT_EQ(record.receipt, "");
}

// ======================================================================
// The session's window requests.

namespace WindowCommandTestNamespace
{
	// The caller of the routine: an in-game window that returns to the main lobby.
	class CallingWindow : public TestGameWindow
	{
	public:
		// Status, rename and customize windows opened on this caller's behalf take this name as
		// their return window.
		std::string getReturnWindowName() const override { return "lobby_main"; }
	};

	class WindowCommandFixture : public WindowSessionFixture
	{
	protected:
		void SetUp() override
		{
			WindowSessionFixture::SetUp();
			// "map" is also a command's name.
			std::string const bytes = GameSettingsFile::make(0, false, {"inventory", "map"});
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			// The category-based vendor case looks up the caves category. Its access item is
			// item/caves.itm.
			loadDungeonCategories(m_data, {{"caves", "", "item/caves.itm"}});
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile("ui/platinumpurchase.uip", page.toXml());
			// The premium character's window, opened by its command, on a page of its own.
			m_data.writeFile("ui/purchasepremiumcharacter.uip", page.toXml());
			// The offer that a request names by its key.
			DataFileBuilder offers;
			// Builds one PLVT record that the vendor case looks up by its key, vendor/a.vnd. The
			// record gives the vendor name A and the item file vendor/a_items.vnd.
			offers.form("PLVT").form("0000");
			offers.chunk("DATA").str("vendor/a.vnd").str("").str("A").str("").str("").str("vendor/a_items.vnd").end();
			offers.end().end();
			m_data.writeFile(PlatinumVendorTable::cms_fileName, offers.toIff());
			PlatinumVendorTable::install();
			// Installs the table and then loads it, only after the file has been written to the
			// test data.
			PlatinumVendorTable::load();
			makeSession(cs_town, UniqueId());
			// The window manager owns this caller. The command loop replaces it after each
			// removeAllWindows.
			m_caller = new CallingWindow;
		}

		void TearDown() override
		{
			WindowSessionFixture::TearDown();
		}

		// target 0 leaves the status page on the player. Any other value names an object by id.
		void command(std::string const & name, std::string const & argument = std::string(), char const * const objectTemplate = "", uint32 const target = 0)
		{
			// The request is only stored on the model; nothing happens until a window calls
			// handleWindowCommand.
			ShowStatusWindowEvent::fire(*m_session, name, argument, CrcString(objectTemplate), static_cast<int32>(target));
		}

		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_settings;
		CallingWindow * m_caller = nullptr;
	};
}

using namespace WindowCommandTestNamespace;

TEST_F(WindowCommandFixture, eachRequestOpensItsWindowSendsItsMessagesAndIsConsumed)
{
	std::shared_ptr<Object> const other = fireCreate(cs_playerId + 1, "object/avatar.obt");
	ASSERT_TRUE(other);
	drain();
	UniqueId const game = UniqueId::create();
	// none means the marker came first: nothing was sent.
	uint32 const none = wireTypeId("GlobalMetricsRequest");
	// The status screen asks for the completed quests of the object it shows.
	uint32 const quests = wireTypeId("CompletedQuestsRequest");
	uint32 const leave = wireTypeId("LeaveDungeon");
	struct Case
	{
		char const * name;
		std::function<void()> request;
		char const * opened;   // the window on top afterwards; nullptr: the caller stays on top
		bool callerTransitions;
		// The type nextFrameType reads after the request is served.
		uint32 firstSent;
		std::function<void(Window const &)> check;
	};
	Case const cases[] = {
		// The store reports that it was viewed.
		{"the store", [&] { ShowPlatinumPurchaseWindowEvent::get().fire(*m_session); }, "PlatinumPurchaseWindow", false, wireTypeId("AccountFirstEvent"), nullptr},
		{"a vendor by its offer's key", [&] { ShowPlatinumVendorWindowEvent::get().fire(*m_session, CrcString("vendor/a.vnd"), CrcString("caves")); }, "VendorWindow", false, none,
			[](Window const & window) {
				PlatinumVendorWindow const & vendor = dynamic_cast<PlatinumVendorWindow const &>(window);
				EXPECT_EQ(vendor.getVendorFileName(), CrcString("vendor/a_items.vnd"));
				EXPECT_EQ(const_cast<PlatinumVendorWindow &>(vendor).getString(CrcString("platinumVendor|vendorName")), "A");
			}},
		// The campaign's vendor, for the category's access item.
		{"a vendor by category", [&] { ShowPlatinumVendorWindowEvent::get().fire(*m_session, CrcString(), CrcString("caves")); }, "VendorWindow", false, none,
			[](Window const & window) { EXPECT_EQ(dynamic_cast<PlatinumVendorWindow const &>(window).getVendorFileName(), CrcString(PlatinumVendorWindow::cms_campaignVendorName)); }},
		{"a vendor of an unknown category", [&] { ShowPlatinumVendorWindowEvent::get().fire(*m_session, CrcString(), CrcString("nowhere")); }, nullptr, false, none, nullptr},
		{"a status page", [&] { command("inventory", "bags", "object/sword.obt"); }, "StatusWindow", true, quests,
			[&](Window const & window) {
				StatusWindow const & status = dynamic_cast<StatusWindow const &>(window);
				EXPECT_EQ(status.getObject(), m_player);
				EXPECT_EQ(status.getReturnWindow(), "lobby_main");
				EXPECT_EQ(status.getPageName(), "inventory");
				EXPECT_EQ(status.getPageArgument(), "bags");
				EXPECT_EQ(status.getObjectTemplate(), CrcString("object/sword.obt"));
			}},
		{"a status page that is also a command", [&] { command("map"); }, "StatusWindow", true, quests,
			[](Window const & window) { EXPECT_EQ(dynamic_cast<StatusWindow const &>(window).getPageName(), "map"); }},
		{"a status page of another object", [&] { command("inventory", "", "", cs_playerId + 1); }, "StatusWindow", true, quests,
			[&](Window const & window) { EXPECT_EQ(dynamic_cast<StatusWindow const &>(window).getObject(), other); }},
		{"a status page of an unknown object", [&] { command("inventory", "", "", 999); }, nullptr, false, none, nullptr},
		{"a status page of the player as inspect target", [&] { command("inventory", "", "", cs_playerId); }, nullptr, false, none, nullptr},
		{"lobby_host", [&] { command("lobby_host", cs_keep); }, "LobbyHostWindow", true, leave,
			[&](Window const & window) {
				EXPECT_EQ(dynamic_cast<LobbyHostWindow const &>(window).getCategoryName(), CrcString(cs_keep));
				EXPECT_TRUE(m_model->isAwaitingPlayer());
			}},
		{"lobby_join with a game id", [&] { command("lobby_join", game.getString()); }, "LobbyJoinWindow", true, leave,
			[&](Window const & window) {
				LobbyJoinWindow const & join = dynamic_cast<LobbyJoinWindow const &>(window);
				EXPECT_EQ(join.getGameId(), game);
				EXPECT_EQ(join.getOrigin(), 1);
				EXPECT_EQ(join.getPassword(), "");
				EXPECT_EQ(join.getExtraText(), "");
			}},
		{"lobby_join with a game id and a text", [&] { command("lobby_join", game.getString() + ":secret"); }, "LobbyJoinWindow", true, leave,
			[&](Window const & window) {
				LobbyJoinWindow const & join = dynamic_cast<LobbyJoinWindow const &>(window);
				EXPECT_EQ(join.getGameId(), game);
				EXPECT_EQ(join.getExtraText(), "secret");
			}},
		{"lobby_join with three pieces", [&] { command("lobby_join", game.getString() + ":secret:more"); }, "LobbyJoinWindow", true, leave,
			[](Window const & window) {
				LobbyJoinWindow const & join = dynamic_cast<LobbyJoinWindow const &>(window);
				EXPECT_FALSE(join.getGameId().isValid());
				EXPECT_EQ(join.getExtraText(), "");
			}},
		{"lobby_main", [&] { command("lobby_main"); }, "LobbyMainWindow", true, leave, nullptr},
		{"quickjoin", [&] { command("quickjoin", "ignored"); }, "QuickJoinWindow", true, leave,
			[](Window const & window) {
				QuickJoinWindow const & join = dynamic_cast<QuickJoinWindow const &>(window);
				EXPECT_EQ(join.getJoinKind(), GameWindow::JK_anyGame);
				EXPECT_EQ(join.getDungeonName(), "");
			}},
		{"quickjoin_specific", [&] { command("quickjoin_specific", "arena"); }, "QuickJoinWindow", true, leave,
			[](Window const & window) {
				QuickJoinWindow const & join = dynamic_cast<QuickJoinWindow const &>(window);
				EXPECT_EQ(join.getJoinKind(), GameWindow::JK_namedDungeon);
				EXPECT_EQ(join.getDungeonName(), "arena");
			}},
		{"quickjoin_pvp_capture_the_flag", [&] { command("quickjoin_pvp_capture_the_flag"); }, "QuickJoinWindow", true, leave,
			[](Window const & window) { EXPECT_EQ(dynamic_cast<QuickJoinWindow const &>(window).getJoinKind(), GameWindow::JK_captureTheFlag); }},
		{"quickjoin_pvp_team_deathmatch", [&] { command("quickjoin_pvp_team_deathmatch"); }, "QuickJoinWindow", true, leave,
			[](Window const & window) { EXPECT_EQ(dynamic_cast<QuickJoinWindow const &>(window).getJoinKind(), GameWindow::JK_teamDeathmatch); }},
		{"account_register for an own account", [&] { command("account_register"); }, nullptr, false, none, nullptr},
		{"account_register for a trial account", [&] { GameWindow::setAccountType(GameWindow::AT_trial); command("account_register"); }, "StatusWindow", true, quests,
			[](Window const & window) {
				// Resets the account type here so that later cases are back on an own account.
				GameWindow::setAccountType(GameWindow::AT_own);
				EXPECT_EQ(dynamic_cast<StatusWindow const &>(window).getPageName(), "accountregister");
			}},
		{"rename_character", [&] { command("rename_character"); }, "RenameCharacterWindow", true, none,
			[](Window const & window) { EXPECT_EQ(dynamic_cast<RenameCharacterWindow const &>(window).getReturnWindow(), "lobby_main"); }},
		{"customize_character", [&] { command("customize_character"); }, "CustomizeCharacterWindow", true, none,
			[](Window const & window) { EXPECT_EQ(dynamic_cast<CustomizeCharacterWindow const &>(window).getReturnWindow(), "lobby_main"); }},
		{"purchase_premium_character", [&] { command("purchase_premium_character"); }, "PurchasePremiumCharacterWindow", true, none,
			[](Window const & window) { EXPECT_EQ(dynamic_cast<PurchasePremiumCharacterWindow const &>(window).getReturnWindow(), "lobby_main"); }},
		{"an unknown command", [&] { command("Map"); }, nullptr, false, none, nullptr},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.name);
		WindowManager::removeAllWindows();
		// Cleared so the lobby_host case can show that serving its command sets it.
		m_model->setAwaitingPlayer(false);
		m_caller = new CallingWindow;
		test.request();
		// Every case reports that it handled something, including those that open nothing.
		EXPECT_TRUE(m_caller->handleWindowCommand(m_settings, session()));
		EXPECT_EQ(m_caller->isTransitioning(), test.callerTransitions);
		Window const * const top = WindowManager::getTopWindow();
		if (test.opened)
		{
			EXPECT_STREQ(top->getName(), test.opened);
			if (test.check)
				test.check(*top);
		}
		else
		{
			EXPECT_EQ(top, m_caller);
		}
		EXPECT_EQ(nextFrameType(), test.firstSent);
		if (test.opened && std::string(test.opened) == "LobbyMainWindow")
		{
			// The main lobby asks for the deal of the day and the counts as it opens: the
			// counts ended the look above, whose own marker comes now.
			WireFrame marker;
			EXPECT_TRUE(m_peer->receiveFrame(marker));
			EXPECT_EQ(marker.type, wireTypeId("GlobalMetricsRequest"));
		}
		// Consumed: the next call finds nothing.
		if (!m_caller->isTransitioning())
		{
			EXPECT_FALSE(m_caller->handleWindowCommand(m_settings, session()));
		}
		// After each case, all three kinds of pending request are cleared on the model.
		EXPECT_TRUE(m_model->getStatusWindowPage().empty());
		EXPECT_FALSE(m_model->isPlatinumPurchaseWindowRequested());
		EXPECT_FALSE(m_model->isPlatinumVendorWindowRequested());
	}
}

TEST_F(WindowCommandFixture, theStoreComesBeforeAWindowCommandWhichTheNextCallServes)
{
	command("lobby_main");
	ShowPlatinumPurchaseWindowEvent::get().fire(*m_session);
	// The store is served first, with the caller staying put. The lobby command stays pending on
	// the model.
	EXPECT_TRUE(m_caller->handleWindowCommand(m_settings, session()));
	EXPECT_FALSE(m_caller->isTransitioning());
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "PlatinumPurchaseWindow");
	EXPECT_EQ(m_model->getStatusWindowPage(), "lobby_main");

	// The second call serves the lobby command that was left waiting.
	EXPECT_TRUE(m_caller->handleWindowCommand(m_settings, session()));
	EXPECT_TRUE(m_caller->isTransitioning());
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "LobbyMainWindow");
}

TEST_F(WindowCommandFixture, aLostConnectionWinsOverAPendingRequestWhichStays)
{
	ShowPlatinumPurchaseWindowEvent::get().fire(*m_session);
	command("lobby_main");
	m_model->getZoneConnection()->disconnect();
	// The lost connection is handled first, ahead of both pending requests.
	EXPECT_TRUE(m_caller->handleWindowCommand(m_settings, session()));
	EXPECT_TRUE(m_caller->isTransitioning());
	NotifyWindow const * const notice = dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(notice);
	EXPECT_EQ(notice->getText(), "Connection lost.");
	EXPECT_TRUE(dynamic_cast<AccountWindow const *>(notice->getFollowUpWindow()));
	// Neither request is consumed, so both are still set after the notice opens.
	EXPECT_TRUE(m_model->isPlatinumPurchaseWindowRequested());
	EXPECT_EQ(m_model->getStatusWindowPage(), "lobby_main");
}

TEST_F(WindowCommandFixture, theLobbyServesAPendingStatusPageRequestOnItsUpdate)
{
	WindowManager::removeAllWindows();
	new LobbyMainWindow(m_settings, session());
	command("inventory");
	// One update of the window manager lets the lobby serve the pending page itself.
	WindowManager::alter(0.01f);
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "StatusWindow");
	// A single window means the status screen replaced the lobby rather than stacking on it.
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 1);

	// Nothing pending: the lobby stays.
	WindowManager::removeAllWindows();
	new LobbyMainWindow(m_settings, session());
	WindowManager::alter(0.01f);
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "LobbyMainWindow");
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 1);
}

// The zone server's request for a status page without an object template: an empty name,
// and the world view opens that page.
TEST_F(WindowCommandFixture, theServersStatusRequestWithoutATemplateOpensThatPageFromTheWorldView)
{
	WindowManager::removeAllWindows();
	new ClientGameServerWindow(m_settings, session());
	// The payload is page, argument, template CRC and a zero target, decoded by the same handler a
	// live server message goes through.
	auto request = [&](uint32 const objectTemplateCrc) {
		std::string const payload = WireBuilder().str("inventory").str("bags").u32(objectTemplateCrc).u32(0).bytes();
		MessageReader reader("ShowStatusWindow", payload.data(), payload.size());
		ShowStatusWindowMessageHandler().handle(*m_model->getZoneConnection(), reader);
	};
	// A template no file has: nothing is asked for.
	request(0x12345678u);
	EXPECT_TRUE(m_model->getStatusWindowPage().empty());

	request(0);
	EXPECT_EQ(m_model->getStatusWindowPage(), "inventory");
	// Without a template the target stays empty, and the world view's update opens the page and
	// replaces itself.
	EXPECT_TRUE(m_model->getStatusWindowTarget().isEmpty());
	WindowManager::alter(0.01f);
	StatusWindow const * const status = dynamic_cast<StatusWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(status);
	EXPECT_EQ(status->getPageName(), "inventory");
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 1);
}

// ======================================================================
// The debug menu.

namespace DebugMenuTestNamespace
{
	// Registers three flags under A/B and A/C, with w set true. The fixture unregisters them in
	// TearDown before the members die.
	class DebugMenuFixture : public WindowSessionFixture
	{
	protected:
		void SetUp() override
		{
			WindowSessionFixture::SetUp();
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile(DebugMenuWindow::cms_pageName, page.toXml());
			// The test reads option order back from DebugFlags, so it holds whichever order the
			// registry keeps for y and w.
			DebugFlags::registerFlag(m_x, "A/B", "x");
			DebugFlags::registerFlag(m_y, "A/C", "y");
			DebugFlags::registerFlag(m_w, "A/C", "w");
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			// Flags stay registered by address, so each one is unregistered before the fixture's
			// members are destroyed.
			for (bool * const flag : {&m_x, &m_y, &m_w})
				DebugFlags::unregisterFlag(*flag);
			WindowSessionFixture::TearDown();
		}

		static std::vector<std::string> texts(DebugMenuWindow & menu, char const * const prefix)
		{
			std::vector<std::string> result;
			// Reads prefix0, prefix1 and onward up to eight entries, stopping at the first empty
			// string. For example, at level A the category names read back as {"B", "C"}.
			for (int i = 0; i < 8; ++i)
			{
				std::string const text = menu.getString(CrcString(prefix + std::to_string(i)));
				if (text.empty())
					break;
				result.push_back(text);
			}
			return result;
		}

		bool m_x = false;
		bool m_y = false;
		bool m_w = true;
	};
}

using namespace DebugMenuTestNamespace;

TEST_F(DebugMenuFixture, theFlagsAreATreeOfSortedCategoriesAndOptionsInFlagOrder)
{
	makeSession(cs_town, UniqueId());
	DebugMenuWindow * const menu = new DebugMenuWindow(m_staticData, session(), "lobby_main");
	EXPECT_EQ(menu->getString(CrcString("debug|root")), "");
	// The top level may also hold flags from elsewhere, so only sorting and the presence of A are
	// checked.
	std::vector<std::string> const top = texts(*menu, "debug|categoryName");
	EXPECT_TRUE(std::is_sorted(top.begin(), top.end()));
	auto const a = std::find(top.begin(), top.end(), "A");
	ASSERT_NE(a, top.end());
	EXPECT_EQ(texts(*menu, "debug|optionName"), std::vector<std::string>());

	// A category event carries its index in the sorted list shown, here the position where A was
	// found.
	menu->processUiEvent(CrcString("debug|Category" + std::to_string(a - top.begin())), 1.0f);
	EXPECT_EQ(menu->getString(CrcString("debug|root")), "A");
	EXPECT_EQ(texts(*menu, "debug|categoryName"), (std::vector<std::string>{"B", "C"}));
	EXPECT_EQ(texts(*menu, "debug|optionName"), std::vector<std::string>());

	// Index 1 at level A is C, because B sorts first.
	menu->processUiEvent(CrcString("debug|Category1"), 1.0f);
	EXPECT_EQ(menu->getString(CrcString("debug|root")), "A/C");
	EXPECT_EQ(texts(*menu, "debug|categoryName"), std::vector<std::string>());
	// Flag order: the flags' own order, "A/C/w" before "A/C/y".
	std::vector<std::string> expected;
	for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
		if (DebugFlags::getFlagName(index).rfind("A/C/", 0) == 0)
			expected.push_back(DebugFlags::getFlagName(index).substr(4));
	EXPECT_EQ(texts(*menu, "debug|optionName"), expected);
	EXPECT_EQ(expected.size(), 2u);

	// Toggling reaches the flag itself; out of range nothing answers or changes.
	int const yOption = expected[0] == "y" ? 0 : 1;
	std::string const yLabel = "debug|optionValue" + std::to_string(yOption);
	EXPECT_FALSE(menu->getBoolean(CrcString(yLabel)));
	menu->processUiEvent(CrcString(yLabel), 1.0f);
	EXPECT_TRUE(m_y);
	EXPECT_TRUE(menu->getBoolean(CrcString(yLabel)));
	// These are an index past the two options, a negative index, an index beyond int range, and a
	// category index at a level with no categories.
	for (char const * const label : {"debug|optionValue2", "debug|optionValue-1", "debug|optionValue99999999999", "debug|Category0"})
	{
		SCOPED_TRACE(label);
		EXPECT_FALSE(menu->getBoolean(CrcString(label)));
		menu->processUiEvent(CrcString(label), 1.0f);
		EXPECT_EQ(menu->getString(CrcString("debug|root")), "A/C");
	}
	EXPECT_TRUE(m_y);
	EXPECT_TRUE(m_w);
	EXPECT_FALSE(m_x);
	EXPECT_EQ(menu->getString(CrcString("debug|optionName2")), "");
	EXPECT_EQ(menu->getString(CrcString("debug|categoryName-1")), "");

	// Back steps out one level at a time; at the top it opens the status screen's menu.
	menu->processUiEvent(CrcString("debug|Back"), 1.0f);
	EXPECT_EQ(menu->getString(CrcString("debug|root")), "A");
	menu->processUiEvent(CrcString("debug|Back"), 1.0f);
	EXPECT_EQ(menu->getString(CrcString("debug|root")), "");
	EXPECT_FALSE(menu->isTransitioning());
	// At the root, Back opens the player's menu page, which returns to the name the menu was
	// given.
	menu->processUiEvent(CrcString("debug|Back"), 1.0f);
	EXPECT_TRUE(menu->isTransitioning());
	StatusWindow const * const status = dynamic_cast<StatusWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(status);
	EXPECT_EQ(status->getObject(), m_player);
	EXPECT_EQ(status->getPageName(), "menu");
	EXPECT_EQ(status->getReturnWindow(), "lobby_main");
}

TEST_F(DebugMenuFixture, backAtTheTopWithoutAPlayerDoesNothingAndALostConnectionShowsItsNotice)
{
	// With no makeSession, there is no player for the status screen.
	makeModel();
	connect();
	DebugMenuWindow * const menu = new DebugMenuWindow(m_staticData, session(), "");
	menu->processUiEvent(CrcString("debug|Back"), 1.0f);
	EXPECT_FALSE(menu->isTransitioning());
	// An update does not make the menu serve anything, so it stays on top.
	WindowManager::alter(0.01f);
	EXPECT_EQ(WindowManager::getTopWindow(), menu);

	// The menu does not serve the session's requests, but a lost connection ends it.
	m_model->getZoneConnection()->disconnect();
	WindowManager::alter(0.01f);
	NotifyWindow const * const notice = dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(notice);
	EXPECT_EQ(notice->getText(), "Connection lost.");
	EXPECT_TRUE(dynamic_cast<AccountWindow const *>(notice->getFollowUpWindow()));
}
}
