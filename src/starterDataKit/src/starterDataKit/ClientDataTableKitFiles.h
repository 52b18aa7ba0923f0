#ifndef INCLUDED_ClientDataTableKitFiles_H
#define INCLUDED_ClientDataTableKitFiles_H

#include <string>

// The client game's data tables of the starter data kit, each in its newest version: no
// wearable atlases, avatar customisations or alerts; the platinum-vendor offers, which sell
// the kit's platinum vendor on its page under the platinum vendor's icon; the storefront's
// vendor categories with their icons; the deal of the day with the settings the game starts
// with (off, shown automatically, the lobby waiting a second for it); the default captioned
// icon table with no domain and no entries, the loading tips, the community and news tables;
// the default user-interface scene template (no scene object, the whole screen framed), the
// lobby's and the character selection's scene templates over the preview stage (the
// selection's frames the character in its page's stage panel); and the pop-up table with the
// tags the client posts.
namespace ClientDataTableKitFiles
{
	char const * const cms_platinumVendorTableName = "system/platinumvendor_table.xml";
	char const * const cms_platinumVendorOfferKey = "platinum";
	// The offers a friend's or guild member's game and a game above the player's level are sold by.
	char const * const cms_turnstileOfferKey = "game_pass";
	char const * const cms_ignoreLevelOfferKey = "level_pass";
	char const * const cms_vendorCategoryTableName = "system/vendorcategory_table.xml";
	char const * const cms_wearableImageAtlasTableName = "system/wearable_image_atlas_table.xml";
	char const * const cms_avatarPageCustomizationTableName = "system/avatarpagecustomization_table.xml";
	char const * const cms_dealOfTheDayName = "system/deal_of_the_day_window.xml";
	char const * const cms_dealOfTheDaySecondName = "system/deal_of_the_day_window2.xml";
	char const * const cms_alertTableName = "system/alert_table.xml";
	char const * const cms_defaultCaptionedIconTableName = "captionedicontable/default.cit";
	// The community page's entries (a link, a page switch and a plain caption) and the news
	// pages' shipped game and company lists, which a download from the web server replaces.
	// The session's loading tips, one of which each zone set-up picks.
	char const * const cms_tipsTableName = "captionedicontable/tips.cit";
	char const * const cms_communityTableName = "captionedicontable/community.cit";
	char const * const cms_newsGameTableName = "captionedicontable/news/game.cit";
	char const * const cms_newsCompanyTableName = "captionedicontable/news/company.cit";
	char const * const cms_defaultUiSceneTemplateName = "uiscene/default.ust";
	// The lobby's scene: the preview stage, a scene object of hardpoints alone, framed from in
	// front at the height of a standing character, whole. The lobby's character and the deal's
	// stand at "avatar", the premium character's two copies at the premium preview hardpoints
	// either side of it.
	char const * const cms_lobbyUiSceneTemplateName = "uiscene/lobby.ust";
	// The character selection's scene: the preview stage, the character framed in the
	// selection page's stage panel.
	char const * const cms_selectCharacterUiSceneTemplateName = "uiscene/selectcharacter.ust";
	char const * const cms_previewStageName = "object/uiscene/preview_stage.obt";
	char const * const cms_stageAvatarHardpointName = "avatar";
	float const cms_stageFocusHeight = 1.2f;
	float const cms_stageFocusRadius = 1.8f;
	float const cms_premiumPreviewOffset = 0.9f;
	char const * const cms_popUpTableName = "system/popup_table.xml";

	std::string makePlatinumVendorTable();
	std::string makeVendorCategoryTable();
	std::string makeWearableImageAtlasTable();
	std::string makeAvatarPageCustomizationTable();
	std::string makeDealOfTheDay();
	// The same settings, switched on or off.
	std::string makeDealOfTheDaySwitched(bool enabled);
	std::string makeDealOfTheDaySecond();
	std::string makeAlertTable();
	std::string makeDefaultCaptionedIconTable();
	std::string makeTipsTable();
	std::string makeCommunityTable();
	std::string makeNewsGameTable();
	std::string makeNewsCompanyTable();
	std::string makeDefaultUiSceneTemplate();
	std::string makeLobbyUiSceneTemplate();
	std::string makeSelectCharacterUiSceneTemplate();
	std::string makePreviewStage();
	std::string makePopUpTable();
}

#endif
