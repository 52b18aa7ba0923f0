/*
 * Tests the premium character and deal of the day store windows against a scripted zone session,
 * checking their UI values, purchase requests, previews and next windows. SetUp writes the data
 * files first: page layouts, vendor tables, flag item templates, the creation table and the deal
 * settings. It then loads the deal, and TearDown puts the default deal file and the time zone
 * back. Helpers feed server frames and wait for the model to take them: answerDeal for the deal,
 * sendPlayerIn and sendCarrier for the player, giveItem for inventory. Tests create windows with
 * new and drive them with commands, frames and touch events.
 */
#include "ShopWindowsTestKit.h"
#include "HostedHelpersTestKit.h"

#include "shared/window/DealOfTheDayWindow.h"
#include "shared/window/PurchasePremiumCharacterWindow.h"

#include "shared/core/Crc.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/store/Vendor.h"
#include "shared/time/Timestamp.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/window/SkipTutorialWindow.h"

#include "clientTestSupport/SharedGameConfigKit.h"
#include "starterDataKit/ClientDataTableKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/InventoryBaselines.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/WireBytes.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <numbers>

// The two store offers with a turning preview, over the shop windows' session: the premium
// character (its vendors named by the creation table) and the deal of the day (its vendor
// named by the test zone server's answer).
namespace StoreOfferWindowsTestNamespace
{
	using namespace ShopWindowsTestKit;

	// Vendor file names, written as tables in SetUp and named to the session through the creation
	// table or the deal answer.
	char const * const cs_premiumVendor = "vendor/premium.vnd";
	char const * const cs_lobbyPremiumVendor = "vendor/lobbypremium.vnd";
	char const * const cs_emptyVendor = "vendor/empty.vnd";
	char const * const cs_dealVendor = "vendor/deal.vnd";
	// A player that carries an inventory, so that the zone can give it items.
	char const * const cs_carrierTemplate = "object/carrier.obt";
	// Thirteen tab-separated columns; each row from vendorTable must fill the same thirteen, or
	// the columns after the gap would shift.
	char const * const cs_vendorHeading = "category\titemTemplateFileName\titunesProductId\tplatinumCost\toriginalPlatinumCost\tgoldCost\toriginalGoldCost\t"
		"renderAvatar\tshowAvatarStatistics\tshowPotions\tfeatured\tunavailable\taccessFlags\n";

	// One vendor row: the item template file, its platinum cost and its original platinum cost.
	struct Row
	{
		char const * item;
		int cost;
		int originalCost;
	};

	// With no rows the table is the heading alone, which is how the empty vendor is made.
	std::string vendorTable(std::vector<Row> const & rows)
	{
		std::string table = cs_vendorHeading;
		for (Row const & row : rows)
			table += std::string("\t") + row.item + "\t\t" + std::to_string(row.cost) + "\t" + std::to_string(row.originalCost) + "\t0\t0\t0\t0\t0\t0\t0\t\n";
		return table;
	}

	// The deal's rows, in index order.
	std::vector<Row> const cs_dealRows = {
		{"item/platinum/lantern.itm", 25, 0},
		{"item/platinum/banner.itm", 100, 120},
		{"item/accountflag/vip.itm", 10, 10},
		{"item/accountflag/x.i", 10, 10},
		{"item/platinum/lantern.itm", 0, 0},
	};

	class StoreOfferWindowsTest : public ShopWindowsFixture
	{
	protected:
		// The order matters: the inventory and carrier templates go in before the fixture starts,
		// while the pages, vendors and creation table come after it and before the static data is
		// built.
		void SetUp() override
		{
			// Before the engine starts, so that the zone can name them by CRC.
			m_data.writeFile(SharedGameKitFiles::cms_inventoryTemplateName, SharedGameKitFiles::makeInventoryTemplate());
			writePlayerTemplate(cs_carrierTemplate, {"MOTN", "IFPL", SharedGameKitFiles::cms_inventoryTemplateName});
			ShopWindowsFixture::SetUp();
			// One empty 480 by 320 page serves as the layout for all three windows these tests
			// open.
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			for (char const * const name : {PurchasePremiumCharacterWindow::cms_pageName, DealOfTheDayWindow::cms_pageName, SkipTutorialWindow::cms_pageName})
				m_data.writeFile(name, page.toXml());
			m_data.writeFile(cs_premiumVendor, vendorTable({{"item/platinum/lantern.itm", 25, 0}}));
			m_data.writeFile(cs_lobbyPremiumVendor, vendorTable({{"item/platinum/banner.itm", 120, 0}}));
			m_data.writeFile(cs_emptyVendor, vendorTable({}));
			m_data.writeFile(cs_dealVendor, vendorTable(cs_dealRows));
			// The two flag items get a readable template whose name is "Flag", which the deal test
			// expects for index 2.
			for (char const * const name : {"item/accountflag/vip.itm", "item/accountflag/x.i"})
				m_data.writeFile(name, SharedGameKitFiles::makeDescribedItemTemplate("Flag", "A flag.", ""));
			// The creation table must name the premium vendors before staticData() builds from it.
			choosePremiumVendors(cs_premiumVendor, cs_lobbyPremiumVendor);
			staticData();
			// The deal switched on, its stage the character scene.
			DataFileBuilder settings;
			settings.form("DOTD").form("0001").chunk("STAT").u8(1).str("uiscene/character.ust").str("hp_item").i32(0).f32(1.0f).end().end().end();
			m_data.writeFile(DealOfTheDayWindow::cms_fileName, settings.toIff());
			m_data.writeFile(DealOfTheDayWindow::cms_secondFileName, ClientDataTableKitFiles::makeDealOfTheDaySecond());
			// The deal settings are static, so they must be loaded again after the file is
			// written.
			DealOfTheDayWindow::load();
		}

