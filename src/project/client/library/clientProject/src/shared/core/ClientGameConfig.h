#ifndef INCLUDED_ClientGameConfig_H
#define INCLUDED_ClientGameConfig_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector2d.h"

#include <string>
#include <vector>

// The game client's tunable values, all static. They come from two data files: the shared
// "system/client_game_config_shared.xml" (form "CLCF", version "0088": 138 values in a fixed
// order, then the population categories, character-creation selections, the weighted ad
// list, the text-entry prompts and the user-interface states that hide the virtual
// joystick) and the platform's "system/client_game_config_platform.xml" (version "0001":
// whether the virtual joystick shows at all). Every value holds its built-in initial value
// until the first load. Install loads once and puts the load on the ProjectInitializeChain,
// so every run of that chain reads both files again; the lists are rebuilt, the values
// overwritten; the exit chain puts the initial values back. A few switches answer the engine configuration too, section
// "ClientProject/ClientGameConfig": three override keys ANDed with their switch, read at each
// load, and four keys read anew at every call.
class ClientGameConfig
{
public:
	struct CharacterCreateSelectionData
	{
		// An entry of the character-creation table.
		CrcString name;
		int32 selectionIndex;
		// -1 matches every variant.
		int32 variant;
	};

	struct Ad
	{
		uint32 adId;
		// The captioned-icon table the ad shows an entry of.
		CrcString tableName;
	};

	static void install();

	// Switches.
	static bool getRequireFirstName();
	static bool getRequireLastName();
	static bool getFacebookLoginEnabled();
	// The field AND "facebookInstallTrackingEnabledOverride".
	static bool getFacebookInstallTrackingEnabled();
	// "trialpayEnabledOverride" alone (the offer wall has no field; absent means on).
	static bool getTrialpayEnabled();
	// The field AND "nativeXEnabledOverride".
	static bool getNativeXEnabled();
	static bool getGameNotificationsEnabled();
	static bool getNexusEnabled();
	static bool getAdsEnabled();
	static bool getTipsEnabled();
	static bool getNewsEnabled();
	static bool getSkipTutorialOfferEnabled();
	static bool getQuickJoinAfterCharacterCreation();
	static bool getHostAfterCharacterCreation();
	static bool getFeaturedOfferAlwaysEligible();
	static bool getTargetingCorrectionEnabled();
	static bool getAlwaysPlayIntroCutscene();
	// "purchasePremiumCharacterWindowEnabled", read at every call; false when absent.
	static bool getPurchasePremiumCharacterWindowEnabled();
	// The platform file's one value.
	static bool getVirtualJoystickEnabled();

	// Counts, limits and thresholds.
	static int32 getLatencyBadThreshold();
	static int32 getLatencyHighThreshold();
	static int32 getLatencyLowThreshold();
	static int32 getMaximumPasswordLength();
	static int32 getMaximumFilterGameNameLength();
	static int32 getMaximumFilterCampaignNameLength();
	static int32 getVendorItemLevelRange();
	static int32 getMinimumFreeDiskSpace();
	static int32 getPremiumCharacterMaximumLevel();
	static int32 getMultipleCharactersMinimumLevel();
	static int32 getFriendReturnSeconds();
	static int32 getLongMissionTimerSeconds();
	static int32 getLongMissionTimerMinimumActionPoints();
	// The three featured-offer values answer their "...Override" key at every call, the
	// field being the default.
	static int32 getFeaturedOfferFirstDisplaySession();
	static int32 getFeaturedOfferSessionsBetweenDisplay();
	static int32 getFeaturedOfferDaysBetweenDisplay();
	static int32 getRewardEffectIconCount();

	// Distances, durations and rates.
	static float getTargetSearchRadius();
	static float getDefaultTargetRangeNear();
	static float getDefaultTargetRangeFar();
	static float getSessionStartTimerSeconds();
	static float getCountdownSeconds();
	static float getInventoryTimerSeconds();
	static float getNoticeDisplaySeconds();
	static float getHudTurnFactor();
	static float getShadowBlobHeight();
	static float getUserInterfaceRestartSeconds();
	static float getAccountWindowShortDelay();
	static float getAccountWindowLongDelay();
	static float getCharacterCreationTimerSeconds();
	static float getHudTimerSeconds();
	static float getNewAccountAdDays();
	static float getGameNotificationTimerSeconds();
	static float getEffectPropertyParameter();
	static float getMissionUiDefaultSeconds();
	// Radians per second (the file gives degrees).
	static float getMissionUiTurnRate();
	static float getRewardTimerSeconds();
	static float getActiveCharacterTimerSeconds();
	static float getActiveCharacterSecondTimerSeconds();
	static float getLobbyHostTimerSeconds();
	// The delay of the lobby's pop-up of a mission waiting for a long timer; 0.5 seconds when
	// the shared file's values end before it.
	static float getMissionWaitingTimerSeconds();
	static float getRewardEffectDuration();
	static float getRewardEffectInterval();
	static Vector2d getRewardEffectStartSize();
	static Vector2d getRewardEffectEndSize();

