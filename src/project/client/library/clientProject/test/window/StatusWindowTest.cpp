/*
 * Drives the status screen window through a live client session and checks what it shows, sends
 * and opens. StatusWindowFixture writes the data files, the status-page table and the player's
 * baselines. It then zones the session into the town with the local player and one other player,
 * and opens a StatusWindow on a chosen tab and object. Each test feeds the window UI commands, key
 * or touch events, or session events, and reads back the page shown, the top window, the recorded
 * platform calls and the frames received by the zone. Windows are never deleted directly: cases
 * end with WindowManager::removeAllWindows, and TearDown runs it before the session model goes.
 */
#include "../game/SessionFixture.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "../game/SessionTopicsTestKit.h"
#include "../game/DungeonTablesTestKit.h"
#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingRenderer.h"
#include "clientTestSupport/SharedGameConfigKit.h"
#include "WindowTestKit.h"
#include "HostedHelpersTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DailyRewardManager.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/utility/AssetLoader.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/DealOfTheDayWindow.h"
#include "shared/window/ImageMotionWindow.h"
#include "shared/window/LeaderboardWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/RewardEffectCompletedEvent.h"
#include "shared/window/StatusWindow.h"
#include "shared/ui/AbilityEffectDetailsUiHelper.h"
#include "shared/ui/AchievementsUiHelper.h"
#include "shared/ui/AccountDetailsUiHelper.h"
#include "shared/ui/AccountModifyUiHelper.h"
#include "shared/ui/AccountRegisterUiHelper.h"
#include "shared/ui/ActiveCharacterUiHelper.h"
#include "shared/ui/AdUiHelper.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/AuctionUiHelper.h"
#include "shared/ui/ChatUiHelper.h"
#include "shared/ui/CommunityUiHelper.h"
#include "shared/ui/CraftingUiHelper.h"
#include "shared/ui/CustomizationUiHelper.h"
#include "shared/ui/DailyRewardUiHelper.h"
#include "shared/ui/FriendUiHelper.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/ui/GameNotificationUiHelper.h"
#include "shared/ui/GoalUiHelper.h"
#include "shared/ui/GuildUiHelper.h"
#include "shared/ui/ItemSetUiHelper.h"
#include "shared/ui/NativeXUiHelper.h"
#include "shared/ui/NetworkUiHelper.h"
#include "shared/ui/NewsUiHelper.h"
#include "shared/ui/OptionsUiHelper.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/ui/PlayerRenameUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"
#include "shared/ui/QuestUiHelper.h"
#include "shared/ui/RegionalLocationUiHelper.h"
#include "shared/ui/SkillUiHelper.h"
#include "shared/ui/StashUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/TradeUiHelper.h"
#include "shared/ui/TitleUiHelper.h"
#include "shared/ui/TrialpayUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/ui/VendorUiHelper.h"
#include "shared/store/Vendor.h"
#include "starterDataKit/ClientDataTableKitFiles.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/InventoryBaselines.h"
#include "testSupport/ItemTemplateFile.h"

#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/inventory/Item.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/ItemMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/time/Timestamp.h"
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/ButtonUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiParameterTable.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace WindowTestKit;

namespace StatusWindowTestNamespace
{
	// The dungeon the session is zoned into during SetUp; its dungeon table row is given the empty
	// notify page as its HUD page, and the stats test expects it to need no purchase.
	char const * const cs_town = "dungeon/town.dng";
	// Object id of the local player: passed to ZoneSetupEvent as the player's id and to fireCreate
	// with the carrier template.
	uint32 const cs_playerId = 5;
	// Object id of the second player, whose screens are opened on "inspect"; the give test expects
	// it as the trade request's recipient id.
	uint32 const cs_otherId = 6;
	// Written in SetUp with one boundary control named "gold_reward_target"; the tests that tap
	// the leaderboard button overwrite it with the kit's menu page before opening a window.
	char const * const cs_menuPage = "ui/status/menu.uip";
	// The player carries one item without slots, which the inventory lists first.
	char const * const cs_carrierTemplate = "object/carrier.obt";
	// Item template written before the engine starts and carried by the local player under
	// m_giftId; selecting the first inventory item selects it.
	char const * const cs_giftItem = "item/gift.itm";

	// Builds a UniqueId from the first UniqueId::cms_size bytes of a string: a shorter string is
	// padded with zero bytes and a longer one is cut. The give test uses it to turn the baseline
	// id string m_giftId into the id expected in the request.
	UniqueId idOfBytes(std::string const & bytes)
	{
		// Zero-initialised so that every byte the copy does not reach stays zero.
		uint8 raw[UniqueId::cms_size] = {};
		std::memcpy(raw, bytes.data(), std::min(bytes.size(), sizeof(raw)));
		return UniqueId::fromBytes(raw);
	}

	// A deal window that counts itself as the real one does.
	class StatusWindowTestDealWindow : public TestGameWindow
	{
	public:
		// Named "DealOfTheDayWindow" so the deal test can match it by getName against the top
		// window.
		StatusWindowTestDealWindow() :
			TestGameWindow("DealOfTheDayWindow")
		{
		}

	private:
		// Lives as long as the window, so while this window exists it is counted as an open deal
		// window, the same condition the deal test sets up for its already-open case with a bare
		// OpenCount.
		DealOfTheDayWindow::OpenCount const m_openCount;
	};

	// Takes over the opening of the deal window while installed through
	// DealOfTheDayWindow::setImplementation: it records each request and hands back a new
	// StatusWindowTestDealWindow.
	class StatusWindowTestDealOpener : public DealOfTheDayWindow::Implementation
	{
	public:
		Window * open(std::shared_ptr<GameSettings> const &, std::shared_ptr<DynamicData> const &, int32 const mode, std::string const & returnWindow) override
		{
			// Each open is recorded as "mode,returnWindow"; an open in mode 0 from a screen that
			// returns to lobby_main records "0,lobby_main", which is what the deal test expects.
			opened.push_back(std::to_string(mode) + "," + returnWindow);
			return new StatusWindowTestDealWindow;
		}

		// The requests in the order made; the deal test clears it before each case.
		std::vector<std::string> opened;
	};

	// A session in the town with its player and another player, and a status-page table with
	// "menu" (its page holds "gold_reward_target"), "inventory", "storefront" and "respec".
	class StatusWindowFixture : public SessionFixture
	{
	protected:
		// The base fixture's hook for connection services; this fixture installs GameWindow's.
		void installConnectionServices() override
		{
			GameWindow::install();
		}

		void SetUp() override
		{
			// Before the engine starts, so that baselines can name the item by CRC.
			m_data.writeFile(cs_giftItem, ItemTemplateFile().tree().toIff());
			m_data.writeFile(SharedGameKitFiles::cms_inventoryTemplateName, SharedGameKitFiles::makeInventoryTemplate());
			writePlayerTemplate(cs_carrierTemplate, {"MOTN", "IFPL", SharedGameKitFiles::cms_inventoryTemplateName});
			SessionFixture::SetUp();
			// The "disconnect" notice text is what the lost-connection test expects the notify
			// window to show.
			setNotices({{"disconnect", "Connection lost."}});
			ClientGameConfig::install();
			CaptionedIconTableList::install();
			// The menu page's boundary control, and the reward's sounds.
			if (!UiControlFactory::isInstalled())
				UiControlFactory::install();
			// Boundary controls back the menu page's BNDC form; the sample and sound template
			// lists serve the reward's sounds.
			BoundaryUiControl::install();
			SampleList::install();
			SoundTemplateList::install();
			DataFileBuilder empty;
			// An empty page with no name; its XML is written under each placeholder page name
			// below, so the notify, account and HUD pop-up windows a test opens find a readable
			// page.
			UiPageTestKit::openPage(empty, 480, 320, "");
			UiPageTestKit::closePage(empty);
			for (char const * const name : {"ui/notify.uip", "ui/account.uip"})
				m_data.writeFile(name, empty.toXml());
			// The pop-up pages the kit lists for the HUD get the same empty page.
			for (char const * const name : WindowTestKit::hudPopUpPageNames())
				m_data.writeFile(name, empty.toXml());
			DataFileBuilder menu;
			// The menu page is 480 by 320, with a boundary form and one control
			// "gold_reward_target" at (100, 50) sized 40 by 20.
			UiPageTestKit::openPage(menu, 480, 320, "menu");
			UiPageTestKit::emptyKindForm(menu, "BNDC");
			UiPageTestKit::openCommon(menu, UiPageTestKit::Common("gold_reward_target").at(100, 50).size(40, 20));
			UiPageTestKit::closeCommon(menu);
			UiPageTestKit::closePage(menu);
			m_data.writeFile(cs_menuPage, menu.toXml());
			// Row 0 from the kit for the town, with its HUD page set to the empty notify page
			// written above.
			DungeonTableFiles::Row town = DungeonTableFiles::row(cs_town, 0);
			town.hudPage = "ui/notify.uip";
			loadDungeonTables(m_data, {town});

			// The status-page table: only "menu" names a page file, and the first test shows only
			// menu yields a page object. A tab missing from this table, such as "nowhere", is
			// shown and named as menu.
			std::string const bytes = GameSettingsFile::makeWithPages(0, false, {{"menu", cs_menuPage}, {"inventory"}, {"stash"}, {"storefront"}, {"respec"}, {"accountregister"}, {"accountmodify"}});
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			// Read from memory through m_loader; the waiting-page test rebuilds the settings the
			// same way with a waiting page added.
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);