		void TearDown() override
		{
			// Windows go first, so that none outlives the session the fixture tears down below.
			WindowManager::removeAllWindows();
			// Later tests in the run see the default deal settings again, not this test's scene.
			m_data.writeFile(DealOfTheDayWindow::cms_fileName, ClientDataTableKitFiles::makeDealOfTheDay());
			DealOfTheDayWindow::load();
			// The time zone is restored only by tests that changed it.
			if (m_timeZoneFixed)
			{
				unsetenv("TZ");
				tzset();
			}
			ShopWindowsFixture::TearDown();
		}

		void choosePremiumVendors(char const * const premium, char const * const lobbyPremium)
		{
			// A single class whose shown object is object/shown.obt, which the premium previews
			// are expected to use.
			loadCreationTable(CreateCharacterWindowTestKit::creationTable({{"object/shown.obt", "warrior", {}, {}}}, premium, lobbyPremium));
		}

		// Local time a known zone without daylight saving, three hours east of UTC.
		void fixTimeZone()
		{
			// The POSIX rule "XST-3" puts local time three hours ahead of UTC; tzset makes the C
			// library read the new value.
			setenv("TZ", "XST-3", 1);
			tzset();
			m_timeZoneFixed = true;
		}

		// The request must be pending before the answer arrives, and the call returns only once
		// the model has taken it.
		void answerDeal(uint64 const seconds, char const * const vendor, int32 const index)
		{
			m_model->requestDealOfTheDay();
			// The answer carries the deal's stamp in seconds, the vendor's type id and the row
			// index, with an empty vendor name sent as id zero.
			serverSends({ZoneFrame{"DealOfTheDayResponse", WireBuilder().u64(seconds).u32(vendor[0] ? wireTypeId(vendor) : 0u).u32(static_cast<uint32_t>(index)).bytes()}},
				[this] { return !m_model->isDealOfTheDayPending(); });
		}

		// A new player object of that id, level and way to the next level, in the zone of that
		// dungeon.
		void sendPlayerIn(uint32 const id, char const * const dungeon, uint32_t const level, float const levelFraction)
		{
			PlayerBaselines player;
			player.level = level;
			player.levelFraction = levelFraction;
			// Each call must pass a new id, since the wait ends only when the model's player has
			// that id and a dungeon template.
			serverSends({ZoneFrames::zoneSetup(wireTypeId(dungeon), id, ZoneFrames::makeId(0x90), false, 0, {}, 0, false),
				ZoneFrames::createObject(id, wireTypeId("object/avatar.obt"), 0.0f, 0.0f, 0.0f, 3, SessionTestKitNamespace::playerBaselinesFor({"MOTN", "IFPL"}, player))},
				[&] { return m_model->getPlayer() != nullptr && m_model->getPlayer()->getNetworkId() == static_cast<int32>(id) && m_model->getDungeonTemplate() != nullptr; });
		}

		// The player as a carrier of an empty inventory.
		void sendCarrier()
		{
			InventoryBaselines inventory;
			// The loadout list is sized from the configuration, and a negative count is clamped to
			// an empty list.
			inventory.loadoutNames.resize(static_cast<size_t>(std::max(0, SharedGameConfig::getNumberOfLoadouts())));
			// The object's bytes are the default player baselines, eight zero bytes, then the
			// empty inventory, under the carrier template written in SetUp.
			serverSends({ZoneFrames::zoneSetup(0, ShopWindowsTestKit::cs_playerId, ZoneFrames::makeId(0x90), false, 0, {}, 0, false),
				ZoneFrames::createObject(ShopWindowsTestKit::cs_playerId, wireTypeId(cs_carrierTemplate), 0.0f, 0.0f, 0.0f, 3, PlayerBaselines().bytes() + std::string(8, '\0') + inventory.bytes())},
				[&] { return m_model->getPlayer() != nullptr; });
		}

