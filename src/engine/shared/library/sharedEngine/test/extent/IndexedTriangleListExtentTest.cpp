/*
 * Tests the octree that IndexedTriangleListExtent builds over its triangles when finishCreation
 * runs. Helpers add small separate triangles, fill a corner of space with them, build an extent,
 * and walk the tree depth first, each node before its children, to count nodes, depth and stored
 * indices. The tests cover when a node splits and which node takes a triangle that lies on or
 * across a centre plane. They also cover the depth limit, nearest hits across nodes, and agreement
 * with Geometry::intersectTriangles on a random mesh. Finally they check the static query counters
 * and their report, boxes read from a file, and debug drawing by depth.
 */
#include "ExtentTestSupport.h"

#include "shared/math/Geometry.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TriangleMeshes.h"

#include <algorithm>
#include <functional>

using namespace ExtentTestSupport;

namespace IndexedTriangleListExtentTestNamespace
{
	typedef IndexedTriangleListExtent::Octant Octant;

	// A small flat triangle facing up, with its right angle at the given corner.
	void addTriangleAt(std::vector<Vector> & positions, std::vector<uint16> & indices, Vector const & a)
	{
		// Each triangle gets three new positions, so n triangles use 3n positions; the uint16
		// casts limit the list to 65536 positions.
		uint16 const first = static_cast<uint16>(positions.size());
		positions.push_back(a);
		positions.push_back(a + Vector(0.1f, 0.0f, 0.0f));
		positions.push_back(a + Vector(0.0f, 0.0f, 0.1f));
		indices.push_back(first);
		indices.push_back(static_cast<uint16>(first + 1));
		indices.push_back(static_cast<uint16>(first + 2));
	}

	// Triangles spread over the cube from -10 to -1 on every axis.
	void addFiller(std::vector<Vector> & positions, std::vector<uint16> & indices, int const count)
	{
		// Nine corners per row in x, nine rows in y, then the next z layer: n = 100 gives (-10 +
		// 1, -10 + 2, -10 + 1) = (-9, -8, -9).
		for (int n = 0; n < count; ++n)
			addTriangleAt(positions, indices, Vector(-10.0f + static_cast<float>(n % 9), -10.0f + static_cast<float>((n / 9) % 9), -10.0f + static_cast<float>(n / 81)));
	}

	std::shared_ptr<IndexedTriangleListExtent> makeExtent(std::vector<Vector> const & positions, std::vector<uint16> const & indices)
	{
		// finishCreation builds the octree; without it getRoot is empty and queries run over the
		// whole list, as fileExtentsKeepTheirStoredBoxAndSphere checks.
		std::shared_ptr<IndexedTriangleListExtent> const extent = std::make_shared<IndexedTriangleListExtent>(IndexedTriangleList(positions, indices));
		extent->finishCreation();
		return extent;
	}

	// Pre-order: visit gets each node with its depth, the root at 0, before any of that node's
	// children.
	void walk(Octant const & node, int const depth, std::function<void(Octant const &, int)> const & visit)
	{
		visit(node, depth);
		for (std::shared_ptr<Octant> const & child : node.getChildren())
			walk(*child, depth + 1, visit);
	}

	struct TreeShape
	{
		int nodes = 0;
		int deepest = 0;
		size_t indices = 0;
	};

	// Sums the indices held by every node; tests compare the sum to the input count, so a triangle
	// stored in two nodes or in none shows as a difference.
	TreeShape measure(IndexedTriangleListExtent const & extent)
	{
		TreeShape shape;
		walk(*extent.getRoot(), 0, [&shape](Octant const & node, int const depth)
		{
			++shape.nodes;
			shape.deepest = std::max(shape.deepest, depth);
			shape.indices += node.getIndices().size();
		});
		return shape;
	}

	// Looks only at this node's own list, not its children's, stepping one triangle, three
	// indices, at a time and comparing each triangle's first index.
	bool holdsTriangleStartingAt(Octant const & node, uint16 const firstIndex)
	{
		std::vector<uint16> const & indices = node.getIndices();
		for (size_t n = 0; n < indices.size(); n += 3)
			if (indices[n] == firstIndex)
				return true;
		return false;
	}

	class OctreeTest : public ExtentFactoryFixture
	{
	};
}

using namespace IndexedTriangleListExtentTestNamespace;