			makeModel();
			connect();
			// Zones the session into the town with cs_playerId as the local player; the remaining
			// arguments are left empty, zero or false.
			ZoneSetupEvent::fire(*m_session, CrcString(cs_town), cs_playerId, UniqueId(), false, 0, {}, CrcString(), false);
			InventoryBaselines inventory;
			inventory.carried = {{m_giftId, cs_giftItem}};
			// One empty name per loadout; std::max keeps a negative count from the config at zero
			// instead of letting it turn into a huge size_t.
			inventory.loadoutNames.resize(static_cast<size_t>(std::max(0, SharedGameConfig::getNumberOfLoadouts())));
			// The player's baseline bytes are the player baselines, eight zero bytes, then the
			// inventory with the gift carried.
			m_player = fireCreate(cs_playerId, cs_carrierTemplate, PlayerBaselines().bytes() + std::string(8, '\0') + inventory.bytes());
			ASSERT_TRUE(m_player);
			// The other player gets the plain avatar template and no baselines.
			m_other = fireCreate(cs_otherId, "object/avatar.obt");
			ASSERT_TRUE(m_other);
			// Processes what the creates queued before any test starts.
			drain();
		}

		void TearDown() override
		{
			// The windows hold the session model: they go before it.
			WindowManager::removeAllWindows();
			m_player.reset();
			m_other.reset();
			SessionFixture::TearDown();
		}

		// Creates a StatusWindow on tab with argument and return window, for object or, when that
		// is null, the local player. The caller never deletes it: the tests rely on
		// WindowManager::removeAllWindows to dispose of it, and the returned reference is valid
		// only until then.
		StatusWindow & open(std::string const & tab, std::string const & argument = std::string(), std::string const & returnWindow = std::string(), std::shared_ptr<Object> const & object = nullptr)
		{
			return *new StatusWindow(m_settings, m_model, object ? object : m_player, returnWindow, tab, argument, CrcString());
		}

		// A key event carrying only its kind and key code; every other field keeps WindowEvent's
		// defaults.
		static WindowEvent key(int32 const kind, int32 const code)
		{
			WindowEvent event;
			event.kind = kind;
			event.keyCode = code;
			return event;
		}

		// Loads the settings' assets; the waiting-page test processes its pending requests by hand
		// before opening a window.
		AssetLoader m_loader;
		// For a test that draws; it outlives the engine's removal.
		std::unique_ptr<RecordingRenderer> m_renderer;
		// Shared with every window the tests open; the waiting-page test replaces it.
		std::shared_ptr<GameSettings> m_settings;
		std::shared_ptr<Object> m_player;
		std::shared_ptr<Object> m_other;
		// The gift's id in the baselines' string form, made from 7; idOfBytes turns it into the
		// UniqueId a give request carries.
		std::string const m_giftId = InventoryBaselines::makeId(7);
	};
}

using namespace StatusWindowTestNamespace;

// Each case opens a screen, checks the page and argument it settles on, and removes it before the
// next. A tab "page:argument" splits at its first colon, and an argument in the tab replaces the
// given one even when empty. The piece after a second colon is not kept: "a:b:c" names the missing
// page "a", shown as menu, with argument "b".
TEST_F(StatusWindowFixture, theTabMayCarryItsArgumentAndAPageMissingFromTheTableShowsMenu)
{
	struct Case
	{
		char const * tab;
		char const * argument;
		char const * page;
		char const * pageArgument;
	};
	Case const cases[] = {
		{"inventory:weapons", "", "inventory", "weapons"},
		{"storefront:vendor/x.vnd", "", "storefront", "vendor/x.vnd"},
		{"a:b:c", "", "menu", "b"},
		{"inventory", "kept", "inventory", "kept"},
		{"nowhere", "", "menu", ""},
		{"inventory:", "dropped", "inventory", ""},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.tab);
		StatusWindow & window = open(c.tab, c.argument);
		EXPECT_EQ(window.getPageName(), c.page);
		EXPECT_EQ(window.getPageArgument(), c.pageArgument);
		// A window opened on a tab starts with no page history.
		EXPECT_TRUE(window.getPageHistory().empty());
		// The filter is the CRC of the argument only on the inventory page with a non-empty
		// argument: "inventory:weapons" filters by Crc::calculate("weapons"), while "inventory:"
		// keeps the configured default category.
		bool const inventory = std::string(c.page) == "inventory" && *c.pageArgument != '\0';
		EXPECT_EQ(window.getInventoryUiHelper().getFilter(), inventory ? Crc::calculate(c.pageArgument) : ClientGameConfig::getInventoryDefaultCategory().getCrc());
		// The vendor helper loads the vendor the argument names.
		std::shared_ptr<Vendor const> const vendor = window.getVendorUiHelper().getVendor();
		// Of these cases only the storefront one expects a vendor, named by its argument.
		EXPECT_EQ(vendor ? vendor->getName().getStdString() : std::string(), std::string(c.page) == "storefront" ? c.pageArgument : "");
		// Only the menu entry of the table names a page file, so only menu cases have a page
		// object.
		EXPECT_EQ(window.getPage() != nullptr, std::string(c.page) == "menu");
		// Removed per case so the next case's window is the only one.
		WindowManager::removeAllWindows();
	}
}

// Starting on menu with an empty history, switching to inventory records menu, and switching to
// the missing page records inventory and shows menu, leaving history {menu, inventory}. Each
// goBack pops the last entry and shows it without recording the page left. Two go backs give
// inventory, then menu with an empty history, after which goBack returns false.
TEST_F(StatusWindowFixture, switchingRemembersThePageLeftAndGoingBackShowsItWithoutRememberingAgain)
{
	StatusWindow & window = open("menu");
	EXPECT_FALSE(window.goBack());
	window.switchPage("inventory");
	window.switchPage("missing");
	EXPECT_EQ(window.getPageName(), "menu");
	EXPECT_EQ(window.getPageHistory(), (std::vector<std::string>{"menu", "inventory"}));
	EXPECT_TRUE(window.goBack());
	EXPECT_EQ(window.getPageName(), "inventory");
	EXPECT_TRUE(window.goBack());
	EXPECT_EQ(window.getPageName(), "menu");
	EXPECT_TRUE(window.getPageHistory().empty());
	EXPECT_FALSE(window.goBack());
}