		// The zone gives the player an item of that template.
		void giveItem(unsigned char const id, char const * const itemTemplate)
		{
			// The template is fetched before the frame, so that the wait can ask whether the model
			// now owns an item of it.
			std::shared_ptr<ItemTemplate const> const item = ItemTemplateList::fetch(CrcString(itemTemplate));
			// The item is created for the fixture's player id under the given object id, so each
			// call needs its own id.
			serverSends({ZoneFrame{"ItemCreate", WireBuilder().u32(ShopWindowsTestKit::cs_playerId).raw(ZoneFrames::makeId(id)).u32(wireTypeId(itemTemplate)).u32(0).str("").bytes()}},
				[&] { return m_model->ownsItemTemplate(item); });
		}

		// Only x moves the swipe in these tests; y is held at 160, the middle of the 320-pixel
		// page.
		static void touchOf(Window & window, int32 const kind, int32 const touchId, int32 const x)
		{
			WindowEvent event;
			event.kind = kind;
			event.touchId = touchId;
			event.x = x;
			event.y = 160;
			window.handleEvent(event);
		}

		static void update(Window & window)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = 0.0f;
			window.handleEvent(event);
		}

		// The registered index of a UI state; the purchase tests expect 0 before a confirmed
		// purchase is sent and 1 after.
		static int32 awaiting(char const * const state)
		{
			return UiStateRegistry::getStateIndex(CrcString(state));
		}

		// The confirmation must be the top window when this is called.
		static ItemPurchaseConfirmationWindow & confirmation()
		{
			ItemPurchaseConfirmationWindow * const window = dynamic_cast<ItemPurchaseConfirmationWindow *>(WindowManager::getTopWindow());
			EXPECT_NE(window, nullptr);
			return *window;
		}

		// The expected purchase request payload: item and vendor type ids, a zeroed unique id of
		// cms_size bytes, a zero and an empty string.
		static std::string requestBytes(char const * const item, char const * const vendor)
		{
			return WireBuilder().u32(wireTypeId(item)).u32(wireTypeId(vendor)).raw(std::string(UniqueId::cms_size, '\0')).u32(0).str("").bytes();
		}

		bool m_timeZoneFixed = false;
	};
}

using namespace StoreOfferWindowsTestNamespace;

// ----------------------------------------------------------------------
// The premium character.

TEST_F(StoreOfferWindowsTest, thePremiumVendorFollowsTheReturnNameAndItsFirstRowSetsItemAndCost)
{
	sendPlayer();
	struct Case
	{
		char const * returnWindow;
		bool fromLobby;
		char const * vendor;
		char const * item;
		int32 cost;
	};
	// An empty return name picks the premium vendor (lantern, 25), while "lobby_main" picks the
	// lobby vendor (banner, 120), and each takes its first row.
	for (Case const & c : {Case{"", false, cs_premiumVendor, "Storm lantern", 25}, Case{"lobby_main", true, cs_lobbyPremiumVendor, "Guild banner", 120}})
	{
		SCOPED_TRACE(c.returnWindow);
		PurchasePremiumCharacterWindow & window = *new PurchasePremiumCharacterWindow(m_staticData, m_model, c.returnWindow);
		EXPECT_EQ(window.getBoolean(CrcString("premiumCharacter|fromLobby")), c.fromLobby);
		ASSERT_TRUE(window.getVendor());
		EXPECT_EQ(window.getVendor()->getName(), CrcString(c.vendor));
		ASSERT_TRUE(window.getPremiumItem());
		EXPECT_EQ(window.getPremiumItem()->getName(), c.item);
		EXPECT_EQ(window.getInteger(CrcString("premiumCharacter|cost")), c.cost);
		// Affordable from the balance that equals the cost on.
		m_model->setPlatinumTotals(static_cast<uint32>(c.cost - 1), 0);
		EXPECT_FALSE(window.getBoolean(CrcString("premiumCharacter|affordable")));
		EXPECT_EQ(window.getInteger(CrcString("premiumCharacter|platinum")), c.cost - 1);
		m_model->setPlatinumTotals(static_cast<uint32>(c.cost), 0);
		EXPECT_TRUE(window.getBoolean(CrcString("premiumCharacter|affordable")));
		// Both copies of the character stand on the stage.
		for (int index = 0; index < 2; ++index)
		{
			ASSERT_TRUE(window.getPreviewCharacter(index));
			EXPECT_TRUE(window.getPreviewCharacter(index)->isInWorld());
			EXPECT_EQ(window.getPreviewCharacter(index)->getObjectTemplateName(), CrcString("object/shown.obt"));
		}
		// Closing the window before the next case keeps each case's previews its own.
		WindowManager::removeAllWindows();
	}
}