TEST_F(OctreeTest, aHundredTrianglesStayInOneNodeAndMoreSplit)
{
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	addFiller(positions, indices, 100);
	addTriangleAt(positions, indices, Vector(5.0f, 5.0f, 5.0f));

	// The first 300 indices are exactly the 100 filler triangles, and one node keeps them all;
	// adding the 101st triangle at (5, 5, 5) makes the root split.
	std::vector<uint16> const hundred(indices.begin(), indices.begin() + 300);
	std::shared_ptr<IndexedTriangleListExtent> const single = makeExtent(positions, hundred);
	EXPECT_TRUE(single->getRoot()->getChildren().empty());
	EXPECT_EQ(single->getRoot()->getIndices().size(), 300u);

	std::shared_ptr<IndexedTriangleListExtent> const split = makeExtent(positions, indices);
	EXPECT_FALSE(split->getRoot()->getChildren().empty());
	TreeShape const shape = measure(*split);
	// All 303 indices are still held somewhere in the tree.
	EXPECT_EQ(shape.indices, indices.size());
}

TEST_F(OctreeTest, aCornerOnACentrePlaneCountsInTheUpperHalf)
{
	// Corners at -10 and 10 on every axis put the root's centre at the origin.
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	addFiller(positions, indices, 100);
	uint16 const top = static_cast<uint16>(positions.size());
	positions.insert(positions.end(), {Vector(9.5f, 9.5f, 10.0f), Vector(10.0f, 9.5f, 9.5f), Vector(9.5f, 10.0f, 9.5f)});
	indices.insert(indices.end(), {top, static_cast<uint16>(top + 1), static_cast<uint16>(top + 2)});
	uint16 const onPlane = static_cast<uint16>(positions.size());
	// Its x runs from 0 to 0.1, so its low corner lies on the centre plane x = 0.
	addTriangleAt(positions, indices, Vector(0.0f, 1.0f, 1.0f));
	uint16 const across = static_cast<uint16>(positions.size());
	// Its x runs from -0.001 to 0.099, across x = 0, so no child can take it.
	addTriangleAt(positions, indices, Vector(-0.001f, 1.0f, 1.0f));

	std::shared_ptr<IndexedTriangleListExtent> const extent = makeExtent(positions, indices);
	Octant const & root = *extent->getRoot();
	// The 0.01 margins, on the box and again on the root, widen both sides equally, so the centre
	// stays at zero.
	EXPECT_EQ(root.getBox().getCentre(), Vector::zero);
	EXPECT_TRUE(holdsTriangleStartingAt(root, across));
	EXPECT_FALSE(holdsTriangleStartingAt(root, onPlane));
	bool inUpperChild = false;
	// Children on the upper x side have their minimum x at the centre, 0, while the lower ones
	// start near -10.02.
	for (std::shared_ptr<Octant> const & child : root.getChildren())
		if (child->getBox().getMin().x > -0.02f && holdsTriangleStartingAt(*child, onPlane))
			inUpperChild = true;
	EXPECT_TRUE(inUpperChild);
}

TEST_F(OctreeTest, trianglesAcrossTheCentreStayInTheRoot)
{
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	// Each triangle spans x from -5 + offset to 5 and z from -5 to above 5, around the centre, so
	// none fits a child; the root keeps all 450 indices and grows no children.
	for (int n = 0; n < 150; ++n)
	{
		float const offset = static_cast<float>(n) * 0.01f;
		uint16 const first = static_cast<uint16>(positions.size());
		positions.push_back(Vector(-5.0f + offset, -1.0f, -5.0f));
		positions.push_back(Vector(5.0f, 1.0f - offset, -5.0f));
		positions.push_back(Vector(0.0f, 0.0f, 5.0f + offset));
		for (uint16 corner = 0; corner < 3; ++corner)
			indices.push_back(static_cast<uint16>(first + corner));
	}
	std::shared_ptr<IndexedTriangleListExtent> const extent = makeExtent(positions, indices);
	EXPECT_TRUE(extent->getRoot()->getChildren().empty());
	EXPECT_EQ(extent->getRoot()->getIndices().size(), indices.size());
}

