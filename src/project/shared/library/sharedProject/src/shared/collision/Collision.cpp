/*
 * Implements the zone collision's move and line queries, its debug drawing and its file-size
 * checks over four pieces of state: the polygons, the quadrant tree over their edges, the points
 * of visibility (pointers into the polygons) and the visibility graph. generate swaps in the
 * generator's polygons and errors, then builds the tree, the points and the graph in that order,
 * because each step uses the one before. Move queries ask findMoveHit and turn a hit into a point
 * cs_openSideOffset off the wall on its open side; line queries go to the tree's line tests. One
 * file-scope flag, exposed as a debug flag by install, makes those queries answer free.
 */
#include "shared/collision/Collision.h"

#include "shared/collision/CollisionCrossing.h"
#include "shared/collision/CollisionGenerator.h"
#include "shared/collision/CollisionGeometry.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/collision/CollisionResolution.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include <functional>

namespace CollisionNamespace
{
	// Shared by every Collision, and read by the move and line queries.
	bool ms_enabled = true;

	// How far validation moves the walls out before it looks for overlaps.
	float const cs_validationExtrusion = 0.4f;

	PackedArgb const cs_edgeColour(0xFFFF0000u);
	PackedArgb const cs_extrudedEdgeColour(0xFFFF8000u);
	PackedArgb const cs_cornerLabelColour(0xFFFF00FFu);
	PackedArgb const cs_errorColour(0xFFFF8080u);
	PackedArgb const cs_visibilityColour(0xFFFFFF00u);
	PackedArgb const cs_visibilityLabelColour(0xFFFFFFFFu);
	// Radius of the circle drawn at each point of visibility.
	float const cs_pointOfVisibilityRadius = 0.2f;

	// CollisionResolution's answer while the collision is installed: the collision's own.
	class Resolution : public CollisionResolution::Implementation
	{
	public:
		// Forwards to the collision passed in, so this one static object serves every collision.
		bool resolvePosition(Collision const & collision, Vector2d const & from, Vector2d const & to, Vector2d & resolved, float const radius) override
		{
			return collision.resolvePosition(from, to, resolved, radius);
		}

		bool findPath(Collision const & collision, Vector2d const & from, Vector2d const & to, MotionPath & path, float const radius) override
		{
			return collision.findPath(from, to, path, radius);
		}
	};

	// Handed to CollisionResolution by install and withdrawn by remove with nullptr.
	Resolution ms_resolution;

	// Collision point (x, y) becomes world (x, 0, y); for example (3, 5) becomes (3, 0, 5).
	Vector groundPoint(Vector2d const & point)
	{
		return Vector(point.x, 0.0f, point.y);
	}
}

using namespace CollisionGeometry;
using namespace CollisionNamespace;

// ======================================================================

Collision::BoundarySegmentVisitor::~BoundarySegmentVisitor() = default;

void Collision::install()
{
	// Each install starts from the default, which the configuration may change.
	ms_enabled = true;
	// The debug flag "enabled" under "SharedProject/Collision" is this variable; remove
	// unregisters it.
	DebugFlags::registerFlag(ms_enabled, "SharedProject/Collision", "enabled");
	CollisionResolution::install(&ms_resolution);
	ExitChain::add(&Collision::remove, "Collision");
}

void Collision::remove()
{
	DebugFlags::unregisterFlag(ms_enabled);
	// Back to the default, so a later install without configuration is not left disabled.
	ms_enabled = true;
	// nullptr withdraws this file's resolution answer.
	CollisionResolution::install(nullptr);
}

bool Collision::isEnabled()
{
	return ms_enabled;
}

// ======================================================================

std::shared_ptr<Collision> Collision::generate(std::vector<std::shared_ptr<Object>> const & objects)
{
	// The generator's vectors are swapped in, not copied.
	Generator::Result result = Generator::generate(objects);
	std::shared_ptr<Collision> const collision = std::make_shared<Collision>();
	collision->m_polygons.swap(result.polygons);
	collision->m_errors.swap(result.errors);
	// Order matters: the tree is built over the final polygons, the points of visibility point
	// into those polygons, and the graph links those points.
	collision->buildQuadrant();
	collision->findPointsOfVisibility();
	collision->buildVisibilityGraph();
	// Kept in memory as made: only writing it is refused.
	static_cast<void>(collision->fitsFile());
	return collision;
}

Collision::Collision() :
	m_polygons(),
	m_quadrant(),
	m_pointsOfVisibility(),
	m_connections(),
	m_errors(),
	m_registeredObjects()
{
}

