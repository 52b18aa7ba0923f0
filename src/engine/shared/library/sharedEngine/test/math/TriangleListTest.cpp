/*
 * Checks PositionIndexer, which collects triangle corners and gives exactly equal positions one
 * shared index in first-seen order, then builds an IndexedTriangleList. It also checks the list
 * itself: appending, stored normals, bounding boxes, average edge length, segment intersection and
 * fatal checks on bad indices. Indices are uint16, so the indexer holds at most 65536 positions.
 * ScopedThrowingErrorHandler makes fatal errors catchable, so EXPECT_FATAL can match their
 * messages.
 */
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/IndexedTriangleList.h"
#include "shared/math/PositionIndexer.h"

#include "testSupport/ThrowingErrorHandler.h"

#include "MathTestSupport.h"

#include <cfloat>
#include <limits>
#include <vector>

TEST(PositionIndexer, sharedCornersAreStoredOnce)
{
	PositionIndexer indexer;
	Vector const a(0.0f, 0.0f, 0.0f);
	Vector const b(1.0f, 0.0f, 0.0f);
	Vector const c(0.0f, 0.0f, 1.0f);
	Vector const d(1.0f, 0.0f, 1.0f);
	// The six corners make the triangles (a, c, b) and (b, c, d), with b and c repeated.
	for (Vector const & corner : {a, c, b, b, c, d})
		indexer.addVertex(corner);

	IndexedTriangleList const list = indexer.createIndexedTriangleList();
	EXPECT_EQ(list.getPositions(), (std::vector<Vector>{a, c, b, d}));
	// Indices follow first-seen order: a = 0, c = 1, b = 2, d = 3.
	EXPECT_EQ(list.getIndices(), (std::vector<uint16>{0, 1, 2, 2, 1, 3}));
	ASSERT_EQ(list.getNormals().size(), 2u);
	// (c - a) × (b - a) of (0,0,0), (0,0,1), (1,0,0) points down.
	EXPECT_EQ(list.getNormals()[0], -Vector::unitY);
	EXPECT_EQ(list.getNormals()[1], -Vector::unitY);
}

TEST(PositionIndexer, positionsMatchExactlyAcrossBuckets)
{
	PositionIndexer indexer;
	// Keys by x truncated towards zero: -0.5 and 0.5 share key 0, 1.0 has key 1.
	Vector const corners[] = {
		Vector(-0.5f, 0.0f, 0.0f), Vector(0.5f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f),
		Vector(0.5f, 0.0f, 0.0f), Vector(-0.5f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f),
		Vector(0.5f, 0.0f, 1e-7f), Vector(-0.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 0.0f)};
	for (Vector const & corner : corners)
		indexer.addVertex(corner);
	IndexedTriangleList const list = indexer.createIndexedTriangleList();
	// The count is five: -0.5, 0.5 and 1.0, then (0.5, 0, 1e-7), which stays distinct because
	// matching is exact rather than within a tolerance, then zero.
	EXPECT_EQ(list.getPositions().size(), 5u);
	// Minus zero equals zero.
	EXPECT_EQ(list.getIndices(), (std::vector<uint16>{0, 1, 2, 1, 0, 2, 3, 4, 4}));
}

