/*
 * Defines the single type object behind each statistic event and query, and the fire and ask
 * wrappers that forward to it. Each get returns a function-local static that is built on first use
 * and named after its struct, so every fire or ask of that struct reaches the same subscribers.
 * Queries whose answer is a reference are asked with nullptr as the default, and a null reply
 * becomes the caller's fallback.
 */
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/player/statistic/StatisticData.h"

// #Name turns the struct's own name into the type's name, for example "RespecEvent". The remaining
// arguments are the parameter types, which must match the header's get declarations exactly or the
// definitions will not compile.
#define STATISTIC_TYPE(Kind, Name, ...) \
	Kind<__VA_ARGS__> const & Name::get() \
	{ \
		static Kind<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

// Every get here returns its own static object, so two structs never share subscribers even when
// their parameter lists are the same, as the four add and remove events show.
STATISTIC_TYPE(EventType, RespecEvent, bool &)
STATISTIC_TYPE(EventType, SetSpentAttributePointsEvent, int32, int32, int32, bool &)
STATISTIC_TYPE(EventType, SpendAttributePointEvent, int32)
STATISTIC_TYPE(EventType, SetAttributeBuildEvent, int32, int32, int32, int32)
STATISTIC_TYPE(EventType, SetAttributeBuildNameEvent, int32, std::string const &)
STATISTIC_TYPE(EventType, AddEffectStatisticDataEvent, StatisticData const &)
STATISTIC_TYPE(EventType, RemoveEffectStatisticDataEvent, StatisticData const &)
STATISTIC_TYPE(EventType, AddItemStatisticDataEvent, StatisticData const &)
STATISTIC_TYPE(EventType, RemoveItemStatisticDataEvent, StatisticData const &)
STATISTIC_TYPE(EventType, GetSpentAttributePointsEvent, int32 &, int32 &, int32 &)
STATISTIC_TYPE(EventType, GetAttributeBuildEvent, int32, int32 &, int32 &, int32 &)
STATISTIC_TYPE(EventType, AvailableAttributePointsChangedEvent, int32)
STATISTIC_TYPE(QueryType, GetTotalStatisticDataQuery, StatisticData const *)
STATISTIC_TYPE(QueryType, GetBaseStatisticDataQuery, StatisticData const *)
STATISTIC_TYPE(QueryType, GetNumberOfAttributePointsQuery, int32)
STATISTIC_TYPE(QueryType, GetAttributeBuildNameQuery, std::string const *, int32)

#undef STATISTIC_TYPE

void RespecEvent::fire(EventContextOwner & object, bool & changed) { get().fire(object, changed); }

// The changed flag is passed by reference, so subscribers can set it and the caller reads it after
// fire returns.
void SetSpentAttributePointsEvent::fire(EventContextOwner & object, int32 const strength, int32 const dexterity, int32 const intelligence, bool & changed)
{
	get().fire(object, strength, dexterity, intelligence, changed);
}

void SpendAttributePointEvent::fire(EventContextOwner & object, int32 const attribute) { get().fire(object, attribute); }

void SetAttributeBuildEvent::fire(EventContextOwner & object, int32 const buildIndex, int32 const strength, int32 const dexterity, int32 const intelligence)
{
	get().fire(object, buildIndex, strength, dexterity, intelligence);
}

void SetAttributeBuildNameEvent::fire(EventContextOwner & object, int32 const buildIndex, std::string const & name) { get().fire(object, buildIndex, name); }

void AddEffectStatisticDataEvent::fire(EventContextOwner & object, StatisticData const & data) { get().fire(object, data); }
void RemoveEffectStatisticDataEvent::fire(EventContextOwner & object, StatisticData const & data) { get().fire(object, data); }
void AddItemStatisticDataEvent::fire(EventContextOwner & object, StatisticData const & data) { get().fire(object, data); }
void RemoveItemStatisticDataEvent::fire(EventContextOwner & object, StatisticData const & data) { get().fire(object, data); }

void GetSpentAttributePointsEvent::fire(EventContextOwner & object, int32 & strength, int32 & dexterity, int32 & intelligence)
{
	get().fire(object, strength, dexterity, intelligence);
}

void GetAttributeBuildEvent::fire(EventContextOwner & object, int32 const buildIndex, int32 & strength, int32 & dexterity, int32 & intelligence)
{
	get().fire(object, buildIndex, strength, dexterity, intelligence);
}

void AvailableAttributePointsChangedEvent::fire(EventContextOwner & object, int32 const availablePoints) { get().fire(object, availablePoints); }

// With ms_zero as the fallback, an object nobody answers for reads as twelve zeros.
StatisticData const & GetTotalStatisticDataQuery::ask(EventContextOwner & object)
{
	return ask(object, StatisticData::ms_zero);
}

StatisticData const & GetTotalStatisticDataQuery::ask(EventContextOwner & object, StatisticData const & defaultAnswer)
{
	// A null pointer means no subscriber replied. The result then refers to defaultAnswer, so the
	// caller must keep that object alive for as long as it uses the reference.
	StatisticData const * const answer = get().ask(object, nullptr);
	return answer ? *answer : defaultAnswer;
}

StatisticData const & GetBaseStatisticDataQuery::ask(EventContextOwner & object, StatisticData const & defaultAnswer)
{
	StatisticData const * const answer = get().ask(object, nullptr);
	return answer ? *answer : defaultAnswer;
}

// int32 has no null marker, so the default goes straight into the query; a reply of 0 and no reply
// with the default 0 look the same to the caller.
int32 GetNumberOfAttributePointsQuery::ask(EventContextOwner & object, int32 const defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}

std::string const & GetAttributeBuildNameQuery::ask(EventContextOwner & object, int32 const buildIndex)
{
	// The static empty string gives the returned reference something to point at when no
	// subscriber answers, and it outlives the call.
	static std::string const s_noName;
	std::string const * const answer = get().ask(object, nullptr, buildIndex);
	return answer ? *answer : s_noName;
}
