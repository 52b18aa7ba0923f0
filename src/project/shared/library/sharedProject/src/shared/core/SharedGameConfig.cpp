/*
 * Holds the game-wide settings that shared code reads through static getters, starting from the
 * built-in defaults in ms_configuration. install puts load on the ProjectInitializeChain and
 * remove on the ExitChain; load opens the shared game config file, reads its one known version
 * chunk by chunk into a copy of the current configuration, then moves the copy in. A load of that
 * version replaces the scalar values and the tag, auction and region lists, while newbie dungeons
 * build up across loads. The configuration getters read ms_configuration directly, so they return
 * defaults before load runs and again after remove; the targeting switch lives apart and changes
 * only through its setter.
 */
#include "shared/core/SharedGameConfig.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/math/Math.h"
#include "shared/resource/ResourceList.h"

#include <map>
#include <memory>
#include <utility>

namespace SharedGameConfigNamespace
{
	// load enters the outer form by this tag, then compares the next tag with the version tag;
	// only that version is read, and any other is reported instead.
	Tag const cms_configurationFormTag = makeTag("SHCF");
	Tag const cms_configurationVersionTag = makeTag("0044");

	// The values of the "DATA" chunk, in its order, with their defaults.
	struct Values
	{
		// readValues assigns every field by name, so the file layout is fixed by readValues alone;
		// reordering this struct changes nothing that is read.
		bool accountVerificationSupported = true;
		bool grantingSkillsOfAllLevels = false;
		bool autoAttackEnabled = true;
		int32 attributePointsPerLevel = 5;
		int32 maximumLevel = 25;
		int32 joinLevelRange = 5;
		int32 maximumCash = 9999999;
		int32 maximumHealthPotions = 9999;
		int32 maximumManaPotions = 9999;
		int32 maximumActiveQuests = 3;
		int32 maximumAuctionSlots = 250;
		int32 maximumInventorySlots = 250;
		int32 maximumStashSlots = 250;
		int32 removedItemHistorySize = 5;
		int32 numberOfSkillSlots = 12;
		int32 maximumTradeItems = 4;
		int32 respecAttributePointsPlatinumCost = 2;
		int32 customizationPlatinumCost = 10;
		int32 numberOfLoadouts = 4;
		int32 numberOfAttributeBuilds = 4;
		int32 noExperienceLevelDifference = 3;
		int32 respecSkillPointsPlatinumCost = 2;
		int32 revivePlatinumCost = 1;
		int32 revengePlatinumCost = 5;
		int32 maximumChatLength = 240;
		int32 levelRequirementAllowance = 0;
		int32 maximumReferrals = 3;
		int32 defaultIterationBuyOffPrice = 5;
		int32 defaultTimerBuyOffPrice = 5;
		int32 defaultPlayerLimit = 5;
		// Both turn angles hold radians, because readValues converts the file's degrees; the
		// default maximum is already converted.
		float turnSlowdownMinimumAngle = 0.0f;
		// 45 degrees.
		float turnSlowdownMaximumAngle = 0.7853982f;
		float turnSlowdownSpeedFactor = 0.0f;
		bool targetSelectedBeforeAttack = true;
		float auctionListingFeeRate = 0.05f;
		CrcString leashAbilityEffect{"abilityeffect/system/leash.aet"};
		float chargeEffectDelay = 0.3f;
		CrcString hudAbilityName;
		std::string weaponDescriptionFormat;
		std::string missionGoalDescriptionFormat;
		float reducedCashRewardMultiplier = 0.5f;
		float reducedExperienceRewardMultiplier = 0.0f;
		bool missionGoalSequenceEnabled = false;
		CrcString lastCheckpointName{"last_checkpoint"};
	};

	// Key to {second name, dungeon name}, in CrcString order.
	typedef std::map<CrcString, std::pair<CrcString, CrcString>> NewbieDungeons;

	// Everything a load sets, so that a load can be read whole before it is taken.
	struct Configuration
	{
		Values values;
		// Defaults to one entry, duration 86400 with base fee 1000; readAuctionDurations clears it
		// first, so a file with an empty AUCT chunk leaves no durations at all.
		std::vector<SharedGameConfig::AuctionDuration> auctionDurations{{86400, 1000}};
		std::vector<Tag> dungeonObjectPropertyTags;
		std::vector<Tag> secondTags;
		std::vector<CrcString> regions;
		NewbieDungeons newbieDungeons;
	};

