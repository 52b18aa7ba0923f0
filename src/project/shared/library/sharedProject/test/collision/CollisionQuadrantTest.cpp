// The quadrant tree over a collision's edges: where edges are kept, which nodes a radius query
// visits (counted by the tree's probe), its copy, edges that never separate, polygons taken out
// and edges put in afterwards, the drawing of its levels, and its pool.
#include "CollisionTestKit.h"

#include "shared/core/CallChain.h"
#include "shared/graphics/DebugRenderer.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/RecordingDebugRenderer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace CollisionTestKit;

namespace CollisionQuadrantTestNamespace
{
	class CollisionQuadrantTest : public CollisionTest
	{
	};

	// A polygon of one corner: one edge from the corner to itself.
	CollisionFiles::Polygon makePoint(float const x, float const y)
	{
		return CollisionFiles::Polygon{CollisionFiles::Corner{Vector2d(x, y), Vector2d(), Vector2d()}};
	}

	void collectNodes(Collision::Quadrant const & node, std::vector<Collision::Quadrant const *> & nodes)
	{
		nodes.push_back(&node);
		for (std::shared_ptr<Collision::Quadrant> const & child : node.getChildren())
			collectNodes(*child, nodes);
	}

	std::vector<Collision::Quadrant const *> collectNodes(Collision const & collision)
	{
		std::vector<Collision::Quadrant const *> nodes;
		collectNodes(*collision.getQuadrant(), nodes);
		return nodes;
	}

	std::string describe(std::vector<Collision::VertexId> const & edges)
	{
		std::string text;
		for (Collision::VertexId const & vertex : edges)
			text += std::to_string(vertex.polygon) + ":" + std::to_string(vertex.corner) + " ";
		return text;
	}

	std::vector<Collision::VertexId> collectEdges(Collision const & collision)
	{
		std::vector<Collision::VertexId> edges;
		std::vector<Collision::Polygon> const & polygons = collision.getPolygons();
		for (size_t p = 0; p < polygons.size(); ++p)
			for (size_t i = 0; i < polygons[p].size(); ++i)
			{
				edges.push_back({static_cast<int32>(p), static_cast<int32>(i)});
				edges.push_back({static_cast<int32>(p), static_cast<int32>((i + 1) % polygons[p].size())});
			}
		return edges;
	}

	struct Move
	{
		Vector2d from;
		Vector2d to;
	};

	// Moves about the square room: inside, out through each wall, along and across.
	std::vector<Move> makeMoves()
	{
		std::vector<Move> moves;
		for (float const x : {-3.0f, 0.2f, 3.0f, 5.0f, 9.6f, 13.0f})
			for (float const y : {-2.0f, 3.0f, 9.7f, 12.0f})
			{
				moves.push_back({Vector2d(5.0f, 5.0f), Vector2d(x, y)});
				moves.push_back({Vector2d(x, y), Vector2d(3.0f, 3.0f)});
			}
		return moves;
	}
}

using namespace CollisionQuadrantTestNamespace;

// ======================================================================

TEST_F(CollisionQuadrantTest, oneOrTwoEdgesStayAtTheRootAndAThirdSplitsItIntoFourChildrenAtOnce)
{
	std::shared_ptr<Collision> const one = load(CollisionFiles::File{{makePoint(1.0f, 1.0f)}});
	EXPECT_TRUE(one->getQuadrant()->getChildren().empty());
	EXPECT_EQ(describe(one->getQuadrant()->getEdges()), "0:0 0:0 ");

	std::shared_ptr<Collision> const two = load(CollisionFiles::File{{makePoint(1.0f, 1.0f), makePoint(9.0f, 1.0f)}});
	EXPECT_TRUE(two->getQuadrant()->getChildren().empty());
	EXPECT_EQ(describe(two->getQuadrant()->getEdges()), "0:0 0:0 1:0 1:0 ");

	// Bounds (1, 1)-(9, 9): each edge in a quarter of its own; the quarter x < 5, y >= 5 is empty.
	std::shared_ptr<Collision> const three = load(CollisionFiles::File{{makePoint(1.0f, 1.0f), makePoint(9.0f, 1.0f), makePoint(9.0f, 9.0f)}});
	Collision::Quadrant const & root = *three->getQuadrant();
	EXPECT_TRUE(root.getEdges().empty());
	EXPECT_EQ(root.getBounds().getMin(), Vector2d(1.0f, 1.0f));
	EXPECT_EQ(root.getBounds().getMax(), Vector2d(9.0f, 9.0f));
	ASSERT_EQ(root.getChildren().size(), 4u);
	char const * const expected[] = {"0:0 0:0 ", "", "1:0 1:0 ", "2:0 2:0 "};
	for (size_t quarter = 0; quarter < 4; ++quarter)
	{
		Collision::Quadrant const & child = *root.getChildren()[quarter];
		EXPECT_EQ(describe(child.getEdges()), expected[quarter]) << quarter;
		EXPECT_EQ(child.hasEmptyBounds(), quarter == 1) << quarter;
		EXPECT_TRUE(child.getChildren().empty());
		EXPECT_EQ(child.getDepth(), 1);
	}

	// An edge whose ends lie in different quarters stays at the node.
	std::shared_ptr<Collision> const room = load(makeSquareRoom());
	EXPECT_EQ(describe(room->getQuadrant()->getEdges()), "0:0 0:1 0:1 0:2 0:2 0:3 0:3 0:0 ");
}

