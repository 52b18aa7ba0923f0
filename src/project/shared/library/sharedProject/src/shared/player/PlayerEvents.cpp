#include "shared/player/PlayerEvents.h"

#define PLAYER_EVENT(Name, ...) \
	EventType<__VA_ARGS__> const & Name::get() \
	{ \
		static EventType<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

#define PLAYER_EVENT_OF_ONE(Name, Value) \
	PLAYER_EVENT(Name, Value) \
	void Name::fire(EventContextOwner & object, Value value) { get().fire(object, value); }

#define PLAYER_EVENT_OF_NONE(Name) \
	PLAYER_EVENT(Name) \
	void Name::fire(EventContextOwner & object) { get().fire(object); }

#define PLAYER_QUERY(Name, Answer) \
	QueryType<Answer> const & Name::get() \
	{ \
		static QueryType<Answer> const s_type(#Name); \
		return s_type; \
	} \
	Answer Name::ask(EventContextOwner & object, Answer const defaultAnswer) { return get().ask(object, defaultAnswer); }

PLAYER_EVENT(ApplyHealthDamageEvent, float, uint32)
PLAYER_EVENT(ApplyManaDamageEvent, float, uint32)
PLAYER_EVENT(AddAchievementsEvent, std::vector<uint32> const &, AchievementGrantResults &)

void ApplyHealthDamageEvent::fire(EventContextOwner & object, float const amount, uint32 const sourceId) { get().fire(object, amount, sourceId); }
void ApplyManaDamageEvent::fire(EventContextOwner & object, float const amount, uint32 const sourceId) { get().fire(object, amount, sourceId); }

void AddAchievementsEvent::fire(EventContextOwner & object, std::vector<uint32> const & achievements, AchievementGrantResults & results)
{
	get().fire(object, achievements, results);
}

PLAYER_EVENT_OF_ONE(ApplyHealthHealEvent, float)
PLAYER_EVENT_OF_ONE(ApplyManaHealEvent, float)
PLAYER_EVENT_OF_ONE(SetCurrentHealthEvent, float)
PLAYER_EVENT_OF_ONE(SetCurrentManaEvent, float)
PLAYER_EVENT_OF_ONE(SetKillContinuityEvent, float)
PLAYER_EVENT_OF_ONE(GrantExperienceEvent, float)
PLAYER_EVENT_OF_ONE(AdjustCashEvent, int32)
PLAYER_EVENT_OF_ONE(AdjustHealthPotionsEvent, int32)
PLAYER_EVENT_OF_ONE(AdjustManaPotionsEvent, int32)
PLAYER_EVENT_OF_ONE(AdjustAuctionSlotsInUseEvent, int32)
PLAYER_EVENT_OF_ONE(AdjustAuctionSlotsTotalEvent, int32)
PLAYER_EVENT_OF_ONE(AddAchievementPointsEvent, int32)
PLAYER_EVENT_OF_ONE(AddTitlesEvent, std::vector<uint32> const &)
PLAYER_EVENT_OF_NONE(AddKillEvent)
PLAYER_EVENT_OF_NONE(AddDeathEvent)
PLAYER_EVENT_OF_NONE(CtfAddDeathEvent)
PLAYER_EVENT_OF_NONE(CtfAddGoalEvent)
PLAYER_EVENT_OF_NONE(CtfAddKillEvent)
PLAYER_EVENT_OF_NONE(DmAddDeathEvent)
PLAYER_EVENT_OF_NONE(DmAddKillEvent)

PLAYER_QUERY(GetCurrentHealthQuery, float)
PLAYER_QUERY(GetMaximumHealthQuery, float)
PLAYER_QUERY(GetCurrentManaQuery, float)
PLAYER_QUERY(GetMaximumManaQuery, float)
PLAYER_QUERY(GetKillsQuery, int32)

QueryType<bool, uint32> const & HasAchievementQuery::get()
{
	static QueryType<bool, uint32> const s_type("HasAchievementQuery");
	return s_type;
}

bool HasAchievementQuery::ask(EventContextOwner & object, bool const defaultAnswer, uint32 const achievementId)
{
	return get().ask(object, defaultAnswer, achievementId);
}
