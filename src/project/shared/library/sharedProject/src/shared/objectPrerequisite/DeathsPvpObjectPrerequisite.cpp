/*
 * Supplies the combined arena death counter from two queries, each falling back to 0, plus the
 * negative-value warning text.
 */
#include "shared/objectPrerequisite/DeathsPvpObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const DeathsPvpObjectPrerequisite::cms_tag = makeTag("DPVP");
char const * const DeathsPvpObjectPrerequisite::cms_name = "DeathsPvpObjectPrerequisite";

int32 DeathsPvpObjectPrerequisite::getValue(Object const & object) const
{
	// The local fixes the order of the two queries, which would be unspecified if both were
	// arguments of one call.
	int32 const captureTheFlag = GetCtfDeathsQuery::ask(asked(object), 0);
	return addCounts(captureTheFlag, GetDmDeathsQuery::ask(asked(object), 0));
}

char const * DeathsPvpObjectPrerequisite::getNegativeValueWarning() const
{
	return "death count can't be less than 0";
}