TEST_F(StatusWindowFixture, closingReturnsToANewWorldViewOrToTheLobbyWindowItCameFrom)
{
	// The host window shows the kit's dungeon marks, drawn from image atlases.
	GraphicsInstalls::installTextures(nullptr);
	ImageAtlasList::install();
	struct Case
	{
		char const * returnWindow;
		char const * next;
	};
	// An empty return window closes to a new ClientGameServerWindow; each lobby name opens its own
	// lobby window, and any other name falls back to the main lobby.
	Case const cases[] = {
		{"", "ClientGameServerWindow"},
		{"lobby_host", "LobbyHostWindow"},
		{"lobby_join", "LobbyJoinWindow"},
		{"lobby_main", "LobbyMainWindow"},
		{"elsewhere", "LobbyMainWindow"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.returnWindow);
		StatusWindow & window = open("menu", "", c.returnWindow);
		// Closing leaves the screen in place while it transitions, so the manager holds it and the
		// window it opened: two in all.
		window.close();
		EXPECT_TRUE(window.isTransitioning());
		// A second close opens nothing more.
		window.close();
		EXPECT_EQ(WindowManager::getNumberOfWindows(), 2);
		EXPECT_STREQ(WindowManager::getTopWindow()->getName(), c.next);
		WindowManager::removeAllWindows();
	}
}

// The tell key acts on its release and only after its own press. On one's own screen the release
// is consumed and nothing opens. On another player's screen it opens a "/tell" text entry, and the
// answer goes out as one chat message with the target's name inserted after "/tell".
TEST_F(StatusWindowFixture, keyTwentySevenOnAnotherPlayersScreenOpensAWhisperToThemAndOnOnesOwnIsOnlyConsumed)
{
	// Answers the other player's name query, which the whispered text needs.
	SessionTestKitNamespace::NameAnswers names;
	names.name(*m_other, "Bob");

	StatusWindow & own = open("menu");
	WindowEvent down = key(WindowEvent::K_keyDown, StatusWindow::cms_tellKeyCode);
	WindowEvent up = key(WindowEvent::K_keyUp, StatusWindow::cms_tellKeyCode);
	own.handleEvent(down);
	// The release is reported consumed even though nothing opens.
	EXPECT_EQ(own.handleEvent(up) & Window::A_consumed, Window::A_consumed);
	EXPECT_FALSE(own.isTextEntryOpen());
	EXPECT_FALSE(m_platform.textInputActive);
	WindowManager::removeAllWindows();

	StatusWindow & other = open("menu", "", "", m_other);
	// Processes what opening the screen queued before the keys arrive.
	drain();
	// Released without its press: nothing.
	other.handleEvent(up);
	EXPECT_FALSE(other.isTextEntryOpen());
	other.handleEvent(down);
	other.handleEvent(up);
	ASSERT_TRUE(other.isTextEntryOpen());
	ASSERT_TRUE(m_platform.textInputActive);
	// The platform is asked for text with the "/tell" prompt and the maximum chat length; the
	// recorded call lists the arguments in the order passed.
	EXPECT_EQ(m_platform.calls.back(), "requestTextInput(8,," + ClientGameConfig::getPromptText("/tell") + "," + std::to_string(GameWindow::getMaximumChatLength()) + ",false)");
	// A second request while one is open asks for nothing.
	size_t const calls = m_platform.calls.size();
	other.requestCommandText("/guild", "");
	EXPECT_EQ(m_platform.calls.size(), calls);

	// Answering closes the entry and sends the text.
	m_platform.answerTextInput("hi");
	EXPECT_FALSE(other.isTextEntryOpen());
	std::vector<WireFrame> const frames = received();
	ASSERT_EQ(frames.size(), 1u);
	EXPECT_EQ(decode<ChatFromClientMessage>(frames[0]).getText(), "/tell Bob hi");
}

// Each pending state is cleared only by the response event that matches it: a purchase response
// leaves a give pending, and a give response leaves a purchase pending. A failed purchase response
// still ends the purchase, and an empty rename result ends a rename without the screen leaving.
TEST_F(StatusWindowFixture, aPendingRequestEndsOnlyWithItsOwnResponse)
{
	StatusWindow & window = open("menu");
	window.setRequestState(StatusWindow::RS_give);
	ItemPurchaseResponseEvent::get().fire(*m_session, true);
	EXPECT_EQ(window.getRequestState(), StatusWindow::RS_give);
	EXPECT_FALSE(window.isIdle());
	ItemGiveResponseEvent::get().fire(*m_session, true);
	EXPECT_TRUE(window.isIdle());

	window.setRequestState(StatusWindow::RS_purchase);
	ItemGiveResponseEvent::get().fire(*m_session, true);
	EXPECT_EQ(window.getRequestState(), StatusWindow::RS_purchase);
	ItemPurchaseResponseEvent::get().fire(*m_session, false);
	EXPECT_TRUE(window.isIdle());

	window.setRenamePending();
	EXPECT_EQ(window.getRequestState(), StatusWindow::RS_rename);
	window.onRenameResult(CrcString(), {});
	EXPECT_TRUE(window.isIdle());
	EXPECT_FALSE(window.isTransitioning());
}

TEST_F(StatusWindowFixture, theScreensRenameAsksNoNameWithoutThePlatinumAndSendsTheSameNameOnlyWhenToldEvenIfUnchanged)
{
	SessionTestKitNamespace::NameAnswers names;
	names.name(*m_player, "Ann");
	// Renaming the selected character costs 5 platinum; the account holds 4.
	UniqueId const character = UniqueId::create();
	ReceivedCharacterListEvent::fire(*m_session, 3, character, {CharacterListEntry(character, CrcString("object/avatar.obt"), "Ann", 10, 5)});
	// Four platinum is under the cost of five, so canRename is false and neither the rename
	// command nor the name entry asks the platform for anything.
	m_model->setPlatinumTotals(4, 0);
	StatusWindow & window = open("menu");
	drain();
	received();
	EXPECT_EQ(window.getInteger(CrcString("playerRename|renameCost")), 5);
	EXPECT_FALSE(window.getBoolean(CrcString("playerRename|canRename")));
	size_t const calls = m_platform.calls.size();
	for (char const * const command : {"playerRename|Rename", "playerRename|InputName"})
		window.processUiEvent(CrcString(command), 0.0f);
	EXPECT_EQ(m_platform.calls.size(), calls);
	EXPECT_FALSE(window.isTextEntryOpen());

	// With nine platinum the cost is covered and the page may rename.
	m_model->setPlatinumTotals(9, 4);
	EXPECT_TRUE(window.getBoolean(CrcString("playerRename|canRename")));
	window.processUiEvent(CrcString("playerRename|Rename"), 0.0f);
	ASSERT_TRUE(window.isTextEntryOpen());
	// The entry opens with the current name filled in, the configured prompt, a limit of 13 and a
	// final true, in that order.
	EXPECT_EQ(m_platform.calls.back(), "requestTextInput(0,Ann," + ClientGameConfig::getEnterCharacterNameText() + ",13,true)");
	// The current name typed again asks nothing of the server ...
	m_platform.answerTextInput("aNN");
	EXPECT_FALSE(window.isTextEntryOpen());
	EXPECT_TRUE(window.isIdle());
	// The typed name differs from the current one only in case, so nothing is sent and no request
	// is pending.
	EXPECT_TRUE(received().empty());
	// ... unless the page submits it as it is.
	window.processUiEvent(CrcString("playerRename|SubmitNameEvenIfUnchanged"), 0.0f);
	// Submitting puts the screen in the rename state until its result arrives and sends one rename
	// message for the selected character, carrying the current name in its own casing rather than
	// the typed one.
	EXPECT_EQ(window.getRequestState(), StatusWindow::RS_rename);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	RenameCharacterMessage const message = decode<RenameCharacterMessage>(sent[0]);
	EXPECT_EQ(message.getCharacterId(), character);
	EXPECT_EQ(message.getNewName(), "Ann");
}

// Losing the zone connection takes effect on the next WindowManager::alter: a notify window with
// the "disconnect" notice text comes to the top, with an account window to follow it.
TEST_F(StatusWindowFixture, aLostConnectionShowsDisconnectOverANewAccountWindow)
{
	open("menu");
	m_model->getZoneConnection()->disconnect();
	WindowManager::alter(0.01f);
	NotifyWindow const * const notice = dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(notice);
	EXPECT_EQ(notice->getText(), "Connection lost.");
	ASSERT_TRUE(notice->getFollowUpWindow());
	EXPECT_STREQ(notice->getFollowUpWindow()->getName(), "AccountWindow");
}