Collision::~Collision() = default;

// Points of visibility point into the source's polygons, so each one is mapped back to (polygon,
// corner) with findVertex and re-pointed at the copy's own corner. The tree copies itself, and
// registered objects are left out.
std::shared_ptr<Collision> Collision::clone() const
{
	std::shared_ptr<Collision> const copy = std::make_shared<Collision>();
	copy->m_polygons = m_polygons;
	copy->m_connections = m_connections;
	copy->m_errors = m_errors;
	// A default-constructed collision has no tree, so its copy has none either.
	if (m_quadrant)
		copy->m_quadrant = m_quadrant->copy();
	copy->m_pointsOfVisibility.reserve(m_pointsOfVisibility.size());
	for (Corner const * const corner : m_pointsOfVisibility)
		copy->m_pointsOfVisibility.push_back(&copy->getCorner(findVertex(corner)));
	return copy;
}

void Collision::validate() const
{
	WARNING(!m_errors.empty(), ("collision has saved errors from t-junctions"));

	// The first overlap ends the validation.
	for (size_t i = 0; m_polygons.size() >= 2 && i < m_polygons.size(); ++i)
		for (size_t k = i + 1; k < m_polygons.size(); ++k)
		{
			Polygon const & first = m_polygons[i];
			Polygon const & second = m_polygons[k];
			for (size_t a = 0; a < first.size(); ++a)
				for (size_t b = 0; b < second.size(); ++b)
				{
					float ua;
					// Both edges, each running from corner a to a + 1 with wrap-around (with 4
					// corners, edge 3 joins corner 3 to corner 0), are tested after their corners
					// move out by 0.4.
					if (CollisionCrossing::cross(moveOut(first[a], cs_validationExtrusion), moveOut(first[(a + 1) % first.size()], cs_validationExtrusion),
							moveOut(second[b], cs_validationExtrusion), moveOut(second[(b + 1) % second.size()], cs_validationExtrusion), ua))
					{
						WARNING(true, ("overlapping collision polygons near (%d:%d)", static_cast<int>(k), static_cast<int>(b)));
						return;
					}
				}
		}

	for (size_t i = 0; i < m_polygons.size(); ++i)
	{
		Polygon const & polygon = m_polygons[i];
		size_t const count = polygon.size();
		// Corner 0 comes last.
		for (size_t j = 0; j < count; ++j)
		{
			size_t const b = (j + 1) % count;
			Vector2d const u = polygon[j].position - polygon[b].position;
			Vector2d const v = polygon[(b + 1) % count].position - polygon[b].position;
			// Signed angle from u (back to the previous corner) to v (on to the next one), taken
			// as atan2(cross, dot). Only angles in [0, π/2 − 0.001) warn; for example u = (−1, 0)
			// and v = (0, 1) give atan2(−1, 0) = −π/2, which does not warn.
			float const angle = Math::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
			WARNING(angle >= 0.0f && angle < Math::cms_halfPi - 0.001f, ("acute angle (%.1f) in collision (%d:%d)", static_cast<double>(Math::radiansToDegrees(angle)), static_cast<int>(i), static_cast<int>(b)));
		}
	}
}

// ======================================================================

bool Collision::resolvePosition(Vector2d const & from, Vector2d const & to, Vector2d & result, float const radius) const
{
	// Copies are taken first because result may alias from or to, and it is overwritten on the
	// next line.
	Vector2d const start = from;
	Vector2d const end = to;
	result = end;
	// While disabled the move is free and result stays at the end point.
	if (!ms_enabled)
		return true;
	// hit.point starts at the end point, and findMoveHit shortens it when a wall is in the way.
	Hit hit{end, VertexId{0, 0}};
	if (findMoveHit(start, hit, radius))
		return true;
	result = getOpenSidePoint(hit);
	return false;
}

