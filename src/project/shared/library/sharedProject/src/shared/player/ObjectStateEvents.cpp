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
