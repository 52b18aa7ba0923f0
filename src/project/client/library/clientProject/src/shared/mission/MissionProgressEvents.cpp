#include "shared/mission/MissionProgressEvents.h"

EventType<CrcString const &, int32> const & CampaignSelectedEvent::get()
{
	static EventType<CrcString const &, int32> const s_type("CampaignSelectedEvent");
	return s_type;
}

void CampaignSelectedEvent::fire(EventContextOwner & owner, CrcString const & campaignName, int32 const rank)
{
	get().fire(owner, campaignName, rank);
}
