#ifndef INCLUDED_AuctionSlotsObjectPrerequisite_H
#define INCLUDED_AuctionSlotsObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares how many auction slots the player has in all ("GetAuctionSlotsTotalQuery") with the
// right-hand value.
//
//   FORM "AUSP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class AuctionSlotsObjectPrerequisite : public GameObjectPrerequisite<AuctionSlotsObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
