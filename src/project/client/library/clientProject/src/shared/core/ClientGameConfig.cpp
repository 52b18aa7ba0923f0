/*
 * Loads client tuning values, texts, colours and lists from two versioned data files, and answers
 * queries about them through static getters. install saves the audio fade rate, registers remove
 * on the exit chain, loads once and registers load on the project initialize chain so it can run
 * again. Each load empties the lists and reads the shared file in a fixed field order. It then
 * reads the platform file's single switch and refreshes three override flags from the config file.
 * All state lives in namespace-scope statics, so getters return whatever the last load or remove
 * left. Weighted ad lists and a population-category map are built at load time so the lookups need
 * only a binary search.
 */
#include "shared/core/ClientGameConfig.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/audio/Audio.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/math/Math.h"
#include "shared/random/Random.h"
#include "shared/resource/VersionedDataFile.h"

#include <algorithm>
#include <map>

namespace ClientGameConfigNamespace
{
	// Read as form CLCF, version 0088, by loadShared_0088; its DATA chunk must match the field
	// order of readValues exactly.
	char const * const cms_sharedFileName = "system/client_game_config_shared.xml";
	// Read as form CLCF, version 0001, by loadPlatform_0001; it carries only the virtual joystick
	// switch.
	char const * const cms_platformFileName = "system/client_game_config_platform.xml";
	// Config file section that holds the override keys and the premium-character-window key; none
	// of them come from the data files.
	char const * const cms_section = "ClientProject/ClientGameConfig";

	// The values of the shared file's DATA chunk, in its order, with their initial values.
	// The addresses' hosts are placeholders until the data names the real ones.
	struct Values
	{
		bool requireFirstName = true;
		bool requireLastName = true;
		std::string accountModifySuccessText;
		std::string accountRegisterSuccessText;
		bool facebookLoginEnabled = true;
		bool facebookInstallTrackingEnabled = true;
		bool nativeXEnabled = true;
		bool gameNotificationsEnabled = true;
		bool nexusEnabled = true;
		bool adsEnabled = true;
		bool tipsEnabled = true;
		bool newsEnabled = false;
		bool skipTutorialOfferEnabled = true;
		bool quickJoinAfterCharacterCreation = true;
		bool hostAfterCharacterCreation = false;
		bool featuredOfferAlwaysEligible = false;
		bool targetingCorrectionEnabled = true;
		bool alwaysPlayIntroCutscene = false;
		// The three latency thresholds start at zero, so before a load every latency compares as
		// at or above each of them.
		int32 latencyBadThreshold = 0;
		int32 latencyHighThreshold = 0;
		int32 latencyLowThreshold = 0;
		int32 maximumPasswordLength = 64;
		int32 maximumFilterGameNameLength = 64;
		int32 maximumFilterCampaignNameLength = 64;
		int32 vendorItemLevelRange = 2;
		int32 minimumFreeDiskSpace = 10485760;
		int32 premiumCharacterMaximumLevel = 10;
		int32 multipleCharactersMinimumLevel = 10;
		int32 friendReturnSeconds = 15;
		int32 longMissionTimerSeconds = 600;
		int32 longMissionTimerMinimumActionPoints = 0;
		int32 featuredOfferFirstDisplaySession = 3;
		int32 featuredOfferSessionsBetweenDisplay = 2;
		int32 featuredOfferDaysBetweenDisplay = 1;
		float targetSearchRadius = 5.0f;
		float defaultTargetRangeNear = 4.0f;
		float defaultTargetRangeFar = 20.0f;
		float sessionStartTimerSeconds = 1.0f;
		float countdownSeconds = 2.0f;
		float inventoryTimerSeconds = 0.6f;
		float noticeDisplaySeconds = 2.5f;
		float hudTurnFactor = 2.0f;
		float shadowBlobHeight = 0.005f;
		float userInterfaceRestartSeconds = 120.0f;
		float accountWindowShortDelay = 3.0f;
		float accountWindowLongDelay = 15.0f;
		float characterCreationTimerSeconds = 1.0f;
		float hudTimerSeconds = 5.0f;
		float newAccountAdDays = 2.0f;
		float gameNotificationTimerSeconds = 0.5f;
		float effectPropertyParameter = 1.0f;
		float missionUiDefaultSeconds = 2.0f;
		// Held in radians after a load, because readValues converts the file's degrees; a file
		// value of 90 becomes about 1.5708.
		float missionUiTurnRate = 6.0f;
		float rewardTimerSeconds = 2.0f;
		float activeCharacterTimerSeconds = 2.0f;
		float activeCharacterSecondTimerSeconds = 2.0f;
		float lobbyHostTimerSeconds = 0.5f;
		float missionWaitingTimerSeconds = 0.5f;
		std::string stashNotEnoughGoldText;
		std::string stashGoldLimitText;
		std::string stashNotEnoughHealthPotionsText;
		std::string stashHealthPotionLimitText;
		std::string stashNotEnoughManaPotionsText;
		std::string stashManaPotionLimitText;
		std::string stashTransferRefusedText;
		std::string questLimitText;
		std::string questAbandonedText;
		std::string questAdvancedText;
		std::string questObjectivesCompletedText;
		std::string questCompletedText;
		std::string questGrantedText;
		CrcString questProviderMarkerTemplate1;
		CrcString questProviderMarkerTemplate2;
		CrcString questProviderMarkerTemplate3;
		CrcString questerMarkerTemplate;
		CrcString sessionObjectTemplate;
		CrcString inventoryDefaultCategory;
		std::string requirementMetColor;
		std::string requirementUnmetColor;
		std::string statIncreaseColor;
		std::string statDecreaseColor;
		std::string chatMessageFormat;
		std::string tellMessageFormat;
		std::string guildNameFormat;
		std::string titleFormat;
		std::string teamFormat;
		std::string targetUnusableText;
		std::string sessionTextTemplate1;
		std::string sessionTextTemplate2;
		std::string vendorItemUnavailableText;
		std::string friendRequestSentText;
		// These three follow the file's order, in which the text for state 2 comes before the one
		// for state 1; the getters match them by field name, not by position.
		std::string clusterStateText0;
		std::string clusterStateText2;
		std::string clusterStateText1;
		std::string clusterStateTextOther;
		std::string accountModifiedText;
		std::string sessionNoticeText;
		std::string accountDetailsText;
		std::string cashAdjustedText;
		std::string characterCreationFailedText;
		// Overwritten by every load, since readValues always reads this name; the initial text
		// lasts only until install or after remove.
		CrcString premiumCharacterFlag{"_premium_character"};
		std::string adViewCountPath = "account_verify/ad_outgoing_add_view_count.pl?partner=";
		std::string adOutgoingUrl = "url|https://www.example.com/account_verify/ad_outgoing.pl?";
		std::string percentFormat = "%.1f%%";
		CrcString introCutscene;
		// Eight colours read back to back, three bytes each, so 24 bytes of the DATA chunk;
		// getMinimapColor1 to 8 map to indices 0 to 7.
		PackedArgb minimapColors[8];
		std::string webStoreUrl = "https://store.quillmarch.invalid/WebStore/store.jsp";
		std::string contactNameWithEmailFormat = "%NAME% (%EMAIL%)";
		std::string contactNameFormat = "%NAME%";
		std::string defaultWindowName = "lobby_main";
		std::string noTitleText = "None";
		std::string experienceGrantedText;
		std::string experienceGrantedOtherText;
		std::string goalCompletedText;
		CrcString goldRewardIcon;
		CrcString experienceRewardIcon;
		float rewardEffectDuration = 2.0f;
		int32 rewardEffectIconCount = 3;
		float rewardEffectInterval = 0.25f;
		// Both reward sizes are stored in the file as whole int32 numbers and widened to float, so
		// a file value of 32 becomes 32.0f.
		Vector2d rewardEffectStartSize{32.0f, 32.0f};
		Vector2d rewardEffectEndSize{16.0f, 16.0f};
		CrcString goldRewardSound;
		CrcString goldRewardEffect;
		CrcString experienceRewardSound;
		CrcString experienceRewardEffect;
		CrcString statusWindowEventName;
		CrcString lastCheckpointName{"Last Checkpoint"};
		// Optional trailing value; a shared file that ends before it leaves this empty, as
		// declared here.
		std::string personalVendorListDescriptionText;
	};