	// Texts.
	static std::string const & getAccountModifySuccessText();
	static std::string const & getAccountRegisterSuccessText();
	static std::string const & getStashNotEnoughGoldText();
	static std::string const & getStashGoldLimitText();
	static std::string const & getStashNotEnoughHealthPotionsText();
	static std::string const & getStashHealthPotionLimitText();
	static std::string const & getStashNotEnoughManaPotionsText();
	static std::string const & getStashManaPotionLimitText();
	static std::string const & getStashTransferRefusedText();
	static std::string const & getQuestLimitText();
	static std::string const & getQuestAbandonedText();
	static std::string const & getQuestAdvancedText();
	static std::string const & getQuestObjectivesCompletedText();
	static std::string const & getQuestCompletedText();
	static std::string const & getQuestGrantedText();
	static std::string const & getRequirementMetColor();
	static std::string const & getRequirementUnmetColor();
	static std::string const & getStatIncreaseColor();
	static std::string const & getStatDecreaseColor();
	static std::string const & getChatMessageFormat();
	static std::string const & getTellMessageFormat();
	static std::string const & getGuildNameFormat();
	static std::string const & getTitleFormat();
	static std::string const & getTeamFormat();
	static std::string const & getTargetUnusableText();
	static std::string const & getSessionTextTemplate1();
	static std::string const & getSessionTextTemplate2();
	static std::string const & getVendorItemUnavailableText();
	static std::string const & getFriendRequestSentText();
	static std::string const & getClusterStateText0();
	static std::string const & getClusterStateText2();
	static std::string const & getClusterStateText1();
	static std::string const & getClusterStateTextOther();
	static std::string const & getAccountModifiedText();
	static std::string const & getSessionNoticeText();
	static std::string const & getAccountDetailsText();
	static std::string const & getCashAdjustedText();
	static std::string const & getCharacterCreationFailedText();
	static std::string const & getAdViewCountPath();
	static std::string const & getAdOutgoingUrl();
	static std::string const & getPercentFormat();
	static std::string const & getWebStoreUrl();
	static std::string const & getContactNameWithEmailFormat();
	static std::string const & getContactNameFormat();
	static std::string const & getDefaultWindowName();
	static std::string const & getNoTitleText();
	// The description of a vendor's personal list of what to buy now; empty when the shared
	// file's values end before it.
	static std::string const & getPersonalVendorListDescriptionText();
	static std::string const & getExperienceGrantedText();
	static std::string const & getExperienceGrantedOtherText();
	static std::string const & getGoalCompletedText();

	// Names: object templates, flags, icons, sounds, effects, cutscene and checkpoint.
	static CrcString const & getQuestProviderMarkerTemplate1();
	static CrcString const & getQuestProviderMarkerTemplate2();
	static CrcString const & getQuestProviderMarkerTemplate3();
	static CrcString const & getQuesterMarkerTemplate();
	static CrcString const & getSessionObjectTemplate();
	static CrcString const & getInventoryDefaultCategory();
	static CrcString const & getPremiumCharacterFlag();
	static CrcString const & getIntroCutscene();
	static CrcString const & getGoldRewardIcon();
	static CrcString const & getExperienceRewardIcon();
	static CrcString const & getGoldRewardSound();
	static CrcString const & getGoldRewardEffect();
	static CrcString const & getExperienceRewardSound();
	static CrcString const & getExperienceRewardEffect();
	static CrcString const & getStatusWindowEventName();
	static CrcString const & getLastCheckpointName();

	// The minimap's eight colours, alpha 255.
	static PackedArgb getMinimapColor1();
	static PackedArgb getMinimapColor2();
	static PackedArgb getMinimapColor3();
	static PackedArgb getMinimapColor4();
	static PackedArgb getMinimapColor5();
	static PackedArgb getMinimapColor6();
	static PackedArgb getMinimapColor7();
	static PackedArgb getMinimapColor8();

	// Text-entry prompts: any key (empty when the file lacks it), then the fixed ones.
	static std::string const & getPromptText(std::string const & key);
	static std::string const & getEnterFirstNameText();
	static std::string const & getEnterLastNameText();
	static std::string const & getEnterEmailText();
	static std::string const & getEnterNewEmailText();
	static std::string const & getEnterPasswordText();
	static std::string const & getEnterNewPasswordText();
	static std::string const & getEnterCharacterNameText();
	static std::string const & getEnterReferralEmailText();
	static std::string const & getEnterMinGameLevelText();
	static std::string const & getEnterMaxGameLevelText();
	static std::string const & getEnterMinLevelRequirementForItemText();
	static std::string const & getEnterMaxLevelRequirementForItemText();
	static std::string const & getEnterItemNameText();
	static std::string const & getEnterPriceText();
	static std::string const & getVerifyEmailText();
	static std::string const & getVerifyNewEmailText();
	static std::string const & getVerifyPasswordText();
	static std::string const & getVerifyNewPasswordText();
	static std::string const & getEnterGoldAmountText();
	static std::string const & getEnterHealthPotionAmountText();
	static std::string const & getEnterManaPotionAmountText();
	static std::string const & getEnterFilterGameNameText();
	static std::string const & getEnterFilterCampaignNameText();
	static std::string const & getEnterServerAddressText();
	static std::string const & getEnterLoadoutNameText();
	static std::string const & getEnterAttributeBuildNameText();
	static std::string const & getEnterChatText();

	// The text of the smallest bound at least the value; the default text above every bound.
	static std::string const & getPopulationCategoryText(int32 value);

	static std::vector<CharacterCreateSelectionData> const & getCharacterCreateSelections();
	// The largest selection index listed; -1 when none is.
	static int32 getMaximumCharacterCreateSelectionIndex();

	// A weighted draw: from the flagged ads when the flag is set or the account is at most
	// getNewAccountAdDays old, else from all. Id 0 and an empty name when nothing is listed.
	static Ad chooseAd(bool flagged, float accountAgeDays);

	static std::vector<CrcString> const & getVirtualJoystickHiddenUiStates();

private:
	static void load();
	static void remove();
};

#endif
