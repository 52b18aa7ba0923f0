/*
 * Supplies the level counter from GetLevelQuery, with 0 as the fallback, and range-checks the
 * right-hand value against SharedGameConfig's maximum level.
 */
#include "shared/objectPrerequisite/LevelObjectPrerequisite.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

Tag const LevelObjectPrerequisite::cms_tag = makeTag("LEVP");
char const * const LevelObjectPrerequisite::cms_name = "LevelObjectPrerequisite";

void LevelObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// The bounds are inclusive: with a cap of 50, values of 0 and 50 pass quietly while -1 and 51
	// warn.
	WARNING(getRhs() < 0 || getRhs() > SharedGameConfig::getMaximumLevel(), ("%s: %d is outside the level range for a player", ownerName.getString(), getRhs()));
}

int32 LevelObjectPrerequisite::getValue(Object const & object) const
{
	return GetLevelQuery::query(asked(object), 0);
}