	// One entry of a weighted list: the running sum of the weights up to and including it.
	struct WeightedAd
	{
		// Non-decreasing along each list because only positive weights are added, which lets
		// chooseAd binary-search it.
		float cumulativeWeight;
		// The CRC of the ad's name, used as the key into ms_adTableNames.
		uint32 adId;
	};

	// All scalar and text settings; readValues overwrites each field on every load and remove
	// resets the whole struct to its initial values.
	Values ms_values;
	// Set only by the platform file; before a load and after remove it reads true.
	bool ms_virtualJoystickEnabled = true;
	// The sound's fade rate the files set, as it was before the install, for the removal.
	float ms_trackFadeRateBefore = 0.0f;

	// The override keys' last answers; an absent key keeps the flag, so they outlive reloads.
	bool ms_facebookInstallTrackingOverride = true;
	// Unlike the other two overrides, this one alone decides getTrialpayEnabled, since the data
	// file has no matching flag.
	bool ms_trialpayOverride = true;
	bool ms_nativeXOverride = true;

	// Keyed by the inclusive upper bound of each range, so std::map ordering lets lower_bound find
	// the range of a value.
	std::map<int32, std::string> ms_populationCategories;
	// The text for values above every bound, and for every value when the chunk holds a single
	// text.
	std::string ms_defaultPopulationCategory;
	std::vector<ClientGameConfig::CharacterCreateSelectionData> ms_characterCreateSelections;
	// Stays -1 when the CHCS chunk is empty; otherwise it is the largest selection index read.
	int32 ms_maximumCharacterCreateSelectionIndex = -1;
	// Every positive-weight ad; chooseAd draws from here for accounts that are older and not
	// flagged.
	std::vector<WeightedAd> ms_allAds;
	// Only the flagged ads, with their own running sum; chooseAd uses this list for flagged or new
	// accounts.
	std::vector<WeightedAd> ms_flaggedAds;
	// One table name per ad id; emplace keeps the first name when an ad appears twice.
	std::map<uint32, CrcString> ms_adTableNames;
	// Keyed by CrcString, so a lookup by plain text hashes the text first; a key read twice keeps
	// its later text.
	std::map<CrcString, std::string> ms_promptTexts;
	// Kept in file order, with duplicates if the chunk repeats a state.
	std::vector<CrcString> ms_virtualJoystickHiddenUiStates;

	// Shared fallback returned by reference for a missing prompt key; being static, the reference
	// outlives the call.
	std::string const cs_emptyText;

	bool readSwitch(DataFileReadInterface & reader)
	{
		// Any non-zero byte counts as true, so a stored 2 reads as true just like 1.
		return reader.readInt8() != 0;
	}

	PackedArgb readColor(DataFileReadInterface & reader)
	{
		uint8 const red = reader.readUint8();
		uint8 const green = reader.readUint8();
		uint8 const blue = reader.readUint8();
		// The file carries no alpha, so every colour read here is fully opaque.
		return PackedArgb(255, red, green, blue);
	}

	// Used for the reward sizes, which the layout stores as integers although the getters return
	// floats.
	float readIntegerAsFloat(DataFileReadInterface & reader)
	{
		return static_cast<float>(reader.readInt32());
	}

