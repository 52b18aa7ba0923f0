/*
 * Builds the zone's collision outlines from the floor triangles of its objects. generate first
 * walks every object tree for gate wall ends, then walks them again for collision extents, adding
 * each all-floor triangle as three reversed edges over shared vertices. Edges used more than once
 * lie inside the floor and are removed. Each vertex of the remaining outline must then have
 * exactly one edge in and one out; if not, only the offending segments come back, as errors. A
 * valid outline has its straight runs merged except at gate ends, is walked into polygons whose
 * sharp corners are bevelled, and gets its normals and extrusions last.
 */
#include "shared/collision/CollisionGenerator.h"

#include "shared/collision/CollisionEdgePropertyTemplate.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"
#include "shared/extent/CompositeExtent.h"
#include "shared/extent/Extent.h"
#include "shared/extent/IndexedTriangleListExtent.h"
#include "shared/math/Math.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace CollisionGeneratorNamespace
{
	// Heights within this of 0 are the floor; floor points within it on both axes are one vertex.
	float const cs_floorTolerance = 0.1f;
	// An object whose template has a property under this tag still adds its own collision extent,
	// but its children add no edges.
	Tag const cs_spawnerPropertyTag = makeTag("SPAW");

	// Cells twice the merge distance wide: points that merge lie in the same cell or in
	// neighbouring ones, whatever the rounding.
	double const cs_cellsPerUnit = 5.0;

	// Only the position is known here; generate fills in the normal and the extrusion once the
	// polygon is final.
	Collision::Corner makeCorner(Vector2d const & position)
	{
		return Collision::Corner{position, Vector2d(), Vector2d()};
	}

	// The angle from u to v, counter-clockwise positive: positive at a corner that turns into
	// the floor.
	float getTurn(Vector2d const & u, Vector2d const & v)
	{
		// atan2 of the cross and dot products gives a signed angle in (−π, π]. Example: u (1, 0)
		// and v (0, 1) give atan2(1, 0) = π/2.
		return Math::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
	}
}

using namespace CollisionGeneratorNamespace;

// ======================================================================

size_t Collision::Generator::CellHash::operator()(Cell const & cell) const
{
	// Mixes the two coordinates so that cells (a, b) and (b, a) usually hash apart.
	return std::hash<double>()(cell.x) * 31u + std::hash<double>()(cell.y);
}

// Example: x 0.35 gives floor(1.75) = 1 and x −0.05 gives floor(−0.25) = −1, so each cell spans
// 0.2 units.
Collision::Generator::Cell Collision::Generator::getCell(Vector2d const & point)
{
	// A float times 5 is exact in double precision; adding 0 turns -0 into 0.
	return Cell{std::floor(point.x * cs_cellsPerUnit) + 0.0, std::floor(point.y * cs_cellsPerUnit) + 0.0};
}

// ======================================================================

Collision::Generator::Result Collision::Generator::generate(std::vector<std::shared_ptr<Object>> const & objects)
{
	// One generator per call, so the vertex, cell and edge tables start empty each time.
	Generator generator;
	for (std::shared_ptr<Object> const & object : objects)
		if (object)
			generator.collectEdgePropertyEnds(*object);
	// Gate ends are gathered first, but only mergeCollinearEdges reads them.
	for (std::shared_ptr<Object> const & object : objects)
		if (object)
			generator.collectObjectEdges(*object);
	// An edge that two triangles share lies inside the floor; what remains is the outline.
	generator.removeSharedEdges();
	// Renumbers so that only vertices on a remaining edge are kept. Validation needs this, because
	// a vertex left with no edges would count as bad.
	generator.compactVertices();

	Result result;
	std::vector<size_t> errorEdges;
	// On failure no polygons are built, and an edge between two bad vertices is reported twice.
	if (!generator.validateVertices(errorEdges))
	{
		for (size_t const index : errorEdges)
		{
			Vector2d const & start = generator.m_vertices[static_cast<size_t>(generator.m_edges[index].first)];
			Vector2d const & end = generator.m_vertices[static_cast<size_t>(generator.m_edges[index].second)];
			// Each error is the segment as start x, start y, end x, end y on the ground plane,
			// where y holds world z.
			result.errors.push_back({start.x, start.y, end.x, end.y});
		}
		return result;
	}

	generator.mergeCollinearEdges();
	// Merged edges leave their middle vertices unused; compacting again drops them before the
	// polygons are walked.
	generator.compactVertices();
	generator.buildPolygons(result.polygons);
	// Normals and extrusions are computed after buildPolygons has bevelled, so they fit the final
	// corners.
	for (Polygon & polygon : result.polygons)
		for (int i = 0; i < static_cast<int>(polygon.size()); ++i)
			computeEdgeNormal(polygon, i);
	for (Polygon & polygon : result.polygons)
		for (int i = 0; i < static_cast<int>(polygon.size()); ++i)
			computeExtrusion(polygon, i);
	return result;
}

