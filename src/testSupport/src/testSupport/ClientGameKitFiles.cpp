/*
 * Lays out the client game kit files as XML text for tests: the shared configuration (CLCF version
 * 0088), the platform configuration (CLCF 0001) and the email table (EMAT 0001). Each function
 * fills a fresh DataFileBuilder and returns its toXml, so every tree comes back wrapped in a ROOT
 * form. writeValues and writePrompts fill parts of the shared file, and each needs the right block
 * open. writeValues needs an open DATA chunk. writePrompts needs a place where a chunk may start,
 * since it opens and closes KEHT itself. Values are positional in the chunk, so moving or dropping
 * one shifts every value after it.
 */
#include "testSupport/ClientGameKitFiles.h"

#include "testSupport/DataFileBuilder.h"

namespace ClientGameKitFilesNamespace
{
	// Writes every value of the shared DATA chunk into whatever chunk the caller has open. The
	// order is fixed: int8 switches, int32 limits, float timings, texts, minimap colours, then
	// reward settings and the closing texts. Values are never validated here, so any number or
	// text goes in as given.
	void writeValues(DataFileBuilder & tree)
	{
		// Switches are int8 1 or 0. The empty reservedText still takes its slot, so the values
		// after it keep their positions.
		tree.i8(1, "requireFirstName").i8(1, "requireLastName")
			.str("Your account has been changed.", "accountModifySuccessText")
			.str("Your account has been registered.", "accountRegisterSuccessText")
			.i8(1, "facebookLoginEnabled").i8(1, "facebookInstallTrackingEnabled").str("", "reservedText")
			.i8(1, "nativeXEnabled").i8(1, "gameNotificationsEnabled").i8(1, "nexusEnabled").i8(1, "adsEnabled")
			.i8(1, "tipsEnabled").i8(0, "newsEnabled").i8(1, "skipTutorialOfferEnabled")
			.i8(1, "quickJoinAfterCharacterCreation").i8(0, "hostAfterCharacterCreation")
			.i8(0, "featuredOfferAlwaysEligible").i8(1, "targetingCorrectionEnabled").i8(0, "alwaysPlayIntroCutscene");
		// Integer limits follow as int32. The three latency thresholds are zero.
		// minimumFreeDiskSpace is 10485760, that is 10 × 1024 × 1024.
		tree.i32(0, "latencyBadThreshold").i32(0, "latencyHighThreshold").i32(0, "latencyLowThreshold")
			.i32(64, "maximumPasswordLength").i32(64, "maximumFilterGameNameLength").i32(64, "maximumFilterCampaignNameLength")
			.i32(2, "vendorItemLevelRange").i32(10485760, "minimumFreeDiskSpace").i32(10, "premiumCharacterMaximumLevel")
			.i32(10, "multipleCharactersMinimumLevel").i32(15, "friendReturnSeconds").i32(600, "longMissionTimerSeconds")
			.i32(0, "longMissionTimerMinimumActionPoints").i32(3, "featuredOfferFirstDisplaySession")
			.i32(2, "featuredOfferSessionsBetweenDisplay").i32(1, "featuredOfferDaysBetweenDisplay");
		// Floats go through f32, and the XML prints them with nine significant digits. So 0.6f
		// appears as 0.600000024 and 0.005f as 0.00499999989, not as the literals written here.
		tree.f32(5.0f, "targetSearchRadius").f32(4.0f, "defaultTargetRangeNear").f32(20.0f, "defaultTargetRangeFar")
			.f32(1.0f, "sessionStartTimerSeconds").f32(2.0f, "countdownSeconds").f32(0.6f, "inventoryTimerSeconds")
			.f32(2.5f, "noticeDisplaySeconds").f32(2.0f, "hudTurnFactor").f32(0.005f, "shadowBlobHeight")
			.f32(120.0f, "userInterfaceRestartSeconds").f32(3.0f, "accountWindowShortDelay").f32(15.0f, "accountWindowLongDelay")
			.f32(1.0f, "characterCreationTimerSeconds").f32(5.0f, "hudTimerSeconds").f32(0.5f, "musicFadeRate")
			.f32(2.0f, "newAccountAdDays").f32(0.5f, "gameNotificationTimerSeconds").f32(1.0f, "effectPropertyParameter")
			.f32(2.0f, "missionUiDefaultSeconds").f32(343.77468f, "missionUiTurnRate").f32(2.0f, "rewardTimerSeconds")
			.f32(2.0f, "activeCharacterTimerSeconds").f32(2.0f, "activeCharacterSecondTimerSeconds").f32(0.5f, "lobbyHostTimerSeconds");
		// Texts are written as given, placeholders such as %QUEST% included. Only the XML escaping
		// touches them: "<%GUILD%>" reaches the file as &lt;%GUILD%&gt;, and "%.1f%%" passes
		// unchanged. Empty strings still occupy a slot.
		tree.str("You do not have that much gold.", "stashNotEnoughGoldText")
			.str("That is more gold than can be held.", "stashGoldLimitText")
			.str("You do not have that many health potions.", "stashNotEnoughHealthPotionsText")
			.str("That is more health potions than can be held.", "stashHealthPotionLimitText")
			.str("You do not have that many mana potions.", "stashNotEnoughManaPotionsText")
			.str("That is more mana potions than can be held.", "stashManaPotionLimitText")
			.str("That item cannot be stored.", "stashTransferRefusedText")
			.str("You cannot hold more than %LIMIT% quests.", "questLimitText")
			.str("Quest abandoned: %QUEST%", "questAbandonedText")
			.str("%QUEST%: %CURRENT%/%TOTAL%", "questAdvancedText")
			.str("Objectives completed: %QUEST%", "questObjectivesCompletedText")
			.str("Quest completed: %QUEST%", "questCompletedText")
			.str("Quest granted: %QUEST%", "questGrantedText")
			.str("", "questProviderMarkerTemplate1").str("", "questProviderMarkerTemplate2")
			.str("", "questProviderMarkerTemplate3").str("", "questerMarkerTemplate")
			.str("", "sessionObjectTemplate").str("", "inventoryDefaultCategory")
			.str("{#ffffff}", "requirementMetColor").str("{#ff4040}", "requirementUnmetColor")
			.str("{#40ff40}", "statIncreaseColor").str("{#ff4040}", "statDecreaseColor")
			.str("%FROM_COLOR%%FROM%: %MESSAGE%", "chatMessageFormat")
			.str("%FROM_COLOR%%FROM% tells you: %MESSAGE%", "tellMessageFormat")
			.str("<%GUILD%>", "guildNameFormat").str("%TITLE%", "titleFormat").str("Team %TEAM%", "teamFormat")
			.str("", "targetUnusableText").str("", "sessionTextTemplate1").str("", "sessionTextTemplate2")
			.str("Not available", "vendorItemUnavailableText").str("Friend request sent.", "friendRequestSentText")
			.str("Offline", "clusterStateText0").str("Full", "clusterStateText2")
			.str("Online", "clusterStateText1").str("Unknown", "clusterStateTextOther")
			.str("Account changed.", "accountModifiedText").str("Connection lost.", "sessionNoticeText")
			.str("Account details sent.", "accountDetailsText").str("You received %AMOUNT% gold.", "cashAdjustedText")
			.str("The character could not be created.", "characterCreationFailedText")
			.str("_premium_character", "premiumCharacterFlag")
			.str("account_verify/ad_outgoing_add_view_count.pl?partner=", "adViewCountPath")
			.str("url|https://www.example.com/account_verify/ad_outgoing.pl?", "adOutgoingUrl")
			.str("%.1f%%", "percentFormat").str("", "introCutscene");
		// Each of the eight minimap colours is three uint8 zeros under the same name, which makes
		// 24 values in a row.
		for (char const * const name : {"minimapColor1", "minimapColor2", "minimapColor3", "minimapColor4", "minimapColor5", "minimapColor6", "minimapColor7", "minimapColor8"})
			tree.u8(0, name).u8(0, name).u8(0, name);
		// The tail of the chunk holds more texts, then reward effect timing and icon count. The
		// start and end sizes follow as separate .x and .y int32 values, then sound and effect
		// names, most of them empty.
		tree.str("https://www.example.com/WebStore/store.jsp", "webStoreUrl")
			.str("%NAME% (%EMAIL%)", "contactNameWithEmailFormat").str("%NAME%", "contactNameFormat")
			.str("lobby_main", "defaultWindowName").str("None", "noTitleText")
			.str("You gained experience.", "experienceGrantedText").str("You gained experience.", "experienceGrantedOtherText")
			.str("Goal completed: %MISSION_NAME%", "goalCompletedText")
			.str("", "goldRewardIcon").str("", "experienceRewardIcon")
			.f32(2.0f, "rewardEffectDuration").i32(3, "rewardEffectIconCount").f32(0.25f, "rewardEffectInterval")
			.i32(32, "rewardEffectStartSize.x").i32(32, "rewardEffectStartSize.y")
			.i32(16, "rewardEffectEndSize.x").i32(16, "rewardEffectEndSize.y")
			.str("", "goldRewardSound").str("", "goldRewardEffect").str("", "experienceRewardSound")
			.str("", "experienceRewardEffect").str("", "statusWindowEventName").str("Last Checkpoint", "lastCheckpointName");
	}

