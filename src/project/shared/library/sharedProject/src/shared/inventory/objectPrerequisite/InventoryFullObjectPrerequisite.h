#ifndef INCLUDED_InventoryFullObjectPrerequisite_H
#define INCLUDED_InventoryFullObjectPrerequisite_H

#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Holds when the object carries at least as many items as it has inventory slots
// ("GetInventorySlotsQuery", 50 when nobody answers). Equipped items do not count; an object
// without an inventory carries none.
//
//   FORM "INVF" > CHUNK "0000", empty
class InventoryFullObjectPrerequisite : public GameObjectPrerequisite<InventoryFullObjectPrerequisite, DatalessObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// "InventoryFull".
	std::string describe() const override;
};

#endif