// ======================================================================

void Collision::Generator::computeEdgeNormal(Polygon & polygon, int const index)
{
	size_t const i = static_cast<size_t>(index);
	Vector2d const d = polygon[(i + 1) % polygon.size()].position - polygon[i].position;
	// The edge direction turned a quarter turn clockwise: an edge from (0, 0) to (1, 0) gets the
	// normal (0, −1).
	Vector2d normal(d.y, -d.x);
	normal.normalize();
	polygon[i].edgeNormal = normal;
}

void Collision::Generator::computeExtrusion(Polygon & polygon, int const index)
{
	size_t const count = polygon.size();
	size_t const i = static_cast<size_t>(index);
	Vector2d const & q = polygon[(i + count - 1) % count].position;
	Vector2d const & p = polygon[i].position;
	Vector2d const & s = polygon[(i + 1) % count].position;
	// Normalised as the engine does: an edge without length (a one-corner polygon's) stays
	// zero rather than becoming not a number.
	Vector2d u1 = p - q;
	u1.normalize();
	Vector2d u2 = s - p;
	u2.normalize();
	// Unit directions that differ mark a real corner. When they agree within 0.0001 on both axes,
	// the edges run straight on and the normal of the incoming edge is used.
	if (std::fabs(u1.y - u2.y) >= 0.0001f || std::fabs(u2.x - u1.x) >= 0.0001f)
	{
		// r is chosen so that the extrusion has a dot product of 1 with both edge normals, which
		// moves both edges out by one unit. Example: q (0, 0), p (1, 0), s (1, 1) give r = 1 and
		// extrusion (1, −1).
		float const r = ((s.y - p.y) * (u2.y - u1.y) + (s.x - p.x) * (u2.x - u1.x)) / ((s.y - p.y) * (p.x - q.x) - (s.x - p.x) * (p.y - q.y));
		polygon[i].extrusion = Vector2d(u1.y + r * (p.x - q.x), -u1.x + r * (p.y - q.y));
	}
	else
		polygon[i].extrusion = Vector2d(u1.y, -u1.x);
}

bool Collision::Generator::bevelCorner(Polygon & polygon, int const index)
{
	size_t const count = polygon.size();
	size_t const i = static_cast<size_t>(index);
	Vector2d const p = polygon[i].position;
	Vector2d const u = polygon[(i + count - 1) % count].position - p;
	Vector2d const v = polygon[(i + 1) % count].position - p;
	float const turn = getTurn(u, v);
	// A corner is cut only when it turns into the floor by less than a right angle and both of its
	// edges are at least 1 long. Any other corner, including a reflex one, is left alone.
	if (!(turn >= 0.0f && turn < Math::cms_halfPi - 0.001f && u.magnitudeSquared() >= 1.0f && v.magnitudeSquared() >= 1.0f))
		return false;
	// The corner slides 0.5 toward its predecessor, and a new corner 0.5 toward its successor is
	// inserted after it. Example: p (0, 0) with neighbours (2, 0) and (2, 1) gives a turn of
	// atan2(2, 4) ≈ 0.46, so p becomes (0.5, 0) and (0.45, 0.22) is inserted.
	polygon[i].position = p + u * (0.5f / u.magnitude());
	polygon.insert(polygon.begin() + static_cast<std::ptrdiff_t>(i) + 1, makeCorner(p + v * (0.5f / v.magnitude())));
	return true;
}

int32 Collision::Generator::bevelRun(Polygon & polygon, int const index)
{
	if (!bevelCorner(polygon, index))
		return 1;
	int32 run = 1;
	bool bevelled;
	do
	{
		bevelled = bevelCorner(polygon, index + run);
		++run;
	} while (bevelled);
	return run;
}

// ======================================================================

Collision::Generator::Generator() :
	m_vertices(),
	m_cells(),
	m_edges(),
	m_useCounts(),
	m_edgePropertyEnds()
{
}