// More than a hundred triangles that fall into one octant at every level used to split without end.
TEST_F(OctreeTest, splittingStopsAtTheDepthLimit)
{
	// Three equal corners make a triangle with no area; all 150 sit at (1, 2, 3), so no split can
	// separate them.
	std::vector<Vector> const point(3, Vector(1.0f, 2.0f, 3.0f));
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	for (int n = 0; n < 150; ++n)
	{
		for (Vector const & corner : point)
		{
			indices.push_back(static_cast<uint16>(positions.size()));
			positions.push_back(corner);
		}
	}
	// One real triangle among them, tiny, with a corner on the shared point.
	uint16 const first = static_cast<uint16>(positions.size());
	positions.push_back(Vector(1.0f, 2.0f, 3.0f));
	positions.push_back(Vector(1.0f, 2.0f, 3.001f));
	positions.push_back(Vector(1.001f, 2.0f, 3.0f));
	indices.insert(indices.end(), {first, static_cast<uint16>(first + 1), static_cast<uint16>(first + 2)});

	std::shared_ptr<IndexedTriangleListExtent> const extent = makeExtent(positions, indices);
	TreeShape const shape = measure(*extent);
	// All 453 indices are kept, and the depth stays within 32 however often the point's octant is
	// split again.
	EXPECT_EQ(shape.indices, indices.size());
	EXPECT_LE(shape.deepest, 32);
	// Triangles too small to face anywhere are never hit.
	EXPECT_FALSE(extent->intersect(Vector(1.0005f, 1.0f, 3.0005f), Vector(1.0005f, 3.0f, 3.0005f)));

	// One identical small triangle many times over straddles every centre and stays in the root.
	std::vector<Vector> const corners = {Vector(0.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 0.1f), Vector(0.1f, 0.0f, 0.0f)};
	std::vector<uint16> repeated;
	for (int n = 0; n < 200; ++n)
		repeated.insert(repeated.end(), {0, 1, 2});
	// The root box runs from about -0.02 to 0.12 in x and z, centre 0.05, and each copy spans 0 to
	// 0.1 across that centre.
	std::shared_ptr<IndexedTriangleListExtent> const copies = makeExtent(corners, repeated);
	EXPECT_TRUE(copies->getRoot()->getChildren().empty());
	Vector hit;
	// Along y through x = z = 0.02 the segment meets the plane y = 0 inside the triangle, since
	// 0.02 + 0.02 < 0.1.
	ASSERT_TRUE(copies->intersect(Vector(0.02f, -1.0f, 0.02f), Vector(0.02f, 1.0f, 0.02f), hit));
	EXPECT_TRUE(vectorNear(hit, Vector(0.02f, 0.0f, 0.02f)));
}

TEST_F(OctreeTest, pointFormsReportTheNearestHitWhicheverNodeComesFirst)
{
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	addFiller(positions, indices, 100);
	// Two walls across x, one in the low half and one in the high half of y: different
	// nodes, the lower visited first. Each faces its own way.
	uint16 const first = static_cast<uint16>(positions.size());
	positions.insert(positions.end(), {
		Vector(-6.0f, -9.0f, -9.0f), Vector(-6.0f, -1.0f, -9.0f), Vector(-6.0f, -9.0f, -1.0f),
		Vector(6.0f, 1.0f, 1.0f), Vector(6.0f, 9.0f, 1.0f), Vector(6.0f, 1.0f, 9.0f),
		Vector(-6.0f, -9.0f, -9.0f), Vector(-6.0f, -9.0f, -1.0f), Vector(-6.0f, -1.0f, -9.0f),
		Vector(6.0f, 1.0f, 1.0f), Vector(6.0f, 1.0f, 9.0f), Vector(6.0f, 9.0f, 1.0f)});
	for (uint16 n = 0; n < 12; ++n)
		indices.push_back(static_cast<uint16>(first + n));
	// A degenerate triangle at (10, 10, 10) extends the box to 10. With the filler at -10, the
	// centre is the origin, and the two walls fall on opposite sides of it.
	positions.push_back(Vector(10.0f, 10.0f, 10.0f));
	positions.push_back(Vector(10.0f, 10.0f, 10.0f));
	positions.push_back(Vector(10.0f, 10.0f, 10.0f));
	indices.insert(indices.end(), {static_cast<uint16>(first + 12), static_cast<uint16>(first + 13), static_cast<uint16>(first + 14)});

	std::shared_ptr<IndexedTriangleListExtent> const extent = makeExtent(positions, indices);
	ASSERT_FALSE(extent->getRoot()->getChildren().empty());

	// Through (-6, -5.5, -5.5) on the low wall and (6, 3.5, 3.5) on the high one.
	Vector const low(-20.0f, -16.0f, -16.0f);
	Vector const high(20.0f, 14.0f, 14.0f);
	Vector point;
	Vector normal;
	// From high to low the high wall comes first, at t = (20 - 6) / 40 = 0.35, where y = 14 - 30 ×
	// 0.35 = 3.5. It must be the one reported even though its node is searched after the low
	// wall's, which lies at t = 0.65.
	ASSERT_TRUE(extent->intersect(high, low, point, normal));
	EXPECT_TRUE(vectorNear(point, Vector(6.0f, 3.5f, 3.5f), 1e-4f));
	EXPECT_TRUE(vectorNear(normal, Vector(1.0f, 0.0f, 0.0f)));
	ASSERT_TRUE(extent->intersect(low, high, point, normal));
	EXPECT_TRUE(vectorNear(point, Vector(-6.0f, -5.5f, -5.5f), 1e-4f));
	EXPECT_TRUE(vectorNear(normal, Vector(-1.0f, 0.0f, 0.0f)));
	EXPECT_TRUE(extent->intersect(low, high));
	// At y = 30 the segment passes above the mesh, whose box ends near 10.
	EXPECT_FALSE(extent->intersect(Vector(-20.0f, 30.0f, 0.0f), Vector(20.0f, 30.0f, 0.0f)));
}