TEST(PositionIndexer, positionsBeyondTheIntegerRangeOrNotANumberAreIndexedToo)
{
	// Keys of x outside int32 (and of NaN) are held at the ends of the range; converting
	// them as they are has no defined result.
	float const huge = 3.0e9f;
	float const infinity = std::numeric_limits<float>::infinity();
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	PositionIndexer indexer;
	Vector const corners[] = {
		Vector(huge, 0.0f, 0.0f), Vector(-huge, 0.0f, 0.0f), Vector(infinity, 0.0f, 0.0f), Vector(-infinity, 0.0f, 0.0f),
		Vector(FLT_MAX, 0.0f, 0.0f), Vector(notANumber, 0.0f, 0.0f), Vector(2147483520.0f, 0.0f, 0.0f),
		Vector(huge, 0.0f, 0.0f), Vector(-infinity, 0.0f, 0.0f), Vector(FLT_MAX, 0.0f, 0.0f), Vector(notANumber, 0.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f)};
	for (Vector const & corner : corners)
		indexer.addVertex(corner);
	IndexedTriangleList const list = indexer.createIndexedTriangleList();
	// Equal positions share an index; NaN equals nothing, itself included.
	EXPECT_EQ(list.getIndices(), (std::vector<uint16>{0, 1, 2, 3, 4, 5, 6, 0, 3, 4, 7, 8}));
	// Nine positions: the seven distinct ones, the second NaN, and 1.0.
	EXPECT_EQ(indexer.getNumberOfPositions(), 9);
}

TEST(PositionIndexer, holdsAtMost65536Positions)
{
	ScopedThrowingErrorHandler errors;
	PositionIndexer indexer;
	// Every position differs in x, so each one takes a new slot until the indexer is full.
	for (int n = 0; n < PositionIndexer::cms_maximumNumberOfPositions; ++n)
		indexer.addVertex(Vector(static_cast<float>(n), static_cast<float>(n % 7), 0.0f));
	EXPECT_EQ(indexer.getNumberOfPositions(), 65536);
	// Known positions are still found when full.
	indexer.addVertex(Vector(65535.0f, static_cast<float>(65535 % 7), 0.0f));
	indexer.addVertex(Vector(3.0f, 3.0f, 0.0f));
	EXPECT_EQ(indexer.getNumberOfPositions(), 65536);
	// A position not yet known is fatal once the indexer is full.
	EXPECT_FATAL(indexer.addVertex(Vector(0.5f, 0.0f, 0.0f)), "too many vertices");

	PositionIndexer small;
	for (int n = 0; n < 3; ++n)
		small.addVertex(Vector(static_cast<float>(n), 0.0f, 0.0f));
	EXPECT_EQ(small.getNumberOfPositions(), 3);
}

TEST(IndexedTriangleList, appendOffsetsTheNewIndicesAndRecomputesNormals)
{
	std::vector<Vector> const square = {Vector(0.0f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 1.0f), Vector(0.0f, 0.0f, 1.0f)};
	IndexedTriangleList list(square, {0, 2, 1, 0, 3, 2});
	ASSERT_EQ(list.getNormals().size(), 2u);
	EXPECT_EQ(list.getNormals()[0], -Vector::unitY);

	std::vector<Vector> const wall = {Vector(0.0f, 0.0f, 5.0f), Vector(0.0f, 1.0f, 5.0f), Vector(1.0f, 0.0f, 5.0f)};
	// The appended indices are offset by the four positions already held, so 0, 1, 2 become 4, 5,
	// 6.
	list.append(wall, {0, 1, 2});
	EXPECT_EQ(list.getPositions().size(), 7u);
	EXPECT_EQ(list.getIndices(), (std::vector<uint16>{0, 2, 1, 0, 3, 2, 4, 5, 6}));
	ASSERT_EQ(list.getNormals().size(), 3u);
	EXPECT_EQ(list.getNormals()[2], Vector::unitZ);

	// The list's box covers all seven positions, from (0, 0, 0) to (1, 1, 5).
	AxisAlignedBox const box = list.getBoundingBox();
	EXPECT_EQ(box.getMin(), Vector(0.0f, 0.0f, 0.0f));
	EXPECT_EQ(box.getMax(), Vector(1.0f, 1.0f, 5.0f));
	// computeBoundingBox covers only the indexed positions. An empty index list gives an empty
	// box.
	AxisAlignedBox const wallBox = IndexedTriangleList::computeBoundingBox(list.getPositions(), {4, 5, 6});
	EXPECT_EQ(wallBox.getMin(), Vector(0.0f, 0.0f, 5.0f));
	EXPECT_TRUE(IndexedTriangleList::computeBoundingBox(list.getPositions(), {}).isEmpty());

	IndexedTriangleList copy;
	EXPECT_TRUE(copy.isEmpty());
	// Assignment copies the stored normals along with the positions and indices.
	copy = list;
	EXPECT_EQ(copy.getNormals(), list.getNormals());
}

