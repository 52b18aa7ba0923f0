/*
 * Times a collision zone's move query against a flat loop over every extruded edge, both on one
 * zone and one list of moves that are built on first use and shared by both benchmarks. Before
 * timing, each benchmark runs checkAnswers, which puts every move through both queries and marks
 * the run as an error on the first mismatch. Only the benchmark's own query is timed. The tree
 * benchmark also reports allocations per query, quadrant nodes visited per query and the share of
 * moves that were blocked.
 */
#include "BenchmarkKit.h"
#include "../test/collision/CollisionTestKit.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/CrcString.h"
#include "shared/extent/IndexedTriangleListExtent.h"
#include "shared/math/IndexedTriangleList.h"
#include "shared/object/Object.h"
#include "shared/random/RandomGenerator.h"

#include "testSupport/AllocationCounter.h"
#include "testSupport/TestAppearances.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace CollisionBenchmarkNamespace
{
	int const cs_roomColumns = 25;
	int const cs_roomRows = 20;
	float const cs_roomSpacing = 10.0f;
	float const cs_roomSide = 8.0f;
	int const cs_moveCount = 10000;
	// Both the tree query and the flat loop use this radius, so their answers can be compared.
	float const cs_radius = 0.5f;

	struct Move
	{
		Vector2d from;
		Vector2d to;
	};

	// A grid of 25 × 20 square rooms 8 across and 2 apart, generated from the floor meshes of
	// their objects: 500 polygons, 2,000 edges.
	Collision const & getZone()
	{
		// Built once per process: the collision and its tree pool are installed first, and every
		// later call returns the same zone.
		static std::shared_ptr<Collision> const zone = [] {
			installBenchmarkCollision();
			std::shared_ptr<SharedFormTestAppearanceTemplate> const appearanceTemplate = std::make_shared<SharedFormTestAppearanceTemplate>(CrcString("appearance/room.apt"));
			std::vector<Vector> positions;
			std::vector<uint16> indices;
			for (int row = 0; row < cs_roomRows; ++row)
				for (int column = 0; column < cs_roomColumns; ++column)
				{
					float const x = static_cast<float>(column) * cs_roomSpacing;
					float const z = static_cast<float>(row) * cs_roomSpacing;
					// This is the index of the room's first corner. For row 1, column 2 it is (1 ×
					// 25 + 2) × 4 = 108, with the corner at x = 20, z = 10. The 500 rooms use
					// 2,000 vertices, well inside uint16.
					uint16 const first = static_cast<uint16>(positions.size());
					positions.insert(positions.end(), {Vector(x, 0.0f, z), Vector(x + cs_roomSide, 0.0f, z), Vector(x + cs_roomSide, 0.0f, z + cs_roomSide), Vector(x, 0.0f, z + cs_roomSide)});
					// Two triangles, (0,1,2) and (0,2,3) counted from the first corner, cover each
					// square.
					indices.insert(indices.end(), {first, static_cast<uint16>(first + 1), static_cast<uint16>(first + 2), first, static_cast<uint16>(first + 2), static_cast<uint16>(first + 3)});
				}
			// The extent is set on the template before the floor's appearance is created from it.
			appearanceTemplate->setCollisionExtent(std::make_shared<IndexedTriangleListExtent>(IndexedTriangleList(positions, indices)));
			std::shared_ptr<Object> const floor = std::make_shared<Object>();
			floor->setAppearance(appearanceTemplate->createAppearance(floor.get()));
			return Collision::generate({floor});
		}();
		return *zone;
	}

	// 10,000 moves from anywhere in the zone, 1 to 10 long in any direction, the same in every run.
	std::vector<Move> const & getMoves()
	{
		static std::vector<Move> const moves = [] {
			// The fixed seed gives the same 10,000 moves in every run, so timings and counters can
			// be compared.
			RandomGenerator random(2026);
			std::vector<Move> made;
			for (int i = 0; i < cs_moveCount; ++i)
			{
				// Starts fall anywhere in 0–250 by 0–200, so some lie in the gaps between rooms or
				// past the last room's edge.
				Vector2d const from(random.random(0.0f, cs_roomColumns * cs_roomSpacing), random.random(0.0f, cs_roomRows * cs_roomSpacing));
				float const angle = random.random(0.0f, 6.2831855f);
				float const length = random.random(1.0f, 10.0f);
				// For example, from (3, 4) with angle 0 and length 5, the move ends at (8, 4).
				made.push_back({from, from + Vector2d(std::cos(angle), std::sin(angle)) * length});
			}
			return made;
		}();
		return moves;
	}

	// The same corrected points from the tree and from the flat loop (the same nearest wall,
	// found in another order); counts the blocked moves and the allocations of the tree's queries.
	int checkAnswers(benchmark::State & state, size_t & allocations)
	{
		Collision const & zone = getZone();
		int blocked = 0;
		allocations = 0;
		for (Move const & move : getMoves())
		{
			Vector2d result;
			// The counter lives for one iteration, so only the tree query's allocations are added.
			AllocationCounter const counter;
			bool const free = zone.resolvePosition(move.from, move.to, result, cs_radius);
			allocations += counter.getAllocations();
			Vector2d end = move.to;
			Vector2d normal;
			// This call overwrites end with the hit point and fills normal when the move is
			// blocked.
			bool const flatFree = CollisionTestKit::findFlatMoveHit(zone, move.from, end, normal, cs_radius);
			// The flat answer is rebuilt the way the tree gives it: the target when the move is
			// free, otherwise the hit point moved 0.01 along the wall normal.
			Vector2d const flatResult = flatFree ? move.to : end + normal * 0.01f;
			// A mismatch marks the run as an error, but the loop goes on, so blocked still covers
			// every move.
			if (free != flatFree || result.magnitudeBetween(flatResult) > 1e-4f)
				state.SkipWithError("the tree and the flat loop answered otherwise");
			blocked += free ? 0 : 1;
		}
		return blocked;
	}
}

