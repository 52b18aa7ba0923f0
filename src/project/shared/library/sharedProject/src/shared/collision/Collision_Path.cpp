/*
 * Finds walking paths for a mover of a given radius around the collision polygons.
 * findPointsOfVisibility collects the reflex corners, and buildVisibilityGraph then links each
 * pair whose moved-out positions see each other in both directions, sorted by from and then to.
 * findPath tries three routes in order: the straight line, then a detour round one corner shared
 * by both blocked edges, then an A* search (searchVisibilityGraph) over the graph, with the start
 * and end joined to it by linkStart and linkEnd. isWithinPathDistance follows the same three
 * routes and measures their length against a limit. The points must exist before the graph is
 * built, and the connections must be sorted before any search.
 */
#include "shared/collision/Collision.h"

#include "shared/collision/CollisionGeometry.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CollisionPathNamespace
{
	// Where the visibility graph stands its points and the radius it walks between them,
	// whatever the mover's radius.
	float const cs_graphOffset = 0.41f;
	// The offset is 0.01 larger than the radius, the same margin that waypoints keep beyond the
	// mover's radius.
	float const cs_graphRadius = 0.4f;
	// Waypoints and links keep this much more than the mover's radius from the wall.
	float const cs_waypointMargin = 0.01f;

	// Marks a slot that no other node has reached; path reconstruction stops at it, so a
	// start-linked point ends the walk back.
	int32 const cs_noPredecessor = std::numeric_limits<int32>::min();

	// The open list of the search: node slots ordered by f, smallest at the front. A node's
	// children are 2i + 1 and 2i + 2; the smaller child moves up (the left one on equal keys),
	// and it moves up when it does not exceed its parent.
	class OpenList
	{
	public:
		// Keeps a reference to the search's totals, which change in place; after they change, the
		// heap order holds again only once arrange is called.
		explicit OpenList(std::vector<float> const & totals) :
			m_totals(totals),
			m_nodes()
		{
		}

		bool empty() const { return m_nodes.empty(); }
		size_t front() const { return m_nodes.front(); }
		void append(size_t const slot) { m_nodes.push_back(slot); }

		void arrange()
		{
			// Sifts down every parent, starting from the last one; with 5 nodes, i takes the
			// values 1 and then 0, because slot 2 has no children.
			for (size_t i = m_nodes.size() / 2; i-- > 0;)
				siftDown(i);
		}

		void popFront()
		{
			// A single node is removed outright; otherwise the last node takes the front slot and
			// sifts down.
			if (m_nodes.size() == 1)
			{
				m_nodes.clear();
				return;
			}
			m_nodes.front() = m_nodes.back();
			m_nodes.pop_back();
			siftDown(0);
		}

	private:
		void siftDown(size_t index)
		{
			size_t const count = m_nodes.size();
			for (;;)
			{
				size_t child = 2 * index + 1;
				if (child >= count)
					return;
				if (child + 1 < count && m_totals[m_nodes[child + 1]] < m_totals[m_nodes[child]])
					++child;
				if (m_totals[m_nodes[child]] > m_totals[m_nodes[index]])
					return;
				std::swap(m_nodes[child], m_nodes[index]);
				index = child;
			}
		}

		std::vector<float> const & m_totals;
		std::vector<size_t> m_nodes;
	};

	// The two edges a blocked line meets from either end share one corner: its index.
	bool findSharedCorner(Collision::Hit const & forward, Collision::Hit const & reverse, size_t const cornerCount, int32 & corner)
	{
		if (forward.vertex.polygon != reverse.vertex.polygon)
			return false;
		int32 const a = forward.vertex.corner;
		int32 const b = reverse.vertex.corner;
		int32 const difference = std::abs(a - b);
		if (difference == 1)
		{
			// For neighbouring edges this gives the larger index, e.g. 3 and 4 give 8 / 2 = 4.
			corner = (a + b + 1) / 2;
			return true;
		}
		// The last edge and edge 0 differ by count − 1; they meet at corner 0.
		if (difference == static_cast<int32>(cornerCount) - 1)
		{
			corner = 0;
			return true;
		}
		return false;
	}
}

using namespace CollisionGeometry;
using namespace CollisionPathNamespace;

// ======================================================================

