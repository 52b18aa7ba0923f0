/*
 * A comparison kind in the chunk layout whose isSatisfied is false for any object and whose
 * validate checks nothing. Reading, writing, describing and editing are left to the base
 * comparison.
 */
#include "shared/objectPrerequisite/UnspentPlatinumObjectPrerequisite.h"

Tag const UnspentPlatinumObjectPrerequisite::cms_tag = makeTag("UPLO");
char const * const UnspentPlatinumObjectPrerequisite::cms_name = "UnspentPlatinumObjectPrerequisite";

bool UnspentPlatinumObjectPrerequisite::isSatisfied(Object const &) const
{
	return false;
}

void UnspentPlatinumObjectPrerequisite::validate(CrcString const &, void *) const
{
}

UnspentPlatinumObjectPrerequisite::Layout UnspentPlatinumObjectPrerequisite::getLayout() const
{
	return L_chunk;
}
