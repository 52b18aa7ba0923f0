#ifndef INCLUDED_DailyRewardKitFiles_H
#define INCLUDED_DailyRewardKitFiles_H

#include <string>

// The daily reward table of the starter data kit: its name, description, icon and two texts,
// a special reward every seven consecutive days, a day between rewards and no pinching.
namespace DailyRewardKitFiles
{
	char const * const cms_dailyRewardTableName = "system/daily_reward_table.xml";

	std::string makeDailyRewardTable();
}

#endif
