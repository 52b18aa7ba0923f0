/*
 * Decides the health-ratio kind by comparing GetHealthRatioQuery's answer, 0.0f when nobody
 * answers, with the float right-hand value.
 */
#include "shared/objectPrerequisite/HealthRatioObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const HealthRatioObjectPrerequisite::cms_tag = makeTag("HROP");
char const * const HealthRatioObjectPrerequisite::cms_name = "HealthRatioObjectPrerequisite";

bool HealthRatioObjectPrerequisite::isSatisfied(Object const & object) const
{
	return compare(GetHealthRatioQuery::ask(asked(object), 0.0f));
}

// Overriding with an empty body means any right-hand value passes.
void HealthRatioObjectPrerequisite::validate(CrcString const &, void *) const
{
}