using namespace CollisionBenchmarkNamespace;

// The move query through the quadrant tree, for every move in turn.
static void BM_CollisionResolvePosition(benchmark::State & state)
{
	Collision const & zone = getZone();
	std::vector<Move> const & moves = getMoves();
	size_t allocations = 0;
	int const blocked = checkAnswers(state, allocations);
	// The counter is reset after checkAnswers, so nodesPerQuery counts only the timed queries.
	Collision::Quadrant::resetVisitedNodes();
	for (auto _ : state)
		for (Move const & move : moves)
		{
			Vector2d result;
			benchmark::DoNotOptimize(zone.resolvePosition(move.from, move.to, result, cs_radius));
			benchmark::DoNotOptimize(result);
		}
	// For example, 3 iterations × 10,000 moves gives 30,000 queries.
	double const queries = static_cast<double>(state.iterations()) * static_cast<double>(moves.size());
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(moves.size()));
	// The allocations come from the single checked pass, one query per move, so they are divided
	// by the number of moves, not by the queries.
	state.counters["allocationsPerQuery"] = static_cast<double>(allocations) / static_cast<double>(moves.size());
	state.counters["nodesPerQuery"] = queries > 0.0 ? static_cast<double>(Collision::Quadrant::getVisitedNodes()) / queries : 0.0;
	state.counters["blockedShare"] = static_cast<double>(blocked) / static_cast<double>(moves.size());
}
BENCHMARK(BM_CollisionResolvePosition)->Unit(benchmark::kMicrosecond);

// The reference: the same moves against every extruded edge in one flat loop, with the same
// corrected point.
static void BM_CollisionResolvePositionFlatLoopReference(benchmark::State & state)
{
	Collision const & zone = getZone();
	std::vector<Move> const & moves = getMoves();
	size_t allocations = 0;
	// The check runs here too, so a mismatch fails both benchmarks. The blocked count is not
	// needed here.
	static_cast<void>(checkAnswers(state, allocations));
	for (auto _ : state)
		for (Move const & move : moves)
		{
			Vector2d end = move.to;
			Vector2d normal;
			bool const free = CollisionTestKit::findFlatMoveHit(zone, move.from, end, normal, cs_radius);
			Vector2d const result = free ? move.to : end + normal * 0.01f;
			benchmark::DoNotOptimize(free);
			benchmark::DoNotOptimize(result);
		}
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(moves.size()));
}
BENCHMARK(BM_CollisionResolvePositionFlatLoopReference)->Unit(benchmark::kMicrosecond);
