#include "shared/player/statistic/StatisticData.h"

#include "shared/core/ErrorReporter.h"

void StatisticData::setStatistic(int const index, float const value)
{
	FATAL(index < 0 || index >= cms_numberOfStatistics, ("StatisticData::setStatistic: index %d out of range", index));
	m_values[index] = value;
}

QueryType<StatisticData> const & GetTotalStatisticDataQuery::get()
{
	static QueryType<StatisticData> const s_type("GetTotalStatisticDataQuery");
	return s_type;
}

StatisticData GetTotalStatisticDataQuery::ask(EventContextOwner & object)
{
	return get().ask(object, StatisticData());
}