TEST_F(StoreOfferWindowsTest, aPremiumVendorWithoutRowsOffersNothingForNothing)
{
	sendPlayer();
	// Both vendors are empty, so the lobby return name finds no row either way.
	choosePremiumVendors(cs_emptyVendor, cs_emptyVendor);
	PurchasePremiumCharacterWindow & window = *new PurchasePremiumCharacterWindow(m_staticData, m_model, "lobby_main");
	EXPECT_FALSE(window.getPremiumItem());
	EXPECT_EQ(window.getInteger(CrcString("premiumCharacter|cost")), 0);
	// Without an item, Purchase opens no confirmation and sends nothing, and the window stays on
	// top.
	command(window, "premiumCharacter|Purchase");
	EXPECT_EQ(WindowManager::getTopWindow(), &window);
	EXPECT_TRUE(sent("PlatinumItemPurchaseRequest").empty());
}

TEST_F(StoreOfferWindowsTest, aConfirmedPremiumPurchaseSendsTheRequestAndRaisesTheStateFromTheNextUpdateADeclinedOneChangesNothing)
{
	sendPlayer();
	PurchasePremiumCharacterWindow & window = *new PurchasePremiumCharacterWindow(m_staticData, m_model, std::string());
	EXPECT_EQ(awaiting("-awaiting_purchase"), 0);

	command(window, "premiumCharacter|Purchase");
	// Declining closes the confirmation and leaves the premium window on top; two frames later the
	// state is still 0 and nothing has gone out.
	command(confirmation(), "purchaseConfirmation|No");
	frame();
	EXPECT_EQ(WindowManager::getTopWindow(), &window);
	frame();
	EXPECT_EQ(awaiting("-awaiting_purchase"), 0);
	EXPECT_TRUE(sent("PlatinumItemPurchaseRequest").empty());

	command(window, "premiumCharacter|Purchase");
	ItemPurchaseConfirmationWindow & yes = confirmation();
	// The confirmation shows the cost of the vendor's first row, the lantern at 25.
	EXPECT_EQ(yes.getInteger(CrcString("purchaseConfirmation|itemCost")), 25);
	command(yes, "purchaseConfirmation|Yes");
	// The state is raised only on the next frame, together with the request.
	EXPECT_EQ(awaiting("-awaiting_purchase"), 0);
	frame();
	EXPECT_EQ(awaiting("-awaiting_purchase"), 1);
	EXPECT_EQ(sent("PlatinumItemPurchaseRequest"), std::vector<std::string>{requestBytes("item/platinum/lantern.itm", cs_premiumVendor)});
}

TEST_F(StoreOfferWindowsTest, aConfirmationThatOutlivesThePremiumWindowWritesNowhere)
{
	sendPlayer();
	PurchasePremiumCharacterWindow * const window = new PurchasePremiumCharacterWindow(m_staticData, m_model, "lobby_main");
	command(*window, "premiumCharacter|Purchase");
	// The result handler is kept past the windows' removal and all three of its callbacks are
	// called. The test expects nothing more than that these calls return.
	std::shared_ptr<ItemPurchaseConfirmationWindow::ResultInterface> const result = confirmation().getResult();
	WindowManager::removeAllWindows();
	result->onClosed(true);
	result->onPurchaseRequested();
	result->onPurchaseSent();
}

TEST_F(StoreOfferWindowsTest, continueFromTheLobbyGoesBackThereAndOnTheWayIntoAGameWithoutADungeonToTheDefaultLobby)
{
	// Both return names lead to LobbyMainWindow: "lobby_main" by returning there, and the empty
	// name because sendPlayer gives no newbie dungeon.
	for (char const * const returnWindow : {"lobby_main", ""})
	{
		SCOPED_TRACE(returnWindow);
		sendPlayer();
		PurchasePremiumCharacterWindow & window = *new PurchasePremiumCharacterWindow(m_staticData, m_model, returnWindow);
		command(window, "premiumCharacter|Continue");
		// Continue only starts the transition; the lobby window opens on the following frame.
		EXPECT_TRUE(window.isTransitioning());
		frame();
		EXPECT_EQ(windowNames().front(), "LobbyMainWindow");
		WindowManager::removeAllWindows();
	}
}

