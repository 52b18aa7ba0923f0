#ifndef INCLUDED_InventorySlotsObjectPrerequisite_H
#define INCLUDED_InventorySlotsObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares how many inventory slots the player has ("GetInventorySlotsQuery", 0 when nobody
// answers) with the right-hand value.
//
//   FORM "ISOP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class InventorySlotsObjectPrerequisite : public GameObjectPrerequisite<InventorySlotsObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
