#ifndef INCLUDED_StatisticData_H
#define INCLUDED_StatisticData_H

#include "shared/core/ErrorReporter.h"
#include "shared/event/Event.h"

// A character's twelve statistics, all 0 by default. The player rules read 6 (maximum
// health), 7 (health regeneration), 8 (maximum mana) and 9 (mana regeneration).
class StatisticData
{
public:
	static int const cms_numberOfStatistics = 12;
	static int const cms_maximumHealth = 6;
	static int const cms_healthRegeneration = 7;
	static int const cms_maximumMana = 8;
	static int const cms_manaRegeneration = 9;

	// Fatal above 11 and below 0. Inline: regeneration reads four of them every frame for
	// every player.
	float getStatistic(int const index) const
	{
		FATAL(index < 0 || index >= cms_numberOfStatistics, ("StatisticData::getStatistic: index %d out of range", index));
		return m_values[index];
	}
	void setStatistic(int index, float value);

private:
	float m_values[cms_numberOfStatistics] = {};
};

// "GetTotalStatisticDataQuery": an object's statistics with everything that adds to them,
// answered by its statistics property; all zero until something answers.
struct GetTotalStatisticDataQuery
{
	static QueryType<StatisticData> const & get();
	static StatisticData ask(EventContextOwner & object);
};

#endif
