#ifndef INCLUDED_CollisionCrossing_H
#define INCLUDED_CollisionCrossing_H

#include "shared/math/Vector2d.h"

#include <cmath>

// The one test behind every wall query of the zone collision: a movement segment a → b against
// an edge c → d. They cross when neither is parallel to the other (|den| at least 0.00001) and
// the crossing lies on both, ends included; ua is its place along a → b, so the crossing point
// is a + (b - a) × ua. A crossing blocks only a move that enters the edge from the side its
// normal points to.
namespace CollisionCrossing
{
	float const cs_epsilon = 0.00001f;

	// Without early returns: the walls a tree hands over lie near the move, where the branches
	// would be guessed wrong about as often as right. Parallel segments divide by (almost) zero,
	// which the first condition discards.
	inline bool cross(Vector2d const & a, Vector2d const & b, Vector2d const & c, Vector2d const & d, float & ua)
	{
		float const den = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y);
		float const along = ((d.x - c.x) * (a.y - c.y) - (d.y - c.y) * (a.x - c.x)) / den;
		float const ub = ((b.x - a.x) * (a.y - c.y) - (b.y - a.y) * (a.x - c.x)) / den;
		bool const crosses = (std::fabs(den) >= cs_epsilon) & (along >= 0.0f) & (along <= 1.0f) & (ub >= 0.0f) & (ub <= 1.0f);
		if (crosses)
			ua = along;
		return crosses;
	}

	// A move along this direction enters a wall of this normal from its open side.
	inline bool entersOpenSide(Vector2d const & normal, Vector2d const & move)
	{
		return normal.dot(move) < -cs_epsilon;
	}

	// The direction is asked first: it is the cheaper half, and half the walls face away.
	inline bool blocks(Vector2d const & a, Vector2d const & b, Vector2d const & c, Vector2d const & d, Vector2d const & normal, float & ua)
	{
		return entersOpenSide(normal, b - a) && cross(a, b, c, d, ua);
	}
}

#endif
