/*
 * Defines the guild-hall kind's tag and class name; its test ignores the object and returns false.
 */
#include "shared/objectPrerequisite/HasGuildHallObjectPrerequisite.h"

Tag const HasGuildHallObjectPrerequisite::cms_tag = makeTag("HGDH");
char const * const HasGuildHallObjectPrerequisite::cms_name = "HasGuildHallObjectPrerequisite";

bool HasGuildHallObjectPrerequisite::isSatisfied(Object const &) const
{
	return false;
}