void Collision::findPointsOfVisibility()
{
	for (Polygon const & polygon : m_polygons)
	{
		size_t const count = polygon.size();
		for (size_t i = 0; i < count; ++i)
		{
			Vector2d const u = polygon[(i + count - 1) % count].position - polygon[i].position;
			Vector2d const v = polygon[(i + 1) % count].position - polygon[i].position;
			// The signed angle from the edge towards the previous corner round to the edge towards
			// the next corner. A negative result makes the corner a point of visibility.
			float const angle = Math::atan2(u.cross(v), u.dot(v));
			// Not a number counts as reflex too.
			if (!(angle >= 0.0f))
				m_pointsOfVisibility.push_back(&polygon[i]);
		}
	}
	WARNING(m_pointsOfVisibility.size() > static_cast<size_t>(cms_maximumFileCount), ("Collision: %zu points of visibility exceed the %d the visibility graph can link; those past it stay unlinked",
		m_pointsOfVisibility.size(), cms_maximumFileCount));
}

void Collision::buildVisibilityGraph()
{
	// Connections name their points in 16 bits: points beyond get none (such a collision is
	// not written either).
	size_t const count = std::min(m_pointsOfVisibility.size(), static_cast<size_t>(cms_maximumFileCount));
	for (size_t i = 0; i < count; ++i)
	{
		Vector2d const a = moveOut(*m_pointsOfVisibility[i], cs_graphOffset);
		for (size_t j = i + 1; j < count; ++j)
		{
			Vector2d const b = moveOut(*m_pointsOfVisibility[j], cs_graphOffset);
			Hit there{b, VertexId{0, 0}};
			// A pair is linked only if the move is clear both ways; two entries are stored so that
			// each point finds the other under its own from.
			if (!findMoveHit(a, there, cs_graphRadius))
				continue;
			Hit back{a, VertexId{0, 0}};
			if (!findMoveHit(b, back, cs_graphRadius))
				continue;
			float const distance = a.magnitudeBetween(b);
			m_connections.push_back(Connection{static_cast<int16>(i), static_cast<int16>(j), distance});
			m_connections.push_back(Connection{static_cast<int16>(j), static_cast<int16>(i), distance});
		}
	}
	// The search finds a point's connections with lower_bound on from, so the connections must
	// stay sorted.
	sortConnections(m_connections);
}

void Collision::sortConnections(std::vector<Connection> & connections)
{
	// Stable, so connections with equal from and to keep the order in which they were built.
	std::stable_sort(connections.begin(), connections.end(), [](Connection const & lhs, Connection const & rhs) {
		return lhs.from != rhs.from ? lhs.from < rhs.from : lhs.to < rhs.to;
	});
}

bool Collision::linkStart(Vector2d const & start, float const radius, std::vector<Link> & links) const
{
	size_t const before = links.size();
	for (size_t i = 0; i < m_pointsOfVisibility.size(); ++i)
	{
		// Waypoints stand radius + cs_waypointMargin out, matching the points that findPath emits.
		// Links are appended without clearing the list, and the result reports only whether this
		// call added any.
		Vector2d const point = moveOut(*m_pointsOfVisibility[i], radius + cs_waypointMargin);
		Hit hit{point, VertexId{0, 0}};
		if (findMoveHit(start, hit, radius))
			links.push_back(Link{static_cast<int32>(i), point.magnitudeBetween(start)});
	}
	return links.size() > before;
}

bool Collision::linkEnd(Vector2d const & end, float const radius, std::vector<Link> & links) const
{
	size_t const before = links.size();
	for (size_t i = 0; i < m_pointsOfVisibility.size(); ++i)
	{
		Vector2d const point = moveOut(*m_pointsOfVisibility[i], radius + cs_waypointMargin);
		Hit hit{end, VertexId{0, 0}};
		// Tests the move from the point to the end, the direction in which the mover will travel.
		if (findMoveHit(point, hit, radius))
			links.push_back(Link{static_cast<int32>(i), end.magnitudeBetween(point)});
	}
	return links.size() > before;
}