// A join response with result 0 opens the game lobby after the next alter; result 1 shows a notice
// whose follow-up window is the main lobby.
TEST_F(StatusWindowFixture, aFailedGameJoinShowsItsNoticeOverTheMainLobbyAndASuccessOpensTheGameLobby)
{
	open("menu");
	GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(0, {}));
	WindowManager::alter(0.01f);
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "LobbyGameWindow");
	WindowManager::removeAllWindows();

	open("menu");
	GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(1, {}));
	WindowManager::alter(0.01f);
	NotifyWindow const * const notice = dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(notice);
	ASSERT_TRUE(notice->getFollowUpWindow());
	EXPECT_STREQ(notice->getFollowUpWindow()->getName(), "LobbyMainWindow");
}

// A granted daily reward starts one gold flight in the screen's image motion window and fires
// RewardEffectCompletedEvent when the flight ends; the test hears that event through the local UI
// event context.
TEST_F(StatusWindowFixture, aDailyRewardFliesGoldFromTheLastTouchAndTellsTheInterfaceWhenItLands)
{
	StatusWindow & window = open("menu");
	std::vector<int32> landed;
	struct Listener
	{
		std::vector<int32> * out;
		void onLanded(int32 const kind) { out->push_back(kind); }
	} listener{&landed};
	// The matching unsubscribe at the end keeps this local listener from being called after the
	// test returns.
	RewardEffectCompletedEvent::get().subscribe(UiParameterTable::getLocalEventContext(), &listener, &Listener::onLanded);

	// Nothing granted: nothing flies.
	DailyRewardGrantedEvent::get().fire(*m_player, false, 0u);
	EXPECT_EQ(window.getImageMotionWindow().getNumberOfMotions(), 0);

	// A touch at (10, 20) comes before the grant of 25, which then starts exactly one motion.
	WindowEvent touch;
	touch.kind = WindowEvent::K_touchBegan;
	touch.x = 10;
	touch.y = 20;
	window.handleEvent(touch);
	DailyRewardGrantedEvent::get().fire(*m_player, false, 25u);
	EXPECT_EQ(window.getImageMotionWindow().getNumberOfMotions(), 1);
	EXPECT_TRUE(landed.empty());
	// Before the first draw the window offers its children nothing: the flight is driven here.
	WindowEvent update;
	update.kind = WindowEvent::K_update;
	// Just past the configured effect duration, so the flight completes in this single update and
	// reports kind 0 once.
	update.elapsedSeconds = ClientGameConfig::getRewardEffectDuration() + 0.01f;
	window.getImageMotionWindow().handleEvent(update);
	EXPECT_EQ(landed, std::vector<int32>{0});
	RewardEffectCompletedEvent::get().unsubscribe(UiParameterTable::getLocalEventContext(), &listener, &Listener::onLanded);
}

// A player change while the screen is open replaces it with a new world view: the manager then
// holds the status screen and a ClientGameServerWindow on top.
TEST_F(StatusWindowFixture, aChangedPlayerReturnsToANewWorldView)
{
	open("menu");
	drain();
	PlayerChangedEvent::get().fire(*m_session, m_other);
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 2);
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "ClientGameServerWindow");
}

// ======================================================================
// The labels and commands of the domain "status".

TEST_F(StatusWindowFixture, isPageNamesThePageShownOrAnyOfItsDoubleBarPieces)
{
	struct Case
	{
		char const * page;
		char const * label;
		bool expected;
	};
	Case const cases[] = {
		{"inventory", "status|isPage_inventory||stash", true},
		{"stash", "status|isPage_inventory||stash", true},
		{"menu", "status|isPage_inventory||stash", false},
		{"menu", "status|isPage_menu", true},
		{"inventory", "status|isPage_inv", false},
		// A missing page is shown, and named, as "menu".
		{"nowhere", "status|isPage_menu", true},
	};
	for (Case const & c : cases)
	{
		// Each case opens its own screen and removes it afterwards.
		SCOPED_TRACE(std::string(c.page) + " " + c.label);
		StatusWindow & window = open(c.page);
		EXPECT_EQ(window.getBoolean(CrcString(c.label)), c.expected);
		WindowManager::removeAllWindows();
	}
}

// Each case first shows menu and sets the account type, which is global to GameWindow and carries
// between cases. A command whose condition fails leaves the page on menu and sends nothing to the
// zone. Registering opens accountregister only for trial accounts, and modifying opens
// accountmodify only for the others.
TEST_F(StatusWindowFixture, commandsWhoseConditionFailsDoNothingAndAreNotPassedOn)
{
	StatusWindow & window = open("menu");
	drain();
	struct Case
	{
		char const * command;
		int32 accountType;
		char const * page;
	};
	Case const cases[] = {
		// No unspent point: nothing is spent.
		{"status|increaseStrength", GameWindow::AT_own, "menu"},
		{"status|increaseIntelligence", GameWindow::AT_own, "menu"},
		// Registering is for trial accounts, modifying for the others.
		{"status|RegisterAccount", GameWindow::AT_own, "menu"},
		{"status|ModifyAccount", GameWindow::AT_trial, "menu"},
		{"status|RegisterAccount", GameWindow::AT_trial, "accountregister"},
		{"status|ModifyAccount", GameWindow::AT_own, "accountmodify"},
		// Nothing selected: nothing is given.
		{"status|Give", GameWindow::AT_own, "menu"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.command);
		window.showPage("menu");
		GameWindow::setAccountType(c.accountType);
		// With no unspent points the increase label is false in every case.
		EXPECT_FALSE(window.getBoolean(CrcString("status|increaseStrength")));
		window.processUiEvent(CrcString(c.command), 1.0f);
		EXPECT_EQ(window.getPageName(), c.page);
		EXPECT_TRUE(received().empty());
	}
	// Reset so later tests start with no account type.
	GameWindow::setAccountType(GameWindow::AT_none);
	// No case made the screen leave.
	EXPECT_FALSE(window.isTransitioning());
}

// The text after "SwitchToStatusPage_" is a tab: the new screen takes its first piece as page and
// everything after the first colon as argument, so "inventory:a:b" gives page inventory and
// argument "a:b". The new screen keeps this one's return window and object.
TEST_F(StatusWindowFixture, switchToStatusPageOpensANewScreenOnTheTabWithTheRestAsItsArgument)
{
	StatusWindow & window = open("menu", "", "lobby_main");
	window.processUiEvent(CrcString("status|SwitchToStatusPage_inventory:a:b"), 1.0f);
	ASSERT_TRUE(window.isTransitioning());
	StatusWindow const * const next = dynamic_cast<StatusWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(next);
	EXPECT_EQ(next->getPageName(), "inventory");
	EXPECT_EQ(next->getPageArgument(), "a:b");
	EXPECT_EQ(next->getReturnWindow(), "lobby_main");
	EXPECT_EQ(next->getObject(), m_player);
}

// An empty leaderboard page is written so the leaderboard window can load one. The screen leaves
// for the leaderboard from the inventory page, and Back opens a new status screen, not the old
// one, on that same page with the same return window and object.
TEST_F(StatusWindowFixture, theLeaderboardOpensFromThePageShownAndReturnsToIt)
{
	DataFileBuilder empty;
	UiPageTestKit::openPage(empty, 480, 320, "");
	UiPageTestKit::closePage(empty);
	m_data.writeFile(LeaderboardWindow::cms_pageName, empty.toXml());
	StatusWindow & window = open("menu", "", "hud");
	window.switchPage("inventory");
	window.processUiEvent(CrcString("status|MenuLeaderboard"), 1.0f);
	ASSERT_TRUE(window.isTransitioning());
	// A second press while leaving opens nothing more.
	window.processUiEvent(CrcString("status|MenuLeaderboard"), 1.0f);
	// The status screen and the leaderboard.
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 2);
	LeaderboardWindow * const leaderboard = dynamic_cast<LeaderboardWindow *>(WindowManager::getTopWindow());
	ASSERT_TRUE(leaderboard);
	leaderboard->processUiEvent(CrcString("leaderboard|Back"), 1.0f);
	StatusWindow const * const back = dynamic_cast<StatusWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(back);
	EXPECT_NE(back, &window);
	EXPECT_EQ(back->getPageName(), "inventory");
	EXPECT_EQ(back->getReturnWindow(), "hud");
	EXPECT_EQ(back->getObject(), m_player);
}

