#ifndef INCLUDED_ClientGameKitFiles_H
#define INCLUDED_ClientGameKitFiles_H

#include "starterDataKit/SampleKitFiles.h"

#include "shared/core/Types.h"

#include <string>
#include <vector>

// The client game's files of the starter data kit: its configuration with every value at the
// value the game starts with and a prompt for every text entry, the platform's configuration
// with the virtual joystick on, an e-mail table with the one entry the game sends by name
// ("tell_friend"), a camera table with the same free and locked camera for every zone type, a
// gesture table whose shake does nothing and which has no swipes (there are no emotes yet),
// a notify table with a default notice and the notices the client names itself, and the
// notice's page: its title and text over the button that acknowledges it; the sign-in
// windows' pages and a public key for the login connections.
namespace ClientGameKitFiles
{
	char const * const cms_configurationSharedName = "system/client_game_config_shared.xml";
	char const * const cms_configurationPlatformName = "system/client_game_config_platform.xml";
	char const * const cms_emailTableName = "system/email_table.xml";
	char const * const cms_cameraTableName = "system/camera_table.xml";
	char const * const cms_gestureTableName = "system/gesture_table.xml";
	char const * const cms_notifyTableName = "system/notify_table.xml";
	char const * const cms_notifyPageName = "ui/notify.uip";
	char const * const cms_accountPageName = "ui/account.uip";
	char const * const cms_accountConnectingPageName = "ui/accountconnecting.uip";
	char const * const cms_accountCreatePageName = "ui/account/create.uip";
	char const * const cms_accountRecoverPageName = "ui/account/recover.uip";
	char const * const cms_patchPageName = "ui/patch.uip";
	char const * const cms_waitingPageName = "ui/waiting.uip";
	char const * const cms_gameSettingsName = "system/game.xml";
	char const * const cms_loadPageName = "ui/gameflow/load.uip";
	char const * const cms_skipTutorialPageName = "ui/gameflow/skiptutorial.uip";
	char const * const cms_purchasePremiumCharacterPageName = "ui/purchasepremiumcharacter.uip";
	char const * const cms_dealOfTheDayPageName = "ui/dealoftheday.uip";
	// Where the premium offer's two previews stand on the lobby scene.
	char const * const cms_premiumPreviewHardpointNames[] = {"premium_left", "premium_right"};
	char const * const cms_selectClusterPageName = "ui/selectcluster.uip";
	char const * const cms_zoneConnectingPageName = "ui/zoneconnecting.uip";
	char const * const cms_debugMenuPageName = "ui/debugmenu.uip";
	char const * const cms_characterCreateBackgroundPageName = "ui/gameflow/charcreate_background.uip";
	char const * const cms_characterCreateForegroundPageName = "ui/gameflow/charcreate_foreground.uip";
	char const * const cms_selectCharacterPageName = "ui/selectcharacter.uip";
	// The selection page's panel where the character stands.
	char const * const cms_selectCharacterStageName = "Stage";
	char const * const cms_customizeCharacterPageName = "ui/customizecharacter.uip";
	char const * const cms_deleteCharacterPageName = "ui/deletecharacter.uip";
	char const * const cms_renameCharacterPageName = "ui/renamecharacter.uip";
	char const * const cms_levelUpPopUpPageName = "ui/popup/level_up.uip";
	char const * const cms_campaignsAllCompletePopUpPageName = "ui/popup/campaigns_all_complete.uip";
	char const * const cms_missionWaitingPopUpPageName = "ui/popup/mission_waiting_for_timer.uip";
	char const * const cms_missionCompletionPopUpPageName = "ui/hud/mission_completion.uip";
	char const * const cms_respawnPageName = "ui/respawn.uip";
	char const * const cms_chooseTeamPopUpPageName = "ui/hud/chooseteam_popup.uip";
	char const * const cms_chatPopUpPageName = "ui/hud/chat_popup.uip";
	char const * const cms_emotePopUpPageName = "ui/hud/emote_popup.uip";
	// The name over a character the player can talk to ("play|playerName").
	char const * const cms_overheadConversationPageName = "ui/hud/overhead_conversation.uip";
	char const * const cms_conversationPopUpPageName = "ui/hud/conversation_popup.uip";
	// The names over a barking character and a usable object ("play|playerName"): the
	// conversation's page.
	char const * const cms_overheadBarkPageName = "ui/hud/overhead_bark.uip";
	char const * const cms_overheadUsablePageName = "ui/hud/overhead_usable.uip";
	// The page the default bark names.
	char const * const cms_barkPopUpPageName = "ui/hud/bark_popup.uip";
	char const * const cms_overheadAiPageName = "ui/hud/overhead_ai.uip";
	char const * const cms_targetPageName = "ui/hud/target.uip";
	char const * const cms_engagedPageName = "ui/hud/engaged.uip";
	char const * const cms_conTableName = "system/con_table.xml";
	struct ConEntry
	{
		int32 levelDifference;
		uint32 color;
	};
	ConEntry const cms_conEntries[] = {{-10, 0xff808080u}, {-5, 0xff40c040u}, {0, 0xffffffffu}, {5, 0xffff9020u}, {10, 0xffff2020u}};
	char const * const cms_leaderboardPageName = "ui/leaderboard.uip";
	char const * const cms_defaultInformationPageName = "ui/defaultinformation.uip";
	// The information pages' domain, the notification panel's default page's.
	char const * const cms_informationPageDomainName = "GameNotificationInformation";
	// The game notifications' controller table: no kind yet.
	char const * const cms_gameNotificationControllerTableName = "system/game_notification_controller_table.xml";
	// The shop's windows: the platinum store, the purchase and sale confirmations and the
	// platinum vendor's page.
	char const * const cms_platinumPurchasePageName = "ui/platinumpurchase.uip";
	char const * const cms_purchaseConfirmationPageName = "ui/platinumpurchaseconfirmation.uip";
	char const * const cms_sellConfirmationPageName = "ui/sellconfirmation.uip";
	char const * const cms_platinumVendorPageName = "ui/platinumvendor.uip";
	// The opaque picture under the whole of the platinum store's and the platinum vendor's
	// pages: their windows draw the windows beneath first.
	char const * const cms_backdropName = "Backdrop";
	// The notice of a payment the platform could not take.
	char const * const cms_purchaseFailureText = "The payment did not go through: %ERROR%";
	// The heads-up page that the kit's dungeon names.
	char const * const cms_hudPageName = "ui/hud/hud.uip";
	// The lobby's main page, the page of the game window that waits, and the kit dungeon's story.
	char const * const cms_lobbyMainPageName = "ui/lobby/main.uip";
	char const * const cms_lobbyGamePageName = "ui/lobby/game.uip";
	// The lobby's host and join pages.
	char const * const cms_lobbyHostPageName = "ui/lobby/host.uip";
	char const * const cms_lobbyJoinPageName = "ui/lobby/join.uip";
	// The world map.
	char const * const cms_mapPageName = "ui/map.uip";
	char const * const cms_storyPageName = "ui/story/crypt.uip";
	// The status screen's "menu" page and the pages it leads to.
	char const * const cms_statusMenuPageName = "ui/status/menu.uip";
	char const * const cms_statusInventoryPageName = "ui/status/inventory.uip";
	// The inventory page's list of the category's items, which a category change scrolls.
	char const * const cms_inventoryListName = "item_list";