TEST_F(CollisionQuadrantTest, aRadiusQueryVisitsOnlyTheNodesWhoseBoundsGrownByOneAndAHalfRadiiItOverlaps)
{
	// Four unit blocks in the corners of (0, 0)-(100, 100): the root keeps nothing, each block
	// is a child of its own with four empty grandchildren.
	std::shared_ptr<Collision> const blocks = load(CollisionFiles::File{{CollisionFiles::makeBlock(0.0f, 0.0f, 1.0f, 1.0f), CollisionFiles::makeBlock(99.0f, 0.0f, 100.0f, 1.0f),
		CollisionFiles::makeBlock(0.0f, 99.0f, 1.0f, 100.0f), CollisionFiles::makeBlock(99.0f, 99.0f, 100.0f, 100.0f)}});
	ASSERT_EQ(collectNodes(*blocks).size(), 21u);

	struct Row
	{
		float radius;
		int64 visited;
	};
	Row const rows[] = {
		// The first block's bounds end at x = 1; the move starts at x = 2.
		{0.0f, 1},
		{0.6f, 1},
		{0.7f, 2},
		{1.0f, 2},
		// Grown without end, the bounds of every block overlap it; nodes without bounds are
		// never grown.
		{FLT_MAX, 5},
	};
	for (Row const & row : rows)
	{
		Collision::Quadrant::resetVisitedNodes();
		Vector2d result;
		static_cast<void>(blocks->resolvePosition(Vector2d(2.0f, 0.5f), Vector2d(10.0f, 0.5f), result, row.radius));
		EXPECT_EQ(Collision::Quadrant::getVisitedNodes(), row.visited) << row.radius;
	}
}

TEST_F(CollisionQuadrantTest, aCloneAnswersAsTheOriginalWithNodesOfItsOwn)
{
	CollisionFiles::File file = makeLShapedRoom();
	file.polygons.push_back(CollisionFiles::makeBlock(1.0f, 1.0f, 2.0f, 2.0f));
	file.pointsOfVisibility = {{0, 3}, {1, 2}};
	file.connections = {{0, 1, 3.5f}, {1, 0, 3.5f}};
	file.errors.push_back({1.0f, 2.0f, 3.0f, 4.0f});
	std::shared_ptr<Collision> const original = load(file);
	std::shared_ptr<Collision> const copy = original->clone();

	ASSERT_EQ(copy->getPolygons().size(), 2u);
	ASSERT_EQ(copy->getPointsOfVisibility().size(), 2u);
	EXPECT_EQ(copy->getPointsOfVisibility()[0], &copy->getPolygons()[0][3]);
	EXPECT_EQ(copy->getPointsOfVisibility()[1], &copy->getPolygons()[1][2]);
	ASSERT_EQ(copy->getConnections().size(), 2u);
	EXPECT_EQ(copy->getConnections()[1].from, 1);
	EXPECT_EQ(copy->getConnections()[1].distance, 3.5f);
	ASSERT_EQ(copy->getErrors().size(), 1u);
	EXPECT_EQ(copy->getErrors()[0].y2, 4.0f);

	std::vector<Collision::Quadrant const *> const originalNodes = collectNodes(*original);
	std::vector<Collision::Quadrant const *> const copiedNodes = collectNodes(*copy);
	ASSERT_EQ(copiedNodes.size(), originalNodes.size());
	std::set<Collision::Quadrant const *> const shared(originalNodes.begin(), originalNodes.end());
	for (size_t i = 0; i < copiedNodes.size(); ++i)
	{
		EXPECT_EQ(shared.count(copiedNodes[i]), 0u) << i;
		EXPECT_EQ(describe(copiedNodes[i]->getEdges()), describe(originalNodes[i]->getEdges())) << i;
		EXPECT_FALSE(copiedNodes[i]->getBounds() != originalNodes[i]->getBounds()) << i;
	}

	for (Move const & move : makeMoves())
	{
		Vector2d originalResult;
		Vector2d copiedResult;
		EXPECT_EQ(copy->resolvePosition(move.from, move.to, copiedResult, 0.5f), original->resolvePosition(move.from, move.to, originalResult, 0.5f));
		EXPECT_EQ(copiedResult, originalResult);
		EXPECT_EQ(copy->clipSegment(move.from, move.to, copiedResult), original->clipSegment(move.from, move.to, originalResult));
		EXPECT_EQ(copiedResult, originalResult);
	}

	// A collision made empty has no tree, nor has its copy.
	EXPECT_FALSE(Collision().clone()->getQuadrant());
}

