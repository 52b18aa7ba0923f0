/*
 * Gives each motion order and query one shared, named event or query type, held as a
 * function-local static in get(), and a static fire or ask wrapper that forwards its arguments to
 * that type on the given owner. Subscribers register through get() and senders go through fire or
 * ask, so both meet on the same instance. Orders carry no return value; queries return the first
 * answer or the caller's default.
 */
#include "shared/motion/MotionEvents.h"

#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"

EventType<MotionPath const &, Vector2d const &> const & SetMotionPathEvent::get()
{
	// A function-local static is built on first call, so it exists before any subscriber or sender
	// uses it, whatever order other files' statics are initialized in.
	static EventType<MotionPath const &, Vector2d const &> const event("SetMotionPathEvent");
	return event;
}

void SetMotionPathEvent::fire(EventContextOwner & object, MotionPath const & path, Vector2d const & facingPoint)
{
	get().fire(object, path, facingPoint);
}

EventType<Vector2d const &, Vector2d const &> const & FreezeEvent::get()
{
	static EventType<Vector2d const &, Vector2d const &> const event("FreezeEvent");
	return event;
}

void FreezeEvent::fire(EventContextOwner & object, Vector2d const & position, Vector2d const & facingPoint)
{
	get().fire(object, position, facingPoint);
}

EventType<> const & RevalidateMotionPathEvent::get()
{
	static EventType<> const event("RevalidateMotionPathEvent");
	return event;
}

void RevalidateMotionPathEvent::fire(EventContextOwner & object)
{
	get().fire(object);
}

EventType<Vector const &> const & SetExternalVelocityEvent::get()
{
	static EventType<Vector const &> const event("SetExternalVelocityEvent");
	return event;
}

void SetExternalVelocityEvent::fire(EventContextOwner & object, Vector const & velocity)
{
	get().fire(object, velocity);
}

EventType<float> const & SetSpeedMultiplierEvent::get()
{
	static EventType<float> const event("SetSpeedMultiplierEvent");
	return event;
}

void SetSpeedMultiplierEvent::fire(EventContextOwner & object, float const speedMultiplier)
{
	get().fire(object, speedMultiplier);
}

EventType<float> const & SetTurnRateMultiplierEvent::get()
{
	static EventType<float> const event("SetTurnRateMultiplierEvent");
	return event;
}

void SetTurnRateMultiplierEvent::fire(EventContextOwner & object, float const turnRateMultiplier)
{
	get().fire(object, turnRateMultiplier);
}

EventType<Vector const &, Vector const &> const & AddExternalVelocityEvent::get()
{
	static EventType<Vector const &, Vector const &> const event("AddExternalVelocityEvent");
	return event;
}

void AddExternalVelocityEvent::fire(EventContextOwner & object, Vector const & velocity, Vector const & facingDirection)
{
	get().fire(object, velocity, facingDirection);
}

// The third argument, the charge speed, is what MotionProperty stores as its charge speed and then
// returns as its speed while charging.
EventType<MotionPath const &, Vector2d const &, float> const & StartChargeEvent::get()
{
	static EventType<MotionPath const &, Vector2d const &, float> const event("StartChargeEvent");
	return event;
}

void StartChargeEvent::fire(EventContextOwner & object, MotionPath const & path, Vector2d const & targetPoint, float const speed)
{
	get().fire(object, path, targetPoint, speed);
}

QueryType<bool> const & IsChargingQuery::get()
{
	static QueryType<bool> const query("IsChargingQuery");
	return query;
}

bool IsChargingQuery::ask(EventContextOwner & object)
{
	// Passing false as the default means an owner with no answerer counts as not charging.
	return get().ask(object, false);
}

QueryType<Vector2d> const & GetDestinationQuery::get()
{
	static QueryType<Vector2d> const query("GetDestinationQuery");
	return query;
}

Vector2d GetDestinationQuery::ask(EventContextOwner & object, Vector2d const & defaultAnswer)
{
	// The caller's default comes back when no subscriber answers, so a caller that passes the
	// owner's own ground position gets a sensible destination for an owner that cannot move.
	return get().ask(object, defaultAnswer);
}

QueryType<float> const & GetSpeedQuery::get()
{
	static QueryType<float> const query("GetSpeedQuery");
	return query;
}

float GetSpeedQuery::ask(EventContextOwner & object, float const defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
