/*
 * Supplies the capture-the-flag kill counter for the counter comparison, asked of GetCtfKillsQuery
 * with 0 as the fallback, together with the text of its negative-value warning.
 */
#include "shared/objectPrerequisite/KillsPvpCtfObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const KillsPvpCtfObjectPrerequisite::cms_tag = makeTag("KCTF");
char const * const KillsPvpCtfObjectPrerequisite::cms_name = "KillsPvpCtfObjectPrerequisite";

int32 KillsPvpCtfObjectPrerequisite::getValue(Object const & object) const
{
	return GetCtfKillsQuery::ask(asked(object), 0);
}

char const * KillsPvpCtfObjectPrerequisite::getNegativeValueWarning() const
{
	return "kill count can't be less than 0";
}
