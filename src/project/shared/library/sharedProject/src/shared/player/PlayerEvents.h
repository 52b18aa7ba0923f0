#ifndef INCLUDED_PlayerEvents_H
#define INCLUDED_PlayerEvents_H

#include "shared/advancement/AdvancementTable.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CharacterFlagList;
class Timestamp;
class UniqueId;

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

// The free elixir's wait starts afresh: the reset action fires it on the object; nothing in
// the client listens.
PLAYER_EVENT_DECLARATION(ResetFreeElixirTimerEvent)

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

PLAYER_QUERY_DECLARATION(GetAchievementPointsQuery, int32)
PLAYER_QUERY_DECLARATION(GetActionPointLimitQuery, int32)
PLAYER_QUERY_DECLARATION(GetActionPointsQuery, int32)
PLAYER_QUERY_DECLARATION(GetAuctionSlotsInUseQuery, int32)
PLAYER_QUERY_DECLARATION(GetAuctionSlotsTotalQuery, int32)
PLAYER_QUERY_DECLARATION(GetCashQuery, int32)
PLAYER_QUERY_DECLARATION(GetCtfDeathsQuery, int32)
PLAYER_QUERY_DECLARATION(GetCtfGoalsQuery, int32)
PLAYER_QUERY_DECLARATION(GetCtfKillsQuery, int32)
PLAYER_QUERY_DECLARATION(GetDeathsQuery, int32)
PLAYER_QUERY_DECLARATION(GetDmDeathsQuery, int32)
PLAYER_QUERY_DECLARATION(GetDmKillsQuery, int32)
// Always 0 and 1: the client keeps progress as a fraction of the level.
PLAYER_QUERY_DECLARATION(GetExperienceQuery, int32)
PLAYER_QUERY_DECLARATION(GetNextExperienceQuery, int32)
PLAYER_QUERY_DECLARATION(GetHealthPotionsQuery, int32)
PLAYER_QUERY_DECLARATION(GetManaPotionsQuery, int32)
PLAYER_QUERY_DECLARATION(GetHealthRatioQuery, float)
PLAYER_QUERY_DECLARATION(GetManaRatioQuery, float)
PLAYER_QUERY_DECLARATION(GetLevelFractionQuery, float)
PLAYER_QUERY_DECLARATION(GetIgnoreDamageQuery, bool)
PLAYER_QUERY_DECLARATION(IsBusyQuery, bool)
// The range of the ability the character attacks with; 0 without one.
PLAYER_QUERY_DECLARATION(GetPrimaryAbilityRangeQuery, float)
// Answered by the AI properties; the player rules ask it before damage.
PLAYER_QUERY_DECLARATION(IsInvulnerableQuery, bool)

#undef PLAYER_QUERY_DECLARATION

// Queries answered by reference carry a pointer; the helper gives the asker's default when
// nobody answers.
#define PLAYER_REFERENCE_QUERY_DECLARATION(Name, Answer) \
	struct Name \
	{ \
		static QueryType<Answer const *> const & get(); \
		static Answer const & query(EventContextOwner & object, Answer const & defaultAnswer); \
	};

PLAYER_REFERENCE_QUERY_DECLARATION(GetNameQuery, std::string)
PLAYER_REFERENCE_QUERY_DECLARATION(GetGuildNameQuery, std::string)
PLAYER_REFERENCE_QUERY_DECLARATION(GetCharacterIdQuery, UniqueId)
PLAYER_REFERENCE_QUERY_DECLARATION(GetCharacterFlagsQuery, CharacterFlagList)
// The class name of the character's creation entry.
PLAYER_REFERENCE_QUERY_DECLARATION(GetClassNameQuery, CrcString)
PLAYER_REFERENCE_QUERY_DECLARATION(GetCurrentLevelAdvancementDataQuery, AdvancementTable::Level)
PLAYER_REFERENCE_QUERY_DECLARATION(GetNextActionPointTimeQuery, Timestamp)

#undef PLAYER_REFERENCE_QUERY_DECLARATION

// The level of a character's object.
struct GetLevelQuery
{
	static QueryType<int32> const & get();
	static int32 query(EventContextOwner & object, int32 defaultAnswer);
};

