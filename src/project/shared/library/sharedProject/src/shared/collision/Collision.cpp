#include "shared/collision/Collision.h"

#include <cmath>

Collision::BoundarySegmentVisitor::~BoundarySegmentVisitor() = default;

void Collision::visitBoundaries(CollisionData const & collision, BoundarySegmentVisitor & visitor)
{
	size_t points = 0;
	for (std::vector<Vector2d> const & loop : collision.boundaries)
		points += loop.size();
	visitor.reserve(static_cast<int32>(points));
	for (std::vector<Vector2d> const & loop : collision.boundaries)
		for (size_t i = 0; i < loop.size(); ++i)
			visitor.visitSegment(loop[i], loop[(i + 1) % loop.size()]);
}

bool Collision::clipSegment(CollisionData const & collision, Vector2d const & from, Vector2d const & to, Vector2d & result)
{
	float const epsilon = 0.00001f;
	result = to;
	bool clear = true;
	for (std::vector<Vector2d> const & loop : collision.boundaries)
		for (size_t i = 0; i < loop.size(); ++i)
		{
			Vector2d const & c = loop[i];
			Vector2d const & d = loop[(i + 1) % loop.size()];
			// Each crossing shortens the segment, so the last one found is the nearest.
			Vector2d const move = result - from;
			Vector2d const edge = d - c;
			float const denominator = edge.y * move.x - edge.x * move.y;
			if (std::fabs(denominator) < epsilon)
				continue;
			float const ua = (edge.x * (from.y - c.y) - edge.y * (from.x - c.x)) / denominator;
			float const ub = (move.x * (from.y - c.y) - move.y * (from.x - c.x)) / denominator;
			if (ua < 0.0f || ua > 1.0f || ub < 0.0f || ub > 1.0f)
				continue;
			Vector2d normal(edge.y, -edge.x);
			normal.normalize();
			if (normal.dot(move) >= -epsilon)
				continue;
			result = from + move * ua;
			clear = false;
		}
	return clear;
}
