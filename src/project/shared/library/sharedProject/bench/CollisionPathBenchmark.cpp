#include "BenchmarkKit.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/random/RandomGenerator.h"

#include "testSupport/CollisionFiles.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

namespace CollisionPathBenchmarkNamespace
{
	int const cs_pillarColumns = 10;
	int const cs_pillarRows = 10;
	float const cs_pillarSpacing = 20.0f;
	float const cs_pillarSide = 6.0f;
	float const cs_roomSide = cs_pillarSpacing * static_cast<float>(cs_pillarColumns) + 10.0f;
	int const cs_pairCount = 1000;
	float const cs_radius = 0.5f;
	size_t const cs_pointsOfVisibility = 400;

	struct Pair
	{
		Vector2d from;
		Vector2d to;
	};

	// A square room holding 10 × 10 square pillars 6 across and 14 apart: the pillars' 400
	// corners are the points of visibility, linked once into the graph.
	Collision const & getZone()
	{
		static std::shared_ptr<Collision> const zone = [] {
			installBenchmarkCollision();
			std::vector<CollisionFiles::Polygon> polygons{CollisionFiles::makeRoom(0.0f, 0.0f, cs_roomSide, cs_roomSide)};
			for (int row = 0; row < cs_pillarRows; ++row)
				for (int column = 0; column < cs_pillarColumns; ++column)
				{
					float const x = 10.0f + static_cast<float>(column) * cs_pillarSpacing;
					float const y = 10.0f + static_cast<float>(row) * cs_pillarSpacing;
					polygons.push_back(CollisionFiles::makeBlock(x, y, x + cs_pillarSide, y + cs_pillarSide));
				}
			std::shared_ptr<DataFileReadInterface> const reader = CollisionFiles::open(CollisionFiles::File(polygons));
			std::shared_ptr<Collision> const made = Collision::load(*reader);
			made->findPointsOfVisibility();
			made->buildVisibilityGraph();
			return made;
		}();
		return *zone;
	}

	bool isOnTheFloor(Vector2d const & point)
	{
		for (int row = 0; row < cs_pillarRows; ++row)
			for (int column = 0; column < cs_pillarColumns; ++column)
			{
				float const x = 10.0f + static_cast<float>(column) * cs_pillarSpacing;
				float const y = 10.0f + static_cast<float>(row) * cs_pillarSpacing;
				float const margin = cs_radius + 0.1f;
				if (point.x > x - margin && point.x < x + cs_pillarSide + margin && point.y > y - margin && point.y < y + cs_pillarSide + margin)
					return false;
			}
		return true;
	}

	// 1,000 pairs of places on the floor that no straight walk joins, the same in every run:
	// each one a search of the graph.
	std::vector<Pair> const & getPairs()
	{
		static std::vector<Pair> const pairs = [] {
			Collision const & zone = getZone();
			RandomGenerator random(2027);
			std::vector<Pair> made;
			float const inset = cs_radius + 1.0f;
			while (made.size() < static_cast<size_t>(cs_pairCount))
			{
				Vector2d const from(random.random(inset, cs_roomSide - inset), random.random(inset, cs_roomSide - inset));
				Vector2d const to(random.random(inset, cs_roomSide - inset), random.random(inset, cs_roomSide - inset));
				Vector2d ignored;
				if (isOnTheFloor(from) && isOnTheFloor(to) && !zone.resolvePosition(from, to, ignored, cs_radius))
					made.push_back({from, to});
			}
			return made;
		}();
		return pairs;
	}

	// The connections of each point, from the sorted list: where its run starts.
	std::vector<size_t> const & getFirstConnections()
	{
		static std::vector<size_t> const first = [] {
			Collision const & zone = getZone();
			std::vector<Collision::Connection> const & connections = zone.getConnections();
			std::vector<size_t> made(zone.getPointsOfVisibility().size() + 1, connections.size());
			for (size_t i = connections.size(); i-- > 0;)
				made[static_cast<size_t>(connections[i].from)] = i;
			for (size_t point = made.size() - 1; point-- > 0;)
				made[point] = std::min(made[point], made[point + 1]);
			return made;
		}();
		return first;
	}

	// The plain search: Dijkstra over the points, the start links as the first distances and
	// the end links as edges into one more node; the shortest distance, or a negative one.
	float searchByDijkstra(std::vector<Collision::Link> const & startLinks, std::vector<Collision::Link> const & endLinks)
	{
		Collision const & zone = getZone();
		std::vector<Collision::Connection> const & connections = zone.getConnections();
		std::vector<size_t> const & first = getFirstConnections();
		size_t const points = zone.getPointsOfVisibility().size();
		std::vector<float> distance(points, std::numeric_limits<float>::infinity());
		std::vector<float> toEnd(points, std::numeric_limits<float>::infinity());
		for (Collision::Link const & link : endLinks)
			toEnd[static_cast<size_t>(link.point)] = std::min(toEnd[static_cast<size_t>(link.point)], link.distance);
		typedef std::pair<float, int32> Entry;
		std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
		for (Collision::Link const & link : startLinks)
			if (link.distance < distance[static_cast<size_t>(link.point)])
			{
				distance[static_cast<size_t>(link.point)] = link.distance;
				open.push({link.distance, link.point});
			}
		float best = std::numeric_limits<float>::infinity();
		while (!open.empty())
		{
			Entry const entry = open.top();
			open.pop();
			if (entry.first >= best)
				break;
			size_t const point = static_cast<size_t>(entry.second);
			if (entry.first > distance[point])
				continue;
			best = std::min(best, entry.first + toEnd[point]);
			for (size_t i = first[point]; i < first[point + 1]; ++i)
			{
				size_t const next = static_cast<size_t>(connections[i].to);
				float const through = entry.first + connections[i].distance;
				if (through < distance[next])
				{
					distance[next] = through;
					open.push({through, connections[i].to});
				}
			}
		}
		return std::isinf(best) ? -1.0f : best;
	}

