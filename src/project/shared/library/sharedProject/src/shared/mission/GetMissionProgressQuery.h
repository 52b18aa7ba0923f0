#ifndef INCLUDED_GetMissionProgressQuery_H
#define INCLUDED_GetMissionProgressQuery_H

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"

#include <memory>

class MissionProgress;

// "GetMissionProgressQuery": the player's progress record of a mission template file name,
// answered on the player's object by the client's mission-progress property. Until something
// answers, the answer is empty.
struct GetMissionProgressQuery
{
	static QueryType<std::shared_ptr<MissionProgress>, CrcString const &> const & get();
	static std::shared_ptr<MissionProgress> ask(EventContextOwner & object, CrcString const & missionTemplateName);
};

#endif
