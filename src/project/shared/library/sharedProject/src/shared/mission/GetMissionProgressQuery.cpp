/*
 * Creates the query type once, as a function-local static, and offers ask, which puts it to an
 * object with an empty shared pointer ahead of the template name.
 */
#include "shared/mission/GetMissionProgressQuery.h"

#include "shared/mission/MissionProgress.h"

QueryType<std::shared_ptr<MissionProgress>, CrcString const &> const & GetMissionProgressQuery::get()
{
	static QueryType<std::shared_ptr<MissionProgress>, CrcString const &> const s_type("GetMissionProgressQuery");
	return s_type;
}

std::shared_ptr<MissionProgress> GetMissionProgressQuery::ask(EventContextOwner & object, CrcString const & missionTemplateName)
{
	return get().ask(object, std::shared_ptr<MissionProgress>(), missionTemplateName);
}