	// Each pair is a key name and its prompt text. There are 27 pairs here, so KEHT holds 54
	// strings, alternating key and text.
	void writePrompts(DataFileBuilder & tree)
	{
		char const * const prompts[][2] = {
			{"enterFirstNameText", "Enter your first name"},
			{"enterLastNameText", "Enter your last name"},
			{"enterEmailText", "Enter your e-mail address"},
			{"enterNewEmailText", "Enter your new e-mail address"},
			{"enterPasswordText", "Enter your password"},
			{"enterNewPasswordText", "Enter your new password"},
			{"enterCharacterNameText", "Enter a name for your character"},
			{"enterReferralEmailText", "Enter your friend's e-mail address"},
			{"enterMinGameLevelText", "Enter the lowest level"},
			{"enterMaxGameLevelText", "Enter the highest level"},
			{"enterMinLevelRequirementForItemText", "Enter the lowest required level"},
			{"enterMaxLevelRequirementForItemText", "Enter the highest required level"},
			{"enterItemNameText", "Enter an item name"},
			{"enterPriceText", "Enter a price"},
			{"verifyEmailText", "Enter your e-mail address again"},
			{"verifyNewEmailText", "Enter your new e-mail address again"},
			{"verifyPasswordText", "Enter your password again"},
			{"verifyNewPasswordText", "Enter your new password again"},
			{"enterGoldAmountText", "Enter an amount of gold"},
			{"enterHealthPotionAmountText", "Enter a number of health potions"},
			{"enterManaPotionAmountText", "Enter a number of mana potions"},
			{"enterFilterGameNameText", "Enter a game name"},
			{"enterFilterCampaignNameText", "Enter a campaign name"},
			{"enterServerAddressText", "Enter a server address"},
			{"enterLoadoutNameText", "Enter a loadout name"},
			{"enterAttributeBuildNameText", "Enter a build name"},
			{"enterChatText", "Say something"},
		};
		// KEHT opens as a child of the current form. It would throw if called while DATA is still
		// open, because a chunk cannot hold blocks.
		tree.chunk("KEHT");
		for (auto const & prompt : prompts)
			tree.str(prompt[0], "key").str(prompt[1], "text");
		tree.end();
	}
}

