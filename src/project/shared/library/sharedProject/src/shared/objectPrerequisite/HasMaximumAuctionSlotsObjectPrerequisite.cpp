/*
 * Decides the auction-slot kind by comparing the queried slot total with SharedGameConfig's
 * maximum, and names it with a fixed description.
 */
#include "shared/objectPrerequisite/HasMaximumAuctionSlotsObjectPrerequisite.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/PlayerEvents.h"

Tag const HasMaximumAuctionSlotsObjectPrerequisite::cms_tag = makeTag("MASP");
char const * const HasMaximumAuctionSlotsObjectPrerequisite::cms_name = "HasMaximumAuctionSlotsObjectPrerequisite";

bool HasMaximumAuctionSlotsObjectPrerequisite::isSatisfied(Object const & object) const
{
	// With a maximum of 5, totals of 5 or 6 hold and a total of 4 fails.
	return GetAuctionSlotsTotalQuery::ask(asked(object), 0) >= SharedGameConfig::getMaximumAuctionSlots();
}

std::string HasMaximumAuctionSlotsObjectPrerequisite::describe() const
{
	return "HasMaximumAuctionSlots";
}
