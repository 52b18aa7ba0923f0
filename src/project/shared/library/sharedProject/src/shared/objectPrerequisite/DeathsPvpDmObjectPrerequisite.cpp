/*
 * Supplies the deathmatch death counter for the counter comparison, asked of GetDmDeathsQuery with
 * 0 as the fallback, together with the text of its negative-value warning.
 */
#include "shared/objectPrerequisite/DeathsPvpDmObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const DeathsPvpDmObjectPrerequisite::cms_tag = makeTag("DPDM");
char const * const DeathsPvpDmObjectPrerequisite::cms_name = "DeathsPvpDmObjectPrerequisite";

int32 DeathsPvpDmObjectPrerequisite::getValue(Object const & object) const
{
	return GetDmDeathsQuery::ask(asked(object), 0);
}

char const * DeathsPvpDmObjectPrerequisite::getNegativeValueWarning() const
{
	return "death count can't be less than 0";
}