	// A page of the status screen that the menu leads to: its name in the status table, its
	// button's caption, its page file and the page argument it needs, if any.
	struct StatusMenuPage
	{
		char const * name;
		char const * caption;
		char const * pageFile;
		char const * argument = nullptr;
	};
	// In the order of the menu's buttons. Each is a button of the "menu" page
	// ("status|SwitchPage_" + its name, or with an argument "status|SwitchToStatusPage_" + its
	// name + ":" + the argument, a new screen given it) and an entry of the status table: a
	// page joins the menu by one line of this list.
	std::vector<StatusMenuPage> const & getStatusMenuPages();
	// The status screen's "options" page, opened from the menu.
	char const * const cms_statusOptionsPageName = "ui/status/options.uip";
	// The status screen's skill, stash and secure trade pages, and the trade's final
	// confirmation over them.
	char const * const cms_statusSkillsPageName = "ui/status/skills.uip";
	char const * const cms_statusStashPageName = "ui/status/stash.uip";
	// The friend list, the pending requests and the ignore list ("friends").
	char const * const cms_statusFriendsPageName = "ui/status/friends.uip";
	char const * const cms_statusSecureTradePageName = "ui/status/secure_trade.uip";
	char const * const cms_tradeConfirmationPageName = "ui/trade/trade_confirmation.uip";
	// The status screen's shop ("storefront") and title list ("titles"), both in the menu.
	char const * const cms_statusStorefrontPageName = "ui/status/storefront.uip";
	char const * const cms_statusTitlesPageName = "ui/status/titles.uip";
	// The status screen's guild page (its roster ten to a page), community page and news page,
	// all in the menu.
	char const * const cms_statusGuildPageName = "ui/status/guild.uip";
	char const * const cms_statusCommunityPageName = "ui/status/community.uip";
	char const * const cms_statusNewsPageName = "ui/status/news.uip";
	// The status screen's auction search ("auction_buy"), in the menu.
	char const * const cms_statusAuctionBuyPageName = "ui/status/auction_buy.uip";
	// The status screen's crafting page ("crafting"), in the menu with the kit's profession:
	// four recipes and four component slots a page.
	char const * const cms_statusCraftingPageName = "ui/status/crafting.uip";
	// The status screen's journal ("journal"), in the menu: the active quests, the first rows of
	// the checkpoint list with their expand toggles, and the goals.
	char const * const cms_statusJournalPageName = "ui/status/journal.uip";
	int const cms_journalQuestRows = 4;
	int const cms_journalCheckpointRows = 8;
	int const cms_journalGoalRows = 4;
	// The status screen's achievements of a category ("achievements", its list
	// cms_achievementListName) and lasting effects ("abilityeffectdetails"), both in the menu.
	char const * const cms_statusAchievementsPageName = "ui/status/achievements.uip";
	char const * const cms_achievementListName = "achievement list";
	char const * const cms_statusAbilityEffectDetailsPageName = "ui/status/abilityeffectdetails.uip";
	// The status screen's account page ("accountdetails", in the menu, with a history of two
	// rows a page) and the registration of a trial account ("accountregister", in the menu
	// and on the account page).
	char const * const cms_statusAccountDetailsPageName = "ui/status/accountdetails.uip";
	char const * const cms_statusAccountRegisterPageName = "ui/status/accountregister.uip";
	// The display template of the creation table's class, as the selections name it.
	char const * const cms_characterCreateDisplayTemplateName = SampleKitFiles::cms_playerObjectTemplateName;
	// The login servers' public key, named by the code version.
	char const * const cms_serverPublicKeyName = "public_key/62020.der";

