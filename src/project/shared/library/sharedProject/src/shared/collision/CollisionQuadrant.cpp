/*
 * Keeps a zone collision's edges in a quadtree whose nodes come from a block pool, through an
 * allocator that std::allocate_shared uses for each node together with its shared counts. install
 * makes the pool and puts its removal on the ExitChain; the pool is deleted once it is uninstalled
 * and its last node has been given back, in whichever order these happen. insertEdges grows a
 * node's bounds, then keeps the edges at the node or splits it into four children by quarter. Each
 * query skips nodes its segment or box misses, tests the node's walls, recurses into the children
 * and counts every node it visits. removePolygons drops and renumbers polygons in every node.
 */
#include "shared/collision/CollisionQuadrant.h"

#include "shared/collision/CollisionCrossing.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Geometry.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/memory/MemoryBlockManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace CollisionQuadrantNamespace
{
	char const * const cs_poolName = "Collision::Quadrant";
	int const cs_nodesPerChunk = 128;
	// A block holds a node and the counts std::allocate_shared keeps beside it.
	int const cs_blockSize = static_cast<int>((sizeof(Collision::Quadrant) + 4 * sizeof(void *) + 15) / 16 * 16);

	// How far beyond its box a wall is still tested: more than rounding moves a crossing.
	float const cs_wallBoxMargin = 0.01f;

	// Set by install. It outlives remove while nodes are still out, and the last deallocate then
	// deletes it.
	MemoryBlockManager * ms_pool = nullptr;
	bool ms_installed = false;
	// Nodes out of the pool. A collision that outlives the ExitChain (held by a static, or by a
	// test past its tear-down) still gives its nodes back: the pool goes with the last of them.
	int64 ms_nodes = 0;
	// Only the queries raise this (isLineClear, clipLine, findSegmentsNear, findMoveHitInside),
	// once for each node they look into.
	int64 ms_visitedNodes = 0;

	// draw picks entry depth % 8, so the colours repeat every eight levels.
	PackedArgb const cs_depthColours[8] = {
		PackedArgb(0xFFFF0000u), PackedArgb(0xFFFFFF00u), PackedArgb(0xFF00FF00u), PackedArgb(0xFF00FFFFu),
		PackedArgb(0xFF0000FFu), PackedArgb(0xFFFF00FFu), PackedArgb(0xFF808080u), PackedArgb(0xFFFFFFFFu),
	};

	// A stateless allocator. std::allocate_shared rebinds it to its own control-block type, so
	// each allocate call takes one pool block for a node and its counts together.
	template <typename T>
	class PoolAllocator
	{
	public:
		typedef T value_type;

		PoolAllocator() noexcept = default;
		// The converting constructor makes the rebinding possible.
		template <typename U>
		PoolAllocator(PoolAllocator<U> const &) noexcept {}

		T * allocate(size_t const count)
		{
			FATAL(!ms_installed, ("not installed"));
			// A request that does not fit one cs_blockSize block is fatal rather than overrunning
			// the block.
			FATAL(count * sizeof(T) > static_cast<size_t>(cs_blockSize), ("%s: %zu bytes do not fit a block", cs_poolName, count * sizeof(T)));
			++ms_nodes;
			return static_cast<T *>(ms_pool->allocate());
		}

		void deallocate(T * const pointer, size_t) noexcept
		{
			ms_pool->free(pointer);
			// After remove, the last node given back deletes the pool.
			if (--ms_nodes == 0 && !ms_installed)
			{
				delete ms_pool;
				ms_pool = nullptr;
			}
		}

		// Any two instances share the one pool, so they always compare equal.
		template <typename U>
		bool operator==(PoolAllocator<U> const &) const noexcept { return true; }
	};

	// Runs from the ExitChain. It deletes the pool at once only when no node is out; otherwise the
	// last deallocate deletes it.
	void remove()
	{
		ms_installed = false;
		if (ms_nodes == 0)
		{
			delete ms_pool;
			ms_pool = nullptr;
		}
	}
}

using namespace CollisionQuadrantNamespace;

// ======================================================================

