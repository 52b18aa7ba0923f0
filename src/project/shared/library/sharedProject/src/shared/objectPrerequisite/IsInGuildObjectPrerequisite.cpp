/*
 * Defines the guild-membership kind's tag and class name; its test ignores the object and returns
 * false.
 */
#include "shared/objectPrerequisite/IsInGuildObjectPrerequisite.h"

Tag const IsInGuildObjectPrerequisite::cms_tag = makeTag("ISGD");
char const * const IsInGuildObjectPrerequisite::cms_name = "IsInGuildObjectPrerequisite";

bool IsInGuildObjectPrerequisite::isSatisfied(Object const &) const
{
	return false;
}
