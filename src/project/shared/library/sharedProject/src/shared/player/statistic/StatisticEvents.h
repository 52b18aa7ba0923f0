#ifndef INCLUDED_StatisticEvents_H
#define INCLUDED_StatisticEvents_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <string>

// The events of a character's attribute statistics, fired on its object by the zone
// handlers. The three attributes come as strength, dexterity, intelligence. A respec's bool
// is set by the subscribers that changed anything.

struct RespecEvent
{
	static EventType<bool &> const & get();
	static void fire(EventContextOwner & object, bool & changed);
};

// The spent points of the three attributes.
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

#endif
