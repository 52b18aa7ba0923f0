#ifndef INCLUDED_MissionProgressEvents_H
#define INCLUDED_MissionProgressEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>
#include <set>

class MissionProgress;

// The events and queries of the local player's mission log, all on the player's object: the
// client's mission-progress property hears the selections and fires the rest, and answers the
// queries that the goal actions, helpers, windows and notification controllers ask. Until it
// answers, a query gives the asker's default.

// A campaign (dungeon category) name and its rank: the player picked the campaign. The
// property stores it and keeps the character option "selected_campaign" in step.
struct CampaignSelectedEvent
{
	static EventType<CrcString const &, int32> const & get();
	static void fire(EventContextOwner & player, CrcString const & campaign, int32 rank);
};

// A campaign name and a rank of it that the player completed.
struct DungeonCategoryRankCompletedEvent
{
	static EventType<CrcString const &, int32> const & get();
	static void fire(EventContextOwner & player, CrcString const & campaign, int32 rank);
};

// A mission's record whose current iteration may be completed now; nothing subscribes yet.
struct MissionIterationReadyForCompletionEvent
{
	static EventType<std::shared_ptr<MissionProgress> const &> const & get();
	static void fire(EventContextOwner & player, std::shared_ptr<MissionProgress> const & progress);
};

// The player started an iteration with a long timer and action points to spare.
struct MissionWaitingForLongTimerEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & player);
};

// The player asked to hand in a mission's iteration and waits for the server's answer; nothing
// subscribes yet.
struct WaitingOnMissionCompletionEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & player);
};

// The share of a campaign rank's iterations done, 0 to 1.
struct GetDungeonCategoryProgressQuery
{
	static QueryType<float, CrcString const &, int32> const & get();
	static float ask(EventContextOwner & player, CrcString const & campaign, int32 rank, float defaultAnswer);
};

// The campaign's current rank: the highest reached that holds missions, 1 at least.
struct GetDungeonCategoryRankQuery
{
	static QueryType<int32, CrcString const &> const & get();
	static int32 ask(EventContextOwner & player, CrcString const & campaign, int32 defaultAnswer);
};

// The records whose current iteration may be completed, answered by reference; none when
// nobody answers.
struct GetMissionsReadyForIterationCompletionQuery
{
	typedef std::set<std::shared_ptr<MissionProgress>> Missions;

	static QueryType<Missions const *> const & get();
	static Missions const & ask(EventContextOwner & player);
};

// The mission (template file name) whose iteration completed last, and whether its record
// was in state 4 just before.
struct GetMostRecentlyCompletedMissionIterationQuery
{
	struct Answer
	{
		CrcString mission;
		bool fromState4 = false;
	};

	static QueryType<Answer> const & get();
	static Answer ask(EventContextOwner & player, Answer const & defaultAnswer);
};

// The selected campaign name, answered by reference; empty when nobody answers.
struct GetSelectedCampaignQuery
{
	static QueryType<CrcString const *> const & get();
	static CrcString const & ask(EventContextOwner & player);
};

// The selected mission tag, answered by reference; empty when nobody answers.
struct GetSelectedMissionTagQuery
{
	static QueryType<CrcString const *> const & get();
	static CrcString const & ask(EventContextOwner & player);
};

#endif