void Collision::Quadrant::install()
{
	// Installing twice without a remove between is fatal.
	FATAL(ms_installed, ("Collision::Quadrant::install: already installed"));
	// A pool that was left alive by nodes still out after a remove is used again rather than
	// replaced.
	if (!ms_pool)
		ms_pool = new MemoryBlockManager(cs_poolName, cs_blockSize, cs_nodesPerChunk, 0);
	ms_installed = true;
	ExitChain::add(&CollisionQuadrantNamespace::remove, cs_poolName);
}

bool Collision::Quadrant::isInstalled()
{
	return ms_installed;
}

std::shared_ptr<Collision::Quadrant> Collision::Quadrant::create(Collision const & collision, std::vector<VertexId> const & edges)
{
	// The root starts at depth 0.
	return std::allocate_shared<Quadrant>(PoolAllocator<Quadrant>(), collision, edges, 0);
}

int64 Collision::Quadrant::getVisitedNodes()
{
	return ms_visitedNodes;
}

void Collision::Quadrant::resetVisitedNodes()
{
	ms_visitedNodes = 0;
}

// ======================================================================

Collision::Quadrant::Quadrant(Collision const & collision, std::vector<VertexId> const & edges, int const depth) :
	m_bounds(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX),
	m_children(),
	m_edges(),
	m_walls(),
	m_wallBoxes(),
	m_reach(0.0f),
	m_treeReach(0.0f),
	m_depth(depth)
{
	insertEdges(collision, edges);
}

Collision::Quadrant::Quadrant(Quadrant const & other) :
	m_bounds(other.m_bounds),
	m_children(),
	m_edges(other.m_edges),
	m_walls(other.m_walls),
	m_wallBoxes(other.m_wallBoxes),
	m_reach(other.m_reach),
	m_treeReach(other.m_treeReach),
	m_depth(other.m_depth)
{
	// Each child is copied through copy(), so it becomes a new pool node and is not shared with
	// the original.
	m_children.reserve(other.m_children.size());
	for (std::shared_ptr<Quadrant> const & child : other.m_children)
		m_children.push_back(child->copy());
}

Collision::Quadrant::~Quadrant() = default;

std::shared_ptr<Collision::Quadrant> Collision::Quadrant::copy() const
{
	return std::allocate_shared<Quadrant>(PoolAllocator<Quadrant>(), *this);
}

// ======================================================================

void Collision::Quadrant::insertEdges(Collision const & collision, std::vector<VertexId> const & newEdges)
{
	// The bounds grow before the centre is taken, so the split centre takes in the new edges'
	// corners.
	growBounds(collision, newEdges);
	for (size_t i = 0; i + 1 < newEdges.size(); i += 2)
		m_treeReach = std::max(m_treeReach, Wall(collision.getCorner(newEdges[i]), collision.getCorner(newEdges[i + 1])).getReach());
	// Also asked first of a node with children. The depth ends the splitting of edges that
	// never separate.
	if (m_edges.size() + newEdges.size() < 5 || m_depth >= cms_maximumDepth)
	{
		// A node stays a leaf while it holds at most four entries (two edges), or when it is at
		// cms_maximumDepth.
		appendEdges(collision, newEdges);
		return;
	}

	// The centre of the bounds; for example bounds x 0..10, y 0..4 give the centre (5, 2).
	float const centreX = (m_bounds.getX0() + m_bounds.getX1()) / 2.0f;
	float const centreY = (m_bounds.getY0() + m_bounds.getY1()) / 2.0f;
	// Bucket 0 holds edges whose ends lie in different quarters and stay at this node; buckets 1
	// to 4 go to the children.
	std::vector<VertexId> buckets[5];
	// On the first split the node's own edges are sorted together with the new ones, so every edge
	// that fits a quarter moves down.
	if (m_children.empty())
	{
		sortInto(collision, m_edges, centreX, centreY, buckets);
		sortInto(collision, newEdges, centreX, centreY, buckets);
		m_edges.clear();
		m_walls.clear();
		m_wallBoxes.clear();
		// The walls are rebuilt from bucket 0 alone, so m_reach is recomputed from those.
		m_reach = 0.0f;
		appendEdges(collision, buckets[0]);
		// Four at once, also for empty quarters.
		m_children.reserve(4);
		// All four children are made even when empty, so index quarter − 1 always names a child in
		// later inserts.
		for (int quarter = 1; quarter <= 4; ++quarter)
			m_children.push_back(std::allocate_shared<Quadrant>(PoolAllocator<Quadrant>(), collision, buckets[quarter], m_depth + 1));
		return;
	}

	// After the split only the new edges are sorted; edges already in the children stay where they
	// are.
	sortInto(collision, newEdges, centreX, centreY, buckets);
	appendEdges(collision, buckets[0]);
	for (int quarter = 1; quarter <= 4; ++quarter)
		if (!buckets[quarter].empty())
			m_children[static_cast<size_t>(quarter - 1)]->insertEdges(collision, buckets[quarter]);
}