	// The sole storage for the configuration getters. load replaces it by move assignment and
	// remove replaces it with a default-built Configuration, so a reference returned by a getter
	// keeps its address while its contents change.
	Configuration ms_configuration;

	// Reads one float in degrees and returns radians; a file value of 45 gives about 0.7853982,
	// the default maximum.
	float readDegreesAsRadians(DataFileReadInterface & reader)
	{
		return Math::degreesToRadians(reader.readFloat());
	}

	// Every inventory property allocates, packs and unpacks this many loadouts.
	int32 boundLoadouts(int32 const count)
	{
		// Values in range pass unchanged; -2 becomes 0, and anything above cms_maximumLoadouts
		// becomes cms_maximumLoadouts, each time with a warning naming the read and the used
		// count.
		if (count >= 0 && count <= SharedGameConfig::cms_maximumLoadouts)
			return count;
		int32 const bounded = count < 0 ? 0 : SharedGameConfig::cms_maximumLoadouts;
		WARNING(true, ("SharedGameConfig: numberOfLoadouts %ld is outside 0..%ld; %ld are used", static_cast<long>(count), static_cast<long>(SharedGameConfig::cms_maximumLoadouts), static_cast<long>(bounded)));
		return bounded;
	}

	void readValues(DataFileReadInterface & reader, Values & v)
	{
		// The fields are read strictly in sequence with no per-field tags, so adding, removing or
		// swapping a read here shifts the expected layout of every later field in the chunk.
		reader.enterChunk(makeTag("DATA"));
		v.accountVerificationSupported = reader.readBool();
		v.grantingSkillsOfAllLevels = reader.readBool();
		v.autoAttackEnabled = reader.readBool();
		v.attributePointsPerLevel = reader.readInt32();
		v.maximumLevel = reader.readInt32();
		v.joinLevelRange = reader.readInt32();
		v.maximumCash = reader.readInt32();
		v.maximumHealthPotions = reader.readInt32();
		v.maximumManaPotions = reader.readInt32();
		v.maximumActiveQuests = reader.readInt32();
		v.maximumAuctionSlots = reader.readInt32();
		v.maximumInventorySlots = reader.readInt32();
		v.maximumStashSlots = reader.readInt32();
		v.removedItemHistorySize = reader.readInt32();
		v.numberOfSkillSlots = reader.readInt32();
		v.maximumTradeItems = reader.readInt32();
		v.respecAttributePointsPlatinumCost = reader.readInt32();
		v.customizationPlatinumCost = reader.readInt32();
		// numberOfLoadouts alone is bounded on read; every other int32 is taken as stored,
		// negative values included.
		v.numberOfLoadouts = boundLoadouts(reader.readInt32());
		v.numberOfAttributeBuilds = reader.readInt32();
		v.noExperienceLevelDifference = reader.readInt32();
		v.respecSkillPointsPlatinumCost = reader.readInt32();
		v.revivePlatinumCost = reader.readInt32();
		v.revengePlatinumCost = reader.readInt32();
		v.maximumChatLength = reader.readInt32();
		v.levelRequirementAllowance = reader.readInt32();
		v.maximumReferrals = reader.readInt32();
		v.defaultIterationBuyOffPrice = reader.readInt32();
		v.defaultTimerBuyOffPrice = reader.readInt32();
		v.defaultPlayerLimit = reader.readInt32();
		v.turnSlowdownMinimumAngle = readDegreesAsRadians(reader);
		v.turnSlowdownMaximumAngle = readDegreesAsRadians(reader);
		v.turnSlowdownSpeedFactor = reader.readFloat();
		v.targetSelectedBeforeAttack = reader.readBool();
		v.auctionListingFeeRate = reader.readFloat();
		reader.readString(v.leashAbilityEffect);
		v.chargeEffectDelay = reader.readFloat();
		reader.readString(v.hudAbilityName);
		reader.readString(v.weaponDescriptionFormat);
		reader.readString(v.missionGoalDescriptionFormat);
		v.reducedCashRewardMultiplier = reader.readFloat();
		v.reducedExperienceRewardMultiplier = reader.readFloat();
		v.missionGoalSequenceEnabled = reader.readBool();
		reader.readString(v.lastCheckpointName);
		reader.exitChunk();
	}