// On the way into a game, a returning account's fresh character (level 1, no experience) in a
// newbie dungeon is offered the tutorial's skip; anyone else goes to the story, and from the
// lobby Continue goes back there whatever the character.
TEST_F(StoreOfferWindowsTest, continueIntoANewbieDungeonOffersTheSkipOnlyToAReturningAccountsFreshCharacter)
{
	SharedGameConfigKit config;
	// Only crypt is a newbie dungeon, so the town case shows that another dungeon leads to the
	// story.
	config.newbieDungeons = {{"crypt", "", "dungeon/crypt.dng"}};
	config.load(m_data);
	struct Case
	{
		char const * returnWindow;
		char const * dungeon;
		uint32_t level;
		float levelFraction;
		bool completedTutorial;
		bool skipOffered;
		char const * next;
	};
	uint32 id = 20;
	// Only the first case meets every condition and gets the skip. Each later case breaks one:
	// lobby return, no completed tutorial, level 2, a fraction of 0.25, the town dungeon, or the
	// skip offer switched off.
	for (Case const & c : {Case{"", "dungeon/crypt.dng", 1, 0.0f, true, true, "SkipTutorialWindow"}, Case{"lobby_main", "dungeon/crypt.dng", 1, 0.0f, true, true, "LobbyMainWindow"},
			 Case{"", "dungeon/crypt.dng", 1, 0.0f, false, true, "StoryWindow"}, Case{"", "dungeon/crypt.dng", 2, 0.0f, true, true, "StoryWindow"},
			 Case{"", "dungeon/crypt.dng", 1, 0.25f, true, true, "StoryWindow"}, Case{"", "dungeon/town.dng", 1, 0.0f, true, true, "StoryWindow"},
			 Case{"", "dungeon/crypt.dng", 1, 0.0f, true, false, "StoryWindow"}})
	{
		SCOPED_TRACE(std::string(c.returnWindow) + " " + c.dungeon + " level " + std::to_string(c.level) + " fraction " + std::to_string(c.levelFraction) + (c.completedTutorial ? " returning" : " new") + (c.skipOffered ? "" : " no skip offer"));
		// The client configuration's skip offer (field 14).
		writeConfig({{14, c.skipOffered ? 1 : 0}});
		// Run after each config write, so each case starts from its own configuration.
		runProjectInitializeChain();
		// The pre-increment gives each case a new player id, so the wait in sendPlayerIn ends only
		// on this case's player.
		sendPlayerIn(++id, c.dungeon, c.level, c.levelFraction);
		m_model->setAccountFlags(c.completedTutorial ? std::vector<uint32>{Crc::calculate("completed_tutorial")} : std::vector<uint32>{});
		PurchasePremiumCharacterWindow & window = *new PurchasePremiumCharacterWindow(m_staticData, m_model, c.returnWindow);
		// The next window opens on top as the premium window transitions to it.
		command(window, "premiumCharacter|Continue");
		EXPECT_TRUE(window.isTransitioning());
		EXPECT_EQ(windowNames().front(), c.next);
		WindowManager::removeAllWindows();
	}
}

TEST_F(StoreOfferWindowsTest, withoutAPlayerThePremiumWindowShowsNobodyAndContinueStillWorks)
{
	// No sendPlayer here, so there is no player to preview and no vendor, and the cost reads 0.
	PurchasePremiumCharacterWindow & window = *new PurchasePremiumCharacterWindow(m_staticData, m_model, "lobby_main");
	EXPECT_FALSE(window.getPreviewCharacter(0));
	EXPECT_FALSE(window.getPreviewCharacter(1));
	EXPECT_FALSE(window.getVendor());
	EXPECT_EQ(window.getInteger(CrcString("premiumCharacter|cost")), 0);
	// Touches on a window without previews must still be handled.
	touchOf(window, WindowEvent::K_touchBegan, 1, 100);
	touchOf(window, WindowEvent::K_touchMoved, 1, 150);
	// A key-up with code zero here puts the window into its transition without any preview or
	// vendor.
	WindowEvent key;
	key.kind = WindowEvent::K_keyUp;
	key.keyCode = 0;
	window.handleEvent(key);
	EXPECT_TRUE(window.isTransitioning());
}

TEST_F(StoreOfferWindowsTest, aSwipeTurnsBothPreviewsAlikeWhateverTouchStartedItANewTouchTakesOverAndTheAngleStaysInOneTurn)
{
	sendPlayer();
	// 0.4 degrees per pixel in radians, so the 50-pixel move below turns the previews by 20
	// degrees, about 0.349 rad.
	float const perPixel = 0.4f * std::numbers::pi_v<float> / 180.0f;
	for (int32 const touchId : {1, 7})
	{
		SCOPED_TRACE(touchId);
		PurchasePremiumCharacterWindow & window = *new PurchasePremiumCharacterWindow(m_staticData, m_model, std::string());
		Transform const before = window.getPreviewCharacter(1)->getTransform_o2p();
		touchOf(window, WindowEvent::K_touchBegan, touchId, 100);
		touchOf(window, WindowEvent::K_touchMoved, touchId, 150);
		EXPECT_NEAR(window.getPreviewYaw(), 50 * perPixel, 1e-5f);
		// Moves of another touch are ignored; a new touch takes over from where it begins.
		touchOf(window, WindowEvent::K_touchMoved, touchId + 1, 400);
		EXPECT_NEAR(window.getPreviewYaw(), 50 * perPixel, 1e-5f);
		// The second touch begins at x 0 and takes over, so later moves of the first touch no
		// longer count.
		touchOf(window, WindowEvent::K_touchBegan, touchId + 1, 0);
		touchOf(window, WindowEvent::K_touchMoved, touchId, 300);
		EXPECT_NEAR(window.getPreviewYaw(), 50 * perPixel, 1e-5f);
		// Ending another touch does not stop the swipe; ending the swipe's does.
		touchOf(window, WindowEvent::K_touchEnded, touchId, 0);
		touchOf(window, WindowEvent::K_touchMoved, touchId + 1, 10);
		EXPECT_NEAR(window.getPreviewYaw(), 60 * perPixel, 1e-5f);
		// Ending the leading touch stops the swipe, so the move after it leaves the angle at 60
		// pixels.
		touchOf(window, WindowEvent::K_touchEnded, touchId + 1, 10);
		touchOf(window, WindowEvent::K_touchMoved, touchId + 1, 100);
		EXPECT_NEAR(window.getPreviewYaw(), 60 * perPixel, 1e-5f);
		// Both copies turned by the same angle.
		for (int index = 0; index < 2; ++index)
		{
			Vector const forward = window.getPreviewCharacter(index)->getTransform_o2p().getAxisK();
			// A positive yaw lowers atan2(x, z) of each preview's forward axis by the same angle.
			EXPECT_NEAR(std::atan2(forward.x, forward.z), std::atan2(before.getAxisK().x, before.getAxisK().z) - 60 * perPixel, 1e-4f) << index;
		}
		// Many turns stay within one.
		touchOf(window, WindowEvent::K_touchBegan, 3, 0);
		for (int32 x = 300; x <= 6000; x += 300)
		{
			touchOf(window, WindowEvent::K_touchMoved, 3, x);
			EXPECT_GT(window.getPreviewYaw(), -std::numbers::pi_v<float>);
			EXPECT_LE(window.getPreviewYaw(), std::numbers::pi_v<float>);
		}
		WindowManager::removeAllWindows();
	}
}

