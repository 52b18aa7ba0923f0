#ifndef INCLUDED_MotionEvents_H
#define INCLUDED_MotionEvents_H

#include "shared/event/Event.h"
#include "shared/math/Vector2d.h"

#include <deque>

class Vector;

// A walking path: the ground points (x, z) a mover goes through, in order.
typedef std::deque<Vector2d> MotionPath;

// Orders to an object's motion (the server's, the session's, a charge ability's), fired on
// the object; its motion property obeys and answers.

// The path the object walks and the point it turns to once there.
struct SetMotionPathEvent
{
	static EventType<MotionPath const &, Vector2d const &> const & get();
	static void fire(EventContextOwner & object, MotionPath const & path, Vector2d const & facingPoint);
};

// The point the object stands on (its path becomes that point) and the point it turns to.
struct FreezeEvent
{
	static EventType<Vector2d const &, Vector2d const &> const & get();
	static void fire(EventContextOwner & object, Vector2d const & position, Vector2d const & facingPoint);
};

// A wall went up where the object stands on the open side: its path is to be found again.
struct RevalidateMotionPathEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & object);
};

// Replaces the object's external velocity.
struct SetExternalVelocityEvent
{
	static EventType<Vector const &> const & get();
	static void fire(EventContextOwner & object, Vector const & velocity);
};

struct SetSpeedMultiplierEvent
{
	static EventType<float> const & get();
	static void fire(EventContextOwner & object, float speedMultiplier);
};

struct SetTurnRateMultiplierEvent
{
	static EventType<float> const & get();
	static void fire(EventContextOwner & object, float turnRateMultiplier);
};

// The velocity to add to the external velocity, and the facing direction kept beside it.
struct AddExternalVelocityEvent
{
	static EventType<Vector const &, Vector const &> const & get();
	static void fire(EventContextOwner & object, Vector const & velocity, Vector const & facingDirection);
};

// A charge ability's order to its caster: follow the path at the speed, facing the target
// point.
struct StartChargeEvent
{
	static EventType<MotionPath const &, Vector2d const &, float> const & get();
	static void fire(EventContextOwner & object, MotionPath const & path, Vector2d const & targetPoint, float speed);
};

// Whether the object is charging; its motion property answers.
struct IsChargingQuery
{
	static QueryType<bool> const & get();
	// False when nobody answers.
	static bool ask(EventContextOwner & object);
};

// Where the object is walking to: the end of its path while it moves, else where it stands.
struct GetDestinationQuery
{
	static QueryType<Vector2d> const & get();
	static Vector2d ask(EventContextOwner & object, Vector2d const & defaultAnswer);
};

// The object's walking speed in units per second, moving or not.
struct GetSpeedQuery
{
	static QueryType<float> const & get();
	static float ask(EventContextOwner & object, float defaultAnswer);
};

#endif