	// The reference's whole query: the straight walk tried, then the links and the search.
	float findPathByDijkstra(Pair const & pair)
	{
		Collision const & zone = getZone();
		Vector2d result;
		if (zone.resolvePosition(pair.from, pair.to, result, cs_radius))
			return pair.from.magnitudeBetween(pair.to);
		std::vector<Collision::Link> startLinks;
		std::vector<Collision::Link> endLinks;
		if (!zone.linkStart(pair.from, cs_radius, startLinks) || !zone.linkEnd(pair.to, cs_radius, endLinks))
			return -1.0f;
		return searchByDijkstra(startLinks, endLinks);
	}

	// The distance over the graph of the points the A* search gives.
	float graphDistance(std::deque<int32> const & points, std::vector<Collision::Link> const & startLinks, std::vector<Collision::Link> const & endLinks)
	{
		Collision const & zone = getZone();
		float total = 0.0f;
		for (Collision::Link const & link : startLinks)
			if (link.point == points.front())
				total += link.distance;
		for (size_t i = 1; i < points.size(); ++i)
			for (Collision::Connection const & connection : zone.getConnections())
				if (connection.from == points[i - 1] && connection.to == points[i])
				{
					total += connection.distance;
					break;
				}
		for (Collision::Link const & link : endLinks)
			if (link.point == points.back())
				total += link.distance;
		return total;
	}

	// The path search and the reference find the same pairs joined, and the A* search's
	// distance is never below the shortest; counts the pairs it joins by the shortest way
	// (its Manhattan estimate can overstate what is left, so it need not find the shortest).
	void checkAnswers(benchmark::State & state)
	{
		Collision const & zone = getZone();
		if (zone.getPointsOfVisibility().size() != cs_pointsOfVisibility)
			state.SkipWithError("the zone does not hold 400 points of visibility");
		int joined = 0;
		int shortest = 0;
		double excess = 0.0;
		for (Pair const & pair : getPairs())
		{
			std::deque<Vector2d> path;
			bool const found = zone.findPath(pair.from, pair.to, path, cs_radius);
			float const reference = findPathByDijkstra(pair);
			if (found != (reference >= 0.0f))
				state.SkipWithError("the path search and Dijkstra joined other pairs");
			if (!found)
				continue;
			++joined;
			std::vector<Collision::Link> startLinks;
			std::vector<Collision::Link> endLinks;
			zone.linkStart(pair.from, cs_radius, startLinks);
			zone.linkEnd(pair.to, cs_radius, endLinks);
			std::deque<int32> const points = Collision::searchVisibilityGraph(startLinks, endLinks, zone.getConnections(), zone.getPointsOfVisibility(), pair.to, cs_radius);
			float const distance = points.empty() ? reference : graphDistance(points, startLinks, endLinks);
			if (distance < reference - 1e-3f)
				state.SkipWithError("the path search found a way shorter than the shortest");
			shortest += distance <= reference + 1e-3f ? 1 : 0;
			excess += reference > 0.0f ? static_cast<double>(distance / reference) - 1.0 : 0.0;
		}
		state.counters["joinedShare"] = static_cast<double>(joined) / static_cast<double>(getPairs().size());
		state.counters["shortestShare"] = joined > 0 ? static_cast<double>(shortest) / static_cast<double>(joined) : 0.0;
		// How much longer than the shortest the estimate's answers are, on average.
		state.counters["meanExcess"] = joined > 0 ? excess / static_cast<double>(joined) : 0.0;
	}

	// What the graph is: its storage and its links. A query that built it again would leave
	// another.
	struct GraphState
	{
		Collision::Connection const * storage;
		size_t connections;
		size_t points;

		explicit GraphState(Collision const & zone) :
			storage(zone.getConnections().data()),
			connections(zone.getConnections().size()),
			points(zone.getPointsOfVisibility().size())
		{
		}

		bool operator==(GraphState const & other) const = default;
	};
}

using namespace CollisionPathBenchmarkNamespace;

// The walking path for every pair in turn: the straight walk tried, the shared corner, the
// links and the A* search of the visibility graph built once.
static void BM_CollisionFindPath(benchmark::State & state)
{
	Collision const & zone = getZone();
	std::vector<Pair> const & pairs = getPairs();
	checkAnswers(state);
	GraphState const before(zone);
	for (auto _ : state)
		for (Pair const & pair : pairs)
		{
			std::deque<Vector2d> path;
			benchmark::DoNotOptimize(zone.findPath(pair.from, pair.to, path, cs_radius));
			benchmark::DoNotOptimize(path);
		}
	state.counters["graphRebuilds"] = GraphState(zone) == before ? 0.0 : 1.0;
	state.counters["connections"] = static_cast<double>(zone.getConnections().size());
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(BM_CollisionFindPath)->Unit(benchmark::kMicrosecond);

// The reference: the same pairs, the straight walk tried, the same links, and a plain
// Dijkstra over the same graph.
static void BM_CollisionFindPathDijkstraReference(benchmark::State & state)
{
	std::vector<Pair> const & pairs = getPairs();
	checkAnswers(state);
	for (auto _ : state)
		for (Pair const & pair : pairs)
			benchmark::DoNotOptimize(findPathByDijkstra(pair));
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(BM_CollisionFindPathDijkstraReference)->Unit(benchmark::kMicrosecond);