TEST_F(CollisionQuadrantTest, edgesThatNeverSeparateStopAtTheDeepestLevelAndAnswerAsAFlatList)
{
	// Thirty edges on one point inside the square room: every split sends them all to one child.
	CollisionFiles::File file = makeSquareRoom();
	for (int i = 0; i < 30; ++i)
		file.polygons.push_back(makePoint(3.0f, 3.0f));
	std::shared_ptr<Collision> const collision = load(file);

	Collision::Quadrant const * deepest = nullptr;
	for (Collision::Quadrant const * const node : collectNodes(*collision))
		if (!node->getEdges().empty() && (!deepest || node->getDepth() > deepest->getDepth()))
			deepest = node;
	ASSERT_TRUE(deepest);
	EXPECT_EQ(deepest->getDepth(), Collision::Quadrant::cms_maximumDepth);
	EXPECT_EQ(deepest->getEdges().size(), 60u);
	EXPECT_TRUE(deepest->getChildren().empty());

	for (Move const & move : makeMoves())
	{
		Vector2d result;
		bool const free = collision->resolvePosition(move.from, move.to, result, 0.5f);
		Vector2d flatEnd = move.to;
		Vector2d normal;
		EXPECT_EQ(free, findFlatMoveHit(*collision, move.from, flatEnd, normal, 0.5f));
		EXPECT_EQ(result, free ? move.to : flatEnd + normal * 0.01f);
	}
}

TEST_F(CollisionQuadrantTest, aDeepTreeStopsEveryMoveWhereTheFlatListOfItsWallsDoes)
{
	// A field of blocks, hexagons and L-shaped rooms: every corner 90 degrees or wider, so that
	// no wall moves out by more than the 1.5 radii the nodes' bounds grow by.
	CollisionFiles::File file;
	for (int i = 0; i < 8; ++i)
		for (int j = 0; j < 8; ++j)
		{
			float const x = 5.0f * static_cast<float>(i);
			float const y = 5.0f * static_cast<float>(j);
			if ((i + j) % 3 == 0)
				file.polygons.push_back(CollisionFiles::makeBlock(x, y, x + 1.5f, y + 0.5f));
			else if ((i + j) % 3 == 1)
				file.polygons.push_back(CollisionFiles::makePolygon({Vector2d(x, y), Vector2d(x, y + 3.0f), Vector2d(x + 1.0f, y + 3.0f), Vector2d(x + 1.0f, y + 1.0f),
					Vector2d(x + 3.0f, y + 1.0f), Vector2d(x + 3.0f, y)}));
			else
			{
				std::vector<Vector2d> hexagon;
				for (int k = 0; k < 6; ++k)
					hexagon.push_back(Vector2d(x + 1.2f + 1.2f * std::cos(static_cast<float>(k) * 1.0471976f), y + 1.2f - 1.2f * std::sin(static_cast<float>(k) * 1.0471976f)));
				file.polygons.push_back(CollisionFiles::makePolygon(hexagon));
			}
		}
	std::shared_ptr<Collision> const field = load(file);
	ASSERT_GT(collectNodes(*field).size(), 40u);

	int blocked = 0;
	for (float const radius : {0.0f, 0.5f, 2.0f})
		for (float x = -3.0f; x < 42.0f; x += 1.3f)
			for (float y = -3.0f; y < 42.0f; y += 1.7f)
			{
				float const angle = x * 7.0f + y * 3.0f;
				Vector2d const from(x, y);
				Vector2d const to = from + Vector2d(std::cos(angle), std::sin(angle)) * (1.0f + std::fmod(x + y, 9.0f));
				Vector2d result;
				bool const free = field->resolvePosition(from, to, result, radius);
				Vector2d flatEnd = to;
				Vector2d normal;
				ASSERT_EQ(free, findFlatMoveHit(*field, from, flatEnd, normal, radius)) << from.x << "," << from.y << " r " << radius;
				// The same wall; the tree shortens the move in another order, which rounds otherwise.
				EXPECT_LT(result.magnitudeBetween(free ? to : flatEnd + normal * 0.01f), 1e-4f) << from.x << "," << from.y << " r " << radius;
				blocked += free ? 0 : 1;
			}
	// Enough of both kinds to mean something.
	EXPECT_GT(blocked, 300);
	EXPECT_LT(blocked, 2500);
}