// ----------------------------------------------------------------------
// The deal of the day.

TEST_F(StoreOfferWindowsTest, openedWhileTheDealIsAwaitedItShowsTheWaitingPageAndLeavesAfterAnEmptyAnswer)
{
	sendPlayer();
	// The request is pending before the window opens, so the window starts on its waiting page
	// without a stage.
	m_model->requestDealOfTheDay();
	DealOfTheDayWindow & window = *new DealOfTheDayWindow(m_staticData, m_model, true, "lobby_main");
	EXPECT_TRUE(DealOfTheDayWindow::isOpen());
	EXPECT_TRUE(window.getBoolean(CrcString("dealOfTheDay|waiting")));
	EXPECT_FALSE(window.getStage());
	// While the answer is awaited, the window stays on top through a frame.
	frame();
	EXPECT_EQ(WindowManager::getTopWindow(), &window);
	// An all-zero answer gives no vendor, so on the next frame the window leaves for the lobby it
	// was opened from.
	serverSends({ZoneFrame{"DealOfTheDayResponse", WireBuilder().u64(0).u32(0).u32(0).bytes()}}, [this] { return !m_model->isDealOfTheDayPending(); });
	frame();
	EXPECT_EQ(windowNames().front(), "LobbyMainWindow");
	EXPECT_FALSE(DealOfTheDayWindow::isOpen());
}

TEST_F(StoreOfferWindowsTest, aDealShowsItsItemCostsAndCountdownToLocalMidnight)
{
	fixTimeZone();
	sendPlayer();
	// 23:59:30 local time.
	uint64 const stamped = Timestamp::parse("2026-03-14 23:59:30").getSecondsSinceEpoch();
	struct Case
	{
		int32 index;
		char const * name;
		int32 cost;
		int32 originalCost;
		bool discounted;
	};
	// Index 3 is left to the account flag test. Index 4 costs 0 and is not discounted, and index
	// 2's equal costs read as not discounted.
	for (Case const & c : {Case{0, "Storm lantern", 25, 0, true}, Case{1, "Guild banner", 100, 120, true}, Case{2, "Flag", 10, 10, false}, Case{4, "Storm lantern", 0, 0, false}})
	{
		SCOPED_TRACE(c.index);
		answerDeal(stamped, cs_dealVendor, c.index);
		DealOfTheDayWindow & window = *new DealOfTheDayWindow(m_staticData, m_model, true, "lobby_main");
		EXPECT_EQ(window.getString(CrcString("dealOfTheDay|itemName")), c.name);
		EXPECT_EQ(window.getInteger(CrcString("dealOfTheDay|itemCost")), c.cost);
		EXPECT_EQ(window.getInteger(CrcString("dealOfTheDay|itemOriginalCost")), c.originalCost);
		EXPECT_EQ(window.getBoolean(CrcString("dealOfTheDay|discounted")), c.discounted);
		m_model->setPlatinumTotals(static_cast<uint32>(c.cost), 0);
		EXPECT_TRUE(window.getBoolean(CrcString("dealOfTheDay|affordable")));
		EXPECT_EQ(window.getInteger(CrcString("dealOfTheDay|platinum")), c.cost);
		// Skipped for a zero cost, since cost - 1 would wrap to a huge unsigned balance.
		if (c.cost > 0)
		{
			m_model->setPlatinumTotals(static_cast<uint32>(c.cost - 1), 0);
			EXPECT_FALSE(window.getBoolean(CrcString("dealOfTheDay|affordable")));
		}
		EXPECT_TRUE(window.getBoolean(CrcString("dealOfTheDay|fromLobby")));
		EXPECT_FALSE(window.getBoolean(CrcString("dealOfTheDay|waiting")));
		ASSERT_TRUE(window.getCharacter());
		EXPECT_TRUE(window.getCharacter()->isInWorld());

		EXPECT_EQ(window.getString(CrcString("dealOfTheDay|remainingHours")), "00");
		EXPECT_EQ(window.getString(CrcString("dealOfTheDay|remainingMinutes")), "00");
		EXPECT_EQ(window.getString(CrcString("dealOfTheDay|remainingSeconds")), "29");
		EXPECT_FALSE(window.getBoolean(CrcString("dealOfTheDay|expired")));
		// Thirty one-second steps carry the clock past local midnight, and the deal then reads as
		// expired.
		for (int second = 0; second < 30; ++second)
			WindowManager::alter(1.0f);
		EXPECT_TRUE(window.getBoolean(CrcString("dealOfTheDay|expired")));
		WindowManager::removeAllWindows();
	}
}

