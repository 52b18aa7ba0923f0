#ifndef INCLUDED_TargetabilityEvents_H
#define INCLUDED_TargetabilityEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

class Object;

// Whether an object may be targeted and what it is immune to, asked of the object itself: its
// ability-target property and its immunity property answer. Target types are 0 friendly and
// 1 enemy (AbilityTargetPropertyTemplate names them).

// Raises (targetable) or lowers the run-time count of one target type.
struct ChangeTargetabilityEvent
{
	static EventType<int32, bool> const & get();
	static void fire(EventContextOwner & object, int32 targetType, bool targetable);
};

// May the asker target the object as a friend (0) or as an enemy (1)? Without the property
// the asker's default stands.
struct IsTargetableByObjectQuery
{
	static QueryType<bool, Object const *, int32> const & get();
	static bool ask(EventContextOwner & object, bool defaultAnswer, Object const * asker, int32 targetType);
};

// Has the object the immunity of that name?
struct HasImmunityQuery
{
	static QueryType<bool, CrcString const &> const & get();
	static bool ask(EventContextOwner & object, bool defaultAnswer, CrcString const & immunity);
};

#endif