	// Reads the DATA chunk field by field; each read moves the reader on, so inserting, removing
	// or reordering a line shifts every later value and breaks all files already written.
	void readValues(DataFileReadInterface & reader)
	{
		Values & v = ms_values;
		v.requireFirstName = readSwitch(reader);
		v.requireLastName = readSwitch(reader);
		reader.readString(v.accountModifySuccessText);
		reader.readString(v.accountRegisterSuccessText);
		v.facebookLoginEnabled = readSwitch(reader);
		v.facebookInstallTrackingEnabled = readSwitch(reader);
		{
			// A text nothing reads.
			std::string reserved;
			// The text still has to be consumed so the reader stays aligned with the switches that
			// follow.
			reader.readString(reserved);
		}
		v.nativeXEnabled = readSwitch(reader);
		v.gameNotificationsEnabled = readSwitch(reader);
		v.nexusEnabled = readSwitch(reader);
		v.adsEnabled = readSwitch(reader);
		v.tipsEnabled = readSwitch(reader);
		v.newsEnabled = readSwitch(reader);
		v.skipTutorialOfferEnabled = readSwitch(reader);
		v.quickJoinAfterCharacterCreation = readSwitch(reader);
		v.hostAfterCharacterCreation = readSwitch(reader);
		v.featuredOfferAlwaysEligible = readSwitch(reader);
		v.targetingCorrectionEnabled = readSwitch(reader);
		v.alwaysPlayIntroCutscene = readSwitch(reader);
		v.latencyBadThreshold = reader.readInt32();
		v.latencyHighThreshold = reader.readInt32();
		v.latencyLowThreshold = reader.readInt32();
		v.maximumPasswordLength = reader.readInt32();
		v.maximumFilterGameNameLength = reader.readInt32();
		v.maximumFilterCampaignNameLength = reader.readInt32();
		v.vendorItemLevelRange = reader.readInt32();
		v.minimumFreeDiskSpace = reader.readInt32();
		v.premiumCharacterMaximumLevel = reader.readInt32();
		v.multipleCharactersMinimumLevel = reader.readInt32();
		v.friendReturnSeconds = reader.readInt32();
		v.longMissionTimerSeconds = reader.readInt32();
		v.longMissionTimerMinimumActionPoints = reader.readInt32();
		v.featuredOfferFirstDisplaySession = reader.readInt32();
		v.featuredOfferSessionsBetweenDisplay = reader.readInt32();
		v.featuredOfferDaysBetweenDisplay = reader.readInt32();
		v.targetSearchRadius = reader.readFloat();
		v.defaultTargetRangeNear = reader.readFloat();
		v.defaultTargetRangeFar = reader.readFloat();
		v.sessionStartTimerSeconds = reader.readFloat();
		v.countdownSeconds = reader.readFloat();
		v.inventoryTimerSeconds = reader.readFloat();
		v.noticeDisplaySeconds = reader.readFloat();
		v.hudTurnFactor = reader.readFloat();
		v.shadowBlobHeight = reader.readFloat();
		v.userInterfaceRestartSeconds = reader.readFloat();
		v.accountWindowShortDelay = reader.readFloat();
		v.accountWindowLongDelay = reader.readFloat();
		v.characterCreationTimerSeconds = reader.readFloat();
		v.hudTimerSeconds = reader.readFloat();
		// The music fade rate is the audio layer's, not kept here.
		Audio::setTrackFadeRate(reader.readFloat());
		v.newAccountAdDays = reader.readFloat();
		v.gameNotificationTimerSeconds = reader.readFloat();
		v.effectPropertyParameter = reader.readFloat();
		v.missionUiDefaultSeconds = reader.readFloat();
		// The file holds degrees; storing radians means getMissionUiTurnRate needs no conversion
		// per call.
		v.missionUiTurnRate = Math::degreesToRadians(reader.readFloat());
		v.rewardTimerSeconds = reader.readFloat();
		v.activeCharacterTimerSeconds = reader.readFloat();
		v.activeCharacterSecondTimerSeconds = reader.readFloat();
		v.lobbyHostTimerSeconds = reader.readFloat();
		reader.readString(v.stashNotEnoughGoldText);
		reader.readString(v.stashGoldLimitText);
		reader.readString(v.stashNotEnoughHealthPotionsText);
		reader.readString(v.stashHealthPotionLimitText);
		reader.readString(v.stashNotEnoughManaPotionsText);
		reader.readString(v.stashManaPotionLimitText);
		reader.readString(v.stashTransferRefusedText);
		reader.readString(v.questLimitText);
		reader.readString(v.questAbandonedText);
		reader.readString(v.questAdvancedText);
		reader.readString(v.questObjectivesCompletedText);
		reader.readString(v.questCompletedText);
		reader.readString(v.questGrantedText);
		// These CrcString fields are filled through the same readString calls as the plain texts,
		// in the same fixed order.
		reader.readString(v.questProviderMarkerTemplate1);
		reader.readString(v.questProviderMarkerTemplate2);
		reader.readString(v.questProviderMarkerTemplate3);
		reader.readString(v.questerMarkerTemplate);
		reader.readString(v.sessionObjectTemplate);
		reader.readString(v.inventoryDefaultCategory);
		reader.readString(v.requirementMetColor);
		reader.readString(v.requirementUnmetColor);
		reader.readString(v.statIncreaseColor);
		reader.readString(v.statDecreaseColor);
		reader.readString(v.chatMessageFormat);
		reader.readString(v.tellMessageFormat);
		reader.readString(v.guildNameFormat);
		reader.readString(v.titleFormat);
		reader.readString(v.teamFormat);
		reader.readString(v.targetUnusableText);
		reader.readString(v.sessionTextTemplate1);
		reader.readString(v.sessionTextTemplate2);
		reader.readString(v.vendorItemUnavailableText);
		reader.readString(v.friendRequestSentText);
		reader.readString(v.clusterStateText0);
		reader.readString(v.clusterStateText2);
		reader.readString(v.clusterStateText1);
		reader.readString(v.clusterStateTextOther);
		reader.readString(v.accountModifiedText);
		reader.readString(v.sessionNoticeText);
		reader.readString(v.accountDetailsText);
		reader.readString(v.cashAdjustedText);
		reader.readString(v.characterCreationFailedText);
		reader.readString(v.premiumCharacterFlag);
		reader.readString(v.adViewCountPath);
		reader.readString(v.adOutgoingUrl);
		reader.readString(v.percentFormat);
		reader.readString(v.introCutscene);
		// Fills all eight colours in index order.
		for (PackedArgb & color : v.minimapColors)
			color = readColor(reader);
		reader.readString(v.webStoreUrl);
		reader.readString(v.contactNameWithEmailFormat);
		reader.readString(v.contactNameFormat);
		reader.readString(v.defaultWindowName);
		reader.readString(v.noTitleText);
		reader.readString(v.experienceGrantedText);
		reader.readString(v.experienceGrantedOtherText);
		reader.readString(v.goalCompletedText);
		reader.readString(v.goldRewardIcon);
		reader.readString(v.experienceRewardIcon);
		v.rewardEffectDuration = reader.readFloat();
		v.rewardEffectIconCount = reader.readInt32();
		v.rewardEffectInterval = reader.readFloat();
		v.rewardEffectStartSize.x = readIntegerAsFloat(reader);
		v.rewardEffectStartSize.y = readIntegerAsFloat(reader);
		v.rewardEffectEndSize.x = readIntegerAsFloat(reader);
		v.rewardEffectEndSize.y = readIntegerAsFloat(reader);
		reader.readString(v.goldRewardSound);
		reader.readString(v.goldRewardEffect);
		reader.readString(v.experienceRewardSound);
		reader.readString(v.experienceRewardEffect);
		reader.readString(v.statusWindowEventName);
		// Last value that every version-0088 file must hold; everything after it is read only if
		// the chunk has more bytes.
		reader.readString(v.lastCheckpointName);
		// The values added after the layout's last one: a file written without them gives
		// their defaults, whatever an earlier load read.
		Values const defaults;
		// Reset before the optional reads, so a reload of a shorter file cannot keep a value an
		// earlier, longer file set.
		v.personalVendorListDescriptionText = defaults.personalVendorListDescriptionText;
		v.missionWaitingTimerSeconds = defaults.missionWaitingTimerSeconds;
		// Each optional value is checked separately, so a file holding only the text still gets
		// the default timer.
		if (!reader.isAtEndOfChunk())
			reader.readString(v.personalVendorListDescriptionText);
		if (!reader.isAtEndOfChunk())
			v.missionWaitingTimerSeconds = reader.readFloat();
	}

