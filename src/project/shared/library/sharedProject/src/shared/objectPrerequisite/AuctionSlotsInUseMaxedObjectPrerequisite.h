#ifndef INCLUDED_AuctionSlotsInUseMaxedObjectPrerequisite_H
#define INCLUDED_AuctionSlotsInUseMaxedObjectPrerequisite_H

#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Holds when the player's auction slots in use ("GetAuctionSlotsInUseQuery", 0 when nobody
// answers) reach the configured maximum of auction slots.
//
//   FORM "AIMP" > CHUNK "0000", empty
class AuctionSlotsInUseMaxedObjectPrerequisite : public GameObjectPrerequisite<AuctionSlotsInUseMaxedObjectPrerequisite, DatalessObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// "AuctionSlotsInUseMaxed".
	std::string describe() const override;
};

#endif
