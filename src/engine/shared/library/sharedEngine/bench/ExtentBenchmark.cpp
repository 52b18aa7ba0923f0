/*
 * Compares segment queries on an extent built over a triangle list with a triangle-by-triangle
 * search of the same list, on a height-field terrain and on a scattered rock field. Meshes,
 * extents and segment sets are built on first use in function-local statics and then shared by
 * every benchmark, so their setup stays outside the timed loops. Nearest-hit runs also report the
 * share of segments that hit and how many triangles the extent tested per segment. Any-hit runs
 * only ask whether a segment hits at all. A last benchmark times building the terrain extent
 * itself.
 */
#include "shared/extent/IndexedTriangleListExtent.h"
#include "shared/math/IndexedTriangleList.h"
#include "shared/random/RandomGenerator.h"

#include "testSupport/TriangleMeshes.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace ExtentBenchmarkNamespace
{
	// Each timed iteration runs every segment once, and items processed counts segments.
	int const cms_numberOfSegments = 256;

	// 225 × 225 vertices a unit apart: 100,352 triangles over 224 × 224 units, heights within ±10.
	IndexedTriangleList const & getTerrain()
	{
		// A fixed seed makes every run build the same mesh, so figures compare across runs.
		static IndexedTriangleList const terrain = TriangleMeshes::makeTerrain(2026, 225, 1.0f, 20.0f);
		return terrain;
	}

	// 5,000 rocks of 20 triangles, up to 1.5 units across, strewn through a 200-unit cube.
	IndexedTriangleList const & getRocks()
	{
		static IndexedTriangleList const rocks = TriangleMeshes::makeRockField(2026, 5000, 100.0f, 1.5f);
		return rocks;
	}

	IndexedTriangleListExtent const & makeExtent(IndexedTriangleList const & list)
	{
		// Allocated and never deleted, so the reference held in the static stays valid for every
		// benchmark and no destructor runs at exit.
		IndexedTriangleListExtent * const built = new IndexedTriangleListExtent(list);
		// Here and in OctreeBuild, finishCreation follows construction before any query.
		built->finishCreation();
		return *built;
	}

	IndexedTriangleListExtent const & getTerrainExtent()
	{
		static IndexedTriangleListExtent const & extent = makeExtent(getTerrain());
		return extent;
	}

	IndexedTriangleListExtent const & getRockExtent()
	{
		static IndexedTriangleListExtent const & extent = makeExtent(getRocks());
		return extent;
	}

	// Picking rays: from above the terrain down through it, leaning up to 20 units sideways.
	std::vector<TriangleMeshes::Segment> const & getTerrainSegments()
	{
		static std::vector<TriangleMeshes::Segment> const segments = []()
		{
			RandomGenerator random(99);
			std::vector<TriangleMeshes::Segment> made;
			for (int n = 0; n < cms_numberOfSegments; ++n)
			{
				// Starts sit 25 up and end 50 lower, so each segment spans heights from 25 to -25,
				// crossing the terrain band; e.g. start (10, 25, -30) with lean (5, -50, -2) ends
				// at (15, -25, -32).
				Vector const start(random.random(-100.0f, 100.0f), 25.0f, random.random(-100.0f, 100.0f));
				Vector const end = start + Vector(random.random(-20.0f, 20.0f), -50.0f, random.random(-20.0f, 20.0f));
				made.push_back(TriangleMeshes::Segment{start, end});
			}
			return made;
		}();
		return segments;
	}

	// Lines of sight through the rocks, up to 100 units long.
	std::vector<TriangleMeshes::Segment> const & getRockSegments()
	{
		static std::vector<TriangleMeshes::Segment> const segments = TriangleMeshes::makeSegments(99, cms_numberOfSegments, 100.0f, 100.0f);
		return segments;
	}

	void runNearestHitOctree(benchmark::State & state, IndexedTriangleListExtent const & extent, std::vector<TriangleMeshes::Segment> const & segments)
	{
		// The tested-triangle count is global, so it is zeroed here to cover only this run's
		// queries.
		IndexedTriangleListExtent::resetCounters();
		int hits = 0;
		for (auto _ : state)
		{
			// Hits restart each pass, so hitShare reflects one pass over the segments; e.g. 200
			// hits of 256 gives about 0.78.
			hits = 0;
			for (TriangleMeshes::Segment const & segment : segments)
			{
				Vector point;
				bool const hit = extent.intersect(segment.start, segment.end, point);
				benchmark::DoNotOptimize(point);
				hits += hit ? 1 : 0;
			}
		}
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(segments.size()));
		state.counters["hitShare"] = static_cast<double>(hits) / static_cast<double>(segments.size());
		// Divides by every query made, e.g. 3 iterations × 256 segments = 768.
		state.counters["testedPerSegment"] = static_cast<double>(IndexedTriangleListExtent::getTestedTriangles()) / static_cast<double>(state.iterations() * static_cast<int64_t>(segments.size()));
	}

	void runNearestHitBruteForce(benchmark::State & state, IndexedTriangleList const & list, std::vector<TriangleMeshes::Segment> const & segments)
	{
		for (auto _ : state)
		{
			for (TriangleMeshes::Segment const & segment : segments)
			{
				Vector point;
				// Both the result and the written point are kept live, so neither the test nor the
				// point computation can be dropped.
				benchmark::DoNotOptimize(list.intersect(segment.start, segment.end, point));
				benchmark::DoNotOptimize(point);
			}
		}
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(segments.size()));
	}

	void runAnyHitOctree(benchmark::State & state, IndexedTriangleListExtent const & extent, std::vector<TriangleMeshes::Segment> const & segments)
	{
		// The overload without an output point only answers whether the segment hits.
		for (auto _ : state)
			for (TriangleMeshes::Segment const & segment : segments)
				benchmark::DoNotOptimize(extent.intersect(segment.start, segment.end));
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(segments.size()));
	}

	void runAnyHitBruteForce(benchmark::State & state, IndexedTriangleList const & list, std::vector<TriangleMeshes::Segment> const & segments)
	{
		for (auto _ : state)
			for (TriangleMeshes::Segment const & segment : segments)
				benchmark::DoNotOptimize(list.intersect(segment.start, segment.end));
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(segments.size()));
	}
}