	// Each text is followed by the inclusive upper bound of its range; the last text has none
	// and covers everything above.
	void readPopulationCategories(DataFileReadInterface & reader)
	{
		// With bounds 10 and 50 and texts low, mid and high, the chunk holds low, 10, mid, 50,
		// high; the loop stores 10 to low and 50 to mid and leaves high as the default.
		reader.enterChunk(makeTag("PCAT"));
		std::string text;
		// The first text is read before the loop because a bound always follows a text; the loop
		// ends with the final, boundless text in hand.
		reader.readString(text);
		while (!reader.isAtEndOfChunk())
		{
			int32 const bound = reader.readInt32();
			// A repeated bound replaces the earlier text stored for it.
			ms_populationCategories[bound] = text;
			reader.readString(text);
		}
		// Assigned after the loop, because only the text read last has no bound.
		ms_defaultPopulationCategory = text;
		reader.exitChunk();
	}

	void readCharacterCreateSelections(DataFileReadInterface & reader)
	{
		// Each record is a name, an unsigned byte index and a signed byte variant, repeated until
		// the chunk ends.
		reader.enterChunk(makeTag("CHCS"));
		while (!reader.isAtEndOfChunk())
		{
			ClientGameConfig::CharacterCreateSelectionData selection;
			reader.readString(selection.name);
			// Read as one unsigned byte, so an index is always between 0 and 255.
			selection.selectionIndex = reader.readUint8();
			selection.variant = reader.readInt8();
			ms_characterCreateSelections.push_back(selection);
			// The running maximum lets callers size a selection table without scanning the list.
			ms_maximumCharacterCreateSelectionIndex = std::max(ms_maximumCharacterCreateSelectionIndex, selection.selectionIndex);
		}
		reader.exitChunk();
	}

	// An entry without a positive weight is never drawn and leaves no trace; an ad listed
	// twice counts both weights and keeps its first table name.
	void readAds(DataFileReadInterface & reader)
	{
		float allSum = 0.0f;
		float flaggedSum = 0.0f;
		// ADAT is a form with one DATA chunk per ad, holding name, table name, flag and weight in
		// that order.
		reader.enterForm(makeTag("ADAT"));
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			CrcString adName;
			CrcString tableName;
			reader.readString(adName);
			reader.readString(tableName);
			bool const flagged = readSwitch(reader);
			float const weight = reader.readFloat();
			// With weights 2 for unflagged A and 3 for flagged B, all becomes 2 A and 5 B and
			// flagged becomes 3 B.
			if (weight > 0.0f)
			{
				uint32 const adId = adName.getCrc();
				allSum += weight;
				ms_allAds.push_back(WeightedAd{allSum, adId});
				if (flagged)
				{
					flaggedSum += weight;
					ms_flaggedAds.push_back(WeightedAd{flaggedSum, adId});
				}
				// Recorded only for kept entries, so every id chooseAd can draw has a table name.
				ms_adTableNames.emplace(adId, tableName);
			}
			reader.exitChunk();
		}
		reader.exitForm();
	}

	void readPromptTexts(DataFileReadInterface & reader)
	{
		reader.enterChunk(makeTag("KEHT"));
		while (!reader.isAtEndOfChunk())
		{
			CrcString key;
			reader.readString(key);
			// Indexing the map creates the entry first, so the text is read straight into its
			// slot.
			reader.readString(ms_promptTexts[key]);
		}
		reader.exitChunk();
	}

	void readVirtualJoystickHiddenUiStates(DataFileReadInterface & reader)
	{
		reader.enterChunk(makeTag("VJHS"));
		while (!reader.isAtEndOfChunk())
		{
			CrcString state;
			reader.readString(state);
			ms_virtualJoystickHiddenUiStates.push_back(state);
		}
		reader.exitChunk();
	}

	void loadShared_0088(DataFileReadInterface & reader, Tag)
	{
		// The version handler enters the whole form and reads its parts in this order; an
		// out-of-order part would hit the wrong tag.
		reader.enterForm(makeTag("0088"));
		reader.enterChunk(makeTag("DATA"));
		// DATA is entered and left here so readValues only has to read the fields.
		readValues(reader);
		reader.exitChunk();
		// These readers append to the lists, so load clears them first.
		readPopulationCategories(reader);
		readCharacterCreateSelections(reader);
		readAds(reader);
		readPromptTexts(reader);
		readVirtualJoystickHiddenUiStates(reader);
		reader.exitForm();
	}

	void loadPlatform_0001(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(makeTag("0001"));
		reader.enterChunk(makeTag("DATA"));
		// Assigned on every load, so the platform file's switch wins over whatever an earlier load
		// set.
		ms_virtualJoystickEnabled = readSwitch(reader);
		reader.exitChunk();
		reader.exitForm();
	}

	// Needed before each load because the list readers append or keep first entries; without it a
	// reload would double every list.
	void clearLists()
	{
		ms_populationCategories.clear();
		ms_defaultPopulationCategory.clear();
		ms_characterCreateSelections.clear();
		// Restored to -1 so an empty selection chunk after a reload reports no index, as on first
		// load.
		ms_maximumCharacterCreateSelectionIndex = -1;
		ms_allAds.clear();
		ms_flaggedAds.clear();
		ms_adTableNames.clear();
		ms_promptTexts.clear();
		ms_virtualJoystickHiddenUiStates.clear();
	}

	std::string const & findPromptText(CrcString const & key)
	{
		auto const found = ms_promptTexts.find(key);
		// Returns a reference into the map, valid until a load or remove clears it.
		return found != ms_promptTexts.end() ? found->second : cs_emptyText;
	}

	std::string const & findPromptText(char const * const key)
	{
		// Builds a CrcString from the text so fixed keys and dynamic keys follow the same map
		// lookup.
		return findPromptText(CrcString(key));
	}
}