// The octree answers as one search through every triangle would: the same hits and misses,
// the same nearest triangle (its normal is compared exactly) and the same point. The point
// is compared to within rounding only: each hit is computed on the segment as shortened by
// the hits before it, and the octree meets the triangles in another order.
TEST_F(OctreeTest, seededRandomMeshAgreesWithTheBruteForceSearch)
{
	IndexedTriangleList const list = TriangleMeshes::makeTriangleSoup(20240611, 5000, 30.0f, 4.0f);
	std::shared_ptr<IndexedTriangleListExtent> const extent = makeExtent(list.getPositions(), list.getIndices());
	// More than 40 nodes means the tree has split well past the root, so the comparison runs
	// through many nodes.
	ASSERT_GT(measure(*extent).nodes, 40);
	std::vector<TriangleMeshes::Segment> const segments = TriangleMeshes::makeSegments(77, 10000, 35.0f, 80.0f);
	float const rounding = 1e-4f;

	int hits = 0;
	int mismatches = 0;
	for (TriangleMeshes::Segment const & segment : segments)
	{
		// The two Geometry overloads must agree with each other before the octree is compared with
		// them.
		bool const anyExpected = Geometry::intersectTriangles(list.getPositions(), list.getIndices(), segment.start, segment.end);
		Vector expectedPoint;
		Vector expectedNormal;
		bool const nearestExpected = Geometry::intersectTriangles(list.getPositions(), list.getIndices(), segment.start, segment.end, expectedPoint, expectedNormal);
		EXPECT_EQ(anyExpected, nearestExpected);
		hits += anyExpected ? 1 : 0;

		Vector point;
		Vector normal;
		Vector pointOnly;
		bool const any = extent->intersect(segment.start, segment.end);
		bool const nearest = extent->intersect(segment.start, segment.end, point, normal);
		bool const nearestPointOnly = extent->intersect(segment.start, segment.end, pointOnly);
		bool const same = any == anyExpected && nearest == nearestExpected && nearestPointOnly == nearestExpected
			&& (!nearestExpected || (point.withinEpsilon(expectedPoint, rounding) && normal == expectedNormal && pointOnly.withinEpsilon(expectedPoint, rounding)));
		// Every mismatch is counted, but only the first five are printed.
		if (!same && ++mismatches <= 5)
			ADD_FAILURE() << "segment (" << segment.start.x << ", " << segment.start.y << ", " << segment.start.z << ") to ("
				<< segment.end.x << ", " << segment.end.y << ", " << segment.end.z << "): brute force " << nearestExpected
				<< " (" << expectedPoint.x << ", " << expectedPoint.y << ", " << expectedPoint.z << "), octree " << nearest
				<< " (" << point.x << ", " << point.y << ", " << point.z << ")";
	}
	EXPECT_EQ(mismatches, 0);
	// Enough of both answers for the comparison to mean something.
	EXPECT_GT(hits, 1500);
	EXPECT_LT(hits, 8500);
}