void Collision::Quadrant::removePolygons(std::vector<int32> indices)
{
	// Polygons are removed from the highest index down, so the renumbering done for one removal
	// never shifts a polygon that is still to be removed.
	std::sort(indices.begin(), indices.end());
	for (auto index = indices.rbegin(); index != indices.rend(); ++index)
	{
		int32 const removed = *index;
		// An edge's two entries name the same polygon: they go, or stay, together.
		size_t kept = 0;
		// The loop compacts in place. kept never passes i / 2, so each edge, wall and box is read
		// before its slot is overwritten.
		for (size_t i = 0; i + 1 < m_edges.size(); i += 2)
		{
			if (m_edges[i].polygon == removed)
				continue;
			for (size_t end = 0; end < 2; ++end)
			{
				VertexId vertex = m_edges[i + end];
				if (vertex.polygon > removed)
					--vertex.polygon;
				m_edges[2 * kept + end] = vertex;
			}
			m_walls[kept] = m_walls[i / 2];
			m_wallBoxes[kept++] = m_wallBoxes[i / 2];
		}
		m_edges.resize(2 * kept);
		m_walls.erase(m_walls.begin() + static_cast<std::ptrdiff_t>(kept), m_walls.end());
		m_wallBoxes.erase(m_wallBoxes.begin() + static_cast<std::ptrdiff_t>(kept), m_wallBoxes.end());
	}
	// Children get the same sorted list and renumber their edges by it.
	for (std::shared_ptr<Quadrant> const & child : m_children)
		child->removePolygons(indices);
}

// ======================================================================

bool Collision::Quadrant::overlapsMove(Bounds2d::Segment const & move, float const radius) const
{
	if (hasEmptyBounds())
		return false;
	// The margin is the larger of 1.5 × radius and the tree's reach × radius plus the wall margin;
	// radius 2 and reach 1.5 give max(3, 3.01) = 3.01.
	float const margin = std::max(1.5f * radius, m_treeReach * radius + cs_wallBoxMargin);
	return Bounds2d(m_bounds.getX0() - margin, m_bounds.getY0() - margin, m_bounds.getX1() + margin, m_bounds.getY1() + margin).intersectsSegment(move);
}

bool Collision::Quadrant::findMoveHit(Vector2d const & from, Hit & hit, float const radius) const
{
	Bounds2d::Segment move(from, hit.point);
	// Returns true (free) without looking further when the move misses the grown bounds.
	return !overlapsMove(move, radius) || findMoveHitInside(from, hit, radius, move);
}

bool Collision::Quadrant::isLineClear(Vector2d const & a, Vector2d const & b) const
{
	// A segment that misses the node's bounds cannot meet its walls or any child's walls, which
	// all lie within those bounds.
	if (hasEmptyBounds() || !m_bounds.intersectsSegment(a, b))
		return true;
	++ms_visitedNodes;

	for (Wall const & wall : m_walls)
	{
		float ua;
		// The crossing fraction is not needed here; any blocking wall ends the search.
		if (CollisionCrossing::blocks(a, b, wall.start, wall.end, wall.normal, ua))
			return false;
	}
	for (std::shared_ptr<Quadrant> const & child : m_children)
		if (!child->isLineClear(a, b))
			return false;
	return true;
}

bool Collision::Quadrant::clipLine(Vector2d const & from, Vector2d const & to, Vector2d & result) const
{
	if (hasEmptyBounds() || !m_bounds.intersectsSegment(from, to))
		return true;
	++ms_visitedNodes;

	// start is a copy, so writing result never changes the start of the segment, even when the
	// caller's arguments alias result.
	Vector2d const start = from;
	result = to;
	bool clear = true;
	for (Wall const & wall : m_walls)
	{
		float ua;
		if (CollisionCrossing::blocks(start, result, wall.start, wall.end, wall.normal, ua))
		{
			// The end is cut back to the crossing, and every later wall is tested against the
			// shorter segment. The cut taken last is therefore the nearest.
			result = start + (result - start) * ua;
			clear = false;
		}
	}
	for (std::shared_ptr<Quadrant> const & child : m_children)
		if (!child->clipLine(start, result, result))
			clear = false;
	return clear;
}