using namespace ClientGameConfigNamespace;

void ClientGameConfig::install()
{
	// Saved before the first load, because readValues replaces the audio fade rate with the file's
	// value.
	ms_trackFadeRateBefore = Audio::getTrackFadeRate();
	// On the chain before the load: a file that fails after another has loaded is still undone.
	ExitChain::add(remove, "ClientGameConfig");
	load();
	// Registered after the first load, so a later run of that chain reloads both files and
	// refreshes the overrides.
	ProjectInitializeChain::add(load, "ClientGameConfig");
}

void ClientGameConfig::remove()
{
	// Resets every scalar and text to its declared initial value; references handed out earlier
	// now show those values.
	ms_values = Values();
	ms_virtualJoystickEnabled = true;
	// Overrides go back to true, so a later install starts as if no config key had ever answered.
	ms_facebookInstallTrackingOverride = true;
	ms_trialpayOverride = true;
	ms_nativeXOverride = true;
	clearLists();
	// Puts back the rate the audio layer had before install, undoing what readValues set.
	Audio::setTrackFadeRate(ms_trackFadeRateBefore);
}

void ClientGameConfig::load()
{
	// Scalars need no reset here because readValues overwrites each one, apart from the optional
	// ones it resets itself.
	clearLists();
	// Each load passes its file, the CLCF form tag, the accepted versions and the handler for that
	// version.
	VersionedDataFile::load(cms_sharedFileName, false, true, makeTag("CLCF"), {makeTag("0088")}, &loadShared_0088);
	VersionedDataFile::load(cms_platformFileName, false, true, makeTag("CLCF"), {makeTag("0001")}, &loadPlatform_0001);
	// The current flag is the default, so a missing key leaves the last answer in place across
	// reloads.
	ms_facebookInstallTrackingOverride = ConfigFile::getKeyBool(cms_section, "facebookInstallTrackingEnabledOverride", ms_facebookInstallTrackingOverride);
	ms_trialpayOverride = ConfigFile::getKeyBool(cms_section, "trialpayEnabledOverride", ms_trialpayOverride);
	ms_nativeXOverride = ConfigFile::getKeyBool(cms_section, "nativeXEnabledOverride", ms_nativeXOverride);
}

// ----------------------------------------------------------------------
// Switches

bool ClientGameConfig::getRequireFirstName() { return ms_values.requireFirstName; }
bool ClientGameConfig::getRequireLastName() { return ms_values.requireLastName; }
bool ClientGameConfig::getFacebookLoginEnabled() { return ms_values.facebookLoginEnabled; }
// On only when both the file's flag and the config override are true; either one false turns it
// off.
bool ClientGameConfig::getFacebookInstallTrackingEnabled() { return ms_values.facebookInstallTrackingEnabled && ms_facebookInstallTrackingOverride; }
// Comes from the config key alone; the shared file carries no flag for it.
bool ClientGameConfig::getTrialpayEnabled() { return ms_trialpayOverride; }
// Needs both the file's flag and the config override, as with install tracking.
bool ClientGameConfig::getNativeXEnabled() { return ms_values.nativeXEnabled && ms_nativeXOverride; }
bool ClientGameConfig::getGameNotificationsEnabled() { return ms_values.gameNotificationsEnabled; }
bool ClientGameConfig::getNexusEnabled() { return ms_values.nexusEnabled; }
bool ClientGameConfig::getAdsEnabled() { return ms_values.adsEnabled; }
bool ClientGameConfig::getTipsEnabled() { return ms_values.tipsEnabled; }
bool ClientGameConfig::getNewsEnabled() { return ms_values.newsEnabled; }
bool ClientGameConfig::getSkipTutorialOfferEnabled() { return ms_values.skipTutorialOfferEnabled; }
bool ClientGameConfig::getQuickJoinAfterCharacterCreation() { return ms_values.quickJoinAfterCharacterCreation; }
bool ClientGameConfig::getHostAfterCharacterCreation() { return ms_values.hostAfterCharacterCreation; }
bool ClientGameConfig::getFeaturedOfferAlwaysEligible() { return ms_values.featuredOfferAlwaysEligible; }
bool ClientGameConfig::getTargetingCorrectionEnabled() { return ms_values.targetingCorrectionEnabled; }
bool ClientGameConfig::getAlwaysPlayIntroCutscene() { return ms_values.alwaysPlayIntroCutscene; }
// Read from the config file on every call with false as default; load neither reads nor caches it.
bool ClientGameConfig::getPurchasePremiumCharacterWindowEnabled() { return ConfigFile::getKeyBool(cms_section, "purchasePremiumCharacterWindowEnabled", false); }
// Set by the platform file, not the shared one.
bool ClientGameConfig::getVirtualJoystickEnabled() { return ms_virtualJoystickEnabled; }

// ----------------------------------------------------------------------
// Counts, limits and thresholds

