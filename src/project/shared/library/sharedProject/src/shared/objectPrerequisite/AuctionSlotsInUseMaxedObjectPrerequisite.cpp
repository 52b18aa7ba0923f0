/*
 * Holds when GetAuctionSlotsInUseQuery, defaulting to 0, answers at least the configured maximum
 * of auction slots; with a maximum of 5, an answer of 5 holds and 4 does not.
 */
#include "shared/objectPrerequisite/AuctionSlotsInUseMaxedObjectPrerequisite.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/PlayerEvents.h"

Tag const AuctionSlotsInUseMaxedObjectPrerequisite::cms_tag = makeTag("AIMP");
char const * const AuctionSlotsInUseMaxedObjectPrerequisite::cms_name = "AuctionSlotsInUseMaxedObjectPrerequisite";

bool AuctionSlotsInUseMaxedObjectPrerequisite::isSatisfied(Object const & object) const
{
	return GetAuctionSlotsInUseQuery::ask(asked(object), 0) >= SharedGameConfig::getMaximumAuctionSlots();
}

std::string AuctionSlotsInUseMaxedObjectPrerequisite::describe() const
{
	return "AuctionSlotsInUseMaxed";
}