TEST(IndexedTriangleList, averageEdgeLengthAndDegenerateNormals)
{
	IndexedTriangleList const triangle({Vector(0.0f, 0.0f, 0.0f), Vector(3.0f, 0.0f, 0.0f), Vector(0.0f, 4.0f, 0.0f)}, {0, 1, 2});
	// The edges are 3, 4 and 5, so the average is 4. A list with no triangles gives -1.
	EXPECT_FLOAT_EQ(triangle.computeAverageEdgeLength(), 4.0f);
	EXPECT_EQ(IndexedTriangleList().computeAverageEdgeLength(), -1.0f);

	// A degenerate triangle keeps its unnormalised cross product.
	IndexedTriangleList const line({Vector(0.0f, 0.0f, 0.0f), Vector(0.0001f, 0.0f, 0.0f), Vector(0.0f, 0.0001f, 0.0f)}, {0, 1, 2});
	// The expected value is the third corner minus the first, crossed with the second minus the
	// first: (0, 0.0001, 0) × (0.0001, 0, 0) = (0, 0, -1e-8).
	EXPECT_TRUE(vectorNear(line.getNormals()[0], Vector(0.0f, 0.0f, -1e-8f), 1e-12f));
	EXPECT_LT(line.getNormals()[0].magnitude(), 0.001f);
}

TEST(IndexedTriangleList, intersectUsesTheStoredNormals)
{
	std::vector<Vector> const square = {Vector(-1.0f, 0.0f, -1.0f), Vector(1.0f, 0.0f, -1.0f), Vector(1.0f, 0.0f, 1.0f), Vector(-1.0f, 0.0f, 1.0f)};
	IndexedTriangleList const floor(square, {0, 1, 2, 0, 2, 3});
	Vector point;
	Vector normal;
	// The segment runs from y = 1 down to y = -1 and crosses the floor at (0.5, 0, 0.5). The three
	// overloads report no result, the point only, or the point and normal.
	EXPECT_TRUE(floor.intersect(Vector(0.5f, 1.0f, 0.5f), Vector(0.5f, -1.0f, 0.5f)));
	ASSERT_TRUE(floor.intersect(Vector(0.5f, 1.0f, 0.5f), Vector(0.5f, -1.0f, 0.5f), point, normal));
	EXPECT_EQ(point, Vector(0.5f, 0.0f, 0.5f));
	EXPECT_EQ(normal, Vector::unitY);
	// Run the other way, from the side the stored normal points away from, no hit is reported.
	EXPECT_FALSE(floor.intersect(Vector(0.5f, -1.0f, 0.5f), Vector(0.5f, 1.0f, 0.5f), point));
}

TEST(IndexedTriangleList, indicesThatDoNotMakeWholeTrianglesOrNameNoPositionAreFatal)
{
	ScopedThrowingErrorHandler errors;
	std::vector<Vector> const three = {Vector::zero, Vector::unitX, Vector::unitZ};
	// Two indices are not a multiple of three, and index 3 is past the last of three positions.
	EXPECT_FATAL(IndexedTriangleList(three, {0, 1}), "2 indices do not make whole triangles");
	EXPECT_FATAL(IndexedTriangleList(three, {0, 1, 3}), "index 3 names no position");
	IndexedTriangleList list(three, {0, 1, 2});
	// The message names index 10, which is the given 7 after the offset of the three positions
	// already held.
	EXPECT_FATAL(list.append(three, {0, 1, 7}), "index 10 names no position");
}
