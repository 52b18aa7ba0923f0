#ifndef INCLUDED_Collision_H
#define INCLUDED_Collision_H

#include "shared/core/Types.h"
#include "shared/math/Vector2d.h"

#include <vector>

// A zone's collision geometry as far as the game reads it until the zone collision exists:
// its boundary loops, each a run of ground points (x, z). The session model keeps the
// zone's, answers "GetCollisionQuery" with it and fires "SetCollisionEvent"; the minimap,
// the movement checks and the abilities read it through Collision and CollisionResolution.
class CollisionData
{
public:
	std::vector<std::vector<Vector2d>> boundaries;
};

class Collision
{
public:
	class BoundarySegmentVisitor
	{
	public:
		virtual ~BoundarySegmentVisitor();
		virtual void reserve(int32 count) = 0;
		virtual void visitSegment(Vector2d const & a, Vector2d const & b) = 0;
	};

	// First reserves the total number of boundary points, then visits each loop of n points
	// as its n segments, the last back to the first (a loop of one point gives one segment).
	static void visitBoundaries(CollisionData const & collision, BoundarySegmentVisitor & visitor);
	// The loops' edges are one-sided walls, open on the side of (d.y, -d.x) for an edge d: a
	// segment that enters one from that side is cut. True, and result = to, when nothing cuts
	// it; otherwise false with result the nearest crossing.
	static bool clipSegment(CollisionData const & collision, Vector2d const & from, Vector2d const & to, Vector2d & result);
};

#endif
