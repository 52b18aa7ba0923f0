/*
 * Each event type is a function-local static, built on first use and shared by every later call;
 * fire passes the arguments on to the given owner's context.
 */
#include "shared/game/BarkAndAiLevelEvents.h"

EventType<CrcString const &> const & BarkEvent::get()
{
	static EventType<CrcString const &> const event("BarkEvent");
	return event;
}

void BarkEvent::fire(EventContextOwner & session, CrcString const & barkName)
{
	get().fire(session, barkName);
}

EventType<uint32, float> const & UpdateAiLevelEvent::get()
{
	static EventType<uint32, float> const event("UpdateAiLevelEvent");
	return event;
}

void UpdateAiLevelEvent::fire(EventContextOwner & object, uint32 const level, float const value)
{
	get().fire(object, level, value);
}