TEST_F(StatusWindowFixture, theKitsMenuPageHasALeaderboardButtonThatOpensTheLeaderboard)
{
	// The button and text controls the kit's menu and leaderboard pages use.
	ButtonUiControl::install();
	TextUiControl::install();
	m_data.writeFile(cs_menuPage, ClientGameKitFiles::makeStatusMenuPage());
	m_data.writeFile(LeaderboardWindow::cms_pageName, ClientGameKitFiles::makeLeaderboardPage());
	// The page is laid out on a screen when it loads: this session has none of its own.
	int32 const screenWidth = Os::getScreenWidth();
	int32 const screenHeight = Os::getScreenHeight();
	Os::setScreenSize(480, 320);
	StatusWindow & window = open("menu");
	// Restored right after the window has loaded its page, so later code sees the session's own
	// screen size.
	Os::setScreenSize(screenWidth, screenHeight);
	ASSERT_TRUE(window.getPage());
	std::shared_ptr<UiControl> const button = window.getPage()->findControl(CrcString("Leaderboard"));
	ASSERT_TRUE(button);
	IntRectangle const place = button->getPageRectangle();
	WindowEvent touch;
	// Aims at the middle of the button's page rectangle, halving the sum of opposite edges.
	touch.x = (place.getX0() + place.getX1()) / 2;
	touch.y = (place.getY0() + place.getY1()) / 2;
	for (int32 const kind : {WindowEvent::K_touchBegan, WindowEvent::K_touchEnded})
	{
		touch.kind = kind;
		// Sent to the page directly, with the window as its handler, so the press and release
		// reach the button without going through the window's own event handling.
		window.getPage()->processInputEvent(touch, window, std::string());
	}
	ASSERT_TRUE(window.isTransitioning());
	LeaderboardWindow const * const leaderboard = dynamic_cast<LeaderboardWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(leaderboard);
	EXPECT_TRUE(leaderboard->getPage());
}

// Four cases on one session: the deal file is rewritten per case, and the deal window opens only
// when enabled, a deal is held, and no deal window is counted as open.
TEST_F(StatusWindowFixture, theDealOfTheDayOpensOnlyWhenEnabledHeldAndNotAlreadyOpen)
{
	StatusWindowTestDealOpener opener;
	DealOfTheDayWindow::setImplementation(&opener);
	struct Case
	{
		char const * name;
		bool enabled;
		bool deal;
		bool alreadyOpen;
		bool opens;
	};
	Case const cases[] = {
		// Once held, the deal stays for the cases after.
		{"no deal", true, false, false, false},
		{"switched off", false, true, false, false},
		{"a deal window exists", true, true, true, false},
		{"opens", true, true, false, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		DataFileBuilder settings;
		// A DOTD form with one STAT chunk whose first byte is the enabled flag; the rest is fixed
		// data for the deal window.
		settings.form("DOTD").form("0001").chunk("STAT").u8(c.enabled ? 1 : 0).str("ui/scene/deal.ust").str("hp_item").i32(0).f32(1.0f).end().end().end();
		m_data.writeFile(DealOfTheDayWindow::cms_fileName, settings.toIff());
		m_data.writeFile(DealOfTheDayWindow::cms_secondFileName, ClientDataTableKitFiles::makeDealOfTheDaySecond());
		// Reloaded per case so that case's enabled flag takes effect.
		DealOfTheDayWindow::load();
		if (c.deal)
			SetDealOfTheDayEvent::get().fire(*m_session, Timestamp(), CrcString("item/deal.itm"), 15);
		drain();
		ASSERT_EQ(m_model->hasDealOfTheDay(), c.deal);
		// In the already-open case a bare OpenCount lives through the command, so the screen sees
		// a deal window counted as open; the unique_ptr ends it with the case.
		std::unique_ptr<DealOfTheDayWindow::OpenCount> const existing(c.alreadyOpen ? new DealOfTheDayWindow::OpenCount : nullptr);
		opener.opened.clear();
		StatusWindow & window = open("menu", "", "lobby_main");
		window.processUiEvent(CrcString("status|DealOfTheDay"), 1.0f);
		EXPECT_EQ(window.isTransitioning(), c.opens);
		// When it opens, the request is made in mode 0 with the screen's return window.
		EXPECT_EQ(opener.opened, c.opens ? std::vector<std::string>{"0,lobby_main"} : std::vector<std::string>{});
		if (c.opens)
		{
			EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "DealOfTheDayWindow");
		}
		WindowManager::removeAllWindows();
	}
	// Clears the opener, which dies with this test, and restores the kit's deal file for later
	// tests.
	DealOfTheDayWindow::setImplementation(nullptr);
	m_data.writeFile(DealOfTheDayWindow::cms_fileName, ClientDataTableKitFiles::makeDealOfTheDay());
	DealOfTheDayWindow::load();
}

// On another player's screen, Give sends one ItemTradeRequest frame naming that player and the
// selected item, clears the selection, and keeps the give state until ItemGiveResponseEvent
// arrives. A give while one is pending, or any give on one's own screen, sends nothing.
TEST_F(StatusWindowFixture, giveSendsOneTradeRequestForTheSelectedItemAndWaitsForItsResponse)
{
	StatusWindow & window = open("inspect", "", "", m_other);
	drain();
	UniqueId const itemId = idOfBytes(m_giftId);
	// Selects the first item of the current category, which is the carried gift.
	window.processUiEvent(CrcString("inventory|SelectCategoryItem_0"), 1.0f);
	window.processUiEvent(CrcString("status|Give"), 1.0f);
	EXPECT_EQ(window.getRequestState(), StatusWindow::RS_give);
	EXPECT_FALSE(window.getInventoryUiHelper().getSelectedItem());
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0].type, wireTypeId("ItemTradeRequest"));
	ItemGiveRequestMessage const request = decode<ItemGiveRequestMessage>(sent[0]);
	EXPECT_EQ(request.getRecipientId(), cs_otherId);
	// The id in the request is the gift's baseline id converted byte for byte.
	EXPECT_EQ(request.getItemId(), itemId);

	// While it is pending, a second give sends nothing.
	window.processUiEvent(CrcString("inventory|SelectCategoryItem_0"), 1.0f);
	window.processUiEvent(CrcString("status|Give"), 1.0f);
	EXPECT_TRUE(received().empty());
	ItemGiveResponseEvent::get().fire(*m_session, true);
	EXPECT_TRUE(window.isIdle());

	// One's own screen gives nothing.
	WindowManager::removeAllWindows();
	StatusWindow & own = open("inventory");
	drain();
	own.processUiEvent(CrcString("inventory|SelectCategoryItem_0"), 1.0f);
	ASSERT_TRUE(own.getInventoryUiHelper().getSelectedItem());
	own.processUiEvent(CrcString("status|Give"), 1.0f);
	EXPECT_TRUE(received().empty());
	EXPECT_TRUE(own.isIdle());
}

// Each run of the verify command asks the platform to send mail and posts a system message, but
// only the first run sends AccountVerifiedClientRequest to the server.
TEST_F(StatusWindowFixture, theVerificationMailIsSentAndConfirmedAndAsksTheServerOnlyOnce)
{
	StatusWindow & window = open("menu");
	drain();
	std::vector<std::string> messages;
	struct Listener
	{
		std::vector<std::string> * out;
		void onMessage(std::string const & text, bool, bool) { out->push_back(text); }
	} listener{&messages};
	// Subscribed on the model and unsubscribed at the end, as the listener is a local.
	SystemMessageEvent::get().subscribe(*m_model, &listener, &Listener::onMessage);
	for (int i = 0; i < 2; ++i)
	{
		m_platform.calls.clear();
		window.processUiEvent(CrcString("status|Email_verify_account"), 1.0f);
		ASSERT_FALSE(m_platform.calls.empty());
		// rfind with position 0 returns 0 only when the last call starts with "sendMail(".
		EXPECT_EQ(m_platform.calls.back().rfind("sendMail(", 0), 0u);
	}
	EXPECT_EQ(messages.size(), 2u);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0].type, wireTypeId("AccountVerifiedClientRequest"));
	SystemMessageEvent::get().unsubscribe(*m_model, &listener, &Listener::onMessage);
}

