/*
 * Supplies the capture-the-flag death counter for the counter comparison, asked of
 * GetCtfDeathsQuery with 0 as the fallback, together with the text of its negative-value warning.
 */
#include "shared/objectPrerequisite/DeathsPvpCtfObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const DeathsPvpCtfObjectPrerequisite::cms_tag = makeTag("DCTF");
char const * const DeathsPvpCtfObjectPrerequisite::cms_name = "DeathsPvpCtfObjectPrerequisite";

int32 DeathsPvpCtfObjectPrerequisite::getValue(Object const & object) const
{
	return GetCtfDeathsQuery::ask(asked(object), 0);
}

char const * DeathsPvpCtfObjectPrerequisite::getNegativeValueWarning() const
{
	return "death count can't be less than 0";
}
