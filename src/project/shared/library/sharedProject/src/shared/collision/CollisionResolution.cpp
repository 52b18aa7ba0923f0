/*
 * Sends position correction and path finding to the implementation installed by a plain pointer,
 * or answers with defaults when none is installed. The default path is the straight line, checked
 * by the collision's clipSegment.
 */
#include "shared/collision/CollisionResolution.h"

#include "shared/collision/Collision.h"
#include "shared/math/Vector2d.h"

namespace CollisionResolutionNamespace
{
	CollisionResolution::Implementation * ms_collisionResolution = nullptr;

	bool findStraightPath(Collision const & collision, Vector2d const & from, Vector2d const & to, MotionPath & path)
	{
		// The path is cleared first, so a false answer always leaves it empty.
		path.clear();
		Vector2d clipped;
		// Only whether the segment is clear is used; the clipped point is thrown away.
		if (collision.clipSegment(from, to, clipped))
			path.push_back(to);
		return !path.empty();
	}
}

using namespace CollisionResolutionNamespace;

CollisionResolution::Implementation::~Implementation() = default;

// The radius is ignored; the straight line is checked as a bare segment.
bool CollisionResolution::Implementation::findPath(Collision const & collision, Vector2d const & from, Vector2d const & to, MotionPath & path, float)
{
	return findStraightPath(collision, from, to, path);
}

void CollisionResolution::install(Implementation * const implementation)
{
	// The pointer is stored without ownership; passing null goes back to the defaults.
	ms_collisionResolution = implementation;
}

bool CollisionResolution::resolvePosition(Collision const & collision, Vector2d const & from, Vector2d const & to, Vector2d & resolved, float const radius)
{
	if (ms_collisionResolution)
		return ms_collisionResolution->resolvePosition(collision, from, to, resolved, radius);
	// With no implementation every move is allowed as asked.
	resolved = to;
	return true;
}

bool CollisionResolution::findPath(Collision const & collision, Vector2d const & from, Vector2d const & to, MotionPath & path, float const radius)
{
	if (ms_collisionResolution)
		return ms_collisionResolution->findPath(collision, from, to, path, radius);
	return findStraightPath(collision, from, to, path);
}
