#ifndef INCLUDED_MotionEvents_H
#define INCLUDED_MotionEvents_H

#include "shared/event/Event.h"

class Vector;
class Vector2d;

// The server's orders to an object's motion, fired on the object; its motion property obeys.

// The point the object stands on (its path becomes that point) and the point it turns to.
struct FreezeEvent
{
	static EventType<Vector2d const &, Vector2d const &> const & get();
	static void fire(EventContextOwner & object, Vector2d const & position, Vector2d const & facingPoint);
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

// The velocity to add to the external velocity, and the facing direction kept beside it.
struct AddExternalVelocityEvent
{
	static EventType<Vector const &, Vector const &> const & get();
	static void fire(EventContextOwner & object, Vector const & velocity, Vector const & facingDirection);
};

#endif
