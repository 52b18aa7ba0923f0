#include "shared/collision/CollisionResolution.h"

#include "shared/collision/Collision.h"
#include "shared/math/Vector2d.h"

namespace CollisionResolutionNamespace
{
	CollisionResolution::Implementation * ms_collisionResolution = nullptr;

	bool findStraightPath(CollisionData const & collision, Vector2d const & from, Vector2d const & to, MotionPath & path)
	{
		path.clear();
		Vector2d clipped;
		if (Collision::clipSegment(collision, from, to, clipped))
			path.push_back(to);
		return !path.empty();
	}
}

using namespace CollisionResolutionNamespace;

CollisionResolution::Implementation::~Implementation() = default;

bool CollisionResolution::Implementation::findPath(CollisionData const & collision, Vector2d const & from, Vector2d const & to, MotionPath & path, float)
{
	return findStraightPath(collision, from, to, path);
}

void CollisionResolution::install(Implementation * const implementation)
{
	ms_collisionResolution = implementation;
}

bool CollisionResolution::resolvePosition(CollisionData const & collision, Vector2d const & from, Vector2d const & to, Vector2d & resolved, float const radius)
{
	if (ms_collisionResolution)
		return ms_collisionResolution->resolvePosition(collision, from, to, resolved, radius);
	resolved = to;
	return true;
}

bool CollisionResolution::findPath(CollisionData const & collision, Vector2d const & from, Vector2d const & to, MotionPath & path, float const radius)
{
	if (ms_collisionResolution)
		return ms_collisionResolution->findPath(collision, from, to, path, radius);
	return findStraightPath(collision, from, to, path);
}
