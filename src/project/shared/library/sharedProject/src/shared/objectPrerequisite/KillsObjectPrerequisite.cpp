/*
 * Supplies the kill counter for the counter comparison, asked of GetKillsQuery on the object with
 * 0 as the fallback, plus the negative-value warning text.
 */
#include "shared/objectPrerequisite/KillsObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const KillsObjectPrerequisite::cms_tag = makeTag("KILP");
char const * const KillsObjectPrerequisite::cms_name = "KillsObjectPrerequisite";

int32 KillsObjectPrerequisite::getValue(Object const & object) const
{
	return GetKillsQuery::ask(asked(object), 0);
}

char const * KillsObjectPrerequisite::getNegativeValueWarning() const
{
	return "kill count can't be less than 0";
}