TEST_F(OctreeTest, countersGrowWithQueriesUntilTheReportResetsThem)
{
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	addFiller(positions, indices, 120);
	std::shared_ptr<IndexedTriangleListExtent> const extent = makeExtent(positions, indices);
	// The counters are static and so shared by every extent; they are cleared after the build,
	// before the queries are counted.
	IndexedTriangleListExtent::resetCounters();

	// A miss of the bounding sphere counts the whole mesh as queried and tests nothing.
	EXPECT_FALSE(extent->intersect(Vector(100.0f, 0.0f, 0.0f), Vector(100.0f, 1.0f, 0.0f)));
	// At x = 100 the segment misses the bounding sphere, so all 120 triangles count as queried and
	// none as tested.
	EXPECT_EQ(IndexedTriangleListExtent::getQueriedTriangles(), 120u);
	EXPECT_EQ(IndexedTriangleListExtent::getTestedTriangles(), 0u);

	Vector point;
	// Down the column at x = z = -9.95, through the filler's first corner: another 120 queried,
	// 240 in all, but the octree tests fewer than all 120.
	EXPECT_TRUE(extent->intersect(Vector(-9.95f, 5.0f, -9.95f), Vector(-9.95f, -20.0f, -9.95f), point));
	EXPECT_EQ(IndexedTriangleListExtent::getQueriedTriangles(), 240u);
	uint64 const tested = IndexedTriangleListExtent::getTestedTriangles();
	EXPECT_GT(tested, 0u);
	EXPECT_LT(tested, 120u);

	// The report function runs only while "debugReport" is on.
	DebugFlags::callReportFunctions();
	EXPECT_EQ(IndexedTriangleListExtent::getQueriedTriangles(), 240u);
	int flag = -1;
	// The flag is found by its full name rather than by a fixed index.
	for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
		if (DebugFlags::getFlagName(index) == "SharedEngine/IndexedTriangleListExtent/debugReport")
			flag = index;
	ASSERT_GE(flag, 0);
	DebugFlags::setFlagValue(flag, true);
	// With the flag on, the report clears both counters.
	DebugFlags::callReportFunctions();
	EXPECT_EQ(IndexedTriangleListExtent::getQueriedTriangles(), 0u);
	EXPECT_EQ(IndexedTriangleListExtent::getTestedTriangles(), 0u);
}

TEST_F(OctreeTest, fileExtentsKeepTheirStoredBoxAndSphere)
{
	DataFileBuilder file;
	// An INDE form, version 0000, with a nested INDE holding the positions (0, 0, 0), (0, 0, 1)
	// and (1, 0, 0) in POSA and the indices 0, 2, 1 in INDA. A 0000 chunk follows with the box
	// (-2, -2, -2) to (3, 3, 3), the sphere centre (0.5, 0.5, 0.5) and the radius 4.
	file.form("INDE").form("0000").form("INDE").form("0000").chunk("POSA").i32(3)
		.f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(1.0f).f32(1.0f).f32(0.0f).f32(0.0f).end()
		.chunk("INDA").i32(3).i32(0).i32(2).i32(1).end().end().end()
		.chunk("0000").f32(-2.0f).f32(-2.0f).f32(-2.0f).f32(3.0f).f32(3.0f).f32(3.0f).f32(0.5f).f32(0.5f).f32(0.5f).f32(4.0f).end()
		.end().end();
	std::shared_ptr<Extent> const extent = ExtentFactory::create(*open(file.toIff()));
	ASSERT_TRUE(extent);
	IndexedTriangleListExtent const * const mesh = extent->asIndexedTriangleListExtent();
	ASSERT_TRUE(mesh);
	// The stored box and sphere are kept, although the triangle lies within 0 to 1.
	EXPECT_EQ(extent->getBoundingBox().getMin(), Vector(-2.0f, -2.0f, -2.0f));
	EXPECT_EQ(extent->getSphere().getRadius(), 4.0f);
	ASSERT_TRUE(mesh->getRoot());
	// The root box is the stored box widened by 0.01: 3 + 0.01 = 3.01.
	EXPECT_TRUE(vectorNear(mesh->getRoot()->getBox().getMax(), Vector(3.01f, 3.01f, 3.01f)));
	Vector point;
	Vector normal;
	// Straight down through x = z = 0.25, inside the triangle since 0.25 + 0.25 < 1, the segment
	// meets y = 0.
	ASSERT_TRUE(extent->intersect(Vector(0.25f, 1.0f, 0.25f), Vector(0.25f, -1.0f, 0.25f), point, normal));
	EXPECT_EQ(point, Vector(0.25f, 0.0f, 0.25f));
	EXPECT_EQ(normal, Vector(0.0f, 1.0f, 0.0f));
	// Written back, the file reads the same as the builder's description.
	EXPECT_EQ(file.readBack(*open(writeToXml(*extent))), file.describe());

	// Built from a list: the box of the positions with 0.01 more, and the root another 0.01.
	IndexedTriangleListExtent built(mesh->getIndexedTriangleList());
	EXPECT_TRUE(vectorNear(built.getBoundingBox().getMin(), Vector(-0.01f, -0.01f, -0.01f)));
	EXPECT_TRUE(vectorNear(built.getBoundingBox().getMax(), Vector(1.01f, 0.01f, 1.01f)));
	// With no stored sphere, the sphere is centred on the box.
	EXPECT_EQ(built.getSphere().getCentre(), built.getBoundingBox().getCentre());
	// Before the octree is built the whole list answers.
	EXPECT_FALSE(built.getRoot());
	ASSERT_TRUE(built.intersect(Vector(0.25f, 1.0f, 0.25f), Vector(0.25f, -1.0f, 0.25f), point));
	EXPECT_EQ(point, Vector(0.25f, 0.0f, 0.25f));
	built.finishCreation();
	// finishCreation widens the root another 0.01: -0.01 - 0.01 = -0.02.
	EXPECT_TRUE(vectorNear(built.getRoot()->getBox().getMin(), Vector(-0.02f, -0.02f, -0.02f)));
}