std::deque<int32> Collision::searchVisibilityGraph(std::vector<Link> const & startLinks, std::vector<Link> const & endLinks, std::vector<Connection> const & connections,
	std::vector<Corner const *> const & points, Vector2d const & end, float const radius)
{
	// Node n ≥ 0 is point n, at slot n; the end reached through end link k is node −1 − k, at
	// slot points + k. Each node is in the open list at most once and is closed when it leaves
	// it, so the search expands every slot at most once.
	size_t const pointCount = points.size();
	size_t const slotCount = pointCount + endLinks.size();
	std::vector<float> costs(slotCount, 0.0f);
	std::vector<float> totals(slotCount, 0.0f);
	std::vector<int32> predecessors(slotCount, cs_noPredecessor);
	std::vector<char> open(slotCount, 0);
	std::vector<char> closed(slotCount, 0);
	OpenList openList(totals);

	// Manhattan distance to the end from the point moved out by radius alone, without the waypoint
	// margin.
	auto const estimate = [&](size_t const point) {
		Vector2d const position = moveOut(*points[point], radius);
		return std::fabs(position.x - end.x) + std::fabs(position.y - end.y);
	};
	auto const slotOf = [pointCount](int32 const node) {
		// End node −1 − k maps to slot pointCount + k, e.g. 10 points and node −3 give slot 12.
		// The negation is done in 64 bits so that it cannot overflow.
		return node >= 0 ? static_cast<size_t>(node) : pointCount + static_cast<size_t>(-1 - static_cast<int64>(node));
	};

	for (Link const & link : startLinks)
	{
		// Start links that name no point are skipped. When one point has several start links, the
		// cheapest one stands.
		if (link.point < 0 || static_cast<size_t>(link.point) >= pointCount)
			continue;
		size_t const slot = static_cast<size_t>(link.point);
		if (open[slot] && link.distance >= costs[slot])
			continue;
		costs[slot] = link.distance;
		totals[slot] = link.distance + estimate(slot);
		if (!open[slot])
			openList.append(slot);
		open[slot] = 1;
	}
	// Heap order is established once, after every start has been appended.
	openList.arrange();

	std::deque<int32> result;
	while (!openList.empty())
	{
		size_t const currentSlot = openList.front();
		// An end slot at the front means the goal is reached, and its total is its true cost. The
		// walk back pushes each predecessor to the front. For example, a start link to 2, then
		// 2→5, then an end link from 5 gives [2, 5]; the end itself and the start position are not
		// included.
		if (currentSlot >= pointCount)
		{
			int32 node = -1 - static_cast<int32>(currentSlot - pointCount);
			while (predecessors[slotOf(node)] != cs_noPredecessor)
			{
				node = predecessors[slotOf(node)];
				result.push_front(node);
			}
			return result;
		}

		openList.popFront();
		open[currentSlot] = 0;
		closed[currentSlot] = 1;
		int32 const current = static_cast<int32>(currentSlot);
		float const cost = costs[currentSlot];

		// Finds the first connection from current; this relies on the sorting by from.
		auto const run = std::lower_bound(connections.begin(), connections.end(), current, [](Connection const & connection, int32 const from) {
			return connection.from < from;
		});
		// Reached through current for less than before (or for the first time).
		auto const reach = [&](size_t const slot, float const tentative, float const estimated) {
			// An open node is updated only when the new cost is lower. Closed nodes are kept out
			// by the caller and never reopened.
			if (open[slot] && tentative >= costs[slot])
				return;
			if (!open[slot])
				openList.append(slot);
			open[slot] = 1;
			predecessors[slot] = current;
			costs[slot] = tentative;
			totals[slot] = tentative + estimated;
		};
		for (auto connection = run; connection != connections.end() && connection->from == current; ++connection)
		{
			if (connection->to < 0 || static_cast<size_t>(connection->to) >= pointCount)
				continue;
			size_t const slot = static_cast<size_t>(connection->to);
			if (!closed[slot])
				reach(slot, cost + connection->distance, estimate(slot));
		}
		// The end needs no estimate.
		for (size_t k = 0; k < endLinks.size(); ++k)
			if (endLinks[k].point == current)
				reach(pointCount + k, cost + endLinks[k].distance, 0.0f);

		// Each expansion may append nodes or lower totals already in the heap, so the whole heap
		// is rearranged.
		openList.arrange();
	}
	// Empty when the open list runs out before any end slot reaches the front.
	return result;
}

