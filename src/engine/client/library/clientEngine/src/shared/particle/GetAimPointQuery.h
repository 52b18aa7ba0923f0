#ifndef INCLUDED_GetAimPointQuery_H
#define INCLUDED_GetAimPointQuery_H

#include "shared/event/Event.h"
#include "shared/math/Vector.h"

// "GetAimPointQuery", asked on a particle effect's root object: the world point that
// FaceTarget particles face. Nothing answers it, so the default (the origin) stands unless a
// subscriber is added.
struct GetAimPointQuery
{
	static QueryType<Vector> const & get();
	static Vector query(EventContextOwner & object, Vector const & defaultAnswer = Vector());
};

#endif