// TargetCommand sends its text with the shown object's name appended after a space; Command sends
// its text as it is. Both go out as chat messages in the order issued.
TEST_F(StatusWindowFixture, theCommandTextsGoToTheZoneWithTheTargetsName)
{
	SessionTestKitNamespace::NameAnswers names;
	names.name(*m_other, "Bob");
	StatusWindow & window = open("inspect", "", "", m_other);
	drain();
	window.processUiEvent(CrcString("status|TargetCommand:/invite"), 1.0f);
	window.processUiEvent(CrcString("status|Command:/who"), 1.0f);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 2u);
	EXPECT_EQ(decode<ChatFromClientMessage>(sent[0]).getText(), "/invite Bob");
	EXPECT_EQ(decode<ChatFromClientMessage>(sent[1]).getText(), "/who");
	// The name label gives the inspected player's name, and the local-player label is false.
	EXPECT_EQ(window.getString(CrcString("status|name")), "Bob");
	EXPECT_FALSE(window.getBoolean(CrcString("status|targetIsLocalPlayer")));

	window.processUiEvent(CrcString("status|Tell"), 1.0f);
	ASSERT_TRUE(window.isTextEntryOpen());
	m_platform.answerTextInput("hello");
	// Tell on this screen opens a text entry too, and its answer goes out as one frame.
	ASSERT_EQ(received().size(), 1u);
}

// ======================================================================
// The helpers, the remaining labels and commands.

namespace StatusWindowTestNamespace
{
	// True when the helper's dynamic type is Helper or derives from it.
	template <typename Helper>
	bool isStatusWindowTestHelper(UiParameterInterfaceHelper const & helper)
	{
		return dynamic_cast<Helper const *>(&helper) != nullptr;
	}
}

TEST_F(StatusWindowFixture, eachHelperAnswersALabelOfItsDomainThroughTheWindow)
{
	using namespace HostedHelpersTestKit;
	// Checks, for each helper listed, that a label of its domain is answered through this screen.
	expectHosted(open("menu"), {inventory(), stash(), trade(), auction(), vendor(), chat(), activeCharacter(), gameFlow(), tutorial(), abilityEffectDetails(), accountDetails(), accountModify(), accountRegister(), achievements(), actionPoint(), ad(), community(),
		crafting(), customization(), dailyReward(), friends(), gameNotification(), guild(), itemSet(), nativeX(), network(), news(), options(), playerRename(), player(), purchasing(), quest(), regionalLocation(), skill(), systemMessage(), trialpay(), title(), goal(), wait()});
}

TEST_F(StatusWindowFixture, theHelpersAreAskedInTheirOrderAndGivenTheirPageArguments)
{
	// The screen hosts exactly these 39 helpers in this order; indices 13 and 17 used below are
	// achievements and crafting in this list.
	std::vector<std::pair<char const *, bool (*)(UiParameterInterfaceHelper const &)>> const order = {
		{"Inventory", &isStatusWindowTestHelper<InventoryUiHelper>},
		{"Stash", &isStatusWindowTestHelper<StashUiHelper>},
		{"Trade", &isStatusWindowTestHelper<TradeUiHelper>},
		{"Auction", &isStatusWindowTestHelper<AuctionUiHelper>},
		{"Vendor", &isStatusWindowTestHelper<VendorUiHelper>},
		{"Chat", &isStatusWindowTestHelper<ChatUiHelper>},
		{"ActiveCharacter", &isStatusWindowTestHelper<ActiveCharacterUiHelper>},
		{"GameFlow", &isStatusWindowTestHelper<GameFlowUiHelper>},
		{"Tutorial", &isStatusWindowTestHelper<TutorialUiHelper>},
		{"AbilityEffectDetails", &isStatusWindowTestHelper<AbilityEffectDetailsUiHelper>},
		{"AccountDetails", &isStatusWindowTestHelper<AccountDetailsUiHelper>},
		{"AccountModify", &isStatusWindowTestHelper<AccountModifyUiHelper>},
		{"AccountRegister", &isStatusWindowTestHelper<AccountRegisterUiHelper>},
		{"Achievements", &isStatusWindowTestHelper<AchievementsUiHelper>},
		{"ActionPoint", &isStatusWindowTestHelper<ActionPointUiHelper>},
		{"Ad", &isStatusWindowTestHelper<AdUiHelper>},
		{"Community", &isStatusWindowTestHelper<CommunityUiHelper>},
		{"Crafting", &isStatusWindowTestHelper<CraftingUiHelper>},
		{"Customization", &isStatusWindowTestHelper<CustomizationUiHelper>},
		{"DailyReward", &isStatusWindowTestHelper<DailyRewardUiHelper>},
		{"Friend", &isStatusWindowTestHelper<FriendUiHelper>},
		{"GameNotification", &isStatusWindowTestHelper<GameNotificationUiHelper>},
		{"Guild", &isStatusWindowTestHelper<GuildUiHelper>},
		{"ItemSet", &isStatusWindowTestHelper<ItemSetUiHelper>},
		{"NativeX", &isStatusWindowTestHelper<NativeXUiHelper>},
		{"Network", &isStatusWindowTestHelper<NetworkUiHelper>},
		{"News", &isStatusWindowTestHelper<NewsUiHelper>},
		{"Options", &isStatusWindowTestHelper<OptionsUiHelper>},
		{"PlayerRename", &isStatusWindowTestHelper<PlayerRenameUiHelper>},
		{"Player", &isStatusWindowTestHelper<PlayerUiHelper>},
		{"Purchasing", &isStatusWindowTestHelper<PurchasingUiHelper>},
		{"Quest", &isStatusWindowTestHelper<QuestUiHelper>},
		{"RegionalLocation", &isStatusWindowTestHelper<RegionalLocationUiHelper>},
		{"Skill", &isStatusWindowTestHelper<SkillUiHelper>},
		{"SystemMessage", &isStatusWindowTestHelper<SystemMessageUiHelper>},
		{"Trialpay", &isStatusWindowTestHelper<TrialpayUiHelper>},
		{"Title", &isStatusWindowTestHelper<TitleUiHelper>},
		{"Goal", &isStatusWindowTestHelper<GoalUiHelper>},
		{"Wait", &isStatusWindowTestHelper<WaitUiHelper>},
	};
	struct Case
	{
		char const * tab;
		char const * argument;
		char const * crafting;
		char const * vendor;
	};
	Case const cases[] = {
		// The crafting takes the argument as given, the vendor the tab's.
		{"achievements:vendor/tab.vnd", "vendor/given.vnd", "vendor/given.vnd", "vendor/tab.vnd"},
		{"achievements", "vendor/given.vnd", "vendor/given.vnd", "vendor/given.vnd"},
		{"menu", "vendor/given.vnd", "vendor/given.vnd", "vendor/given.vnd"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.tab) + " " + c.argument);
		StatusWindow & window = open(c.tab, c.argument);
		std::vector<std::shared_ptr<UiParameterInterfaceHelper>> const & helpers = window.getHelpers();
		// The count is checked first, so an extra or missing helper fails here instead of showing
		// up as a shifted order.
		ASSERT_EQ(helpers.size(), order.size());
		for (size_t i = 0; i < order.size(); ++i)
			EXPECT_TRUE(order[i].second(*helpers[i])) << i << " should be " << order[i].first;
		// The achievements read their argument as "category:index": a file name names neither.
		AchievementsUiHelper const & achievements = dynamic_cast<AchievementsUiHelper const &>(*helpers[13]);
		// Category 0 and selection -1 are what a file-name argument leaves.
		EXPECT_EQ(achievements.getCategory(), 0u);
		EXPECT_EQ(achievements.getSelectedItem(), -1);
		EXPECT_EQ(dynamic_cast<CraftingUiHelper const &>(*helpers[17]).getPageArgument(), c.crafting);
		ASSERT_TRUE(window.getVendorUiHelper().getVendor());
		EXPECT_EQ(window.getVendorUiHelper().getVendor()->getName().getStdString(), c.vendor);
		// The helpers that work with the inventory's selection reach it, and it reaches them.
		EXPECT_EQ(helpers[0].get(), &window.getInventoryUiHelper());
		// Trade and auction hold slots that point at the inventory helper, and the inventory
		// helper holds slots that point at the stash and trade helpers.
		EXPECT_EQ(window.getTradeUiHelper().getInventoryUiHelperSlot()->get(), &window.getInventoryUiHelper());
		EXPECT_EQ(window.getAuctionUiHelper().getInventoryUiHelperSlot()->get(), &window.getInventoryUiHelper());
		EXPECT_EQ(window.getInventoryUiHelper().getStashUiHelperSlot()->get(), &window.getStashUiHelper());
		EXPECT_EQ(window.getInventoryUiHelper().getTradeUiHelperSlot()->get(), &window.getTradeUiHelper());
		// The trade and stash helpers report equal request states.
		EXPECT_EQ(window.getTradeUiHelper().getRequestState(), window.getStashUiHelper().getRequestState());
		WindowManager::removeAllWindows();
	}
}