bool Collision::findPath(Vector2d const & from, Vector2d const & to, std::deque<Vector2d> & path, float const radius) const
{
	Vector2d const start = from;
	Vector2d const end = to;
	if (!isEnabled())
	{
		path.clear();
		path.push_back(end);
		return true;
	}

	Hit forward{end, VertexId{0, 0}};
	// A clear move from start to end is a path of one point. Otherwise forward is left holding the
	// blocking hit, which the later steps read.
	if (findMoveHit(start, forward, radius))
	{
		path.clear();
		path.push_back(end);
		return true;
	}
	Hit reverse{start, VertexId{0, 0}};
	// If the end can reach the start in a straight line while the start cannot reach the end, no
	// path is returned.
	if (findMoveHit(end, reverse, radius))
		return false;

	int32 shared = 0;
	// Both blocked lines meet edges of one polygon that share a corner: the route bends round that
	// corner instead of searching the graph.
	if (findSharedCorner(forward, reverse, m_polygons[static_cast<size_t>(forward.vertex.polygon)].size(), shared))
	{
		Hit last{end, VertexId{0, 0}};
		// The end must be reachable from the far hit, otherwise no path is returned.
		if (!findMoveHit(reverse.point, last, radius))
			return false;
		Vector2d const waypoint = moveOut(getCorner(VertexId{forward.vertex.polygon, shared}), radius + cs_waypointMargin);
		path.clear();
		Hit first{waypoint, VertexId{0, 0}};
		// When the start cannot see the corner's waypoint directly, a point just off the forward
		// hit's edge, on its open side, is inserted first. The leg to the end is treated the same
		// way.
		if (!findMoveHit(start, first, radius))
			path.push_back(forward.point + getCorner(forward.vertex).edgeNormal * cs_openSideOffset);
		path.push_back(waypoint);
		Hit second{end, VertexId{0, 0}};
		if (!findMoveHit(waypoint, second, radius))
			path.push_back(reverse.point + getCorner(reverse.vertex).edgeNormal * cs_openSideOffset);
		path.push_back(end);
		return true;
	}

	std::vector<Link> startLinks;
	if (!linkStart(start, radius, startLinks))
		return false;
	std::vector<Link> endLinks;
	if (!linkEnd(end, radius, endLinks))
		return false;
	// The search returns indices of points; each becomes a waypoint at radius + cs_waypointMargin,
	// and the end is appended last.
	std::deque<int32> const points = searchVisibilityGraph(startLinks, endLinks, m_connections, m_pointsOfVisibility, end, radius);
	if (points.empty())
		return false;
	path.clear();
	for (int32 const point : points)
		path.push_back(moveOut(*m_pointsOfVisibility[static_cast<size_t>(point)], radius + cs_waypointMargin));
	path.push_back(end);
	return true;
}

bool Collision::isWithinPathDistance(Vector2d const & from, Vector2d const & to, float const radius, float const limit) const
{
	if (!isEnabled())
		return true;

	Hit forward{to, VertexId{0, 0}};
	if (findMoveHit(from, forward, radius))
		return to.distanceSquared(from) < limit * limit;
	Hit reverse{from, VertexId{0, 0}};
	if (findMoveHit(to, reverse, radius))
		return false;

	int32 shared = 0;
	if (findSharedCorner(forward, reverse, m_polygons[static_cast<size_t>(forward.vertex.polygon)].size(), shared))
	{
		// The end must be reachable from the far wall, as findPath asks; its checks of the
		// legs to and from the corner only add waypoints.
		Hit last{to, VertexId{0, 0}};
		if (!findMoveHit(reverse.point, last, radius))
			return false;
		Vector2d const waypoint = moveOut(getCorner(VertexId{forward.vertex.polygon, shared}), radius + cs_waypointMargin);
		// Measured straight to the corner's waypoint, even where findPath would add an extra point
		// on the way.
		float const first = from.magnitudeBetween(waypoint);
		if (first >= limit)
			return false;
		float const left = limit - first;
		return to.distanceSquared(waypoint) < left * left;
	}

	std::vector<Link> startLinks;
	if (!linkStart(from, radius, startLinks))
		return false;
	std::vector<Link> endLinks;
	if (!linkEnd(to, radius, endLinks))
		return false;
	std::deque<int32> const points = searchVisibilityGraph(startLinks, endLinks, m_connections, m_pointsOfVisibility, to, radius);
	if (points.empty())
		return false;
	Vector2d position = from;
	float left = limit;
	for (int32 const point : points)
	{
		Vector2d const waypoint = moveOut(*m_pointsOfVisibility[static_cast<size_t>(point)], radius + cs_waypointMargin);
		// Squares are compared before each root is taken. For example, with a limit of 10 and legs
		// of 3 and 4, left drops to 7 and then 3, and the end must lie less than 3 from the last
		// waypoint.
		float const step = waypoint.distanceSquared(position);
		if (step > left * left)
			return false;
		position = waypoint;
		left -= std::sqrt(step);
	}
	return to.distanceSquared(position) < left * left;
}
