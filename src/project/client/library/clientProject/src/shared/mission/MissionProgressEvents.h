#ifndef INCLUDED_MissionProgressEvents_H
#define INCLUDED_MissionProgressEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

// The player's campaign and mission records' events and queries, fired and asked on the
// player object's event context.

// A campaign chosen: its name and rank.
struct CampaignSelectedEvent
{
	static EventType<CrcString const &, int32> const & get();
	static void fire(EventContextOwner & owner, CrcString const & campaignName, int32 rank);
};

#endif
