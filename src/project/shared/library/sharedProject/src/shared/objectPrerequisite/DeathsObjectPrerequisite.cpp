/*
 * Supplies the death counter for the counter comparison, asked of GetDeathsQuery on the object
 * with 0 as the fallback, plus the negative-value warning text.
 */
#include "shared/objectPrerequisite/DeathsObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const DeathsObjectPrerequisite::cms_tag = makeTag("DTHP");
char const * const DeathsObjectPrerequisite::cms_name = "DeathsObjectPrerequisite";

int32 DeathsObjectPrerequisite::getValue(Object const & object) const
{
	return GetDeathsQuery::ask(asked(object), 0);
}

char const * DeathsObjectPrerequisite::getNegativeValueWarning() const
{
	return "death count can't be less than 0";
}
