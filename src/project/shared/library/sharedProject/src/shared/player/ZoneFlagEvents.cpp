#include "shared/player/ZoneFlagEvents.h"

// Each declaration is built on first use, so its id is computed once and no static order matters.

EventType<uint32> const & AddZoneFlagEvent::get()
{
	static EventType<uint32> const event("AddZoneFlagEvent");
	return event;
}

void AddZoneFlagEvent::fire(EventContextOwner & owner, uint32 const flag)
{
	get().fire(owner, flag);
}

EventType<uint32> const & RemoveZoneFlagEvent::get()
{
	static EventType<uint32> const event("RemoveZoneFlagEvent");
	return event;
}

void RemoveZoneFlagEvent::fire(EventContextOwner & owner, uint32 const flag)
{
	get().fire(owner, flag);
}

QueryType<bool, uint32> const & HasZoneFlagQuery::get()
{
	static QueryType<bool, uint32> const query("HasZoneFlagQuery");
	return query;
}

bool HasZoneFlagQuery::ask(EventContextOwner & owner, uint32 const flag, bool const defaultAnswer)
{
	return get().ask(owner, defaultAnswer, flag);
}