// How many slots an object's inventory has.
struct GetInventorySlotsQuery
{
	static int32 const cms_defaultSlots = 50;

	static QueryType<int32> const & get();
	static int32 query(EventContextOwner & object, int32 defaultAnswer = cms_defaultSlots);
};

struct HasCharacterFlagQuery
{
	static QueryType<bool, uint32> const & get();
	static bool ask(EventContextOwner & object, uint32 flag, bool defaultAnswer);
};

struct IsDeadQuery
{
	static QueryType<bool> const & get();
	static bool ask(EventContextOwner & object, bool defaultAnswer);
};

// The value of an avatar-page key; 0 when it has none.
struct GetAvatarPageCustomizationQuery
{
	static QueryType<int32, uint32> const & get();
	static int32 ask(EventContextOwner & object, uint32 key, int32 defaultAnswer);
};

// The colour of the overhead name (PackedArgb bits): the character's own, else the one given.
struct GetNameColorOverrideQuery
{
	static QueryType<uint32, uint32> const & get();
	static uint32 ask(EventContextOwner & object, uint32 defaultColor);
};

// The level and the fraction of it that the experience would give, without granting it.
struct GetExpectedLevelProgressQuery
{
	typedef std::pair<int32, float> Progress;

	static QueryType<Progress, float> const & get();
	static Progress ask(EventContextOwner & object, float experience, Progress const & defaultAnswer);
};

// The fraction of the level earned and the experience the level needs.
struct GetExperienceRatioQuery
{
	typedef std::pair<float, float> Ratio;

	static QueryType<Ratio> const & get();
	static Ratio ask(EventContextOwner & object, Ratio const & defaultAnswer);
};

// ----------------------------------------------------------------------
// Events fired on a character's object for its player property.

// Its new name.
struct SetNameEvent
{
	static EventType<std::string const &> const & get();
	static void fire(EventContextOwner & object, std::string const & name);
};

// The option (the CRC-32C of its name), the value (its bits, signed), a third value and
// whether the change goes to the zone server.
struct SetCharacterOptionEvent
{
	static EventType<uint32, uint32, bool, bool> const & get();
	static void fire(EventContextOwner & object, uint32 optionId, uint32 value, bool firstFlag, bool secondFlag);
};

// One key and value of its avatar-page customisation.
struct SetAvatarPageCustomizationEvent
{
	static EventType<uint32, uint32> const & get();
	static void fire(EventContextOwner & object, uint32 key, uint32 value);
};

// The inventory slot change; the flag and a value handed to the property's hooks; the action
// points and the time of the next one.
struct AdjustInventorySlotsEvent
{
	static EventType<int32> const & get();
};

struct GrantCharacterFlagEvent
{
	static EventType<uint32, bool> const & get();
};

struct RevokeCharacterFlagEvent
{
	static EventType<uint32, bool> const & get();
};

struct UpdateActionPointsEvent
{
	static EventType<int32, Timestamp const &> const & get();
};

struct SetIgnoreDamageEvent
{
	static EventType<bool> const & get();
	static void fire(EventContextOwner & object, bool ignore);
};

// Fired by the property itself, once per level gained.
struct PlayerAdvancedLevelEvent
{
	static EventType<> const & get();
};

// New points, old points, old and new time of the next point.
struct ActionPointsChangedEvent
{
	static EventType<uint32, uint32, Timestamp const &, Timestamp const &> const & get();
};

// The option and its new value.
struct CharacterOptionChangedEvent
{
	static EventType<uint32, int32> const & get();
};

// The achievement ids just added.
struct AchievementsAddedEvent
{
	static EventType<std::vector<uint32> const &> const & get();
};

// Whether the player holds the achievement of that id; the asker's default (false) until the
// player property answers.
struct HasAchievementQuery
{
	static QueryType<bool, uint32> const & get();
	static bool ask(EventContextOwner & object, bool defaultAnswer, uint32 achievementId);
};

// Whether a free elixir is due to the player. Only the zone server knows: nothing in the
// client answers, so the asker's default (false) stands.
struct IsEligibleForFreeElixirQuery
{
	static QueryType<bool> const & get();
	static bool ask(EventContextOwner & object, bool defaultAnswer);
};

#endif
