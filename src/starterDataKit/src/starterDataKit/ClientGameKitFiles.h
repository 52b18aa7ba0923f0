#ifndef INCLUDED_ClientGameKitFiles_H
#define INCLUDED_ClientGameKitFiles_H

#include "starterDataKit/SampleKitFiles.h"

#include <string>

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
	char const * const cms_selectClusterPageName = "ui/selectcluster.uip";
	char const * const cms_zoneConnectingPageName = "ui/zoneconnecting.uip";
	char const * const cms_debugMenuPageName = "ui/debugmenu.uip";
	char const * const cms_characterCreateBackgroundPageName = "ui/gameflow/charcreate_background.uip";
	char const * const cms_characterCreateForegroundPageName = "ui/gameflow/charcreate_foreground.uip";
	char const * const cms_selectCharacterPageName = "ui/selectcharacter.uip";
	char const * const cms_customizeCharacterPageName = "ui/customizecharacter.uip";
	char const * const cms_deleteCharacterPageName = "ui/deletecharacter.uip";
	char const * const cms_renameCharacterPageName = "ui/renamecharacter.uip";
	char const * const cms_levelUpPopUpPageName = "ui/popup/level_up.uip";
	char const * const cms_respawnPageName = "ui/respawn.uip";
	char const * const cms_chooseTeamPopUpPageName = "ui/hud/chooseteam_popup.uip";
	char const * const cms_chatPopUpPageName = "ui/hud/chat_popup.uip";
	char const * const cms_emotePopUpPageName = "ui/hud/emote_popup.uip";
	char const * const cms_leaderboardPageName = "ui/leaderboard.uip";
	char const * const cms_defaultInformationPageName = "ui/defaultinformation.uip";
	// The shop's windows: the platinum store, the purchase and sale confirmations and the
	// platinum vendor's page.
	char const * const cms_platinumPurchasePageName = "ui/platinumpurchase.uip";
	char const * const cms_purchaseConfirmationPageName = "ui/platinumpurchaseconfirmation.uip";
	char const * const cms_sellConfirmationPageName = "ui/sellconfirmation.uip";
	char const * const cms_platinumVendorPageName = "ui/platinumvendor.uip";
	// The notice of a payment the platform could not take.
	char const * const cms_purchaseFailureText = "The payment did not go through: %ERROR%";
	// The heads-up page that the kit's dungeon names.
	char const * const cms_hudPageName = "ui/hud/hud.uip";
	// The status screen's "menu" page, which the "inventory" page shows too.
	char const * const cms_statusMenuPageName = "ui/status/menu.uip";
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
	std::string makeRespawnPage();
	std::string makeChooseTeamPopUpPage();
	std::string makeChatPopUpPage();
	std::string makeEmotePopUpPage();
	// The leaderboard: the board's category and the class shown, ten rows of name and value,
	// the paging of boards and classes, and the way back. The notification panel's default
	// page: a text and its dismissal.
	std::string makeLeaderboardPage();
	std::string makeDefaultInformationPage();
	// The heads-up page: the static and primary ability buttons (charge on press, cast on
	// release, cancel on a cancelled press), the health and mana bars and the chat button.
	std::string makeHudPage();
	// The status screen's menu: its title and the button that closes the screen.
	std::string makeStatusMenuPage();
	// The public half of a key pair made once per process; the private half is dropped at
	// once, so nothing can read what is encrypted with it but a server holding its own key
	// (tests write their own key pair's public half over it).
	std::string makeServerPublicKey();
	// The platinum store: the balance, the first two products with name, price and buy button,
	// and the way back. The purchase and sale confirmations: the item's texts and cost (in
	// platinum or gold), yes and no. The platinum vendor: its name and description, the balance,
	// the first two items with name, cost and buy button, the game's password with its entry,
	// the way to the platinum store and the way back.
	std::string makePlatinumPurchasePage();
	std::string makePurchaseConfirmationPage();
	std::string makeSellConfirmationPage();
	std::string makePlatinumVendorPage();
}

#endif
