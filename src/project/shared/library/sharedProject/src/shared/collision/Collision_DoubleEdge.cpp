#include "shared/collision/Collision.h"

#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionGenerator.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/motion/MotionEvents.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace CollisionDoubleEdgeNamespace
{
	// How near a recorded corner must still lie to be found again when the wall comes down.
	float const cs_removalTolerance = 0.1f;
	// Added to a mover's radius when deciding on which side of the new wall it stands.
	float const cs_revalidationMargin = 0.1f;

	bool areNeighbours(int32 const a, int32 const b, int32 const count)
	{
		return a - b == 1 || b - a == 1 || (a == 0 && b == count - 1) || (b == 0 && a == count - 1);
	}

	// The corners from first round to last (both kept), wrapping.
	Collision::Polygon copyRun(Collision::Polygon const & polygon, size_t const first, size_t const last)
	{
		Collision::Polygon run;
		for (size_t i = first;; i = (i + 1) % polygon.size())
		{
			run.push_back(polygon[i]);
			if (i == last)
				break;
		}
		return run;
	}

	// Bevels the half's two ends and notes the corners standing at each; then their normals and
	// extrusions.
	void finishHalf(Collision::Polygon & half, std::vector<Vector2d> & startCorners, std::vector<Vector2d> & endCorners)
	{
		int32 const startRun = Collision::Generator::bevelRun(half, 0);
		for (int32 i = 0; i < startRun; ++i)
			startCorners.push_back(half[static_cast<size_t>(i)].position);
		int32 const last = static_cast<int32>(half.size()) - 1;
		int32 const endRun = Collision::Generator::bevelRun(half, last);
		for (int32 i = last; i < last + endRun; ++i)
			endCorners.push_back(half[static_cast<size_t>(i)].position);
		for (int32 i = 0; i < startRun; ++i)
			Collision::Generator::computeEdgeNormal(half, i);
		for (int32 i = last; i < last + endRun; ++i)
			Collision::Generator::computeEdgeNormal(half, i);
		for (int32 i = 0; i < startRun; ++i)
			Collision::Generator::computeExtrusion(half, i);
		for (int32 i = last; i < last + endRun; ++i)
			Collision::Generator::computeExtrusion(half, i);
	}

	// The corners strictly after the last of one end's corners and before the first of the
	// other's, wrapping.
	void appendBetween(Collision::Polygon const & half, std::vector<int32> const & after, std::vector<int32> const & before, Collision::Polygon & merged)
	{
		size_t const count = half.size();
		size_t const stop = static_cast<size_t>(before.front());
		for (size_t i = (static_cast<size_t>(after.back()) + 1) % count, steps = 0; i != stop && steps < count; i = (i + 1) % count, ++steps)
			merged.push_back(half[i]);
	}

	// Whether the polygon's corners at the two ends of a half's chord were found, the chord
	// running from the last of one end's corners straight to the first of the other's. A wall
	// without bevels lists the same two positions for either half: the chord's direction tells
	// the halves apart.
	bool matchesHalf(Collision::Polygon const & polygon, std::vector<Vector2d> const & fromCorners, std::vector<Vector2d> const & toCorners, std::vector<int32> & from, std::vector<int32> & to)
	{
		float const tolerance = cs_removalTolerance;
		if (!Collision::findNearestCorners(polygon, fromCorners, tolerance, from) || !Collision::findNearestCorners(polygon, toCorners, tolerance, to) || from.empty() || to.empty())
			return false;
		return static_cast<size_t>(from.back() + 1) % polygon.size() == static_cast<size_t>(to.front());
	}

	// The nearest-edge test of the wall's revalidation: over the polygon's edges moved out by
	// radius, the edge whose closest point is strictly nearer than the nearest so far; whether
	// the point stands on its open side (false when no edge came nearer).
	bool isOnOpenSideOfNearestEdge(Collision::Polygon const & polygon, Vector2d const & point, float const radius, bool & found, float & nearestDistance, Vector2d & nearest)
	{
		bool open = false;
		size_t const count = polygon.size();
		for (size_t i = 0; i < count; ++i)
		{
			Collision::Corner const & corner = polygon[i];
			Collision::Corner const & next = polygon[(i + 1) % count];
			Vector2d const a = corner.position + corner.extrusion * radius;
			Vector2d const b = next.position + next.extrusion * radius;
			Vector2d const edge = b - a;
			float const lengthSquared = edge.magnitudeSquared();
			float const t = lengthSquared > 0.0f ? std::clamp((point - a).dot(edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
			Vector2d const closest = a + edge * t;
			float const distance = point.distanceSquared(closest);
			if (!found || distance < nearestDistance)
			{
				found = true;
				nearestDistance = distance;
				nearest = closest;
				open = (point - closest).dot(corner.edgeNormal) > 0.0f;
			}
		}
		return open;
	}
}

using namespace CollisionDoubleEdgeNamespace;

// ======================================================================

bool Collision::findNearestCorners(Polygon const & polygon, std::vector<Vector2d> const & points, float const tolerance, std::vector<int32> & corners)
{
	corners.assign(points.size(), -1);
	float const limit = tolerance * tolerance;
	bool all = true;
	for (size_t p = 0; p < points.size(); ++p)
	{
		float best = limit;
		for (size_t i = 0; i < polygon.size(); ++i)
		{
			float const distance = polygon[i].position.distanceSquared(points[p]);
			if (distance < best)
			{
				best = distance;
				corners[p] = static_cast<int32>(i);
			}
		}
		all = all && corners[p] >= 0;
	}
	return all;
}

int32 Collision::findDoubleEdgePolygon(Vector2d const & pointA, Vector2d const & pointB, float const tolerance, int32 & cornerA, int32 & cornerB) const
{
	std::vector<int32> corners;
	for (size_t p = 0; p < m_polygons.size(); ++p)
	{
		int32 const count = static_cast<int32>(m_polygons[p].size());
		if (findNearestCorners(m_polygons[p], {pointA, pointB}, tolerance, corners) && corners[0] != corners[1] && !areNeighbours(corners[0], corners[1], count))
		{
			cornerA = corners[0];
			cornerB = corners[1];
			return static_cast<int32>(p);
		}
	}
	return -1;
}

bool Collision::canPlaceDoubleEdge(Vector2d const & pointA, Vector2d const & pointB, float const tolerance) const
{
	int32 a;
	int32 b;
	return findDoubleEdgePolygon(pointA, pointB, tolerance, a, b) >= 0;
}

bool Collision::addDoubleEdge(Vector2d const & pointA, Vector2d const & pointB, DoubleEdge & record, float const tolerance, char const * const owner)
{
	int32 a = 0;
	int32 b = 0;
	int32 const index = findDoubleEdgePolygon(pointA, pointB, tolerance, a, b);
	if (index < 0)
	{
		// One misplaced gate in a zone's data must not end the program.
		WARNING(true, ("collision unable to locate edge to add for %s at (%g,%g)-(%g,%g)", owner ? owner : "", static_cast<double>(pointA.x), static_cast<double>(pointA.y),
			static_cast<double>(pointB.x), static_cast<double>(pointB.y)));
		return false;
	}

	Polygon const cut = m_polygons[static_cast<size_t>(index)];
	m_polygons.erase(m_polygons.begin() + index);
	record.pointA = cut[static_cast<size_t>(a)].position;
	record.pointB = cut[static_cast<size_t>(b)].position;

	Polygon first = copyRun(cut, static_cast<size_t>(a), static_cast<size_t>(b));
	finishHalf(first, record.firstStartCorners, record.firstEndCorners);
	Polygon second = copyRun(cut, static_cast<size_t>(b), static_cast<size_t>(a));
	finishHalf(second, record.secondStartCorners, record.secondEndCorners);
	m_polygons.push_back(std::move(first));
	m_polygons.push_back(std::move(second));

	replaceInQuadrant({index}, 2);
	rebuildVisibility();
	revalidateRegisteredObjects(cut);
	return true;
}

void Collision::removeDoubleEdge(DoubleEdge const & record)
{
	int32 firstIndex = -1;
	int32 secondIndex = -1;
	std::vector<int32> firstStart;
	std::vector<int32> firstEnd;
	std::vector<int32> secondEnd;
	std::vector<int32> secondStart;
	for (size_t p = 0; p < m_polygons.size() && (firstIndex < 0 || secondIndex < 0); ++p)
	{
		Polygon const & polygon = m_polygons[p];
		std::vector<int32> start;
		std::vector<int32> end;
		// The first half's chord runs from its pointB end to its pointA end, the second's back.
		if (firstIndex < 0 && matchesHalf(polygon, record.firstEndCorners, record.firstStartCorners, end, start))
		{
			firstIndex = static_cast<int32>(p);
			firstStart.swap(start);
			firstEnd.swap(end);
		}
		else if (secondIndex < 0 && matchesHalf(polygon, record.secondEndCorners, record.secondStartCorners, end, start))
		{
			secondIndex = static_cast<int32>(p);
			secondEnd.swap(end);
			secondStart.swap(start);
		}
	}
	if (firstIndex < 0 || secondIndex < 0)
	{
		WARNING(true, ("Unable to find the specified polygons when removing a double edge from the collision graph"));
		return;
	}

	Polygon const first = m_polygons[static_cast<size_t>(firstIndex)];
	Polygon const second = m_polygons[static_cast<size_t>(secondIndex)];
	m_polygons.erase(m_polygons.begin() + std::max(firstIndex, secondIndex));
	m_polygons.erase(m_polygons.begin() + std::min(firstIndex, secondIndex));

	Polygon merged;
	merged.push_back(Corner{record.pointA, Vector2d(), Vector2d()});
	appendBetween(first, firstStart, firstEnd, merged);
	int const cornerB = static_cast<int>(merged.size());
	merged.push_back(Corner{record.pointB, Vector2d(), Vector2d()});
	appendBetween(second, secondStart, secondEnd, merged);
	Generator::computeEdgeNormal(merged, 0);
	Generator::computeEdgeNormal(merged, cornerB);
	Generator::computeExtrusion(merged, 0);
	Generator::computeExtrusion(merged, cornerB);
	m_polygons.push_back(std::move(merged));

	replaceInQuadrant({firstIndex, secondIndex}, 1);
	rebuildVisibility();
}

void Collision::registerObject(Object & object)
{
	m_registeredObjects.insert(&object);
}

void Collision::unregisterObject(Object & object)
{
	m_registeredObjects.erase(&object);
}

// ======================================================================

void Collision::replaceInQuadrant(std::vector<int32> const & removed, size_t const count)
{
	if (!m_quadrant)
	{
		buildQuadrant();
		return;
	}
	m_quadrant->removePolygons(removed);
	m_quadrant->insertEdges(*this, collectEdges(m_polygons.size() - count));
}

void Collision::rebuildVisibility()
{
	m_pointsOfVisibility.clear();
	findPointsOfVisibility();
	m_connections.clear();
	buildVisibilityGraph();
}

void Collision::revalidateRegisteredObjects(Polygon const & cut) const
{
	size_t const count = m_polygons.size();
	Polygon const & first = m_polygons[count - 2];
	Polygon const & second = m_polygons[count - 1];
	// A handler may unregister its object.
	std::vector<Object *> const objects(m_registeredObjects.begin(), m_registeredObjects.end());
	for (Object * const object : objects)
	{
		Vector2d const position = Vector2d::fromXZ(object->getPosition_w());
		float radius = GetCollisionRadiusQuery::query(*object, 0.0f);
		bool found = false;
		float distance = 0.0f;
		Vector2d nearest;
		if (!isOnOpenSideOfNearestEdge(cut, position, radius, found, distance, nearest))
			continue;
		radius += cs_revalidationMargin;
		found = false;
		bool open = isOnOpenSideOfNearestEdge(first, position, radius, found, distance, nearest);
		if (!open)
			open = isOnOpenSideOfNearestEdge(second, position, radius, found, distance, nearest);
		if (open)
			RevalidateMotionPathEvent::fire(*object);
		else
			FreezeEvent::fire(*object, nearest, nearest + Vector2d::fromXZ(object->getObjectFrameK_w()));
	}
}