int32 ClientGameConfig::getLatencyBadThreshold() { return ms_values.latencyBadThreshold; }
int32 ClientGameConfig::getLatencyHighThreshold() { return ms_values.latencyHighThreshold; }
int32 ClientGameConfig::getLatencyLowThreshold() { return ms_values.latencyLowThreshold; }
int32 ClientGameConfig::getMaximumPasswordLength() { return ms_values.maximumPasswordLength; }
int32 ClientGameConfig::getMaximumFilterGameNameLength() { return ms_values.maximumFilterGameNameLength; }
int32 ClientGameConfig::getMaximumFilterCampaignNameLength() { return ms_values.maximumFilterCampaignNameLength; }
int32 ClientGameConfig::getVendorItemLevelRange() { return ms_values.vendorItemLevelRange; }
int32 ClientGameConfig::getMinimumFreeDiskSpace() { return ms_values.minimumFreeDiskSpace; }
int32 ClientGameConfig::getPremiumCharacterMaximumLevel() { return ms_values.premiumCharacterMaximumLevel; }
int32 ClientGameConfig::getMultipleCharactersMinimumLevel() { return ms_values.multipleCharactersMinimumLevel; }
int32 ClientGameConfig::getFriendReturnSeconds() { return ms_values.friendReturnSeconds; }
int32 ClientGameConfig::getLongMissionTimerSeconds() { return ms_values.longMissionTimerSeconds; }
int32 ClientGameConfig::getLongMissionTimerMinimumActionPoints() { return ms_values.longMissionTimerMinimumActionPoints; }
// The config key is read on each call with the file value as default, so a key set later takes
// effect without a reload.
int32 ClientGameConfig::getFeaturedOfferFirstDisplaySession() { return ConfigFile::getKeyInt(cms_section, "featuredOfferFirstDisplaySessionOverride", ms_values.featuredOfferFirstDisplaySession); }
int32 ClientGameConfig::getFeaturedOfferSessionsBetweenDisplay() { return ConfigFile::getKeyInt(cms_section, "featuredOfferSessionsBetweenDisplayOverride", ms_values.featuredOfferSessionsBetweenDisplay); }
int32 ClientGameConfig::getFeaturedOfferDaysBetweenDisplay() { return ConfigFile::getKeyInt(cms_section, "featuredOfferDaysBetweenDisplayOverride", ms_values.featuredOfferDaysBetweenDisplay); }
// The count comes from the shared file; no override key applies to it.
int32 ClientGameConfig::getRewardEffectIconCount() { return ms_values.rewardEffectIconCount; }

// ----------------------------------------------------------------------
// Distances, durations and rates

float ClientGameConfig::getTargetSearchRadius() { return ms_values.targetSearchRadius; }
float ClientGameConfig::getDefaultTargetRangeNear() { return ms_values.defaultTargetRangeNear; }
float ClientGameConfig::getDefaultTargetRangeFar() { return ms_values.defaultTargetRangeFar; }
float ClientGameConfig::getSessionStartTimerSeconds() { return ms_values.sessionStartTimerSeconds; }
float ClientGameConfig::getCountdownSeconds() { return ms_values.countdownSeconds; }
float ClientGameConfig::getInventoryTimerSeconds() { return ms_values.inventoryTimerSeconds; }
float ClientGameConfig::getNoticeDisplaySeconds() { return ms_values.noticeDisplaySeconds; }
float ClientGameConfig::getHudTurnFactor() { return ms_values.hudTurnFactor; }
float ClientGameConfig::getShadowBlobHeight() { return ms_values.shadowBlobHeight; }
float ClientGameConfig::getUserInterfaceRestartSeconds() { return ms_values.userInterfaceRestartSeconds; }
float ClientGameConfig::getAccountWindowShortDelay() { return ms_values.accountWindowShortDelay; }
float ClientGameConfig::getAccountWindowLongDelay() { return ms_values.accountWindowLongDelay; }
float ClientGameConfig::getCharacterCreationTimerSeconds() { return ms_values.characterCreationTimerSeconds; }
float ClientGameConfig::getHudTimerSeconds() { return ms_values.hudTimerSeconds; }
// Also the age limit chooseAd uses: accounts at or below this many days draw from the flagged
// list.
float ClientGameConfig::getNewAccountAdDays() { return ms_values.newAccountAdDays; }
float ClientGameConfig::getGameNotificationTimerSeconds() { return ms_values.gameNotificationTimerSeconds; }
float ClientGameConfig::getEffectPropertyParameter() { return ms_values.effectPropertyParameter; }
float ClientGameConfig::getMissionUiDefaultSeconds() { return ms_values.missionUiDefaultSeconds; }
// Already in radians, converted from the file's degrees at load time.
float ClientGameConfig::getMissionUiTurnRate() { return ms_values.missionUiTurnRate; }
float ClientGameConfig::getRewardTimerSeconds() { return ms_values.rewardTimerSeconds; }
float ClientGameConfig::getActiveCharacterTimerSeconds() { return ms_values.activeCharacterTimerSeconds; }
float ClientGameConfig::getActiveCharacterSecondTimerSeconds() { return ms_values.activeCharacterSecondTimerSeconds; }
float ClientGameConfig::getLobbyHostTimerSeconds() { return ms_values.lobbyHostTimerSeconds; }
// Gives the declared default when the shared file ends before this value.
float ClientGameConfig::getMissionWaitingTimerSeconds() { return ms_values.missionWaitingTimerSeconds; }
float ClientGameConfig::getRewardEffectDuration() { return ms_values.rewardEffectDuration; }
float ClientGameConfig::getRewardEffectInterval() { return ms_values.rewardEffectInterval; }
// Whole-number sizes from the file, returned by value.
Vector2d ClientGameConfig::getRewardEffectStartSize() { return ms_values.rewardEffectStartSize; }
Vector2d ClientGameConfig::getRewardEffectEndSize() { return ms_values.rewardEffectEndSize; }

// ----------------------------------------------------------------------
// Texts