using namespace ExtentBenchmarkNamespace;

// Each octree figure stands beside the reference under it: the list searched triangle by triangle.
static void SegmentNearestHitOctreeTerrain(benchmark::State & state)
{
	runNearestHitOctree(state, getTerrainExtent(), getTerrainSegments());
}
BENCHMARK(SegmentNearestHitOctreeTerrain);

static void SegmentNearestHitBruteForceTerrain(benchmark::State & state)
{
	runNearestHitBruteForce(state, getTerrain(), getTerrainSegments());
}
BENCHMARK(SegmentNearestHitBruteForceTerrain);

static void SegmentAnyHitOctreeTerrain(benchmark::State & state)
{
	runAnyHitOctree(state, getTerrainExtent(), getTerrainSegments());
}
BENCHMARK(SegmentAnyHitOctreeTerrain);

static void SegmentAnyHitBruteForceTerrain(benchmark::State & state)
{
	runAnyHitBruteForce(state, getTerrain(), getTerrainSegments());
}
BENCHMARK(SegmentAnyHitBruteForceTerrain);

static void SegmentNearestHitOctreeRocks(benchmark::State & state)
{
	runNearestHitOctree(state, getRockExtent(), getRockSegments());
}
BENCHMARK(SegmentNearestHitOctreeRocks);

static void SegmentNearestHitBruteForceRocks(benchmark::State & state)
{
	runNearestHitBruteForce(state, getRocks(), getRockSegments());
}
BENCHMARK(SegmentNearestHitBruteForceRocks);

static void SegmentAnyHitOctreeRocks(benchmark::State & state)
{
	runAnyHitOctree(state, getRockExtent(), getRockSegments());
}
BENCHMARK(SegmentAnyHitOctreeRocks);

static void SegmentAnyHitBruteForceRocks(benchmark::State & state)
{
	runAnyHitBruteForce(state, getRocks(), getRockSegments());
}
BENCHMARK(SegmentAnyHitBruteForceRocks);

static void OctreeBuild(benchmark::State & state)
{
	IndexedTriangleList const & list = getTerrain();
	for (auto _ : state)
	{
		// The extent is built and destroyed inside the loop, so destruction time is in the figure
		// as well.
		IndexedTriangleListExtent extent(list);
		extent.finishCreation();
		benchmark::DoNotOptimize(extent.getRoot().get());
	}
	// Three indices per triangle, so the terrain counts 100,352 items per build.
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.getIndices().size() / 3));
}
BENCHMARK(OctreeBuild)->Unit(benchmark::kMillisecond);
