/*
 * A counter comparison whose left-hand value is the player's cash from GetCashQuery, asked with 0
 * as its second argument. It is written in the chunk layout.
 */
#include "shared/objectPrerequisite/UnspentGoldObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const UnspentGoldObjectPrerequisite::cms_tag = makeTag("UGOP");
char const * const UnspentGoldObjectPrerequisite::cms_name = "UnspentGoldObjectPrerequisite";

UnspentGoldObjectPrerequisite::Layout UnspentGoldObjectPrerequisite::getLayout() const
{
	return L_chunk;
}

int32 UnspentGoldObjectPrerequisite::getValue(Object const & object) const
{
	return GetCashQuery::ask(asked(object), 0);
}