void Collision::Generator::collectObjectEdges(Object const & object)
{
	// The object's own extent is added even when its children are skipped below. An object without
	// an appearance or a collision extent adds nothing itself.
	std::shared_ptr<Appearance> const & appearance = object.getAppearance();
	if (appearance)
		if (std::shared_ptr<Extent const> const extent = appearance->getCollisionExtent())
			addExtentEdges(*extent, object.getTransform_o2w());

	std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
	if (objectTemplate && objectTemplate->getPropertyTemplate(cs_spawnerPropertyTag))
		return;
	for (int i = 0; i < object.getNumberOfChildObjects(); ++i)
		if (std::shared_ptr<Object> const & child = object.getChildObject(i))
			collectObjectEdges(*child);
}

void Collision::Generator::collectEdgePropertyEnds(Object const & object)
{
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
	// A property template under the gate tag counts only if it really is a
	// CollisionEdgePropertyTemplate; each gate adds both of its ends with its own tolerance.
	if (objectTemplate)
		if (CollisionEdgePropertyTemplate const * const edge = dynamic_cast<CollisionEdgePropertyTemplate const *>(objectTemplate->getPropertyTemplate(CollisionEdgePropertyTemplate::cms_tag).get()))
		{
			std::pair<Vector2d, Vector2d> const ends = edge->getEndPoints(object.getTransform_o2w());
			m_edgePropertyEnds.push_back(EdgePropertyEnd{ends.first, edge->getCornerTolerance()});
			m_edgePropertyEnds.push_back(EdgePropertyEnd{ends.second, edge->getCornerTolerance()});
		}
	// Unlike collectObjectEdges, this also searches the children of spawners.
	for (int i = 0; i < object.getNumberOfChildObjects(); ++i)
		if (std::shared_ptr<Object> const & child = object.getChildObject(i))
			collectEdgePropertyEnds(*child);
}

void Collision::Generator::addExtentEdges(Extent const & extent, Transform const & transform)
{
	// Meshes give edges, and composites recurse with the transform combined with each child's own;
	// any other kind of extent adds nothing.
	if (IndexedTriangleListExtent const * const mesh = extent.asIndexedTriangleListExtent())
		addMeshEdges(*mesh, transform);
	else if (CompositeExtent const * const composite = extent.asCompositeExtent())
		for (CompositeExtent::Child const & child : composite->getChildren())
			if (child.extent)
				addExtentEdges(*child.extent, transform.multiply(child.transform));
}

void Collision::Generator::addMeshEdges(IndexedTriangleListExtent const & extent, Transform const & transform)
{
	std::vector<Vector> const & positions = extent.getIndexedTriangleList().getPositions();
	std::vector<uint16> const & indices = extent.getIndexedTriangleList().getIndices();

	// The collision vertex of each mesh position; -1 off the floor.
	std::vector<int32> floorVertices(positions.size(), -1);
	// Each mesh position maps to at most one collision vertex, so triangles that share a position
	// share its vertex.
	for (size_t i = 0; i < positions.size(); ++i)
	{
		Vector const position = transform.rotateTranslate_l2p(positions[i]);
		// A position is on the floor when within 0.1 of height 0; its ground point is (x, z).
		if (std::fabs(position.y) <= cs_floorTolerance)
			floorVertices[i] = findOrAddVertex(Vector2d(position.x, position.z));
	}

	// A trailing group of fewer than three indices is ignored; each index must be below the number
	// of positions.
	for (size_t i = 0; i + 2 < indices.size(); i += 3)
	{
		int32 const a = floorVertices[indices[i]];
		int32 const b = floorVertices[indices[i + 1]];
		int32 const c = floorVertices[indices[i + 2]];
		// A triangle with any corner off the floor adds no edges.
		if (a < 0 || b < 0 || c < 0)
			continue;
		// Reversed, so that the walls face into the floor.
		addEdge(a, c);
		// Example: triangle a, b, c becomes the edges a→c, c→b and b→a.
		addEdge(c, b);
		addEdge(b, a);
	}
}

