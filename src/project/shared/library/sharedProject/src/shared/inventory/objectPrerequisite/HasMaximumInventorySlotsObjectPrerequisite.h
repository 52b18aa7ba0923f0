#ifndef INCLUDED_HasMaximumInventorySlotsObjectPrerequisite_H
#define INCLUDED_HasMaximumInventorySlotsObjectPrerequisite_H

#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Holds when the player owns the configured maximum of inventory slots or more
// ("GetInventorySlotsQuery", 50 when nobody answers).
//
//   FORM "MXIS" > CHUNK "0000", empty
class HasMaximumInventorySlotsObjectPrerequisite : public GameObjectPrerequisite<HasMaximumInventorySlotsObjectPrerequisite, DatalessObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// "HasMaximumInventorySlots".
	std::string describe() const override;
};

#endif
