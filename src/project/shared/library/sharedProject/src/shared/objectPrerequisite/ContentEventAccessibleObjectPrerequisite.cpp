/*
 * A prerequisite without data whose test returns false here for any object.
 */
#include "shared/objectPrerequisite/ContentEventAccessibleObjectPrerequisite.h"

Tag const ContentEventAccessibleObjectPrerequisite::cms_tag = makeTag("CEAO");
char const * const ContentEventAccessibleObjectPrerequisite::cms_name = "ContentEventAccessibleObjectPrerequisite";

bool ContentEventAccessibleObjectPrerequisite::isSatisfied(Object const &) const
{
	return false;
}
