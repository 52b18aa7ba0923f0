/*
 * Supplies the count for the counter comparison, the player's capture-the-flag goals from
 * GetCtfGoalsQuery with 0 as the default, and the text for a negative right-hand value.
 */
#include "shared/objectPrerequisite/CtfGoalsObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const CtfGoalsObjectPrerequisite::cms_tag = makeTag("CTFP");
char const * const CtfGoalsObjectPrerequisite::cms_name = "CtfGoalsObjectPrerequisite";

int32 CtfGoalsObjectPrerequisite::getValue(Object const & object) const
{
	return GetCtfGoalsQuery::ask(asked(object), 0);
}

char const * CtfGoalsObjectPrerequisite::getNegativeValueWarning() const
{
	return "ctf goal count can't be less than 0";
}
