#ifndef INCLUDED_AuctionSlotsInUseObjectPrerequisite_H
#define INCLUDED_AuctionSlotsInUseObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares how many of the player's auction slots are in use ("GetAuctionSlotsInUseQuery") with
// the right-hand value.
//
//   FORM "AIUP" > FORM "0000" > CHUNK "DATA": int32 rhs, comparison word
class AuctionSlotsInUseObjectPrerequisite : public GameObjectPrerequisite<AuctionSlotsInUseObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;
};

#endif
