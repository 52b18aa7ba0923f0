/*
 * Tests whether the player's inventory slot count has reached the configured maximum. With a
 * maximum of 80, a count of 80 or more satisfies it and 79 does not.
 */
#include "shared/inventory/objectPrerequisite/HasMaximumInventorySlotsObjectPrerequisite.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/PlayerEvents.h"

Tag const HasMaximumInventorySlotsObjectPrerequisite::cms_tag = makeTag("MXIS");
char const * const HasMaximumInventorySlotsObjectPrerequisite::cms_name = "HasMaximumInventorySlotsObjectPrerequisite";

bool HasMaximumInventorySlotsObjectPrerequisite::isSatisfied(Object const & object) const
{
	return GetInventorySlotsQuery::query(asked(object)) >= SharedGameConfig::getMaximumInventorySlots();
}

std::string HasMaximumInventorySlotsObjectPrerequisite::describe() const
{
	return "HasMaximumInventorySlots";
}