TEST_F(StoreOfferWindowsTest, aDealIndexOutsideTheRecordsBelowZeroTooGivesNoItemAndTheWindowLeaves)
{
	sendPlayer();
	// With five rows, index 5 is the first past the end. With fromLobby false, the window leaves
	// for StatusWindow on the next frame.
	for (int32 const index : {-1, 5, 1000})
	{
		SCOPED_TRACE(index);
		answerDeal(0, cs_dealVendor, index);
		DealOfTheDayWindow & window = *new DealOfTheDayWindow(m_staticData, m_model, false, "lobby_main");
		EXPECT_FALSE(window.getItem());
		EXPECT_EQ(window.getInteger(CrcString("dealOfTheDay|itemCost")), 0);
		EXPECT_EQ(window.getString(CrcString("dealOfTheDay|itemName")), "");
		frame();
		EXPECT_EQ(windowNames().front(), "StatusWindow");
		WindowManager::removeAllWindows();
	}
}

TEST_F(StoreOfferWindowsTest, anAccountFlagItemIsPurchasableUntilTheAccountHoldsItsFlagAndTooShortANameReadsNoFlag)
{
	sendPlayer();
	struct Case
	{
		int32 index;
		char const * accountFlag;
		bool purchasable;
	};
	// A held flag blocks only a matching flag item: index 0 is not a flag item, so "vip" does not
	// block it, while index 2 is blocked by "vip" and index 3's short name is not blocked even by
	// "x.i".
	for (Case const & c : {Case{0, "vip", true}, Case{2, "", true}, Case{2, "vip", false}, Case{3, "x.i", true}, Case{3, "", true}})
	{
		SCOPED_TRACE(std::to_string(c.index) + " " + c.accountFlag);
		answerDeal(0, cs_dealVendor, c.index);
		m_model->setAccountFlags(c.accountFlag[0] ? std::vector<uint32>{Crc::calculate(c.accountFlag)} : std::vector<uint32>{});
		DealOfTheDayWindow & window = *new DealOfTheDayWindow(m_staticData, m_model, true, "lobby_main");
		EXPECT_EQ(window.getBoolean(CrcString("dealOfTheDay|purchasable")), c.purchasable);
		WindowManager::removeAllWindows();
	}
}

TEST_F(StoreOfferWindowsTest, buyingTheDealSendsTheRequestWithItsTwoNamesAndRaisesTheStateFromTheNextUpdate)
{
	sendPlayer();
	// Index 1 is the banner at 100 platinum, against an original 120.
	answerDeal(0, cs_dealVendor, 1);
	DealOfTheDayWindow & window = *new DealOfTheDayWindow(m_staticData, m_model, true, "lobby_main");
	EXPECT_EQ(awaiting("-dotd:awaiting_purchase"), 0);
	EXPECT_FALSE(window.getBoolean(CrcString("dealOfTheDay|itemOwned")));
	command(window, "dealOfTheDay|Purchase");
	ItemPurchaseConfirmationWindow & yes = confirmation();
	// The confirmation shows the deal's own cost, not the original cost.
	EXPECT_EQ(yes.getInteger(CrcString("purchaseConfirmation|itemCost")), 100);
	command(yes, "purchaseConfirmation|Yes");
	EXPECT_EQ(awaiting("-dotd:awaiting_purchase"), 0);
	frame();
	EXPECT_EQ(awaiting("-dotd:awaiting_purchase"), 1);
	EXPECT_EQ(sent("PlatinumItemPurchaseRequest"), std::vector<std::string>{requestBytes("item/platinum/banner.itm", cs_dealVendor)});
}