TEST_F(CollisionQuadrantTest, aWallMovedOutAtASharpCornerStopsAMoveLiveAndReadBackAsTheFlatListDoes)
{
	// A room with a rectangular pillar in one quarter and gates cut across both: the pillar's
	// diagonal leaves corners of the angle given, whose walls move out by more than 1.5 radii.
	struct Row
	{
		float degrees;
		float radius;
	};
	Row const rows[] = {{45.0f, 0.5f}, {45.0f, 0.25f}, {60.0f, 0.5f}, {35.0f, 0.5f}, {35.0f, 1.0f}};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(std::to_string(row.degrees) + " degrees, radius " + std::to_string(row.radius));
		float const height = 2.0f * std::tan(row.degrees * 0.017453292f);
		CollisionFiles::File file;
		file.polygons.push_back(CollisionFiles::makePolygon({Vector2d(-10.0f, -10.0f), Vector2d(-10.0f, 0.0f), Vector2d(-10.0f, 10.0f), Vector2d(10.0f, 10.0f),
			Vector2d(10.0f, 0.0f), Vector2d(10.0f, -10.0f)}));
		file.polygons.push_back(CollisionFiles::makeBlock(3.0f, 3.0f, 5.0f, 3.0f + height));
		std::shared_ptr<Collision> const live = load(file);
		Collision::DoubleEdge pillarGate;
		Collision::DoubleEdge roomGate;
		ASSERT_TRUE(live->addDoubleEdge(Vector2d(3.0f, 3.0f), Vector2d(5.0f, 3.0f + height), pillarGate, 0.1f, "pillar gate"));
		ASSERT_TRUE(live->addDoubleEdge(Vector2d(-10.0f, 0.0f), Vector2d(10.0f, 0.0f), roomGate, 0.1f, "room gate"));
		DataFileBuilderWriter writer;
		ASSERT_TRUE(live->write(writer));
		std::string const bytes = writer.getTree().toIff();
		std::shared_ptr<Collision> const readBack = Collision::load(*DataFileReadInterface::openFromMemory("collision/back.coll", bytes.data(), static_cast<int32>(bytes.size())));

		// Across every sharp corner's moved-out tip, both ways.
		int sharp = 0;
		int blocked = 0;
		for (Collision::Polygon const & polygon : live->getPolygons())
			for (Collision::Corner const & corner : polygon)
			{
				if (std::max(std::fabs(corner.extrusion.x), std::fabs(corner.extrusion.y)) <= 1.5f)
					continue;
				++sharp;
				Vector2d const tip = corner.position + corner.extrusion * (0.9f * row.radius);
				Vector2d across(-corner.extrusion.y, corner.extrusion.x);
				across.normalize();
				for (float const side : {1.0f, -1.0f})
				{
					Vector2d const from = tip + across * (3.0f * row.radius * side);
					Vector2d const to = tip - across * (3.0f * row.radius * side);
					Vector2d flatEnd = to;
					Vector2d normal;
					bool const flatFree = findFlatMoveHit(*live, from, flatEnd, normal, row.radius);
					blocked += flatFree ? 0 : 1;
					Vector2d const expected = flatFree ? to : flatEnd + normal * 0.01f;
					for (Collision const * const collision : {live.get(), readBack.get()})
					{
						Vector2d result;
						EXPECT_EQ(collision->resolvePosition(from, to, result, row.radius), flatFree) << (collision == live.get() ? "live" : "read back") << " from " << from.x << "," << from.y;
						EXPECT_LT(result.magnitudeBetween(expected), 1e-4f) << (collision == live.get() ? "live" : "read back") << " from " << from.x << "," << from.y;
					}
				}
			}
		EXPECT_GT(sharp, 0);
		EXPECT_GT(blocked, 0);
	}
}

