/*
 * Gives the free-elixir kind its tag and class name and decides it by IsEligibleForFreeElixirQuery
 * on the object, with false as the fallback.
 */
#include "shared/objectPrerequisite/EligibleForFreeElixirObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const EligibleForFreeElixirObjectPrerequisite::cms_tag = makeTag("EFEO");
char const * const EligibleForFreeElixirObjectPrerequisite::cms_name = "EligibleForFreeElixirObjectPrerequisite";

bool EligibleForFreeElixirObjectPrerequisite::isSatisfied(Object const & object) const
{
	return IsEligibleForFreeElixirQuery::ask(asked(object), false);
}
