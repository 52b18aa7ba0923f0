/*
 * Defines the player events and queries through macros. Each get() returns a function-local static
 * type named after its struct, so every caller shares one instance. The fire, ask and query
 * helpers only forward to that type, passing the object and then the arguments in the order the
 * type takes them. Reference queries ask with a null pointer and substitute the caller's default
 * themselves, so an answer comes back as a pointer to the answerer's value.
 */
#include "shared/player/PlayerEvents.h"

#include "shared/player/CharacterFlagList.h"

#include "shared/random/UniqueId.h"
#include "shared/time/Timestamp.h"

// #Name turns the struct name into the type's name string. The variadic list lets one macro serve
// events of any arity: PLAYER_EVENT(ApplyHealthDamageEvent, float, uint32) yields EventType<float,
// uint32>.
#define PLAYER_EVENT(Name, ...) \
	EventType<__VA_ARGS__> const & Name::get() \
	{ \
		static EventType<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

// Adds a fire helper for events of exactly one value. The parameter type is used as written, so a
// const reference such as AddTitlesEvent's vector is forwarded without a copy.
#define PLAYER_EVENT_OF_ONE(Name, Value) \
	PLAYER_EVENT(Name, Value) \
	void Name::fire(EventContextOwner & object, Value value) { get().fire(object, value); }

// For events without values; PLAYER_EVENT then expands to EventType<> with an empty list.
#define PLAYER_EVENT_OF_NONE(Name) \
	PLAYER_EVENT(Name) \
	void Name::fire(EventContextOwner & object) { get().fire(object); }

// The answer type is also the default's type, so these queries take no further arguments; ask
// returns the type's answer, or defaultAnswer when nothing answers.
#define PLAYER_QUERY(Name, Answer) \
	QueryType<Answer> const & Name::get() \
	{ \
		static QueryType<Answer> const s_type(#Name); \
		return s_type; \
	} \
	Answer Name::ask(EventContextOwner & object, Answer const defaultAnswer) { return get().ask(object, defaultAnswer); }

// These events carry two values, which PLAYER_EVENT_OF_ONE cannot express, so their fire helpers
// are written out below.
PLAYER_EVENT(ApplyHealthDamageEvent, float, uint32)
PLAYER_EVENT(ApplyManaDamageEvent, float, uint32)
PLAYER_EVENT(AddAchievementsEvent, std::vector<uint32> const &, AchievementGrantResults &)

void ApplyHealthDamageEvent::fire(EventContextOwner & object, float const amount, uint32 const sourceId) { get().fire(object, amount, sourceId); }
void ApplyManaDamageEvent::fire(EventContextOwner & object, float const amount, uint32 const sourceId) { get().fire(object, amount, sourceId); }

// results is a non-const reference, so subscribers can add to the caller's vector during the fire.
void AddAchievementsEvent::fire(EventContextOwner & object, std::vector<uint32> const & achievements, AchievementGrantResults & results)
{
	get().fire(object, achievements, results);
}

// Each line expands to get() plus a one-value fire; the listed type serves both as the EventType
// argument and as fire's parameter.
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
PLAYER_EVENT_OF_NONE(ResetFreeElixirTimerEvent)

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
	// The default goes before the achievement id because the type's ask takes the default first
	// and then the query's own arguments.
	return get().ask(object, defaultAnswer, achievementId);
}

// The same macro as above, for queries asked with nothing but a default.
PLAYER_QUERY(GetAchievementPointsQuery, int32)
PLAYER_QUERY(GetActionPointLimitQuery, int32)
PLAYER_QUERY(GetActionPointsQuery, int32)
PLAYER_QUERY(GetAuctionSlotsInUseQuery, int32)
PLAYER_QUERY(GetAuctionSlotsTotalQuery, int32)
PLAYER_QUERY(GetCashQuery, int32)
PLAYER_QUERY(GetCtfDeathsQuery, int32)
PLAYER_QUERY(GetCtfGoalsQuery, int32)
PLAYER_QUERY(GetCtfKillsQuery, int32)
PLAYER_QUERY(GetDeathsQuery, int32)
PLAYER_QUERY(GetDmDeathsQuery, int32)
PLAYER_QUERY(GetDmKillsQuery, int32)
PLAYER_QUERY(GetExperienceQuery, int32)
PLAYER_QUERY(GetNextExperienceQuery, int32)
PLAYER_QUERY(GetHealthPotionsQuery, int32)
PLAYER_QUERY(GetManaPotionsQuery, int32)
PLAYER_QUERY(GetHealthRatioQuery, float)
PLAYER_QUERY(GetManaRatioQuery, float)
PLAYER_QUERY(GetLevelFractionQuery, float)
PLAYER_QUERY(GetIgnoreDamageQuery, bool)
PLAYER_QUERY(IsBusyQuery, bool)
PLAYER_QUERY(GetPrimaryAbilityRangeQuery, float)
PLAYER_QUERY(IsInvulnerableQuery, bool)

#define PLAYER_REFERENCE_QUERY(Name, Answer) \
	QueryType<Answer const *> const & Name::get() \
	{ \
		static QueryType<Answer const *> const s_type(#Name); \
		return s_type; \
	} \
	Answer const & Name::query(EventContextOwner & object, Answer const & defaultAnswer) \
	{ \
		Answer const * const answer = get().ask(object, nullptr); \
		return answer ? *answer : defaultAnswer; \
	}

PLAYER_REFERENCE_QUERY(GetNameQuery, std::string)
PLAYER_REFERENCE_QUERY(GetGuildNameQuery, std::string)
PLAYER_REFERENCE_QUERY(GetCharacterIdQuery, UniqueId)
PLAYER_REFERENCE_QUERY(GetCharacterFlagsQuery, CharacterFlagList)
PLAYER_REFERENCE_QUERY(GetClassNameQuery, CrcString)
PLAYER_REFERENCE_QUERY(GetCurrentLevelAdvancementDataQuery, AdvancementTable::Level)
PLAYER_REFERENCE_QUERY(GetNextActionPointTimeQuery, Timestamp)

#define PLAYER_TYPE(Kind, Name, ...) \
	Kind<__VA_ARGS__> const & Name::get() \
	{ \
		static Kind<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

PLAYER_TYPE(QueryType, GetLevelQuery, int32)
PLAYER_TYPE(QueryType, GetInventorySlotsQuery, int32)
PLAYER_TYPE(QueryType, HasCharacterFlagQuery, bool, uint32)
PLAYER_TYPE(QueryType, IsDeadQuery, bool)
PLAYER_TYPE(QueryType, IsEligibleForFreeElixirQuery, bool)
PLAYER_TYPE(QueryType, GetAvatarPageCustomizationQuery, int32, uint32)
PLAYER_TYPE(QueryType, GetNameColorOverrideQuery, uint32, uint32)
PLAYER_TYPE(QueryType, GetExpectedLevelProgressQuery, GetExpectedLevelProgressQuery::Progress, float)
PLAYER_TYPE(QueryType, GetExperienceRatioQuery, GetExperienceRatioQuery::Ratio)
PLAYER_TYPE(EventType, SetNameEvent, std::string const &)
PLAYER_TYPE(EventType, SetCharacterOptionEvent, uint32, uint32, bool, bool)
PLAYER_TYPE(EventType, SetAvatarPageCustomizationEvent, uint32, uint32)
PLAYER_TYPE(EventType, AdjustInventorySlotsEvent, int32)
PLAYER_TYPE(EventType, GrantCharacterFlagEvent, uint32, bool)
PLAYER_TYPE(EventType, RevokeCharacterFlagEvent, uint32, bool)
PLAYER_TYPE(EventType, UpdateActionPointsEvent, int32, Timestamp const &)
PLAYER_TYPE(EventType, SetIgnoreDamageEvent, bool)
PLAYER_TYPE(EventType, PlayerAdvancedLevelEvent)
PLAYER_TYPE(EventType, ActionPointsChangedEvent, uint32, uint32, Timestamp const &, Timestamp const &)
PLAYER_TYPE(EventType, CharacterOptionChangedEvent, uint32, int32)
PLAYER_TYPE(EventType, AchievementsAddedEvent, std::vector<uint32> const &)

int32 GetLevelQuery::query(EventContextOwner & object, int32 const defaultAnswer) { return get().ask(object, defaultAnswer); }
// Named query rather than ask, but they still return the type's answer directly; when the caller
// omits the default for inventory slots, it is cms_defaultSlots, 50.
int32 GetInventorySlotsQuery::query(EventContextOwner & object, int32 const defaultAnswer) { return get().ask(object, defaultAnswer); }
// The public helper takes the flag before the default, while the type's ask takes the default
// first, so the two are swapped here; the avatar-page query below swaps its key the same way.
bool HasCharacterFlagQuery::ask(EventContextOwner & object, uint32 const flag, bool const defaultAnswer) { return get().ask(object, defaultAnswer, flag); }
bool IsDeadQuery::ask(EventContextOwner & object, bool const defaultAnswer) { return get().ask(object, defaultAnswer); }
bool IsEligibleForFreeElixirQuery::ask(EventContextOwner & object, bool const defaultAnswer) { return get().ask(object, defaultAnswer); }
int32 GetAvatarPageCustomizationQuery::ask(EventContextOwner & object, uint32 const key, int32 const defaultAnswer) { return get().ask(object, defaultAnswer, key); }
// The default colour is passed twice: once as the fallback answer and once as the query's
// argument, so a subscriber sees the colour that would otherwise be used.
uint32 GetNameColorOverrideQuery::ask(EventContextOwner & object, uint32 const defaultColor) { return get().ask(object, defaultColor, defaultColor); }

GetExpectedLevelProgressQuery::Progress GetExpectedLevelProgressQuery::ask(EventContextOwner & object, float const experience, Progress const & defaultAnswer)
{
	// The experience to test is the query's argument; defaultAnswer is the level and fraction pair
	// returned when nothing answers.
	return get().ask(object, defaultAnswer, experience);
}

GetExperienceRatioQuery::Ratio GetExperienceRatioQuery::ask(EventContextOwner & object, Ratio const & defaultAnswer)
{
	// The ratio pair is returned as is when nothing answers; no argument goes with the query.
	return get().ask(object, defaultAnswer);
}

void SetNameEvent::fire(EventContextOwner & object, std::string const & name) { get().fire(object, name); }
void SetCharacterOptionEvent::fire(EventContextOwner & object, uint32 const optionId, uint32 const value, bool const firstFlag, bool const secondFlag) { get().fire(object, optionId, value, firstFlag, secondFlag); }
void SetAvatarPageCustomizationEvent::fire(EventContextOwner & object, uint32 const key, uint32 const value) { get().fire(object, key, value); }
// Only some of the types defined above have fire helpers; the others are fired through get()
// directly.
void SetIgnoreDamageEvent::fire(EventContextOwner & object, bool const ignore) { get().fire(object, ignore); }
