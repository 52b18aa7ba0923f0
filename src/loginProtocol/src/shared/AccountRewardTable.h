#ifndef INCLUDED_AccountRewardTable_H
#define INCLUDED_AccountRewardTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

// The rewards an account can be granted, by reward id. Read from
// "system/account_reward_table.xml" when the InitializeChain runs; a missing file leaves the
// table empty without a report.
class AccountRewardTable
{
public:
	struct Reward
	{
		// Empty means any game.
		CrcString rewardedInGame;
		// The account flag that marks the reward as granted.
		CrcString userFlag;
		CrcString playedGameName;
		// Premium currency granted.
		int32 platinumGrantAmount = 0;
		// An item template file name.
		CrcString platinumGrantItemTemplate;
	};

	static void install();

	// The amount of the first reward, in id order, whose id has that CRC; 0 when none has.
	static int32 getPlatinumGrantAmount(uint32 rewardIdCrc);
	// Every reward id in id order (CRC first, then text).
	static std::vector<CrcString> getRewardIds();
	// The reward of an id, or null.
	static Reward const * findReward(CrcString const & rewardId);

private:
	static void load();
	static void remove();
};

#endif