void Collision::slidePosition(Vector2d const & from, Vector2d const & to, Vector2d & result, float const radius) const
{
	Vector2d const start = from;
	Vector2d const end = to;
	result = end;
	if (!ms_enabled)
		return;
	Hit hit{end, VertexId{0, 0}};
	if (findMoveHit(start, hit, radius))
		return;

	// along is the wall normal turned by 90°, so it runs along the hit edge, and the rest of the
	// move is projected onto it. Example: hit (0, 0), normal (0, 1), end (3, −2): along = (−1, 0),
	// stopped = (0, o) with o = cs_openSideOffset, the projection gives (3, 0), and slid = (3,
	// 2o).
	Vector2d const normal = getCorner(hit.vertex).edgeNormal;
	Vector2d const stopped = hit.point + normal * cs_openSideOffset;
	Vector2d along(-normal.y, normal.x);
	along.normalize();
	Vector2d const slid = stopped + along * along.dot(end - stopped) + normal * cs_openSideOffset;
	result = slid;
	// The slide is a move of its own from the same start.
	Hit second{slid, VertexId{0, 0}};
	// A second query from the original start to slid; if it is blocked, result falls back to the
	// open side of that new hit.
	if (!findMoveHit(start, second, radius))
		result = getOpenSidePoint(second);
}

void Collision::clampMove(Vector2d const & from, Vector2d const & to, Vector2d & result, float const radius) const
{
	// The free/blocked answer is dropped; only the point matters.
	static_cast<void>(resolvePosition(from, to, result, radius));
}

bool Collision::isLineClear(Vector2d const & a, Vector2d const & b) const
{
	Vector2d crossing;
	// The crossing point is discarded; only whether the segment was cut is returned.
	return clipSegment(a, b, crossing);
}

bool Collision::canSee(Vector2d const & a, Vector2d const & b) const
{
	if (!ms_enabled || !m_quadrant)
		return true;
	// The tree's line test runs from a to b and from b to a, and both must be clear.
	return m_quadrant->isLineClear(a, b) && m_quadrant->isLineClear(b, a);
}

bool Collision::clipSegment(Vector2d const & from, Vector2d const & to, Vector2d & result) const
{
	Vector2d const start = from;
	Vector2d const end = to;
	result = end;
	// With no tree every segment is uncut.
	if (!ms_enabled || !m_quadrant)
		return true;
	return m_quadrant->clipLine(start, end, result);
}

void Collision::findSegmentsNear(Vector2d const & point, std::vector<Vector2d> & results, float const scale, float const distance) const
{
	// Nothing is appended when there is no tree.
	if (m_quadrant)
		m_quadrant->findSegmentsNear(point, results, scale, distance);
}

void Collision::visitBoundarySegments(BoundarySegmentVisitor & visitor) const
{
	// Each polygon closes, so its edge count equals its corner count.
	size_t corners = 0;
	for (Polygon const & polygon : m_polygons)
		corners += polygon.size();
	visitor.beginSegments(static_cast<int>(corners));
	for (Polygon const & polygon : m_polygons)
		for (size_t i = 0; i < polygon.size(); ++i)
			visitor.visitSegment(polygon[i].position, polygon[(i + 1) % polygon.size()].position);
}

// ======================================================================

void Collision::drawEdges(float const radius) const
{
	for (size_t p = 0; p < m_polygons.size(); ++p)
	{
		Polygon const & polygon = m_polygons[p];
		for (size_t i = 0; i < polygon.size(); ++i)
		{
			Corner const & corner = polygon[i];
			Corner const & next = polygon[(i + 1) % polygon.size()];
			// Each edge is drawn twice, at its corners and moved out by radius, and labelled
			// "p:i", the same form validate uses in its warnings.
			DebugRenderer::drawLine(cs_edgeColour, true, groundPoint(corner.position), groundPoint(next.position), 0.0f);
			DebugRenderer::drawLine(cs_extrudedEdgeColour, true, groundPoint(moveOut(corner, radius)), groundPoint(moveOut(next, radius)), 0.0f);
			char label[32];
			FormattedString<32>::sprintf(label, "%d:%d", static_cast<int>(p), static_cast<int>(i));
			DebugRenderer::drawText3d(cs_cornerLabelColour, groundPoint(corner.position), label, true, false, false);
		}
	}
	for (Segment const & error : m_errors)
		DebugRenderer::drawLine(cs_errorColour, true, Vector(error.x1, 0.0f, error.y1), Vector(error.x2, 0.0f, error.y2), 0.0f);
}

void Collision::drawQuadTree() const
{
	if (m_quadrant)
		m_quadrant->draw(0);
}

void Collision::drawPointsOfVisibility(float const radius) const
{
	for (size_t i = 0; i < m_pointsOfVisibility.size(); ++i)
	{
		Vector const centre = groundPoint(moveOut(*m_pointsOfVisibility[i], radius));
		DebugRenderer::drawCircle3d(cs_visibilityColour, centre, Vector(0.0f, 1.0f, 0.0f), true, cs_pointOfVisibilityRadius);
		char label[16];
		FormattedString<16>::sprintf(label, "%d", static_cast<int>(i));
		DebugRenderer::drawText3d(cs_visibilityLabelColour, centre, label, true, false, false);
	}
}