	// Four characters each; any other length is fatal, kept on purpose: a tag cut or padded
	// would name no property kind and quietly gather nothing.
	void readTags(DataFileReadInterface & reader, Tag const chunkTag, std::vector<Tag> & tags)
	{
		reader.enterChunk(chunkTag);
		// Cleared before reading, so each load replaces the whole list, and an empty chunk leaves
		// it empty.
		tags.clear();
		std::string text;
		while (!reader.isAtEndOfChunk())
		{
			reader.readString(text);
			tags.push_back(DataFileUtilities::convertStringToTag(text));
		}
		reader.exitChunk();
	}

	void readAuctionDurations(DataFileReadInterface & reader, std::vector<SharedGameConfig::AuctionDuration> & durations)
	{
		reader.enterChunk(makeTag("AUCT"));
		// Each entry is two int32 values read in sequence, duration then base fee, kept in file
		// order.
		durations.clear();
		while (!reader.isAtEndOfChunk())
		{
			int32 const duration = reader.readInt32();
			int32 const baseFee = reader.readInt32();
			durations.push_back(SharedGameConfig::AuctionDuration{duration, baseFee});
		}
		reader.exitChunk();
	}

	void readRegions(DataFileReadInterface & reader, std::vector<CrcString> & regions)
	{
		reader.enterChunk(makeTag("REGN"));
		regions.clear();
		// emplace_back makes an empty CrcString that readString then fills, so each string in the
		// chunk becomes one region, in file order.
		while (!reader.isAtEndOfChunk())
			reader.readString(regions.emplace_back());
		reader.exitChunk();
	}

	// Merged into the entries of earlier loads: a repeated key takes the last values.
	void readNewbieDungeons(DataFileReadInterface & reader, NewbieDungeons & newbieDungeons)
	{
		reader.enterChunk(makeTag("NOOB"));
		// Unlike the other lists this map is not cleared: since load starts from a copy of the
		// current configuration, a key missing from a later file keeps the entry of an earlier
		// load.
		while (!reader.isAtEndOfChunk())
		{
			CrcString key;
			CrcString secondName;
			CrcString dungeonName;
			reader.readString(key);
			reader.readString(secondName);
			reader.readString(dungeonName);
			// operator[] inserts or overwrites, so a key repeated within one chunk also ends with
			// its last pair.
			newbieDungeons[key] = std::make_pair(secondName, dungeonName);
		}
		reader.exitChunk();
	}

	void read_0044(DataFileReadInterface & reader, Configuration & configuration)
	{
		// The chunks must come in this order, DATA, RCHP, STGP, AUCT, REGN, NOOB, since each
		// reader enters its chunk by tag and exits it before the next one begins.
		reader.enterForm(cms_configurationVersionTag);
		readValues(reader, configuration.values);
		readTags(reader, makeTag("RCHP"), configuration.dungeonObjectPropertyTags);
		readTags(reader, makeTag("STGP"), configuration.secondTags);
		readAuctionDurations(reader, configuration.auctionDurations);
		readRegions(reader, configuration.regions);
		readNewbieDungeons(reader, configuration.newbieDungeons);
		reader.exitForm();
	}
}

using namespace SharedGameConfigNamespace;

char const * const SharedGameConfig::cms_fileName = "system/shared_game_config.xml";

void SharedGameConfig::install()
{
	// load runs later, when the ProjectInitializeChain runs, so install itself reads no file.
	ProjectInitializeChain::add(load, "SharedGameConfig");
	// Kept for the tests, which install again in one process and must start from the defaults.
	ExitChain::add(remove, "SharedGameConfig");
}

void SharedGameConfig::remove()
{
	ms_configuration = Configuration();
}