TEST_F(CollisionQuadrantTest, polygonsTakenOutLeaveTheRestRenumberedAndEdgesPutInAfterwardsAnswerAsAFreshTree)
{
	CollisionFiles::Polygon const a = CollisionFiles::makeBlock(1.0f, 1.0f, 2.0f, 2.0f);
	CollisionFiles::Polygon const b = CollisionFiles::makeBlock(8.0f, 1.0f, 9.0f, 2.0f);
	CollisionFiles::Polygon const c = CollisionFiles::makeBlock(4.0f, 7.0f, 6.0f, 9.0f);
	std::shared_ptr<Collision> const abc = load(CollisionFiles::File{{a, b, c}});
	std::shared_ptr<Collision::Quadrant> const tree = Collision::Quadrant::create(*abc, collectEdges(*abc));
	tree->removePolygons({0, 2});
	std::vector<Collision::Quadrant const *> nodes;
	collectNodes(*tree, nodes);
	std::string remaining;
	for (Collision::Quadrant const * const node : nodes)
		remaining += describe(node->getEdges());
	EXPECT_EQ(remaining, "0:0 0:1 0:1 0:2 0:2 0:3 0:3 0:0 ");

	// As when a polygon is cut: b and c kept, a put back at the end.
	std::shared_ptr<Collision> const bca = load(CollisionFiles::File{{b, c, a}});
	std::shared_ptr<Collision::Quadrant> const cut = Collision::Quadrant::create(*abc, collectEdges(*abc));
	cut->removePolygons({0});
	std::vector<Collision::VertexId> edgesOfA;
	for (int32 i = 0; i < 4; ++i)
		edgesOfA.insert(edgesOfA.end(), {{2, i}, {2, (i + 1) % 4}});
	cut->insertEdges(*bca, edgesOfA);
	std::shared_ptr<Collision::Quadrant> const fresh = Collision::Quadrant::create(*bca, collectEdges(*bca));
	for (Move const & move : makeMoves())
	{
		Collision::Hit cutHit{move.to, {-1, -1}};
		Collision::Hit freshHit{move.to, {-1, -1}};
		EXPECT_EQ(cut->findMoveHit(move.from, cutHit, 0.5f), fresh->findMoveHit(move.from, freshHit, 0.5f));
		// The same nearest wall, reached through other nodes in another order.
		EXPECT_NEAR(cutHit.point.x, freshHit.point.x, 1e-4f);
		EXPECT_NEAR(cutHit.point.y, freshHit.point.y, 1e-4f);
		EXPECT_EQ(cutHit.vertex.polygon, freshHit.vertex.polygon);
	}
}

TEST_F(CollisionQuadrantTest, eachLevelIsDrawnInTheColourOfItsDepthModuloEight)
{
	std::shared_ptr<RecordingDebugRenderer> const renderer = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(renderer);
	CollisionFiles::File file = makeSquareRoom();
	for (int i = 0; i < 3; ++i)
		file.polygons.push_back(makePoint(3.0f, 3.0f));
	load(file)->drawQuadTree();

	// The room's edges at the root, then down to the three coincident edges at depth 24, whose
	// box comes first; the empty quarters are not drawn.
	char const * const colours[8] = {"ffff0000", "ffffff00", "ff00ff00", "ff00ffff", "ff0000ff", "ffff00ff", "ff808080", "ffffffff"};
	std::vector<std::string> kinds;
	for (std::string const & call : renderer->calls)
		kinds.push_back(call.substr(0, call.find(' ', call.find(' ') + 1)));
	std::vector<std::string> expected(4, "line ffff0000");
	expected.insert(expected.end(), 3, std::string("line ") + colours[24 % 8]);
	for (int depth = 24; depth >= 0; --depth)
		expected.push_back(std::string("box ") + colours[depth % 8]);
	EXPECT_EQ(kinds, expected);
	EXPECT_EQ(renderer->calls.back(), "box ffff0000 1 (0 0 0) (0 0 0) (10 0 10)");
}

TEST(CollisionQuadrantPool, aNodeBeforeThePoolIsFatalAndNodesOutlivingTheExitChainGoBackToIt)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FALSE(Collision::Quadrant::isInstalled());
	EXPECT_FATAL(load(makeSquareRoom()), "not installed");

	Collision::Quadrant::install();
	EXPECT_FATAL(Collision::Quadrant::install(), "Collision::Quadrant::install: already installed");
	std::shared_ptr<Collision> kept = load(makeSquareRoom());
	ExitChain::run();
	EXPECT_FALSE(Collision::Quadrant::isInstalled());
	EXPECT_FATAL(kept->clone(), "not installed");
	// Still answering, and freed without the pool's install.
	Vector2d result;
	EXPECT_FALSE(kept->resolvePosition(Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f), result, 0.0f));
	kept.reset();
	Collision::Quadrant::install();
	EXPECT_TRUE(load(makeSquareRoom())->getQuadrant());
}