void Collision::drawVisibilityGraph(float const radius) const
{
	// The graph stores each link in both directions; only from < to is drawn, so each line appears
	// once.
	for (Connection const & connection : m_connections)
		if (connection.from < connection.to)
			DebugRenderer::drawLine(cs_visibilityColour, true, groundPoint(moveOut(*m_pointsOfVisibility[static_cast<size_t>(connection.from)], radius)),
				groundPoint(moveOut(*m_pointsOfVisibility[static_cast<size_t>(connection.to)], radius)), 0.0f);
}

// ======================================================================

std::vector<Collision::Polygon> const & Collision::getPolygons() const
{
	return m_polygons;
}

std::vector<Collision::Corner const *> const & Collision::getPointsOfVisibility() const
{
	return m_pointsOfVisibility;
}

std::vector<Collision::Connection> const & Collision::getConnections() const
{
	return m_connections;
}

std::vector<Collision::Segment> const & Collision::getErrors() const
{
	return m_errors;
}

std::shared_ptr<Collision::Quadrant const> Collision::getQuadrant() const
{
	return m_quadrant;
}

// ======================================================================

std::vector<Collision::VertexId> Collision::collectEdges(size_t const firstPolygon) const
{
	// Example: a triangle at polygon 2 gives (2,0),(2,1), (2,1),(2,2), (2,2),(2,0).
	std::vector<VertexId> edges;
	for (size_t p = firstPolygon; p < m_polygons.size(); ++p)
	{
		int32 const polygon = static_cast<int32>(p);
		int32 const count = static_cast<int32>(m_polygons[p].size());
		for (int32 i = 0; i < count; ++i)
		{
			edges.push_back(VertexId{polygon, i});
			edges.push_back(VertexId{polygon, (i + 1) % count});
		}
	}
	return edges;
}

void Collision::buildQuadrant()
{
	m_quadrant = Quadrant::create(*this, collectEdges());
}

bool Collision::findMoveHit(Vector2d const & from, Hit & hit, float const radius) const
{
	// With no tree the move is free.
	return !m_quadrant || m_quadrant->findMoveHit(from, hit, radius);
}

Vector2d Collision::getOpenSidePoint(Hit const & hit) const
{
	return hit.point + getCorner(hit.vertex).edgeNormal * cs_openSideOffset;
}

Collision::VertexId Collision::findVertex(Corner const * const corner) const
{
	// std::less gives a total order on pointers even into different vectors, which built-in < does
	// not guarantee.
	std::less<Corner const *> const before;
	for (size_t p = 0; p < m_polygons.size(); ++p)
	{
		Polygon const & polygon = m_polygons[p];
		// A match is a corner inside [data, data + size) of this polygon; its offset is the corner
		// index.
		if (!polygon.empty() && !before(corner, polygon.data()) && before(corner, polygon.data() + polygon.size()))
			return VertexId{static_cast<int32>(p), static_cast<int32>(corner - polygon.data())};
	}
	FATAL(true, ("Collision: a point of visibility refers to no corner of the polygons"));
	return VertexId{0, 0};
}

bool Collision::fitsFile() const
{
	// The polygon count is checked first, then each polygon's corner count, then the points of
	// visibility. The first count over the limit stops the check.
	WARNING(m_polygons.size() > static_cast<size_t>(cms_maximumFileCount), ("collision has %zu polygons; a collision file holds at most %d", m_polygons.size(), cms_maximumFileCount));
	if (m_polygons.size() > static_cast<size_t>(cms_maximumFileCount))
		return false;
	for (size_t p = 0; p < m_polygons.size(); ++p)
		if (m_polygons[p].size() > static_cast<size_t>(cms_maximumFileCount))
		{
			WARNING(true, ("collision polygon %zu has %zu corners; a collision file holds at most %d", p, m_polygons[p].size(), cms_maximumFileCount));
			return false;
		}
	WARNING(m_pointsOfVisibility.size() > static_cast<size_t>(cms_maximumFileCount), ("collision has %zu points of visibility; a collision file holds at most %d", m_pointsOfVisibility.size(), cms_maximumFileCount));
	return m_pointsOfVisibility.size() <= static_cast<size_t>(cms_maximumFileCount);
}
