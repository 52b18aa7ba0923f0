/*
 * Compares the number of items the object's inventory holds with the number of slots the object
 * has.
 */
#include "shared/inventory/objectPrerequisite/InventoryFullObjectPrerequisite.h"

#include "shared/inventory/InventoryProperty.h"
#include "shared/player/PlayerEvents.h"

Tag const InventoryFullObjectPrerequisite::cms_tag = makeTag("INVF");
char const * const InventoryFullObjectPrerequisite::cms_name = "InventoryFullObjectPrerequisite";

bool InventoryFullObjectPrerequisite::isSatisfied(Object const & object) const
{
	Object & owner = asked(object);
	int32 const carried = InventoryProperty::Handle(owner).getNumberOfInventoryItems();
	// The test uses >= so an exactly full inventory counts: 50 items in 50 slots satisfies it, and
	// 49 does not.
	return carried >= GetInventorySlotsQuery::query(owner);
}

std::string InventoryFullObjectPrerequisite::describe() const
{
	return "InventoryFull";
}