void SharedGameConfig::load()
{
	// The AutoFetch lives until load returns, so it covers the open and the whole read.
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, true, true);
	// A file that cannot be opened returns quietly, keeping the current configuration, defaults
	// included, and skipping the newbie dungeon check.
	if (!reader)
		return;

	// Read and checked whole into a copy, then taken in one step: a file that fails part-way
	// leaves every value as the last good load left it.
	Configuration loaded = ms_configuration;
	reader->enterForm(cms_configurationFormTag);
	// If reportUnknownVersionTag returns, loaded still equals the current configuration; the check
	// below then passes only if an earlier load left newbie dungeons, so a first load of another
	// version fails it.
	if (reader->getCurrentTag() == cms_configurationVersionTag)
		read_0044(*reader, loaded);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// Fatal on purpose: the game cannot start a new character without a newbie dungeon.
	FATAL(loaded.newbieDungeons.empty(), ("No newbie dungeon templates specified in %s.", reader->getFileName().getString()));

	// Moving in replaces every list and value at once; the targeting switch, kept outside
	// ms_configuration, is untouched.
	ms_configuration = std::move(loaded);
}

// Each configuration getter returns the current value: the default until load runs, the last
// loaded value afterwards, and the default again after remove.
bool SharedGameConfig::isAccountVerificationSupported() { return ms_configuration.values.accountVerificationSupported; }
bool SharedGameConfig::isGrantingSkillsOfAllLevels() { return ms_configuration.values.grantingSkillsOfAllLevels; }
bool SharedGameConfig::isAutoAttackEnabled() { return ms_configuration.values.autoAttackEnabled; }
int32 SharedGameConfig::getAttributePointsPerLevel() { return ms_configuration.values.attributePointsPerLevel; }
int32 SharedGameConfig::getMaximumLevel() { return ms_configuration.values.maximumLevel; }
int32 SharedGameConfig::getJoinLevelRange() { return ms_configuration.values.joinLevelRange; }
int32 SharedGameConfig::getMaximumCash() { return ms_configuration.values.maximumCash; }
int32 SharedGameConfig::getMaximumHealthPotions() { return ms_configuration.values.maximumHealthPotions; }
int32 SharedGameConfig::getMaximumManaPotions() { return ms_configuration.values.maximumManaPotions; }
int32 SharedGameConfig::getMaximumActiveQuests() { return ms_configuration.values.maximumActiveQuests; }
int32 SharedGameConfig::getMaximumAuctionSlots() { return ms_configuration.values.maximumAuctionSlots; }
int32 SharedGameConfig::getMaximumInventorySlots() { return ms_configuration.values.maximumInventorySlots; }
int32 SharedGameConfig::getMaximumStashSlots() { return ms_configuration.values.maximumStashSlots; }
int32 SharedGameConfig::getRemovedItemHistorySize() { return ms_configuration.values.removedItemHistorySize; }
int32 SharedGameConfig::getNumberOfSkillSlots() { return ms_configuration.values.numberOfSkillSlots; }
int32 SharedGameConfig::getMaximumTradeItems() { return ms_configuration.values.maximumTradeItems; }
int32 SharedGameConfig::getRespecAttributePointsPlatinumCost() { return ms_configuration.values.respecAttributePointsPlatinumCost; }
int32 SharedGameConfig::getCustomizationPlatinumCost() { return ms_configuration.values.customizationPlatinumCost; }
int32 SharedGameConfig::getNumberOfLoadouts() { return ms_configuration.values.numberOfLoadouts; }
int32 SharedGameConfig::getNumberOfAttributeBuilds() { return ms_configuration.values.numberOfAttributeBuilds; }
int32 SharedGameConfig::getNoExperienceLevelDifference() { return ms_configuration.values.noExperienceLevelDifference; }
int32 SharedGameConfig::getRespecSkillPointsPlatinumCost() { return ms_configuration.values.respecSkillPointsPlatinumCost; }
int32 SharedGameConfig::getRevivePlatinumCost() { return ms_configuration.values.revivePlatinumCost; }
int32 SharedGameConfig::getRevengePlatinumCost() { return ms_configuration.values.revengePlatinumCost; }
int32 SharedGameConfig::getMaximumChatLength() { return ms_configuration.values.maximumChatLength; }
int32 SharedGameConfig::getLevelRequirementAllowance() { return ms_configuration.values.levelRequirementAllowance; }
int32 SharedGameConfig::getMaximumReferrals() { return ms_configuration.values.maximumReferrals; }
int32 SharedGameConfig::getDefaultIterationBuyOffPrice() { return ms_configuration.values.defaultIterationBuyOffPrice; }
int32 SharedGameConfig::getDefaultTimerBuyOffPrice() { return ms_configuration.values.defaultTimerBuyOffPrice; }
int32 SharedGameConfig::getDefaultPlayerLimit() { return ms_configuration.values.defaultPlayerLimit; }
// Radians, not the degrees stored in the file.
float SharedGameConfig::getTurnSlowdownMinimumAngle() { return ms_configuration.values.turnSlowdownMinimumAngle; }
float SharedGameConfig::getTurnSlowdownMaximumAngle() { return ms_configuration.values.turnSlowdownMaximumAngle; }
float SharedGameConfig::getTurnSlowdownSpeedFactor() { return ms_configuration.values.turnSlowdownSpeedFactor; }
bool SharedGameConfig::isTargetSelectedBeforeAttack() { return ms_configuration.values.targetSelectedBeforeAttack; }