std::string const & ClientGameConfig::getAccountModifySuccessText() { return ms_values.accountModifySuccessText; }
std::string const & ClientGameConfig::getAccountRegisterSuccessText() { return ms_values.accountRegisterSuccessText; }
std::string const & ClientGameConfig::getStashNotEnoughGoldText() { return ms_values.stashNotEnoughGoldText; }
std::string const & ClientGameConfig::getStashGoldLimitText() { return ms_values.stashGoldLimitText; }
std::string const & ClientGameConfig::getStashNotEnoughHealthPotionsText() { return ms_values.stashNotEnoughHealthPotionsText; }
std::string const & ClientGameConfig::getStashHealthPotionLimitText() { return ms_values.stashHealthPotionLimitText; }
std::string const & ClientGameConfig::getStashNotEnoughManaPotionsText() { return ms_values.stashNotEnoughManaPotionsText; }
std::string const & ClientGameConfig::getStashManaPotionLimitText() { return ms_values.stashManaPotionLimitText; }
std::string const & ClientGameConfig::getStashTransferRefusedText() { return ms_values.stashTransferRefusedText; }
std::string const & ClientGameConfig::getQuestLimitText() { return ms_values.questLimitText; }
std::string const & ClientGameConfig::getQuestAbandonedText() { return ms_values.questAbandonedText; }
std::string const & ClientGameConfig::getQuestAdvancedText() { return ms_values.questAdvancedText; }
std::string const & ClientGameConfig::getQuestObjectivesCompletedText() { return ms_values.questObjectivesCompletedText; }
std::string const & ClientGameConfig::getQuestCompletedText() { return ms_values.questCompletedText; }
std::string const & ClientGameConfig::getQuestGrantedText() { return ms_values.questGrantedText; }
std::string const & ClientGameConfig::getRequirementMetColor() { return ms_values.requirementMetColor; }
std::string const & ClientGameConfig::getRequirementUnmetColor() { return ms_values.requirementUnmetColor; }
std::string const & ClientGameConfig::getStatIncreaseColor() { return ms_values.statIncreaseColor; }
std::string const & ClientGameConfig::getStatDecreaseColor() { return ms_values.statDecreaseColor; }
std::string const & ClientGameConfig::getChatMessageFormat() { return ms_values.chatMessageFormat; }
std::string const & ClientGameConfig::getTellMessageFormat() { return ms_values.tellMessageFormat; }
std::string const & ClientGameConfig::getGuildNameFormat() { return ms_values.guildNameFormat; }
std::string const & ClientGameConfig::getTitleFormat() { return ms_values.titleFormat; }
std::string const & ClientGameConfig::getTeamFormat() { return ms_values.teamFormat; }
std::string const & ClientGameConfig::getTargetUnusableText() { return ms_values.targetUnusableText; }
std::string const & ClientGameConfig::getSessionTextTemplate1() { return ms_values.sessionTextTemplate1; }
std::string const & ClientGameConfig::getSessionTextTemplate2() { return ms_values.sessionTextTemplate2; }
std::string const & ClientGameConfig::getVendorItemUnavailableText() { return ms_values.vendorItemUnavailableText; }
std::string const & ClientGameConfig::getFriendRequestSentText() { return ms_values.friendRequestSentText; }
// Each of these returns the field with its own name, even though the file stores the text for
// state 2 before the one for state 1.
std::string const & ClientGameConfig::getClusterStateText0() { return ms_values.clusterStateText0; }
std::string const & ClientGameConfig::getClusterStateText2() { return ms_values.clusterStateText2; }
std::string const & ClientGameConfig::getClusterStateText1() { return ms_values.clusterStateText1; }
std::string const & ClientGameConfig::getClusterStateTextOther() { return ms_values.clusterStateTextOther; }
std::string const & ClientGameConfig::getAccountModifiedText() { return ms_values.accountModifiedText; }
std::string const & ClientGameConfig::getSessionNoticeText() { return ms_values.sessionNoticeText; }
std::string const & ClientGameConfig::getAccountDetailsText() { return ms_values.accountDetailsText; }
std::string const & ClientGameConfig::getCashAdjustedText() { return ms_values.cashAdjustedText; }
std::string const & ClientGameConfig::getCharacterCreationFailedText() { return ms_values.characterCreationFailedText; }
std::string const & ClientGameConfig::getAdViewCountPath() { return ms_values.adViewCountPath; }
std::string const & ClientGameConfig::getAdOutgoingUrl() { return ms_values.adOutgoingUrl; }
std::string const & ClientGameConfig::getPercentFormat() { return ms_values.percentFormat; }
std::string const & ClientGameConfig::getWebStoreUrl() { return ms_values.webStoreUrl; }
std::string const & ClientGameConfig::getContactNameWithEmailFormat() { return ms_values.contactNameWithEmailFormat; }
std::string const & ClientGameConfig::getContactNameFormat() { return ms_values.contactNameFormat; }
std::string const & ClientGameConfig::getDefaultWindowName() { return ms_values.defaultWindowName; }
std::string const & ClientGameConfig::getNoTitleText() { return ms_values.noTitleText; }
// Empty when the shared file ends before this optional text.
std::string const & ClientGameConfig::getPersonalVendorListDescriptionText() { return ms_values.personalVendorListDescriptionText; }
std::string const & ClientGameConfig::getExperienceGrantedText() { return ms_values.experienceGrantedText; }
std::string const & ClientGameConfig::getExperienceGrantedOtherText() { return ms_values.experienceGrantedOtherText; }
std::string const & ClientGameConfig::getGoalCompletedText() { return ms_values.goalCompletedText; }

// ----------------------------------------------------------------------
// Names

CrcString const & ClientGameConfig::getQuestProviderMarkerTemplate1() { return ms_values.questProviderMarkerTemplate1; }
CrcString const & ClientGameConfig::getQuestProviderMarkerTemplate2() { return ms_values.questProviderMarkerTemplate2; }
CrcString const & ClientGameConfig::getQuestProviderMarkerTemplate3() { return ms_values.questProviderMarkerTemplate3; }
CrcString const & ClientGameConfig::getQuesterMarkerTemplate() { return ms_values.questerMarkerTemplate; }
CrcString const & ClientGameConfig::getSessionObjectTemplate() { return ms_values.sessionObjectTemplate; }
CrcString const & ClientGameConfig::getInventoryDefaultCategory() { return ms_values.inventoryDefaultCategory; }
// The flag name always comes from the file after a load; the declared text only shows before
// install or after remove.
CrcString const & ClientGameConfig::getPremiumCharacterFlag() { return ms_values.premiumCharacterFlag; }
CrcString const & ClientGameConfig::getIntroCutscene() { return ms_values.introCutscene; }
CrcString const & ClientGameConfig::getGoldRewardIcon() { return ms_values.goldRewardIcon; }
CrcString const & ClientGameConfig::getExperienceRewardIcon() { return ms_values.experienceRewardIcon; }
CrcString const & ClientGameConfig::getGoldRewardSound() { return ms_values.goldRewardSound; }
CrcString const & ClientGameConfig::getGoldRewardEffect() { return ms_values.goldRewardEffect; }
CrcString const & ClientGameConfig::getExperienceRewardSound() { return ms_values.experienceRewardSound; }
CrcString const & ClientGameConfig::getExperienceRewardEffect() { return ms_values.experienceRewardEffect; }
CrcString const & ClientGameConfig::getStatusWindowEventName() { return ms_values.statusWindowEventName; }
CrcString const & ClientGameConfig::getLastCheckpointName() { return ms_values.lastCheckpointName; }

// ----------------------------------------------------------------------
// Minimap colours

PackedArgb ClientGameConfig::getMinimapColor1() { return ms_values.minimapColors[0]; }
PackedArgb ClientGameConfig::getMinimapColor2() { return ms_values.minimapColors[1]; }
PackedArgb ClientGameConfig::getMinimapColor3() { return ms_values.minimapColors[2]; }
PackedArgb ClientGameConfig::getMinimapColor4() { return ms_values.minimapColors[3]; }
PackedArgb ClientGameConfig::getMinimapColor5() { return ms_values.minimapColors[4]; }
PackedArgb ClientGameConfig::getMinimapColor6() { return ms_values.minimapColors[5]; }
PackedArgb ClientGameConfig::getMinimapColor7() { return ms_values.minimapColors[6]; }
PackedArgb ClientGameConfig::getMinimapColor8() { return ms_values.minimapColors[7]; }