using namespace ClientGameKitFilesNamespace;

std::string ClientGameKitFiles::makeConfigurationShared()
{
	DataFileBuilder tree;
	// DATA is closed right after writeValues, so the chunks that follow are siblings of DATA
	// inside the version form.
	tree.form("CLCF").form("0088").chunk("DATA");
	writeValues(tree);
	tree.end();
	// Population texts, each followed by the upper bound of its range.
	tree.chunk("PCAT").str("Low").i32(100).str("Medium").i32(500).str("High").end();
	// CHCS, the form ADAT and VJHS are written with no content, but each still appears as its own
	// element.
	tree.chunk("CHCS").end();
	tree.form("ADAT").end();
	writePrompts(tree);
	tree.chunk("VJHS").end();
	// The two ends close the version form and CLCF.
	tree.end().end();
	return tree.toXml();
}

std::string ClientGameKitFiles::makeConfigurationPlatform()
{
	DataFileBuilder tree;
	// The platform file is a single DATA chunk holding one int8 switch.
	tree.form("CLCF").form("0001").chunk("DATA").i8(1, "virtualJoystickEnabled").end().end().end();
	return tree.toXml();
}

std::string ClientGameKitFiles::makeEmailTable()
{
	DataFileBuilder tree;
	// One entry of five strings. The value names are column labels that contain spaces, which
	// escapeXml passes through unchanged.
	tree.form("EMAT").form("0001")
		.chunk("DATA")
			.str("tell_friend", "Key").str("", "Email Address")
			.str("Come and play with %CHARACTER_NAME%", "Subject")
			.str("%CHARACTER_NAME% (level %CHARACTER_LEVEL%) invites you to play.", "Body")
			.str("Your invitation is ready to send.", "Success Message")
		.end()
	.end().end();
	return tree.toXml();
}
