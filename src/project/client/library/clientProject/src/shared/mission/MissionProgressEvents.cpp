/*
 * Defines each mission-log event and query as a function-local static named after its type, so
 * every caller shares one instance, made on first use. The fire helpers forward to the event on
 * the player's object. The ask helpers forward to the query with a default. Queries that answer
 * with a pointer turn a null answer into a reference to a static empty value, so callers get a
 * reference and never have to test for null.
 */
#include "shared/mission/MissionProgressEvents.h"

EventType<CrcString const &, int32> const & CampaignSelectedEvent::get()
{
	static EventType<CrcString const &, int32> const event("CampaignSelectedEvent");
	return event;
}

void CampaignSelectedEvent::fire(EventContextOwner & player, CrcString const & campaign, int32 const rank)
{
	get().fire(player, campaign, rank);
}

EventType<CrcString const &, int32> const & DungeonCategoryRankCompletedEvent::get()
{
	static EventType<CrcString const &, int32> const event("DungeonCategoryRankCompletedEvent");
	return event;
}

void DungeonCategoryRankCompletedEvent::fire(EventContextOwner & player, CrcString const & campaign, int32 const rank)
{
	get().fire(player, campaign, rank);
}

EventType<std::shared_ptr<MissionProgress> const &> const & MissionIterationReadyForCompletionEvent::get()
{
	static EventType<std::shared_ptr<MissionProgress> const &> const event("MissionIterationReadyForCompletionEvent");
	return event;
}

void MissionIterationReadyForCompletionEvent::fire(EventContextOwner & player, std::shared_ptr<MissionProgress> const & progress)
{
	get().fire(player, progress);
}

EventType<> const & MissionWaitingForLongTimerEvent::get()
{
	static EventType<> const event("MissionWaitingForLongTimerEvent");
	return event;
}

void MissionWaitingForLongTimerEvent::fire(EventContextOwner & player)
{
	get().fire(player);
}

EventType<> const & WaitingOnMissionCompletionEvent::get()
{
	static EventType<> const event("WaitingOnMissionCompletionEvent");
	return event;
}

void WaitingOnMissionCompletionEvent::fire(EventContextOwner & player)
{
	get().fire(player);
}

QueryType<float, CrcString const &, int32> const & GetDungeonCategoryProgressQuery::get()
{
	static QueryType<float, CrcString const &, int32> const query("GetDungeonCategoryProgressQuery");
	return query;
}

float GetDungeonCategoryProgressQuery::ask(EventContextOwner & player, CrcString const & campaign, int32 const rank, float const defaultAnswer)
{
	// QueryType::ask takes the default before the query's own arguments, the reverse of this
	// helper's parameter order.
	return get().ask(player, defaultAnswer, campaign, rank);
}

QueryType<int32, CrcString const &> const & GetDungeonCategoryRankQuery::get()
{
	static QueryType<int32, CrcString const &> const query("GetDungeonCategoryRankQuery");
	return query;
}

int32 GetDungeonCategoryRankQuery::ask(EventContextOwner & player, CrcString const & campaign, int32 const defaultAnswer)
{
	return get().ask(player, defaultAnswer, campaign);
}

QueryType<GetMissionsReadyForIterationCompletionQuery::Missions const *> const & GetMissionsReadyForIterationCompletionQuery::get()
{
	static QueryType<Missions const *> const query("GetMissionsReadyForIterationCompletionQuery");
	return query;
}

GetMissionsReadyForIterationCompletionQuery::Missions const & GetMissionsReadyForIterationCompletionQuery::ask(EventContextOwner & player)
{
	// Lives until program exit, so the reference returned below stays valid after the call.
	static Missions const s_none;
	// Null is both the default and a possible answer; either way the caller gets the empty set
	// instead.
	Missions const * const missions = get().ask(player, nullptr);
	// A non-null answer is handed out by reference, not copied, so the answerer's set must outlive
	// the caller's use of it.
	return missions ? *missions : s_none;
}

QueryType<GetMostRecentlyCompletedMissionIterationQuery::Answer> const & GetMostRecentlyCompletedMissionIterationQuery::get()
{
	static QueryType<Answer> const query("GetMostRecentlyCompletedMissionIterationQuery");
	return query;
}

GetMostRecentlyCompletedMissionIterationQuery::Answer GetMostRecentlyCompletedMissionIterationQuery::ask(EventContextOwner & player, Answer const & defaultAnswer)
{
	// The whole Answer comes back by value, so a default given here sets both the mission and the
	// fromState4 flag.
	return get().ask(player, defaultAnswer);
}

QueryType<CrcString const *> const & GetSelectedCampaignQuery::get()
{
	static QueryType<CrcString const *> const query("GetSelectedCampaignQuery");
	return query;
}

CrcString const & GetSelectedCampaignQuery::ask(EventContextOwner & player)
{
	static CrcString const s_none;
	// As with the missions query, a null pointer here means nobody answered, and the static empty
	// name is returned in its place.
	CrcString const * const campaign = get().ask(player, nullptr);
	return campaign ? *campaign : s_none;
}

QueryType<CrcString const *> const & GetSelectedMissionTagQuery::get()
{
	static QueryType<CrcString const *> const query("GetSelectedMissionTagQuery");
	return query;
}

CrcString const & GetSelectedMissionTagQuery::ask(EventContextOwner & player)
{
	static CrcString const s_none;
	// The answerer's tag is returned by reference, so it must stay alive as long as the caller
	// holds the result.
	CrcString const * const tag = get().ask(player, nullptr);
	return tag ? *tag : s_none;
}