void Collision::Quadrant::findSegmentsNear(Vector2d const & point, std::vector<Vector2d> & results, float const scale, float const distance) const
{
	// The node is pruned by the square of side 2 × distance around the point, which contains the
	// circle that is searched.
	if (hasEmptyBounds() || !m_bounds.intersects(Bounds2d(point.x - distance, point.y - distance, point.x + distance, point.y + distance)))
		return;
	++ms_visitedNodes;

	float const distanceSquared = distance * distance;
	for (Wall const & wall : m_walls)
	{
		// The wall is taken at its corners moved out by scale along their extrusions, and the
		// point nearest to it on that segment is the candidate.
		Vector2d const nearest = Geometry::closestPointOnSegment(point, wall.start + wall.startExtrusion * scale, wall.end + wall.endExtrusion * scale);
		// Only points strictly closer than distance are added; one result per wall, in the order
		// the nodes are visited.
		if (nearest.distanceSquared(point) < distanceSquared)
			results.push_back(nearest);
	}
	for (std::shared_ptr<Quadrant> const & child : m_children)
		child->findSegmentsNear(point, results, scale, distance);
}

void Collision::Quadrant::draw(int const depth) const
{
	if (hasEmptyBounds())
		return;
	PackedArgb const colour = cs_depthColours[depth % 8];
	for (Wall const & wall : m_walls)
		DebugRenderer::drawLine(colour, true, Vector(wall.start.x, 0.0f, wall.start.y), Vector(wall.end.x, 0.0f, wall.end.y), 0.0f);
	for (std::shared_ptr<Quadrant> const & child : m_children)
		child->draw(depth + 1);
	// The node's bounds are drawn flat, as a box with no height.
	DebugRenderer::drawBox(Transform::identity, colour, true, AxisAlignedBox(Vector(m_bounds.getX0(), 0.0f, m_bounds.getY0()), Vector(m_bounds.getX1(), 0.0f, m_bounds.getY1())));
}

// ======================================================================

Bounds2d const & Collision::Quadrant::getBounds() const
{
	return m_bounds;
}

bool Collision::Quadrant::hasEmptyBounds() const
{
	// The bounds start inverted at ±FLT_MAX, so x0 > x1 holds until the first corner grows them.
	return m_bounds.getX0() > m_bounds.getX1();
}

std::vector<std::shared_ptr<Collision::Quadrant>> const & Collision::Quadrant::getChildren() const
{
	return m_children;
}

std::vector<Collision::VertexId> const & Collision::Quadrant::getEdges() const
{
	return m_edges;
}

int Collision::Quadrant::getDepth() const
{
	return m_depth;
}

// ======================================================================

Collision::Quadrant::Wall::Wall(Corner const & startCorner, Corner const & endCorner) :
	start(startCorner.position),
	startExtrusion(startCorner.extrusion),
	normal(startCorner.edgeNormal),
	end(endCorner.position),
	endExtrusion(endCorner.extrusion)
{
}

float Collision::Quadrant::Wall::getReach() const
{
	// The largest absolute component of either extrusion; extrusions (0.5, −1.2) and (1, 0) give
	// 1.2.
	return std::max(std::max(std::fabs(startExtrusion.x), std::fabs(startExtrusion.y)), std::max(std::fabs(endExtrusion.x), std::fabs(endExtrusion.y)));
}

