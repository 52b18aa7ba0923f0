#ifndef INCLUDED_GetLinearVelocityQuery_H
#define INCLUDED_GetLinearVelocityQuery_H

#include "shared/event/Event.h"
#include "shared/math/Vector.h"

// "GetLinearVelocityQuery", asked on an object: its velocity in world units per second, in
// the world's frame (what moves it, its motion property, answers); the asker's default when
// nothing answers.
struct GetLinearVelocityQuery
{
	static QueryType<Vector> const & get();
	static Vector ask(EventContextOwner & object, Vector const & defaultAnswer = Vector::zero);
};

#endif
