/*
 * Gives the counter prerequisite the player's inventory slot count as its value, and gives its
 * warning text for a negative count.
 */
#include "shared/inventory/objectPrerequisite/InventorySlotsObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const InventorySlotsObjectPrerequisite::cms_tag = makeTag("ISOP");
char const * const InventorySlotsObjectPrerequisite::cms_name = "InventorySlotsObjectPrerequisite";

int32 InventorySlotsObjectPrerequisite::getValue(Object const & object) const
{
	// The 0 is the count used when nothing answers the query.
	return GetInventorySlotsQuery::query(asked(object), 0);
}

char const * InventorySlotsObjectPrerequisite::getNegativeValueWarning() const
{
	return "inventory slot count can't be less than 0";
}