bool Collision::Quadrant::findMoveHitInside(Vector2d const & from, Hit & hit, float const radius, Bounds2d::Segment & move) const
{
	++ms_visitedNodes;
	bool free = true;
	// Kept in registers through the walls, which a store into the hit might otherwise alias.
	Vector2d const start = from;
	Vector2d end = hit.point;
	Vector2d direction = end - start;
	// The move's box grown by as much as any wall of the node moves out: a wall whose corners'
	// box it misses cannot meet the move.
	float const grown = m_reach * radius + cs_wallBoxMargin;
	Bounds2d reachable(std::min(start.x, end.x) - grown, std::min(start.y, end.y) - grown, std::max(start.x, end.x) + grown, std::max(start.y, end.y) + grown);
	for (size_t i = 0; i < m_walls.size(); ++i)
	{
		// Most walls of a node lie away from a short move; half the rest face away from it.
		Bounds2d const & box = m_wallBoxes[i];
		// Plain & evaluates all four comparisons, with no short-circuit branches.
		bool const near = (box.getX0() <= reachable.getX1()) & (box.getX1() >= reachable.getX0()) & (box.getY0() <= reachable.getY1()) & (box.getY1() >= reachable.getY0());
		if (!near)
			continue;
		Wall const & wall = m_walls[i];
		// Walls whose open side the move does not enter are skipped.
		if (!CollisionCrossing::entersOpenSide(wall.normal, direction))
			continue;
		float ua;
		// Later walls are tested against the shortened move, so the last hit is the nearest.
		if (CollisionCrossing::cross(start, end, wall.start + wall.startExtrusion * radius, wall.end + wall.endExtrusion * radius, ua))
		{
			end = start + direction * ua;
			direction = end - start;
			hit.point = end;
			// The hit names the start corner of the wall's edge.
			hit.vertex = m_edges[2 * i];
			// move and reachable are shortened as well, so the remaining walls and the children's
			// overlap tests use the cut segment.
			move = Bounds2d::Segment(start, end);
			reachable = Bounds2d(std::min(start.x, end.x) - grown, std::min(start.y, end.y) - grown, std::max(start.x, end.x) + grown, std::max(start.y, end.y) + grown);
			free = false;
		}
	}
	// Asked here rather than by the child itself: most children are passed by.
	for (std::shared_ptr<Quadrant> const & child : m_children)
		if (child->overlapsMove(move, radius) && !child->findMoveHitInside(start, hit, radius, move))
			free = false;
	return free;
}

void Collision::Quadrant::appendEdges(Collision const & collision, std::vector<VertexId> const & edges)
{
	// Edges come in pairs of entries, start then end, and each pair gives one wall and one box.
	m_edges.insert(m_edges.end(), edges.begin(), edges.end());
	for (size_t i = 0; i + 1 < edges.size(); i += 2)
	{
		Corner const & start = collision.getCorner(edges[i]);
		Corner const & end = collision.getCorner(edges[i + 1]);
		m_walls.emplace_back(start, end);
		// The box is taken over the unextruded corner positions; the move query allows for
		// extrusion by growing the move's box by reach.
		m_wallBoxes.emplace_back(std::min(start.position.x, end.position.x), std::min(start.position.y, end.position.y), std::max(start.position.x, end.position.x),
			std::max(start.position.y, end.position.y));
		m_reach = std::max(m_reach, m_walls.back().getReach());
	}
}

void Collision::Quadrant::growBounds(Collision const & collision, std::vector<VertexId> const & newEdges)
{
	// The bounds only ever grow, and removePolygons leaves them as they are.
	for (VertexId const & vertex : newEdges)
		m_bounds.grow(collision.getCorner(vertex).position);
}

int Collision::Quadrant::getQuarter(Vector2d const & position, float const centreX, float const centreY) const
{
	// For example, point (6, 1) with centre (5, 2) gives 1 + 2 + 0 = 3. A coordinate equal to the
	// centre counts as on the upper side.
	return 1 + 2 * (centreX <= position.x ? 1 : 0) + (centreY <= position.y ? 1 : 0);
}

void Collision::Quadrant::sortInto(Collision const & collision, std::vector<VertexId> const & edges, float const centreX, float const centreY, std::vector<VertexId> (&buckets)[5]) const
{
	for (size_t i = 0; i + 1 < edges.size(); i += 2)
	{
		int const quarter = getQuarter(collision.getCorner(edges[i]).position, centreX, centreY);
		// An edge goes down only when both ends fall in the same quarter; otherwise it goes to
		// bucket 0.
		std::vector<VertexId> & bucket = buckets[quarter == getQuarter(collision.getCorner(edges[i + 1]).position, centreX, centreY) ? quarter : 0];
		bucket.push_back(edges[i]);
		bucket.push_back(edges[i + 1]);
	}
}
