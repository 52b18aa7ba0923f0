#ifndef INCLUDED_CollisionGeometry_H
#define INCLUDED_CollisionGeometry_H

#include "shared/collision/Collision.h"

// What the collision's position correction and its path search both measure by.
namespace CollisionGeometry
{
	// The open side's margin of a corrected position.
	float const cs_openSideOffset = 0.01f;

	inline Vector2d moveOut(Collision::Corner const & corner, float const distance)
	{
		return corner.position + corner.extrusion * distance;
	}
}

#endif