TEST_F(OctreeTest, debugRenderDrawsTheOctreeInColoursByDepth)
{
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	addFiller(positions, indices, 100);
	addTriangleAt(positions, indices, Vector(5.0f, 5.0f, 5.0f));
	std::shared_ptr<IndexedTriangleListExtent> const extent = makeExtent(positions, indices);
	std::shared_ptr<RecordingDebugRenderer> const recording = std::make_shared<RecordingDebugRenderer>();
	RecordingDebugRenderer & renderer = *recording;
	DebugRenderer::install(recording);

	// With debugRender off, the whole list is drawn once in the caller's colour.
	extent->debugDraw(Transform::identity, PackedArgb::green, true);
	ASSERT_EQ(renderer.calls.size(), 1u);
	EXPECT_EQ(renderer.calls[0].kind, "triangles");
	EXPECT_EQ(renderer.calls[0].colour, PackedArgb::green);
	EXPECT_EQ(renderer.calls[0].indexCount, indices.size());

	int flag = -1;
	for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
		if (DebugFlags::getFlagName(index) == "SharedEngine/IndexedTriangleListExtent/debugRender")
			flag = index;
	ASSERT_GE(flag, 0);
	// debugRender is found by name and switched on; drawing then walks the octree.
	DebugFlags::setFlagValue(flag, true);
	renderer.calls.clear();
	extent->debugDraw(Transform::identity, PackedArgb::green, true);

	// Depth first: each node's box and its own triangles, then its children.
	std::vector<std::pair<int, Octant const *>> nodes;
	walk(*extent->getRoot(), 0, [&nodes](Octant const & node, int const depth) { nodes.push_back(std::make_pair(depth, &node)); });
	ASSERT_EQ(renderer.calls.size(), nodes.size() * 2);
	// Colours by depth from the root down; the assertion below requires this tree to be no deeper
	// than 2.
	PackedArgb const colours[] = {PackedArgb::blue, PackedArgb::cyan, PackedArgb::gray};
	for (size_t n = 0; n < nodes.size(); ++n)
	{
		ASSERT_LT(nodes[n].first, 3);
		EXPECT_EQ(renderer.calls[n * 2].kind, "box");
		EXPECT_EQ(renderer.calls[n * 2].box.getMin(), nodes[n].second->getBox().getMin());
		EXPECT_EQ(renderer.calls[n * 2].colour, colours[nodes[n].first]);
		EXPECT_EQ(renderer.calls[n * 2 + 1].kind, "triangles");
		EXPECT_EQ(renderer.calls[n * 2 + 1].indexCount, nodes[n].second->getIndices().size());
		EXPECT_EQ(renderer.calls[n * 2 + 1].colour, colours[nodes[n].first]);
		// The triangle calls keep the caller's option, true here.
		EXPECT_TRUE(renderer.calls[n * 2 + 1].option);
	}
}
