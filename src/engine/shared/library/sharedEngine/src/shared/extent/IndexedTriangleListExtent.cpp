/*
 * Implements the mesh extent and the octree behind its segment queries. A query counts the mesh's
 * triangles, rejects on the base bounding sphere, then tests the whole list or, once
 * finishCreation has built the root, descends the octree: a node tests its own triangles, then its
 * children, each node gated by its sphere and box. The point forms pass a shrinking end down the
 * tree, so no later hit lies farther than an earlier one.
 */
#include "shared/extent/IndexedTriangleListExtent.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/Geometry.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"

namespace IndexedTriangleListExtentNamespace
{
	Tag const cms_triangleExtentTag = makeTag("INDE");
	Tag const cms_triangleExtentVersion = makeTag("0000");

	char const * const cms_triangleExtentDebugSection = "SharedEngine/IndexedTriangleListExtent";
	// Added on every side of each node box and of a box built from a triangle list.
	float const cms_octantMargin = 0.01f;
	// 100 triangles: the most a visited node tests itself.
	size_t const cms_octantMaximumIndices = 300;
	// More than 100 triangles that share one point keep falling into one octant of a box
	// that no longer shrinks; below this depth a node keeps what it holds.
	int const cms_octantMaximumDepth = 32;

	PackedArgb const cms_octantDepthColours[] = {PackedArgb::blue, PackedArgb::cyan, PackedArgb::gray, PackedArgb::green, PackedArgb::magenta, PackedArgb::red, PackedArgb::white, PackedArgb::yellow};
	int const cms_numberOfOctantDepthColours = static_cast<int>(sizeof(cms_octantDepthColours) / sizeof(cms_octantDepthColours[0]));

	// Set through the debug flags that install registers; the render flag draws the octree instead
	// of the plain mesh.
	bool ms_triangleExtentDebugRender = false;
	bool ms_triangleExtentDebugReport = false;
	// Totals since the last reset: each query adds its whole mesh, the tested count only the nodes
	// reached.
	uint64 ms_triangleExtentQueriedTriangles = 0;
	uint64 ms_triangleExtentTestedTriangles = 0;

	// Example: a box from (0,0,0) to (1,1,1) comes back from (-0.01,-0.01,-0.01) to
	// (1.01,1.01,1.01).
	AxisAlignedBox growOctantBox(AxisAlignedBox const & box)
	{
		Vector const margin(cms_octantMargin, cms_octantMargin, cms_octantMargin);
		return AxisAlignedBox(box.getMin() - margin, box.getMax() + margin);
	}

	// 1 to 8: one plus 1 for the upper half in z, 2 in y, 4 in x; a corner on a centre plane is in the upper half.
	int findOctant(Vector const & corner, Vector const & centre)
	{
		// Example: corner (1,-1,0) against centre (0,0,0) gives 1 + 1 (z on the plane) + 0 + 4 =
		// 6.
		return 1 + (corner.z >= centre.z ? 1 : 0) + (corner.y >= centre.y ? 2 : 0) + (corner.x >= centre.x ? 4 : 0);
	}

	uint64 countOctantTriangles(std::vector<uint16> const & indices)
	{
		// Three indices make a triangle; a trailing one or two are dropped by the division.
		return static_cast<uint64>(indices.size() / 3);
	}
}

using namespace IndexedTriangleListExtentNamespace;

// ----------------------------------------------------------------------
// The octree

IndexedTriangleListExtent::Octant::Octant(std::vector<Vector> const & positions, AxisAlignedBox const & box, std::vector<uint16> const & indices, int const depth) :
	m_positions(positions),
	m_box(growOctantBox(box)),
	m_sphere(m_box.getCentre(), m_box.getRadius()),
	m_indices(),
	m_normals(),
	m_children()
{
	// A node keeps its triangles unsplit when they fit or when depth reaches 32: 300 indices (100
	// triangles) stay, 303 split.
	if (indices.size() <= cms_octantMaximumIndices || depth >= cms_octantMaximumDepth)
	{
		m_indices = indices;
		computeNormals();
		return;
	}

	// The centre of the grown box divides the node into octants.
	Vector const centre = m_box.getCentre();
	// Slot 0 gathers triangles whose corners fall in different octants; slots 1 to 8 follow
	// findOctant.
	std::vector<uint16> lists[9];
	for (size_t index = 0; index + 2 < indices.size(); index += 3)
	{
		int const a = findOctant(positions[indices[index]], centre);
		int const b = findOctant(positions[indices[index + 1]], centre);
		int const c = findOctant(positions[indices[index + 2]], centre);
		std::vector<uint16> & list = lists[a == b && b == c ? a : 0];
		list.insert(list.end(), indices.begin() + static_cast<std::ptrdiff_t>(index), indices.begin() + static_cast<std::ptrdiff_t>(index + 3));
	}

	// Straddling triangles stay in this node, and their normals are computed to match.
	m_indices.swap(lists[0]);
	computeNormals();
	// A child's box is the tight box of its own triangles, grown again in the child, not this
	// node's octant; empty octants get no child.
	for (int octant = 1; octant <= 8; ++octant)
		if (!lists[octant].empty())
			m_children.push_back(std::make_shared<Octant>(positions, IndexedTriangleList::computeBoundingBox(positions, lists[octant]), lists[octant], depth + 1));
}