namespace SharedGameConfigNamespace
{
	// A function-local static apart from ms_configuration, so neither load nor remove resets it;
	// it starts false and changes only through setTargetingSwitch.
	bool & getTargetingSwitchValue()
	{
		static bool s_targetingSwitch = false;
		return s_targetingSwitch;
	}
}

bool SharedGameConfig::getTargetingSwitch() { return SharedGameConfigNamespace::getTargetingSwitchValue(); }
void SharedGameConfig::setTargetingSwitch(bool const targetingSwitch) { SharedGameConfigNamespace::getTargetingSwitchValue() = targetingSwitch; }
float SharedGameConfig::getAuctionListingFeeRate() { return ms_configuration.values.auctionListingFeeRate; }
CrcString const & SharedGameConfig::getLeashAbilityEffect() { return ms_configuration.values.leashAbilityEffect; }
float SharedGameConfig::getChargeEffectDelay() { return ms_configuration.values.chargeEffectDelay; }
CrcString const & SharedGameConfig::getHudAbilityName() { return ms_configuration.values.hudAbilityName; }
std::string const & SharedGameConfig::getWeaponDescriptionFormat() { return ms_configuration.values.weaponDescriptionFormat; }
std::string const & SharedGameConfig::getMissionGoalDescriptionFormat() { return ms_configuration.values.missionGoalDescriptionFormat; }
float SharedGameConfig::getReducedCashRewardMultiplier() { return ms_configuration.values.reducedCashRewardMultiplier; }
float SharedGameConfig::getReducedExperienceRewardMultiplier() { return ms_configuration.values.reducedExperienceRewardMultiplier; }
bool SharedGameConfig::isMissionGoalSequenceEnabled() { return ms_configuration.values.missionGoalSequenceEnabled; }
CrcString const & SharedGameConfig::getLastCheckpointName() { return ms_configuration.values.lastCheckpointName; }

// These return references into ms_configuration; iterators taken from one are invalidated when a
// load or remove replaces its contents.
std::vector<SharedGameConfig::AuctionDuration> const & SharedGameConfig::getAuctionDurations() { return ms_configuration.auctionDurations; }
std::vector<Tag> const & SharedGameConfig::getDungeonObjectPropertyTags() { return ms_configuration.dungeonObjectPropertyTags; }
std::vector<Tag> const & SharedGameConfig::getSecondTags() { return ms_configuration.secondTags; }
std::vector<CrcString> const & SharedGameConfig::getRegions() { return ms_configuration.regions; }

// Scans every entry and compares the CRC of the dungeon name, the second of the pair; keys and
// second names are ignored, so the cost grows with the entry count and an empty map answers false.
bool SharedGameConfig::isNewbieDungeon(uint32 const dungeonNameCrc)
{
	for (auto const & entry : ms_configuration.newbieDungeons)
		if (entry.second.second.getCrc() == dungeonNameCrc)
			return true;
	return false;
}
