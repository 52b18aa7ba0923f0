#ifndef INCLUDED_PlayerEvents_H
#define INCLUDED_PlayerEvents_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>
#include <vector>

// The events and queries of a character's player property: the zone handlers fire the events
// on the character's object, and the property answers the queries there. Until a property
// answers, a query gives the asker's default.

// Fired on an object: the damage amount and the source's network id.
struct ApplyHealthDamageEvent
{
	static EventType<float, uint32> const & get();
	static void fire(EventContextOwner & object, float amount, uint32 sourceId);
};

struct ApplyManaDamageEvent
{
	static EventType<float, uint32> const & get();
	static void fire(EventContextOwner & object, float amount, uint32 sourceId);
};

// The events of one value, fired on an object.
#define PLAYER_EVENT_DECLARATION(Name, ...) \
	struct Name \
	{ \
		static EventType<__VA_ARGS__> const & get(); \
		static void fire(EventContextOwner & object __VA_OPT__(, __VA_ARGS__ value)); \
	};

// The healed amount, in full.
PLAYER_EVENT_DECLARATION(ApplyHealthHealEvent, float)
PLAYER_EVENT_DECLARATION(ApplyManaHealEvent, float)
// The new current value, within 0 and the maximum.
PLAYER_EVENT_DECLARATION(SetCurrentHealthEvent, float)
PLAYER_EVENT_DECLARATION(SetCurrentManaEvent, float)
PLAYER_EVENT_DECLARATION(SetKillContinuityEvent, float)
PLAYER_EVENT_DECLARATION(GrantExperienceEvent, float)
// Changes of the counts.
PLAYER_EVENT_DECLARATION(AdjustCashEvent, int32)
PLAYER_EVENT_DECLARATION(AdjustHealthPotionsEvent, int32)
PLAYER_EVENT_DECLARATION(AdjustManaPotionsEvent, int32)
PLAYER_EVENT_DECLARATION(AdjustAuctionSlotsInUseEvent, int32)
PLAYER_EVENT_DECLARATION(AdjustAuctionSlotsTotalEvent, int32)
PLAYER_EVENT_DECLARATION(AddAchievementPointsEvent, int32)
// Title ids.
PLAYER_EVENT_DECLARATION(AddTitlesEvent, std::vector<uint32> const &)
// Scores, of every match and of capture the flag and deathmatch.
PLAYER_EVENT_DECLARATION(AddKillEvent)
PLAYER_EVENT_DECLARATION(AddDeathEvent)
PLAYER_EVENT_DECLARATION(CtfAddDeathEvent)
PLAYER_EVENT_DECLARATION(CtfAddGoalEvent)
PLAYER_EVENT_DECLARATION(CtfAddKillEvent)
PLAYER_EVENT_DECLARATION(DmAddDeathEvent)
PLAYER_EVENT_DECLARATION(DmAddKillEvent)

#undef PLAYER_EVENT_DECLARATION

// What subscribers of an achievement grant may hand back; nothing in the client fills it.
typedef std::vector<std::shared_ptr<void>> AchievementGrantResults;

// The achievement ids (CRC-32C of their names) and the results, empty on entry.
struct AddAchievementsEvent
{
	static EventType<std::vector<uint32> const &, AchievementGrantResults &> const & get();
	static void fire(EventContextOwner & object, std::vector<uint32> const & achievements, AchievementGrantResults & results);
};

// Asked on an object.
#define PLAYER_QUERY_DECLARATION(Name, Answer) \
	struct Name \
	{ \
		static QueryType<Answer> const & get(); \
		static Answer ask(EventContextOwner & object, Answer defaultAnswer); \
	};

PLAYER_QUERY_DECLARATION(GetCurrentHealthQuery, float)
PLAYER_QUERY_DECLARATION(GetMaximumHealthQuery, float)
PLAYER_QUERY_DECLARATION(GetCurrentManaQuery, float)
PLAYER_QUERY_DECLARATION(GetMaximumManaQuery, float)
PLAYER_QUERY_DECLARATION(GetKillsQuery, int32)

#undef PLAYER_QUERY_DECLARATION

// Whether the player holds the achievement of that id; the asker's default (false) until the
// player property answers.
struct HasAchievementQuery
{
	static QueryType<bool, uint32> const & get();
	static bool ask(EventContextOwner & object, bool defaultAnswer, uint32 achievementId);
};

#endif