int32 Collision::Generator::findOrAddVertex(Vector2d const & point)
{
	// A point that is not a finite number matches none and is only added.
	bool const finite = std::isfinite(point.x) && std::isfinite(point.y);
	// The cell of a non-finite point is never used.
	Cell const cell = finite ? getCell(point) : Cell{0.0, 0.0};
	if (finite)
	{
		// The first match in list order: the lowest index among the cells around the point.
		int32 found = -1;
		// Searches the 3×3 cells around the point. Each cell lists its indices in ascending order,
		// since they are appended as vertices are added, so a list can stop once it reaches the
		// best match found so far.
		for (double dx = -1.0; dx <= 1.0; dx += 1.0)
			for (double dy = -1.0; dy <= 1.0; dy += 1.0)
			{
				std::unordered_map<Cell, std::vector<int32>, CellHash>::const_iterator const neighbour = m_cells.find(Cell{cell.x + dx, cell.y + dy});
				if (neighbour == m_cells.end())
					continue;
				for (int32 const index : neighbour->second)
				{
					if (found >= 0 && index >= found)
						break;
					Vector2d const & vertex = m_vertices[static_cast<size_t>(index)];
					// A match must be strictly under 0.1 on each axis. Example: a vertex at (1, 2)
					// absorbs the point (1.05, 2.08).
					if (std::fabs(vertex.x - point.x) < cs_floorTolerance && std::fabs(vertex.y - point.y) < cs_floorTolerance)
					{
						found = index;
						break;
					}
				}
			}
		if (found >= 0)
			return found;
	}
	// A new vertex takes the next index. Non-finite ones are kept out of the cells, so no later
	// point can match them.
	int32 const index = static_cast<int32>(m_vertices.size());
	m_vertices.push_back(point);
	if (finite)
		m_cells[cell].push_back(index);
	return index;
}

void Collision::Generator::addEdge(int32 const start, int32 const end)
{
	// The key ignores direction, so a→b and b→a count as the same edge.
	std::pair<std::map<Edge, int32>::iterator, bool> const added = m_useCounts.emplace(Edge(std::min(start, end), std::max(start, end)), 1);
	// Only the first use stores a directed edge, in the direction it was first added; later uses
	// only raise the count.
	if (added.second)
		m_edges.emplace_back(start, end);
	else
		++added.first->second;
}

void Collision::Generator::removeSharedEdges()
{
	// remove_if keeps the surviving edges in their order.
	m_edges.erase(std::remove_if(m_edges.begin(), m_edges.end(), [this](Edge const & edge) {
		// Every stored edge has a count, so at always finds its key.
		return m_useCounts.at(Edge(std::min(edge.first, edge.second), std::max(edge.first, edge.second))) > 1;
	}), m_edges.end());
}

void Collision::Generator::compactVertices()
{
	// New indices follow first use along the edge list, with the start before the end.
	std::vector<int32> renumbered(m_vertices.size(), -1);
	std::vector<Vector2d> vertices;
	for (Edge & edge : m_edges)
		for (int32 * const end : {&edge.first, &edge.second})
		{
			int32 & index = renumbered[static_cast<size_t>(*end)];
			if (index < 0)
			{
				index = static_cast<int32>(vertices.size());
				vertices.push_back(m_vertices[static_cast<size_t>(*end)]);
			}
			*end = index;
		}
	// m_cells still holds the old indices afterwards, so vertices are looked up only before the
	// first compaction.
	m_vertices.swap(vertices);
}

bool Collision::Generator::validateVertices(std::vector<size_t> & errorEdges) const
{
	std::vector<int32> outgoing(m_vertices.size(), 0);
	std::vector<int32> incoming(m_vertices.size(), 0);
	// The edges at each vertex, in edge order.
	std::vector<std::vector<size_t>> touching(m_vertices.size());
	for (size_t e = 0; e < m_edges.size(); ++e)
	{
		size_t const start = static_cast<size_t>(m_edges[e].first);
		size_t const end = static_cast<size_t>(m_edges[e].second);
		++outgoing[start];
		++incoming[end];
		touching[start].push_back(e);
		// A self-loop edge is listed only once at its vertex.
		if (end != start)
			touching[end].push_back(e);
	}

	bool valid = true;
	for (size_t i = 0; i < m_vertices.size(); ++i)
	{
		// The only good case is exactly one edge in and one edge out.
		if (outgoing[i] == 1 && incoming[i] == 1)
			continue;
		valid = false;
		int const vertex = static_cast<int>(i);
		double const x = m_vertices[i].x;
		double const y = m_vertices[i].y;
		WARNING(outgoing[i] != 1, ("vertex %d has %d edges coming from it (vertex at %g,%g)", vertex, outgoing[i], x, y));
		WARNING(incoming[i] != 1, ("vertex %d has %d edges going to it (vertex at %g,%g)", vertex, incoming[i], x, y));
		// An edge between two bad vertices is listed at each.
		errorEdges.insert(errorEdges.end(), touching[i].begin(), touching[i].end());
	}
	return valid;
}

