/*
 * Supplies the deathmatch kill counter for the counter comparison, asked of GetDmKillsQuery with 0
 * as the fallback, together with its negative-value warning text.
 */
#include "shared/objectPrerequisite/KillsPvpDmObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const KillsPvpDmObjectPrerequisite::cms_tag = makeTag("KPDM");
char const * const KillsPvpDmObjectPrerequisite::cms_name = "KillsPvpDmObjectPrerequisite";

int32 KillsPvpDmObjectPrerequisite::getValue(Object const & object) const
{
	return GetDmKillsQuery::ask(asked(object), 0);
}

char const * KillsPvpDmObjectPrerequisite::getNegativeValueWarning() const
{
	return "kill count can't be less than 0";
}