	std::string makeConfigurationShared();
	std::string makeConfigurationPlatform();
	std::string makeEmailTable();
	std::string makeCameraTable();
	std::string makeGestureTable();
	std::string makeNotifyTable();
	std::string makeNotifyPage();
	// The sign-in pages: each label's text beside the button of its command.
	std::string makeAccountPage();
	std::string makeAccountConnectingPage();
	std::string makeAccountCreatePage();
	std::string makeAccountRecoverPage();
	std::string makePatchPage();
	std::string makeWaitingPage();
	// The client's presentation record: the waiting page, loading tips, no other resource,
	// and every position under the name the client's reader gives it.
	std::string makeGameSettings();
	// The same with the target line drawn by the named shader.
	std::string makeGameSettings(char const * targetLineShader);
	// The loading screen's caption; the tutorial offer's two choices.
	std::string makeLoadPage();
	std::string makeSkipTutorialPage();
	// The two store offers over their previews: the premium character and the deal of the day.
	std::string makePurchasePremiumCharacterPage();
	std::string makeDealOfTheDayPage();
	// The cluster choice (the first four clusters of a page), the zone login's status, and
	// the debug menu's path with its first four categories and options.
	std::string makeSelectClusterPage();
	std::string makeZoneConnectingPage();
	std::string makeDebugMenuPage();
	// Character creation: the class's description under the stage; the name, gender and
	// customisation choices and the two ways out above it.
	std::string makeCharacterCreateBackgroundPage();
	std::string makeCharacterCreateForegroundPage();
	// Character management: the selection's first two rows with their choices, paging and
	// the ways on; the looks of a category "hair"; the name to type for a deletion; renaming.
	std::string makeSelectCharacterPage();
	std::string makeCustomizeCharacterPage();
	std::string makeDeleteCharacterPage();
	std::string makeRenameCharacterPage();
	// The pop-ups of play: the level-up notice (a caption and its dismissal); the respawn
	// panel; the choice of the kit's two teams with their scores and first members; the four
	// quick chats with their rewriting and a typed chat; the first two emotes of the first two
	// groups. Each shows its choices only while their labels allow them, and has a way out.
	std::string makeLevelUpPopUpPage();
	// Every campaign finished; a mission waiting for its long timer: a caption and OK.
	std::string makeCampaignsAllCompletePopUpPage();
	std::string makeMissionWaitingPopUpPage();
	std::string makeMissionCompletionPopUpPage();
	std::string makeRespawnPage();
	std::string makeChooseTeamPopUpPage();
	std::string makeChatPopUpPage();
	std::string makeEmotePopUpPage();
	std::string makeOverheadConversationPage();
	// The bark pop-up: the portrait, the first name and the line; "More" while there are more
	// lines, "Again" and "Close".
	std::string makeBarkPopUpPage();
	// What stands over a creature, its top left at the point over its head: the name, the
	// level, the con image and the health bar; the target page adds "Target". The engaged page
	// (drawn at the screen origin) says "Engaged".
	std::string makeOverheadAiPage();
	std::string makeTargetPage();
	std::string makeEngagedPage();
	// Level differences -10, -5, 0, 5 and 10, the default atlas's picture in grey, green,
	// white, orange and red.
	std::string makeConTable();
	std::vector<StarterDataKit::File> const & getCreatureFiles();
	// The conversation, quest-grant and quest-complete pages of the conversation pop-up: the
	// line with one layout per count of one to three responses and the quest button; the
	// quest's name and text, two choice and one always reward slot, the gold, and the take and
	// hand-in buttons.
	std::string makeConversationPopUpPage();
	// The leaderboard: the board's category and the class shown, ten rows of name and value,
	// the paging of boards and classes, and the way back. The notification panel's default
	// page, in the information pages' domain: a text and its dismissal.
	std::string makeLeaderboardPage();
	std::string makeDefaultInformationPage();
	// Version "0000" with an entry for each of the game's twenty controller kinds, switched on,
	// their pages the kit's: the status menu, achievements, secure trade, the shop, skills,
	// inventory (for the kit's "rare" items), account registration (again after 7 days) and
	// the default information page.
	std::string makeGameNotificationControllerTable();
	// The heads-up page: the static and primary ability buttons (charge on press, cast on
	// release, cancel on a cancelled press), the health and mana bars, the chat button, the
	// menu's button, the way back to the lobby, the level and the experience bar, the two
	// potion buttons with their counts, and the action points with the time to the next one;
	// the connection's grade, the system-message line and a chat pane with its typed line.
	std::string makeHudPage();
	// The lobby: the character's name and level, the player and game counts, the news and the
	// blurb, and the ways on (host, join, quick join, the town, the world map, the deal of the
	// day, the character selection, back). The game window's waiting text. The story of the
	// kit's crypt: the dungeon's name, its icon, its first description line and Continue.
	std::string makeLobbyMainPage();
	std::string makeLobbyGamePage();
	// The host page: the campaign's name and its turning, three dungeon slots, the selected
	// dungeon's name, paging, the password, Create, the town and Back.
	std::string makeLobbyHostPage();
	// The join page: the four filters, the sort and type buttons, five game rows (name,
	// dungeon, level, population and a pick), the password, Join, Refresh, Host and Back.
	std::string makeLobbyJoinPage();
	// The world map: a "scroll_area" twice the page's size holding a button per kit category,
	// and over it the selected category's name, title, description, recommended levels and
	// quest counts, with Enter town, Host, Join, Quick join and Back.
	std::string makeMapPage();
	std::string makeStoryPage();
	// The status screen's menu: the character's name, a button per page of the menu's list,
	// the leaderboard and the button that closes the screen.
	std::string makeStatusMenuPage();
	// The inventory: the category buttons, the list of the category's items (eight rows of
	// name, selection, equippable and unmet-requirement marks), its paging, the worn item's
	// icon and name, and the equip, unequip and back buttons.
	std::string makeStatusInventoryPage();
	// The options page: the sound, music, tap-to-move and joystick switches and the way back.
	std::string makeStatusOptionsPage();
	std::string makeStatusSkillsPage();
	std::string makeStatusStashPage();
	std::string makeStatusFriendsPage();
	std::string makeStatusSecureTradePage();
	std::string makeTradeConfirmationPage();
	// The current category's path; its categories or its items (icon, name, gold and platinum
	// costs); the selected item's texts; buying with gold or platinum; back.
	std::string makeStatusStorefrontPage();
	// The title shown, the list to choose from and the button that applies the choice.
	std::string makeStatusTitlesPage();
	std::string makeStatusGuildPage();
	std::string makeStatusCommunityPage();
	std::string makeStatusNewsPage();
	// Five rows of search results (select, name, seller, price, level, time left), the sort,
	// search and page buttons, the selected listing's name and price, buying it and back.
	std::string makeStatusAuctionBuyPage();
	std::string makeStatusCraftingPage();
	// The journal: four quests to pick with the picked one's description, eight checkpoint rows
	// (the row's text to enter it, its image, a collapse or expand toggle and a mark on the
	// current dungeon), four goals to activate, and back to the menu.
	std::string makeStatusJournalPage();
	std::string makeStatusAchievementsPage();
	std::string makeStatusAbilityEffectDetailsPage();
	std::string makeStatusAccountDetailsPage();
	std::string makeStatusAccountRegisterPage();
	// The public half of a key pair made once per process; the private half is dropped at
	// once, so nothing can read what is encrypted with it but a server holding its own key
	// (tests write their own key pair's public half over it).
	std::string makeServerPublicKey();
	// The platinum store, over its backdrop: the balance, the first two products with name,
	// price and buy button, and the way back. The purchase and sale confirmations: the item's texts and cost (in
	// platinum or gold), yes and no. The platinum vendor, over its backdrop: its name and
	// description, the balance,
	// the first two items with name, cost and buy button, the game's password with its entry,
	// the way to the platinum store and the way back.
	std::string makePlatinumPurchasePage();
	std::string makePurchaseConfirmationPage();
	std::string makeSellConfirmationPage();
	std::string makePlatinumVendorPage();
}

#endif