namespace StatusWindowTestNamespace
{
	// Answers the experience, base statistics, spent points and match counts of one object.
	struct StatusWindowTestAnswers
	{
		// Subscribes one handler per query or event on the given object; the destructor
		// unsubscribes the same set, so the answers last exactly as long as this struct, which
		// must not outlive the object.
		explicit StatusWindowTestAnswers(Object & object) :
			owner(object)
		{
			GetExperienceRatioQuery::get().subscribe(owner, this, &StatusWindowTestAnswers::experience);
			GetBaseStatisticDataQuery::get().subscribe(owner, this, &StatusWindowTestAnswers::base);
			GetSpentAttributePointsEvent::get().subscribe(owner, this, &StatusWindowTestAnswers::spent);
			GetCtfDeathsQuery::get().subscribe(owner, this, &StatusWindowTestAnswers::ctfDeaths);
			GetCtfGoalsQuery::get().subscribe(owner, this, &StatusWindowTestAnswers::ctfGoals);
			GetCtfKillsQuery::get().subscribe(owner, this, &StatusWindowTestAnswers::ctfKills);
			GetDmDeathsQuery::get().subscribe(owner, this, &StatusWindowTestAnswers::dmDeaths);
			GetDmKillsQuery::get().subscribe(owner, this, &StatusWindowTestAnswers::dmKills);
		}

		~StatusWindowTestAnswers()
		{
			GetExperienceRatioQuery::get().unsubscribe(owner, this, &StatusWindowTestAnswers::experience);
			GetBaseStatisticDataQuery::get().unsubscribe(owner, this, &StatusWindowTestAnswers::base);
			GetSpentAttributePointsEvent::get().unsubscribe(owner, this, &StatusWindowTestAnswers::spent);
			GetCtfDeathsQuery::get().unsubscribe(owner, this, &StatusWindowTestAnswers::ctfDeaths);
			GetCtfGoalsQuery::get().unsubscribe(owner, this, &StatusWindowTestAnswers::ctfGoals);
			GetCtfKillsQuery::get().unsubscribe(owner, this, &StatusWindowTestAnswers::ctfKills);
			GetDmDeathsQuery::get().unsubscribe(owner, this, &StatusWindowTestAnswers::dmDeaths);
			GetDmKillsQuery::get().unsubscribe(owner, this, &StatusWindowTestAnswers::dmKills);
		}

		// A ratio of 0.25 of 800: the screen reports 800 as the level's total and 0.25 × 800 = 200
		// as the current level's experience.
		GetExperienceRatioQuery::Ratio experience() { return {0.25f, 800.0f}; }
		StatisticData const * base() { return &baseData; }
		// Points spent: 3 on strength, none on dexterity, 7 on intelligence.
		void spent(int32 & strength, int32 & dexterity, int32 & intelligence)
		{
			strength = 3;
			dexterity = 0;
			intelligence = 7;
		}
		int32 ctfDeaths() { return 11; }
		int32 ctfGoals() { return 12; }
		int32 ctfKills() { return 13; }
		int32 dmDeaths() { return 14; }
		int32 dmKills() { return 15; }

		Object & owner;
		// Truncated toward zero: 10, 4 and 0.
		StatisticData const baseData{10.7f, 4.2f, 0.9f};
	};
}

TEST_F(StatusWindowFixture, theExperienceBaseAttributesAndMatchCountsAreTheDisplayedObjects)
{
	struct Case
	{
		char const * label;
		double answered;
	};
	Case const floats[] = {
		{"status|experienceRatio", 0.25},
		{"status|currentLevelExperience", 200.0},
		{"status|totalLevelExperience", 800.0},
	};
	Case const integers[] = {
		// The base value truncated, plus the points spent on it.
		{"status|baseStr", 13},
		{"status|baseDex", 4},
		{"status|baseInt", 7},
		{"status|ctfDeaths", 11},
		{"status|ctfGoals", 12},
		{"status|ctfKills", 13},
		{"status|dmDeaths", 14},
		{"status|dmKills", 15},
	};
	// An object without properties, so that the test alone answers.
	std::shared_ptr<Object> const shown = std::make_shared<Object>();
	// Receives the answers in the first pass, so the zeros there prove the screen asks only the
	// object it shows.
	std::shared_ptr<Object> const elsewhere = std::make_shared<Object>();
	StatusWindow & window = open("inspect", "", "", shown);
	for (bool const answered : {false, true})
	{
		SCOPED_TRACE(answered ? "answered" : "nobody answers");
		// Only the displayed object's answers count.
		std::unique_ptr<StatusWindowTestAnswers> const answers = std::make_unique<StatusWindowTestAnswers>(answered ? *shown : *elsewhere);
		for (Case const & c : floats)
			EXPECT_FLOAT_EQ(window.getFloat(CrcString(c.label)), answered ? static_cast<float>(c.answered) : 0.0f) << c.label;
		for (Case const & c : integers)
			EXPECT_EQ(window.getInteger(CrcString(c.label)), answered ? static_cast<int32>(c.answered) : 0) << c.label;
	}
	// The town needs no purchase.
	EXPECT_FALSE(window.getBoolean(CrcString("status|isSinglePlayDungeon")));
}

// Before any account data the label is empty; after AccountDataEvent it is the creation time's
// Timestamp::toString text.
TEST_F(StatusWindowFixture, theAccountCreationTimeIsTheSessionsText)
{
	StatusWindow & window = open("menu");
	EXPECT_EQ(window.getString(CrcString("status|accountCreationTime")), "");
	Timestamp const created(static_cast<uint64>(1767323045));
	AccountDataEvent::get().fire(*m_session, 500u, 120u, true, int16(3), int16(40), 7000u, int16(5), int16(6), created, {}, {});
	// Makes sure the expected text is not empty, so the two empty texts cannot match.
	ASSERT_FALSE(created.toString().empty());
	EXPECT_EQ(window.getString(CrcString("status|accountCreationTime")), created.toString());
}