// Owned is the session's test: an item of the deal's template in the player's inventory, which
// the zone creates there once the purchase went through.
TEST_F(StoreOfferWindowsTest, theDealItemIsOwnedOnceTheZoneCreatesItInThePlayersInventory)
{
	// The carrier has an inventory, which the zone needs before it can create items in it.
	sendCarrier();
	answerDeal(0, cs_dealVendor, 1);
	DealOfTheDayWindow & window = *new DealOfTheDayWindow(m_staticData, m_model, true, "lobby_main");
	command(window, "dealOfTheDay|Purchase");
	command(confirmation(), "purchaseConfirmation|Yes");
	// The purchase has gone out, but ownership waits on the zone creating the item.
	frame();
	EXPECT_FALSE(window.getBoolean(CrcString("dealOfTheDay|itemOwned")));
	// Another item is not the deal's.
	giveItem(0x61, "item/platinum/lantern.itm");
	EXPECT_FALSE(window.getBoolean(CrcString("dealOfTheDay|itemOwned")));
	// Once the banner template is in the inventory the deal reads as owned, and the window stays
	// open.
	giveItem(0x62, "item/platinum/banner.itm");
	EXPECT_TRUE(window.getBoolean(CrcString("dealOfTheDay|itemOwned")));
	EXPECT_EQ(WindowManager::getTopWindow(), &window);
}

TEST_F(StoreOfferWindowsTest, continueGoesBackToTheLobbyOrToTheStatusScreensStorePageByOpener)
{
	sendPlayer();
	// fromLobby alone picks the destination, since the return name is "lobby_main" in both cases.
	for (bool const fromLobby : {true, false})
	{
		SCOPED_TRACE(fromLobby);
		answerDeal(0, cs_dealVendor, 0);
		DealOfTheDayWindow & window = *new DealOfTheDayWindow(m_staticData, m_model, fromLobby, "lobby_main");
		command(window, "dealOfTheDay|Continue");
		frame();
		EXPECT_EQ(windowNames().front(), fromLobby ? "LobbyMainWindow" : "StatusWindow");
		WindowManager::removeAllWindows();
	}
}

TEST_F(StoreOfferWindowsTest, aLostConnectionEndsTheDealAtTheDisconnectNotice)
{
	sendPlayer();
	answerDeal(0, cs_dealVendor, 0);
	new DealOfTheDayWindow(m_staticData, m_model, true, "lobby_main");
	// After the drop, a single frame leaves NotifyWindow first with AccountWindow behind it.
	m_model->getZoneConnection()->disconnect();
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"NotifyWindow", "AccountWindow"}));
}

TEST_F(StoreOfferWindowsTest, aDealSwipeTurnsTheCharacterAlikeWhateverTouchStartedItAndEndingAnyTouchStopsIt)
{
	sendPlayer();
	answerDeal(0, cs_dealVendor, 0);
	float const perPixel = 0.4f * std::numbers::pi_v<float> / 180.0f;
	for (int32 const touchId : {1, 7})
	{
		SCOPED_TRACE(touchId);
		DealOfTheDayWindow & window = *new DealOfTheDayWindow(m_staticData, m_model, true, "lobby_main");
		touchOf(window, WindowEvent::K_touchBegan, touchId, 100);
		touchOf(window, WindowEvent::K_touchMoved, touchId, 150);
		EXPECT_NEAR(window.getCharacterYaw(), 50 * perPixel, 1e-5f);
		// Unlike the premium window, ending any touch stops this swipe, so the first touch's move
		// to 250 no longer turns the character.
		touchOf(window, WindowEvent::K_touchEnded, touchId + 1, 0);
		touchOf(window, WindowEvent::K_touchMoved, touchId, 250);
		EXPECT_NEAR(window.getCharacterYaw(), 50 * perPixel, 1e-5f);
		// A new touch starts a fresh swipe, whose long run must still keep the yaw within one
		// turn.
		touchOf(window, WindowEvent::K_touchBegan, touchId + 1, 0);
		for (int32 x = 300; x <= 6000; x += 300)
		{
			touchOf(window, WindowEvent::K_touchMoved, touchId + 1, x);
			EXPECT_GT(window.getCharacterYaw(), -std::numbers::pi_v<float>);
			EXPECT_LE(window.getCharacterYaw(), std::numbers::pi_v<float>);
		}
		WindowManager::removeAllWindows();
	}
}

TEST_F(StoreOfferWindowsTest, theirHelpersAnswerTheirDomainsInTheirOrderTheDealsWaitingPageToo)
{
	using namespace HostedHelpersTestKit;
	sendPlayer();
	// The premium window hosts only the player helper, while the deal window hosts the player,
	// system message and wait helpers, in that order.
	expectHosted(*new PurchasePremiumCharacterWindow(m_staticData, m_model, "lobby_main"), {player()});
	expectHosted(*new DealOfTheDayWindow(m_staticData, m_model, true, "lobby_main"), {player(), systemMessage(), wait()});
}
