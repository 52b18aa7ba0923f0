/*
 * Loads the reward table through VersionedDataFile into a map keyed by reward id, accepting
 * versions 0000, 0001 and 0002, and answers lookups from that map. install hooks load into the
 * InitializeChain and remove into the ExitChain. Each load clears the map first, so running the
 * chain again replaces the rewards instead of adding to them.
 */
#include "shared/AccountRewardTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/resource/VersionedDataFile.h"

#include <map>

namespace AccountRewardTableNamespace
{
	char const * const cms_fileName = "system/account_reward_table.xml";

	std::map<CrcString, AccountRewardTable::Reward> ms_rewards;

	// The versions differ only in which fields a reward carries.
	void loadRewards(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterForm(version);
		while (reader.enterChunk(makeTag("RWRD"), true))
		{
			CrcString rewardId;
			AccountRewardTable::Reward reward;
			reader.readString(rewardId);
			// Field order per version: 0000 has id, flag, amount and template; 0001 adds
			// playedGameName after the flag; 0002 also has rewardedInGame right after the id.
			if (version == makeTag("0002"))
				reader.readString(reward.rewardedInGame);
			reader.readString(reward.userFlag);
			if (version != makeTag("0000"))
				reader.readString(reward.playedGameName);
			reward.platinumGrantAmount = reader.readInt32();
			reader.readString(reward.platinumGrantItemTemplate);
			reader.exitChunk();

			// The first reward of an id stays.
			ms_rewards.emplace(rewardId, reward);
		}
		reader.exitForm();
	}
}

void AccountRewardTable::install()
{
	InitializeChain::add(load, "AccountRewardTable");
	ExitChain::add(remove, "AccountRewardTable");
}

void AccountRewardTable::remove()
{
	AccountRewardTableNamespace::ms_rewards.clear();
}

void AccountRewardTable::load()
{
	// Clearing first drops an earlier load's rewards, even when the new file yields none.
	AccountRewardTableNamespace::ms_rewards.clear();
	VersionedDataFile::load(AccountRewardTableNamespace::cms_fileName, true, false, makeTag("ARTB"), {makeTag("0000"), makeTag("0001"), makeTag("0002")}, &AccountRewardTableNamespace::loadRewards);
}

// A linear scan, since the map is keyed by the whole CrcString. If two ids share a CRC, the first
// in map order answers.
int32 AccountRewardTable::getPlatinumGrantAmount(uint32 const rewardIdCrc)
{
	for (auto const & entry : AccountRewardTableNamespace::ms_rewards)
	{
		if (entry.first.getCrc() == rewardIdCrc)
			return entry.second.platinumGrantAmount;
	}
	return 0;
}

std::vector<CrcString> AccountRewardTable::getRewardIds()
{
	std::vector<CrcString> ids;
	ids.reserve(AccountRewardTableNamespace::ms_rewards.size());
	for (auto const & entry : AccountRewardTableNamespace::ms_rewards)
		ids.push_back(entry.first);
	return ids;
}

AccountRewardTable::Reward const * AccountRewardTable::findReward(CrcString const & rewardId)
{
	auto const found = AccountRewardTableNamespace::ms_rewards.find(rewardId);
	// The pointer points into the map and lasts only until the next load or remove clears it.
	return found != AccountRewardTableNamespace::ms_rewards.end() ? &found->second : nullptr;
}