// ----------------------------------------------------------------------
// Prompts

std::string const & ClientGameConfig::getPromptText(std::string const & key) { return findPromptText(CrcString(key)); }
// Each fixed-key prompt getter looks up one KEHT entry; a missing entry gives an empty text, so
// the chunk must hold every key the UI needs.
std::string const & ClientGameConfig::getEnterFirstNameText() { return findPromptText("enterFirstNameText"); }
std::string const & ClientGameConfig::getEnterLastNameText() { return findPromptText("enterLastNameText"); }
std::string const & ClientGameConfig::getEnterEmailText() { return findPromptText("enterEmailText"); }
std::string const & ClientGameConfig::getEnterNewEmailText() { return findPromptText("enterNewEmailText"); }
std::string const & ClientGameConfig::getEnterPasswordText() { return findPromptText("enterPasswordText"); }
std::string const & ClientGameConfig::getEnterNewPasswordText() { return findPromptText("enterNewPasswordText"); }
std::string const & ClientGameConfig::getEnterCharacterNameText() { return findPromptText("enterCharacterNameText"); }
std::string const & ClientGameConfig::getEnterReferralEmailText() { return findPromptText("enterReferralEmailText"); }
std::string const & ClientGameConfig::getEnterMinGameLevelText() { return findPromptText("enterMinGameLevelText"); }
std::string const & ClientGameConfig::getEnterMaxGameLevelText() { return findPromptText("enterMaxGameLevelText"); }
std::string const & ClientGameConfig::getEnterMinLevelRequirementForItemText() { return findPromptText("enterMinLevelRequirementForItemText"); }
std::string const & ClientGameConfig::getEnterMaxLevelRequirementForItemText() { return findPromptText("enterMaxLevelRequirementForItemText"); }
std::string const & ClientGameConfig::getEnterItemNameText() { return findPromptText("enterItemNameText"); }
std::string const & ClientGameConfig::getEnterPriceText() { return findPromptText("enterPriceText"); }
std::string const & ClientGameConfig::getVerifyEmailText() { return findPromptText("verifyEmailText"); }
std::string const & ClientGameConfig::getVerifyNewEmailText() { return findPromptText("verifyNewEmailText"); }
std::string const & ClientGameConfig::getVerifyPasswordText() { return findPromptText("verifyPasswordText"); }
std::string const & ClientGameConfig::getVerifyNewPasswordText() { return findPromptText("verifyNewPasswordText"); }
std::string const & ClientGameConfig::getEnterGoldAmountText() { return findPromptText("enterGoldAmountText"); }
std::string const & ClientGameConfig::getEnterHealthPotionAmountText() { return findPromptText("enterHealthPotionAmountText"); }
std::string const & ClientGameConfig::getEnterManaPotionAmountText() { return findPromptText("enterManaPotionAmountText"); }
std::string const & ClientGameConfig::getEnterFilterGameNameText() { return findPromptText("enterFilterGameNameText"); }
std::string const & ClientGameConfig::getEnterFilterCampaignNameText() { return findPromptText("enterFilterCampaignNameText"); }
std::string const & ClientGameConfig::getEnterServerAddressText() { return findPromptText("enterServerAddressText"); }
std::string const & ClientGameConfig::getEnterLoadoutNameText() { return findPromptText("enterLoadoutNameText"); }
std::string const & ClientGameConfig::getEnterAttributeBuildNameText() { return findPromptText("enterAttributeBuildNameText"); }
std::string const & ClientGameConfig::getEnterChatText() { return findPromptText("enterChatText"); }

// ----------------------------------------------------------------------
// Lists

std::string const & ClientGameConfig::getPopulationCategoryText(int32 const value)
{
	// lower_bound finds the smallest bound not below the value: with bounds 10 and 50, a value of
	// 10 gives low, 11 gives mid and 60 gives the default.
	auto const found = ms_populationCategories.lower_bound(value);
	return found != ms_populationCategories.end() ? found->second : ms_defaultPopulationCategory;
}

std::vector<ClientGameConfig::CharacterCreateSelectionData> const & ClientGameConfig::getCharacterCreateSelections()
{
	// Kept in file order; the indices need not be contiguous or sorted.
	return ms_characterCreateSelections;
}

int32 ClientGameConfig::getMaximumCharacterCreateSelectionIndex()
{
	// Returns -1 when no selection was read.
	return ms_maximumCharacterCreateSelectionIndex;
}

ClientGameConfig::Ad ClientGameConfig::chooseAd(bool const flagged, float const accountAgeDays)
{
	// With newAccountAdDays at 2, an unflagged account 1.5 days old still uses the flagged list,
	// and one 3 days old uses the full list.
	std::vector<WeightedAd> const & ads = (flagged || accountAgeDays <= ms_values.newAccountAdDays) ? ms_flaggedAds : ms_allAds;
	uint32 adId = 0;
	if (!ads.empty())
	{
		// The draw is over the list's total weight; with cumulative weights 2 and 5, a draw of 0
		// to 2 picks the first ad and one above 2 picks the second.
		float const r = Random::random(0.0f, ads.back().cumulativeWeight);
		// The first entry whose running sum is at least r, which gives each ad a share of the
		// range equal to its weight.
		auto const chosen = std::lower_bound(ads.begin(), ads.end(), r, [](WeightedAd const & ad, float const weight) { return ad.cumulativeWeight < weight; });
		// Falls back to the last entry when the search runs past the end, so a draw at the very
		// top of the range still names an ad.
		adId = (chosen != ads.end() ? *chosen : ads.back()).adId;
	}
	// An empty list leaves the id at 0 and this lookup decides the result; an id without a table
	// name comes back as 0 with a default CrcString.
	auto const found = ms_adTableNames.find(adId);
	return found != ms_adTableNames.end() ? Ad{adId, found->second} : Ad{0, CrcString()};
}

std::vector<CrcString> const & ClientGameConfig::getVirtualJoystickHiddenUiStates()
{
	// Kept in file order and refilled on each load.
	return ms_virtualJoystickHiddenUiStates;
}