void Collision::Generator::mergeCollinearEdges()
{
	// The outline is valid: each vertex starts exactly one edge. Erased edges are only marked
	// until the end, and the walk goes on as it would through the list closing up: an edge that
	// took over one after it is examined again, one that took over one before it is not.
	std::vector<int32> outgoing(m_vertices.size(), -1);
	// Filled from the back, so the lowest-numbered edge out of each vertex wins.
	for (size_t e = m_edges.size(); e-- > 0;)
		outgoing[static_cast<size_t>(m_edges[e].first)] = static_cast<int32>(e);
	std::vector<bool> erased(m_edges.size(), false);

	size_t j = 0;
	while (j < m_edges.size())
	{
		int32 const a = m_edges[j].second;
		// k is the edge that continues from the end of edge j, or −1 if there is none.
		int32 const k = outgoing[static_cast<size_t>(a)];
		bool advance = true;
		if (k >= 0)
		{
			int32 const b = m_edges[static_cast<size_t>(k)].second;
			Vector2d const & corner = m_vertices[static_cast<size_t>(a)];
			Vector2d u = corner - m_vertices[static_cast<size_t>(m_edges[j].first)];
			u.normalize();
			Vector2d w = m_vertices[static_cast<size_t>(b)] - corner;
			w.normalize();
			// A corner within tolerance of a gate end stays, so the gate wall has a vertex to
			// attach to. The test is strict, so a tolerance of 0 protects nothing.
			bool const attached = std::any_of(m_edgePropertyEnds.begin(), m_edgePropertyEnds.end(), [&corner](EdgePropertyEnd const & end) {
				return corner.distanceSquared(end.point) < end.tolerance * end.tolerance;
			});
			// A dot product above 0.999 means the directions differ by less than about 2.6°.
			// Example: (0, 0)→(1, 0) followed by (1, 0)→(3, 0) becomes the single edge (0, 0)→(3,
			// 0).
			if (u.dot(w) > 0.999f && !attached)
			{
				m_edges[j].second = b;
				erased[static_cast<size_t>(k)] = true;
				// Corner a now has no edge out, and the next compaction drops it.
				outgoing[static_cast<size_t>(a)] = -1;
				advance = static_cast<size_t>(k) < j;
			}
		}
		if (advance)
			do
				++j;
			while (j < m_edges.size() && erased[j]);
	}

	size_t kept = 0;
	// Compaction keeps the surviving edges in their order.
	for (size_t e = 0; e < m_edges.size(); ++e)
		if (!erased[e])
			m_edges[kept++] = m_edges[e];
	m_edges.resize(kept);
}

void Collision::Generator::buildPolygons(std::vector<Polygon> & polygons) const
{
	std::vector<int32> firstOutgoing(m_vertices.size(), -1);
	// Filled from the back, so the walk follows each vertex's lowest-numbered outgoing edge.
	for (size_t e = m_edges.size(); e-- > 0;)
		firstOutgoing[static_cast<size_t>(m_edges[e].first)] = static_cast<int32>(e);

	std::vector<bool> visited(m_vertices.size(), false);
	for (Edge const & edge : m_edges)
	{
		// A start vertex already on an earlier polygon means this edge has been walked; polygons
		// come out in the order of their first edge.
		if (visited[static_cast<size_t>(edge.first)])
			continue;
		visited[static_cast<size_t>(edge.first)] = true;
		Polygon polygon{makeCorner(m_vertices[static_cast<size_t>(edge.first)])};
		int32 current = edge.second;
		// Every vertex has one edge out and one in, so the walk comes back; the count only
		// guards against a broken outline.
		for (size_t steps = 0; current != edge.first && steps < m_edges.size(); ++steps)
		{
			visited[static_cast<size_t>(current)] = true;
			polygon.push_back(makeCorner(m_vertices[static_cast<size_t>(current)]));
			int32 const next = firstOutgoing[static_cast<size_t>(current)];
			// A vertex with no edge out ends the walk.
			if (next < 0)
				break;
			current = m_edges[static_cast<size_t>(next)].second;
		}
		polygons.push_back(polygon);
	}

	// Each bevel adds a corner, examined next.
	for (Polygon & polygon : polygons)
		for (int j = 0; j < static_cast<int>(polygon.size()); ++j)
			bevelCorner(polygon, j);
}
