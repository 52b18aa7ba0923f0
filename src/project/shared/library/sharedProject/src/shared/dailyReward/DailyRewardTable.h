#ifndef INCLUDED_DailyRewardTable_H
#define INCLUDED_DailyRewardTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/time/TimeSpan.h"

#include <memory>
#include <string>

// The daily reward's texts, icon and numbers, "system/daily_reward_table.xml": form "DART"
// holding chunk "0000" of eleven values by position. One record exists from program start (empty
// texts and 0), so the accessors never meet a missing one. A record is replaced, never edited:
// a load that fails part-way keeps the previous record.
class DailyRewardTable
{
public:
	struct Data
	{
		std::string name;
		std::string description;
		CrcString icon;
		std::string rewardText;
		std::string pinchedRewardText;
		int32 cash = 0;
		CrcString standardRewardLevelLootTable;
		CrcString specialRewardLevelLootTable;
		int32 consecutiveDaysForSpecialReward = 0;
		TimeSpan rewardInterval;
		// 0 switches pinching off.
		TimeSpan pinchInterval;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "DailyRewardTable".
	static void install();
	static void load();
	// Replaces the record with a fresh empty one.
	static void remove();

	static std::string const & getName();
	static std::string const & getDescription();
	static CrcString const & getIcon();
	static std::string const & getRewardText();
	static std::string const & getPinchedRewardText();
	static int32 getConsecutiveDaysForSpecialReward();
	// The whole current record; a holder keeps it alive past a reload.
	static std::shared_ptr<Data const> getData();
};

#endif
