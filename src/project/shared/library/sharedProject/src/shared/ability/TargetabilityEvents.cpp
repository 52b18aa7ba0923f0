/*
 * Defines one named event and two named queries about targetability and immunity. Each one's get()
 * builds it as a function-local static on the first call and returns that same instance on every
 * later call. fire and ask only forward their arguments to it for the given object.
 */
#include "shared/ability/TargetabilityEvents.h"

#include "shared/object/Object.h"

EventType<int32, bool> const & ChangeTargetabilityEvent::get()
{
	static EventType<int32, bool> const s_event("ChangeTargetabilityEvent");
	return s_event;
}

void ChangeTargetabilityEvent::fire(EventContextOwner & object, int32 const targetType, bool const targetable)
{
	get().fire(object, targetType, targetable);
}

QueryType<bool, Object const *, int32> const & IsTargetableByObjectQuery::get()
{
	// The name given here is the query's name; ask below always goes through this one instance.
	static QueryType<bool, Object const *, int32> const s_query("IsTargetableByObjectQuery");
	return s_query;
}

bool IsTargetableByObjectQuery::ask(EventContextOwner & object, bool const defaultAnswer, Object const * const asker, int32 const targetType)
{
	return get().ask(object, defaultAnswer, asker, targetType);
}

QueryType<bool, CrcString const &> const & HasImmunityQuery::get()
{
	static QueryType<bool, CrcString const &> const s_query("HasImmunityQuery");
	return s_query;
}

bool HasImmunityQuery::ask(EventContextOwner & object, bool const defaultAnswer, CrcString const & immunity)
{
	return get().ask(object, defaultAnswer, immunity);
}
