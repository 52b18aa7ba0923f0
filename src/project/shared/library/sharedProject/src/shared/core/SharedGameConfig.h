#ifndef INCLUDED_SharedGameConfig_H
#define INCLUDED_SharedGameConfig_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"

#include <string>
#include <vector>

// The game-wide rules the client shares with the servers, all static: limits, prices, the
// auction fee schedule, the regions and the newbie dungeons. Read from
// "system/shared_game_config.xml" (form "SHCF", version "0044": a "DATA" chunk of 44 values
// in a fixed order, then the chunks "RCHP", "STGP", "AUCT", "REGN" and "NOOB") by the first
// entry of the ProjectInitializeChain, so again at every login. Every value has a built-in
// default that holds until a file is read; a missing file keeps what is there. A file is read
// whole into a copy and taken only once every check has passed, so one that fails part-way
// leaves the last good load in force. The newbie dungeons of a load are merged into those of
// the loads before it.
class SharedGameConfig
{
public:
	struct AuctionDuration
	{
		// Seconds.
		int32 duration;
		int32 baseFee;

		bool operator==(AuctionDuration const & rhs) const = default;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain, and on the ExitChain the step back to the
	// defaults, so that a set-up after the exit chain starts afresh.
	static void install();

	static bool isAccountVerificationSupported();
	static bool isGrantingSkillsOfAllLevels();
	static bool isAutoAttackEnabled();
	static int32 getAttributePointsPerLevel();
	static int32 getMaximumLevel();
	// How many levels above or below the player's a friend's or guild member's game may lie
	// and still be joined.
	static int32 getJoinLevelRange();
	static int32 getMaximumCash();
	static int32 getMaximumHealthPotions();
	static int32 getMaximumManaPotions();
	static int32 getMaximumActiveQuests();
	static int32 getMaximumAuctionSlots();
	static int32 getMaximumInventorySlots();
	static int32 getMaximumStashSlots();
	static int32 getRemovedItemHistorySize();
	static int32 getNumberOfSkillSlots();
	static int32 getMaximumTradeItems();
	static int32 getRespecAttributePointsPlatinumCost();
	static int32 getCustomizationPlatinumCost();
	// Bounded to 0..cms_maximumLoadouts when read, with a warning.
	static int32 getNumberOfLoadouts();
	static constexpr int32 cms_maximumLoadouts = 256;
	static int32 getNumberOfAttributeBuilds();
	static int32 getNoExperienceLevelDifference();
	static int32 getRespecSkillPointsPlatinumCost();
	static int32 getRevivePlatinumCost();
	static int32 getRevengePlatinumCost();
	static int32 getMaximumChatLength();
	static int32 getLevelRequirementAllowance();
	static int32 getMaximumReferrals();
	static int32 getDefaultIterationBuyOffPrice();
	static int32 getDefaultTimerBuyOffPrice();
	static int32 getDefaultPlayerLimit();
	// Radians (the file gives degrees).
	static float getTurnSlowdownMinimumAngle();
	static float getTurnSlowdownMaximumAngle();
	static float getTurnSlowdownSpeedFactor();
	static bool isTargetSelectedBeforeAttack();
	// The targeting switch: while set, casters are not turned towards their targets when the
	// server activates their abilities. Off until the value is read from the file.
	static bool getTargetingSwitch();
	static void setTargetingSwitch(bool targetingSwitch);
	static float getAuctionListingFeeRate();
	static CrcString const & getLeashAbilityEffect();
	static float getChargeEffectDelay();
	static CrcString const & getHudAbilityName();
	static std::string const & getWeaponDescriptionFormat();
	static std::string const & getMissionGoalDescriptionFormat();
	static float getReducedCashRewardMultiplier();
	static float getReducedExperienceRewardMultiplier();
	static bool isMissionGoalSequenceEnabled();
	static CrcString const & getLastCheckpointName();

	static std::vector<AuctionDuration> const & getAuctionDurations();
	// The property-template tags by which a dungeon template gathers objects of its layout.
	static std::vector<Tag> const & getDungeonObjectPropertyTags();
	// The tags of the chunk "STGP", kept as read; nothing in the client uses them.
	static std::vector<Tag> const & getSecondTags();
	static std::vector<CrcString> const & getRegions();
	// Whether some newbie entry names a dungeon of this name CRC.
	static bool isNewbieDungeon(uint32 dungeonNameCrc);

private:
	static void load();
	static void remove();
};

#endif