// Worked out once instead of at every test: the same normal the per-triangle test finds, so
// the answers are those of testing each triangle on its own.
void IndexedTriangleListExtent::Octant::computeNormals()
{
	m_normals.clear();
	m_normals.reserve(m_indices.size() / 3);
	for (size_t index = 0; index + 2 < m_indices.size(); index += 3)
	{
		Vector const & a = m_positions[m_indices[index]];
		Vector const & b = m_positions[m_indices[index + 1]];
		Vector const & c = m_positions[m_indices[index + 2]];
		// Example: a=(0,0,0), b=(1,0,0), c=(0,1,0) gives (0,1,0) x (1,0,0) = (0,0,-1).
		Vector normal = (c - a).cross(b - a);
		// A degenerate triangle cannot be normalized and gets the zero normal.
		if (!normal.normalize())
			normal = Vector::zero;
		m_normals.push_back(normal);
	}
}

bool IndexedTriangleListExtent::Octant::passesBounds(Vector const & start, Vector const & end) const
{
	return m_sphere.intersectsLineSegment(start, end) && m_box.intersectsSegment(start, end);
}

bool IndexedTriangleListExtent::Octant::intersect(Vector const & start, Vector const & end) const
{
	if (!passesBounds(start, end))
		return false;
	if (!m_indices.empty())
	{
		// Counts only triangles in nodes that are reached.
		ms_triangleExtentTestedTriangles += countOctantTriangles(m_indices);
		if (Geometry::intersectTriangles(m_positions, m_indices, m_normals, start, end))
			return true;
	}
	// Children are tried only after this node's own triangles miss; the first hit anywhere ends
	// the search.
	for (std::shared_ptr<Octant> const & child : m_children)
		if (child->intersect(start, end))
			return true;
	return false;
}

bool IndexedTriangleListExtent::Octant::intersect(Vector const & start, Vector & end, Vector & point, Vector * const normal) const
{
	// end may already be pulled in by an earlier hit, so a node lying wholly beyond that hit is
	// skipped here.
	if (!passesBounds(start, end))
		return false;

	bool hit = false;
	if (!m_indices.empty())
	{
		ms_triangleExtentTestedTriangles += countOctantTriangles(m_indices);
		Vector hitPoint;
		Vector hitNormal;
		// The normal form runs only when the caller asked for a normal.
		bool const found = normal
			? Geometry::intersectTriangles(m_positions, m_indices, m_normals, start, end, hitPoint, hitNormal)
			: Geometry::intersectTriangles(m_positions, m_indices, m_normals, start, end, hitPoint);
		if (found)
		{
			hit = true;
			// Later tests, in the children and in nodes asked after them, see only the segment up
			// to this hit, so point ends at the last hit found, no farther than any earlier one.
			end = hitPoint;
			point = hitPoint;
			if (normal)
				*normal = hitNormal;
		}
	}
	// Every child is asked, not just until one hits, because a later child may hold a nearer hit.
	for (std::shared_ptr<Octant> const & child : m_children)
		if (child->intersect(start, end, point, normal))
			hit = true;
	return hit;
}

void IndexedTriangleListExtent::Octant::debugDraw(Transform const & transform, bool const option, int const depth) const
{
	// Example: depth 0 is blue and depth 9 is cyan again, since 9 % 8 = 1.
	PackedArgb const colour = cms_octantDepthColours[depth % cms_numberOfOctantDepthColours];
	DebugRenderer::drawBox(transform, colour, option, m_box);
	DebugRenderer::drawIndexedTriangleList(transform, colour, option, m_positions, m_indices);
	for (std::shared_ptr<Octant> const & child : m_children)
		child->debugDraw(transform, option, depth + 1);
}

// ----------------------------------------------------------------------
// The extent

void IndexedTriangleListExtent::install()
{
	// Fatal unless ExtentFactory::install has already run.
	ExtentFactory::registerTag(cms_triangleExtentTag, &IndexedTriangleListExtent::create);
	DebugFlags::registerFlag(ms_triangleExtentDebugRender, cms_triangleExtentDebugSection, "debugRender");
	// resetCounters goes in as the report flag's callback.
	DebugFlags::registerFlag(ms_triangleExtentDebugReport, cms_triangleExtentDebugSection, "debugReport", &IndexedTriangleListExtent::resetCounters);
	ExitChain::add(&IndexedTriangleListExtent::remove, "IndexedTriangleListExtent");
}

void IndexedTriangleListExtent::remove()
{
	ExtentFactory::unregisterTag(cms_triangleExtentTag);
	DebugFlags::unregisterFlag(ms_triangleExtentDebugRender);
	DebugFlags::unregisterFlag(ms_triangleExtentDebugReport);
}

