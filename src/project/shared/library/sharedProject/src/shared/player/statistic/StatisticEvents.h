#ifndef INCLUDED_StatisticEvents_H
#define INCLUDED_StatisticEvents_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <string>

class StatisticData;

// The events and queries of a character's statistics, fired and asked on its object and
// heard there by its statistic property: the zone handlers fire the attribute events, items
// and ability effects add and remove their statistics, and the status screen, item and skill
// texts, requirement checks and ability formulas ask. The three attributes come as strength,
// dexterity, intelligence (0, 1, 2). A respec's bool is set by the subscribers that changed
// anything.

struct RespecEvent
{
	static EventType<bool &> const & get();
	static void fire(EventContextOwner & object, bool & changed);
};

// The spent points of the three attributes; the bool tells whether they were taken.
struct SetSpentAttributePointsEvent
{
	static EventType<int32, int32, int32, bool &> const & get();
	static void fire(EventContextOwner & object, int32 strength, int32 dexterity, int32 intelligence, bool & changed);
};

// The attribute's index, 0 to 2.
struct SpendAttributePointEvent
{
	static EventType<int32> const & get();
	static void fire(EventContextOwner & object, int32 attribute);
};

// The build's index and its three attribute values.
struct SetAttributeBuildEvent
{
	static EventType<int32, int32, int32, int32> const & get();
	static void fire(EventContextOwner & object, int32 buildIndex, int32 strength, int32 dexterity, int32 intelligence);
};

struct SetAttributeBuildNameEvent
{
	static EventType<int32, std::string const &> const & get();
	static void fire(EventContextOwner & object, int32 buildIndex, std::string const & name);
};

// The statistics an item or an ability effect adds while it is equipped or active; removing
// takes off exactly what adding put on.
#define STATISTIC_DATA_EVENT_DECLARATION(Name) \
	struct Name \
	{ \
		static EventType<StatisticData const &> const & get(); \
		static void fire(EventContextOwner & object, StatisticData const & data); \
	};

STATISTIC_DATA_EVENT_DECLARATION(AddEffectStatisticDataEvent)
STATISTIC_DATA_EVENT_DECLARATION(RemoveEffectStatisticDataEvent)
STATISTIC_DATA_EVENT_DECLARATION(AddItemStatisticDataEvent)
STATISTIC_DATA_EVENT_DECLARATION(RemoveItemStatisticDataEvent)

#undef STATISTIC_DATA_EVENT_DECLARATION

// Writes the spent points of the three attributes into the outputs; leaves them without a
// statistic property.
struct GetSpentAttributePointsEvent
{
	static EventType<int32 &, int32 &, int32 &> const & get();
	static void fire(EventContextOwner & object, int32 & strength, int32 & dexterity, int32 & intelligence);
};

// Writes a build's three values into the outputs; leaves them for an index out of range.
struct GetAttributeBuildEvent
{
	static EventType<int32, int32 &, int32 &, int32 &> const & get();
	static void fire(EventContextOwner & object, int32 buildIndex, int32 & strength, int32 & dexterity, int32 & intelligence);
};

// Fired by the statistic property after every update: the points earned and not spent,
// which may be negative.
struct AvailableAttributePointsChangedEvent
{
	static EventType<int32> const & get();
	static void fire(EventContextOwner & object, int32 availablePoints);
};

// Queries answered by reference carry a pointer; ask gives the asker's default when nobody
// answers.

// The statistics with everything that adds to them; StatisticData::ms_zero by default.
struct GetTotalStatisticDataQuery
{
	static QueryType<StatisticData const *> const & get();
	static StatisticData const & ask(EventContextOwner & object);
	static StatisticData const & ask(EventContextOwner & object, StatisticData const & defaultAnswer);
};

// The template's statistics before points, items, effects and derivation. Requirement checks
// pass StatisticData::ms_invalid, which meets no requirement.
struct GetBaseStatisticDataQuery
{
	static QueryType<StatisticData const *> const & get();
	static StatisticData const & ask(EventContextOwner & object, StatisticData const & defaultAnswer);
};

// The points earned and not spent; may be negative.
struct GetNumberOfAttributePointsQuery
{
	static QueryType<int32> const & get();
	static int32 ask(EventContextOwner & object, int32 defaultAnswer = 0);
};

// A build's name; empty for an index out of range and when nobody answers.
struct GetAttributeBuildNameQuery
{
	static QueryType<std::string const *, int32> const & get();
	static std::string const & ask(EventContextOwner & object, int32 buildIndex);
};

#endif
