#ifndef INCLUDED_GetLinearVelocityQuery_H
#define INCLUDED_GetLinearVelocityQuery_H

#include "shared/event/Event.h"
#include "shared/math/Vector.h"

// "GetLinearVelocityQuery", asked on an object: its linear velocity in world space, as its
// motion answers it. Client effects and sounds ask it of the objects they follow; an object
// that nobody answers for gives the asker's default.
struct GetLinearVelocityQuery
{
	static QueryType<Vector> const & get();
	static Vector ask(EventContextOwner & object, Vector const & defaultAnswer);
};

#endif
