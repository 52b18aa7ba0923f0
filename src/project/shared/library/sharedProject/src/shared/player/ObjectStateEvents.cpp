/*
 * Defines the event and query types for an object's team, busy and invulnerable state. Each type
 * is built once in a function-local static named after its struct, and the fire helpers forward
 * straight to it.
 */
#include "shared/player/ObjectStateEvents.h"

EventType<CrcString const &> const & SetTeamEvent::get()
{
	static EventType<CrcString const &> const event("SetTeamEvent");
	return event;
}

void SetTeamEvent::fire(EventContextOwner & object, CrcString const & teamName)
{
	get().fire(object, teamName);
}

QueryType<CrcString const *> const & GetTeamQuery::get()
{
	static QueryType<CrcString const *> const query("GetTeamQuery");
	return query;
}

CrcString const & GetTeamQuery::query(EventContextOwner & object, CrcString const & defaultAnswer)
{
	// Asking with a null default makes a null answer mean that nobody answered, and the caller's
	// own default is returned instead. The returned reference points either into the answerer or
	// at the caller's value, so it must not outlive them.
	CrcString const * const answer = get().ask(object, nullptr);
	return answer ? *answer : defaultAnswer;
}

EventType<bool> const & SetBusyEvent::get()
{
	static EventType<bool> const event("SetBusyEvent");
	return event;
}

void SetBusyEvent::fire(EventContextOwner & object, bool const busy)
{
	get().fire(object, busy);
}

EventType<bool> const & SetInvulnerableEvent::get()
{
	static EventType<bool> const event("SetInvulnerableEvent");
	return event;
}

void SetInvulnerableEvent::fire(EventContextOwner & object, bool const invulnerable)
{
	get().fire(object, invulnerable);
}