TEST_F(StatusWindowFixture, loadoutNamesAreThePlayersAndRenamingOneSendsTheEnteredName)
{
	SharedGameConfigKit().set(19, 2).load(m_data);
	// Gives the player an inventory property on an empty template, so loadout names can be set
	// through its handle.
	m_player->addProperty(std::shared_ptr<Property>(new InventoryProperty(*m_player, std::make_shared<InventoryPropertyTemplate const>(CrcString()))));
	InventoryProperty::Handle inventory(*m_player);
	inventory.setLoadoutName(0, "Farm");
	inventory.setLoadoutName(1, "PvP");
	// Inspecting another player still names one's own loadouts.
	StatusWindow & window = open("inspect", "", "", m_other);
	drain();
	struct Case
	{
		char const * label;
		char const * name;
	};
	// The index comes from the label's suffix: out-of-range 2 and -1 give an empty name, and "1x"
	// reads as 1, so characters after the digits are ignored.
	Case const cases[] = {
		{"status|loadoutName_0", "Farm"},
		{"status|loadoutName_1", "PvP"},
		{"status|loadoutName_2", ""},
		{"status|loadoutName_-1", ""},
		{"status|loadoutName_1x", "PvP"},
	};
	for (Case const & c : cases)
		EXPECT_EQ(window.getString(CrcString(c.label)), c.name) << c.label;

	window.processUiEvent(CrcString("status|NameLoadout_1"), 1.0f);
	ASSERT_TRUE(window.isTextEntryOpen());
	// The entry opens with the loadout's current name, the configured prompt, a limit of 15 and a
	// final false.
	EXPECT_EQ(m_platform.calls.back(), "requestTextInput(0,PvP," + ClientGameConfig::getPromptText("enterLoadoutNameText") + ",15,false)");
	// One entry at a time.
	size_t const calls = m_platform.calls.size();
	window.processUiEvent(CrcString("status|NameLoadout_0"), 1.0f);
	EXPECT_EQ(m_platform.calls.size(), calls);
	m_platform.answerTextInput("Boss");
	EXPECT_FALSE(window.isTextEntryOpen());
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	LoadoutNameMessage const message = decode<LoadoutNameMessage>(sent[0]);
	// The message carries the loadout picked by the command, 1, and the name typed.
	EXPECT_EQ(message.getLoadoutIndex(), 1);
	EXPECT_EQ(message.getName(), "Boss");

	// Leaving the page withdraws an entry still open: its answer sends nothing.
	window.processUiEvent(CrcString("status|NameLoadout_0"), 1.0f);
	ASSERT_TRUE(window.isTextEntryOpen());
	window.switchPage("inventory");
	// Switching the page closes the entry and the platform's text input with it.
	EXPECT_FALSE(window.isTextEntryOpen());
	EXPECT_FALSE(m_platform.textInputActive);
	EXPECT_TRUE(received().empty());
}

TEST_F(StatusWindowFixture, aPlatinumVendorOpensOverTheScreenWithTheOfferOfItsKey)
{
	// The vendor's icons draw from image atlases.
	GraphicsInstalls::installTextures(nullptr);
	ImageAtlasList::install();
	// A platinum vendor table with one row keyed "gems" whose vendor file is vendor/gems.vnd.
	DataFileBuilder table;
	table.form("PLVT").form("0000");
	table.chunk("DATA").str("gems").str("ui/store.uip").str("Gems").str("About it").str("icon/gem.icn").str("vendor/gems.vnd").end();
	table.end().end();
	m_data.writeFile(PlatinumVendorTable::cms_fileName, table.toIff());
	PlatinumVendorTable::install();
	PlatinumVendorTable::load();
	StatusWindow & window = open("menu");
	struct Case
	{
		char const * command;
		char const * vendor;
	};
	Case const cases[] = {
		{"status|ShowPlatinumVendor_gems", "vendor/gems.vnd"},
		// An unknown key opens the empty offer.
		{"status|ShowPlatinumVendor_none", ""},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.command);
		// Each command opens a platinum vendor window over the screen without the screen leaving.
		window.processUiEvent(CrcString(c.command), 1.0f);
		PlatinumVendorWindow const * const vendor = dynamic_cast<PlatinumVendorWindow const *>(WindowManager::getTopWindow());
		ASSERT_TRUE(vendor);
		EXPECT_EQ(vendor->getVendorFileName(), CrcString(c.vendor));
		EXPECT_FALSE(window.isTransitioning());
	}
	// The status screen and the two vendor windows, one per case.
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 3);
}

TEST_F(StatusWindowFixture, whileAGiveIsPendingTheWaitingPageTakesTheTouchFirst)
{
	ButtonUiControl::install();
	TextUiControl::install();
	m_data.writeFile(cs_menuPage, ClientGameKitFiles::makeStatusMenuPage());
	m_data.writeFile(LeaderboardWindow::cms_pageName, ClientGameKitFiles::makeLeaderboardPage());
	// A waiting page with a button over the menu's leaderboard button: its command means
	// nothing to the status screen.
	m_data.writeFile(ClientGameKitFiles::cms_waitingPageName, ClientGameKitFiles::makeSkipTutorialPage());
	// Settings with only menu and inventory pages plus the waiting page; the screen size is set
	// before they load and restored only after the draw.
	std::string const bytes = GameSettingsFile::makeWithPages(0, false, {{"menu", cs_menuPage}, {"inventory"}}, 0, {}, {}, GameSettingsFile::Joystick(), ClientGameKitFiles::cms_waitingPageName);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
	int32 const screenWidth = Os::getScreenWidth();
	int32 const screenHeight = Os::getScreenHeight();
	Os::setScreenSize(480, 320);
	m_settings = std::make_shared<GameSettings>(*reader, m_loader);
	// Runs the loader's queued requests so the settings' pages are loaded before the window opens.
	while (m_loader.getNumberOfPendingRequests() > 0)
		m_loader.processNextRequest();
	// The pages are laid out on that screen whenever they are shown.
	StatusWindow & window = open("menu");
	ASSERT_TRUE(window.getPage());
	ASSERT_TRUE(m_settings->getWaitingPage());
	IntRectangle const place = window.getPage()->findControl(CrcString("Leaderboard"))->getPageRectangle();
	// Left of the leaderboard button's centre, where the waiting page's first button lies.
	int32 const x = place.getX0() + (place.getX1() - place.getX0()) / 8;
	int32 const y = (place.getY0() + place.getY1()) / 2;
	std::shared_ptr<UiControl> const over = m_settings->getWaitingPage()->findControl(CrcString("Play"));
	ASSERT_TRUE(over);
	// Confirms the point lies inside the waiting page's button before relying on it.
	ASSERT_TRUE(over->getPageRectangle().contains(x, y));
	auto const tap = [&] {
		WindowEvent touch;
		touch.x = x;
		touch.y = y;
		for (int32 const kind : {WindowEvent::K_touchBegan, WindowEvent::K_touchEnded})
		{
			touch.kind = kind;
			window.handleEvent(touch);
		}
	};

	// Before the first draw the menu does not see the tap.
	tap();
	EXPECT_FALSE(window.isTransitioning());
	// The first draw is of a page without controls: this session has no fonts to draw text.
	window.switchPage("inventory");
	m_renderer = std::make_unique<RecordingRenderer>(480, 320);
	GraphicsInstalls::installShaders(m_renderer.get());
	Graphics::beginScene(nullptr);
	Graphics::pushViewport(Viewport(0, 0, 480, 320));
	// One draw of the inventory page through the recording renderer, inside a scene and a
	// full-screen viewport.
	window.draw(Graphics::getRenderInterface());
	Graphics::popViewport();
	Graphics::endScene();
	window.switchPage("menu");
	Os::setScreenSize(screenWidth, screenHeight);
	// With a give pending the waiting page gets the tap first, and its button's command does
	// nothing on this screen.
	window.setRequestState(StatusWindow::RS_give);
	tap();
	EXPECT_FALSE(window.isTransitioning());
	// Once the give is answered, the tap reaches the menu.
	ItemGiveResponseEvent::get().fire(*m_session, true);
	tap();
	ASSERT_TRUE(window.isTransitioning());
	// The tap now reaches the menu's leaderboard button.
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "LeaderboardWindow");
}

// From the town, joining a friend's game opens a LobbyJoinWindow carrying the game id and the
// given text as its password, and only that window's JoinDungeon request is sent.
TEST_F(StatusWindowFixture, joiningAFriendsGameFromTheTownLeavesForTheJoinWindowOnce)
{
	StatusWindow & window = open("menu", "", "lobby_main");
	drain();
	UniqueId const gameId = UniqueId::create();
	window.joinFriendGame(gameId, "Ann's game");
	ASSERT_TRUE(window.isTransitioning());
	LobbyJoinWindow const * const join = dynamic_cast<LobbyJoinWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(join);
	// In the town: flag 0; no game instance to leave.
	EXPECT_EQ(join->getOrigin(), 0);
	EXPECT_EQ(join->getGameId(), gameId);
	EXPECT_EQ(join->getPassword(), "Ann's game");
	EXPECT_EQ(join->getExtraText(), "");
	// Only the join window's own join request goes out.
	std::vector<WireFrame> const frames = received();
	ASSERT_EQ(frames.size(), 1u);
	EXPECT_EQ(frames[0].type, wireTypeId("JoinDungeon"));
	// A second join while the screen is leaving opens nothing more: the manager still holds two
	// windows.
	window.joinFriendGame(gameId, "again");
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 2);
}
