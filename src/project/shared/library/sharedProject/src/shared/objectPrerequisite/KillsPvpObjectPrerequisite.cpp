/*
 * Supplies the combined arena kill counter from two queries, each falling back to 0, plus the
 * negative-value warning text.
 */
#include "shared/objectPrerequisite/KillsPvpObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const KillsPvpObjectPrerequisite::cms_tag = makeTag("KPVP");
char const * const KillsPvpObjectPrerequisite::cms_name = "KillsPvpObjectPrerequisite";

int32 KillsPvpObjectPrerequisite::getValue(Object const & object) const
{
	// The local fixes the order of the two queries, which would be unspecified if both were
	// arguments of one call.
	int32 const captureTheFlag = GetCtfKillsQuery::ask(asked(object), 0);
	return addCounts(captureTheFlag, GetDmKillsQuery::ask(asked(object), 0));
}

char const * KillsPvpObjectPrerequisite::getNegativeValueWarning() const
{
	return "kill count can't be less than 0";
}