std::shared_ptr<Extent> IndexedTriangleListExtent::create(DataFileReadInterface & reader)
{
	return std::make_shared<IndexedTriangleListExtent>(reader);
}

uint64 IndexedTriangleListExtent::getQueriedTriangles()
{
	return ms_triangleExtentQueriedTriangles;
}

uint64 IndexedTriangleListExtent::getTestedTriangles()
{
	return ms_triangleExtentTestedTriangles;
}

void IndexedTriangleListExtent::resetCounters()
{
	ms_triangleExtentQueriedTriangles = 0;
	ms_triangleExtentTestedTriangles = 0;
}

// Reads form "INDE", form "0000", the triangle list, then a "0000" chunk of box minimum, box
// maximum, sphere centre and radius; the octree waits for finishCreation.
IndexedTriangleListExtent::IndexedTriangleListExtent(DataFileReadInterface & reader) :
	Extent(),
	m_triangles(),
	m_box(),
	m_root()
{
	reader.enterForm(cms_triangleExtentTag);
	reader.enterForm(cms_triangleExtentVersion);
	m_triangles.load(reader);
	reader.enterChunk(cms_triangleExtentVersion);
	Vector const min = DataFileUtilities::readVector(reader);
	Vector const max = DataFileUtilities::readVector(reader);
	Vector const centre = DataFileUtilities::readVector(reader);
	float const radius = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();

	// Box and sphere are taken as stored, not recomputed from the positions.
	m_box = AxisAlignedBox(min, max);
	setSphere(Sphere(centre, radius));
}

IndexedTriangleListExtent::IndexedTriangleListExtent(IndexedTriangleList const & triangles) :
	Extent(),
	m_triangles(triangles),
	m_box(growOctantBox(triangles.getBoundingBox())),
	m_root()
{
	setSphere(Sphere(m_box.getCentre(), m_box.getRadius()));
}

AxisAlignedBox IndexedTriangleListExtent::getBoundingBox() const
{
	return m_box;
}

bool IndexedTriangleListExtent::intersect(Vector const & start, Vector const & end) const
{
	// Counted before any rejection: a 500-triangle mesh adds 500 even when its sphere misses.
	ms_triangleExtentQueriedTriangles += countOctantTriangles(m_triangles.getIndices());
	if (!Extent::intersect(start, end))
		return false;
	// Before the octree is built the whole list answers, as the octree would.
	if (!m_root)
		return Geometry::intersectTriangles(m_triangles.getPositions(), m_triangles.getIndices(), start, end);
	return m_root->intersect(start, end);
}

bool IndexedTriangleListExtent::intersect(Vector const & start, Vector const & end, Vector & point) const
{
	ms_triangleExtentQueriedTriangles += countOctantTriangles(m_triangles.getIndices());
	if (!Extent::intersect(start, end))
		return false;
	if (!m_root)
		return Geometry::intersectTriangles(m_triangles.getPositions(), m_triangles.getIndices(), start, end, point);
	// A copy, because the octree pulls end in to each hit.
	Vector shortenedEnd = end;
	return m_root->intersect(start, shortenedEnd, point, nullptr);
}

bool IndexedTriangleListExtent::intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	ms_triangleExtentQueriedTriangles += countOctantTriangles(m_triangles.getIndices());
	if (!Extent::intersect(start, end))
		return false;
	if (!m_root)
		return Geometry::intersectTriangles(m_triangles.getPositions(), m_triangles.getIndices(), start, end, point, normal);
	Vector shortenedEnd = end;
	return m_root->intersect(start, shortenedEnd, point, &normal);
}

void IndexedTriangleListExtent::debugDraw(Transform const & transform, PackedArgb const colour, bool const option) const
{
	// The octree, coloured by depth, is drawn only with debugRender on and a built root; otherwise
	// the plain mesh is drawn in the given colour.
	if (ms_triangleExtentDebugRender && m_root)
		m_root->debugDraw(transform, option, 0);
	else
		DebugRenderer::drawIndexedTriangleList(transform, colour, option, m_triangles.getPositions(), m_triangles.getIndices());
}

void IndexedTriangleListExtent::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_triangleExtentTag);
	writer.insertForm(cms_triangleExtentVersion);
	m_triangles.write(writer);
	writer.insertChunk(cms_triangleExtentVersion);
	DataFileUtilities::writeVector(writer, m_box.getMin());
	DataFileUtilities::writeVector(writer, m_box.getMax());
	DataFileUtilities::writeVector(writer, getSphere().getCentre());
	writer.writeFloat(getSphere().getRadius(), nullptr);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void IndexedTriangleListExtent::finishCreation()
{
	// The root grows m_box by 0.01 once more, and its nodes refer to the positions they are given
	// rather than copying them; a second call replaces the whole tree.
	m_root = std::make_shared<Octant const>(m_triangles.getPositions(), m_box, m_triangles.getIndices());
}

IndexedTriangleListExtent const * IndexedTriangleListExtent::asIndexedTriangleListExtent() const
{
	return this;
}
