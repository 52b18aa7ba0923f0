/*
 * Supplies the count for the counter comparison, the total auction slots from
 * GetAuctionSlotsTotalQuery with 0 as the default, and the text validation appends for a negative
 * right-hand value.
 */
#include "shared/objectPrerequisite/AuctionSlotsObjectPrerequisite.h"

#include "shared/player/PlayerEvents.h"

Tag const AuctionSlotsObjectPrerequisite::cms_tag = makeTag("AUSP");
char const * const AuctionSlotsObjectPrerequisite::cms_name = "AuctionSlotsObjectPrerequisite";

int32 AuctionSlotsObjectPrerequisite::getValue(Object const & object) const
{
	return GetAuctionSlotsTotalQuery::ask(asked(object), 0);
}

char const * AuctionSlotsObjectPrerequisite::getNegativeValueWarning() const
{
	return "auction slot count can't be less than 0";
}
