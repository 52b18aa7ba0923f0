/*
 * Supplies the count for the counter comparison, the auction slots in use from
 * GetAuctionSlotsInUseQuery with 0 as the default, and the text validation appends for a negative
 * right-hand value.
 */
#include "shared/objectPrerequisite/AuctionSlotsInUseObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const AuctionSlotsInUseObjectPrerequisite::cms_tag = makeTag("AIUP");
char const * const AuctionSlotsInUseObjectPrerequisite::cms_name = "AuctionSlotsInUseObjectPrerequisite";

int32 AuctionSlotsInUseObjectPrerequisite::getValue(Object const & object) const
{
	return GetAuctionSlotsInUseQuery::ask(asked(object), 0);
}

char const * AuctionSlotsInUseObjectPrerequisite::getNegativeValueWarning() const
{
	return "auction slot in use count can't be < 0";
}
