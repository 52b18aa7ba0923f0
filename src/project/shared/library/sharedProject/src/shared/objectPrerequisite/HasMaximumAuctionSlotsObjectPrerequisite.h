#ifndef INCLUDED_HasMaximumAuctionSlotsObjectPrerequisite_H
#define INCLUDED_HasMaximumAuctionSlotsObjectPrerequisite_H

#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Holds when the player owns the configured maximum of auction slots ("GetAuctionSlotsTotalQuery",
// 0 when nobody answers) or more.
//
//   FORM "MASP" > CHUNK "0000", empty
class HasMaximumAuctionSlotsObjectPrerequisite : public GameObjectPrerequisite<HasMaximumAuctionSlotsObjectPrerequisite, DatalessObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// "HasMaximumAuctionSlots".
	std::string describe() const override;
};

#endif
