#include "BenchmarkKit.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/random/RandomGenerator.h"

#include "testSupport/CollisionFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <set>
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

	// The path goes through points of visibility alone (moved out by the radius and a
	// hundredth) to its end: no turn at the corner that both blocking walls share.
	bool isThroughTheGraph(Collision const & zone, std::deque<Vector2d> const & path)
	{
		for (size_t i = 0; i + 1 < path.size(); ++i)
		{
			bool found = false;
			for (Collision::Corner const * const corner : zone.getPointsOfVisibility())
				found = found || path[i].magnitudeBetween(corner->position + corner->extrusion * (cs_radius + 0.01f)) < 1e-4f;
			if (!found)
				return false;
		}
		return true;
	}

	// 1,000 pairs of places on the floor that no straight walk and no turn at one shared
	// corner joins, the same in every run: each one a search of the graph.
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
				if (!isOnTheFloor(from) || !isOnTheFloor(to) || zone.resolvePosition(from, to, ignored, cs_radius))
					continue;
				std::deque<Vector2d> path;
				if (!zone.findPath(from, to, path, cs_radius) || isThroughTheGraph(zone, path))
					made.push_back({from, to});
			}
			return made;
		}();
		return pairs;
	}

	// The plain search, in the containers the search is described with: A* over the same graph
	// with the same estimate (the Manhattan distance from the point moved out by the radius to
	// the end), ordered maps from node to cost, total and predecessor, an ordered set of closed
	// nodes, and the open list an array heap arranged afresh after each expansion. Its sift-down
	// breaks ties as described (the smaller child, the left one on equal totals, moves up when
	// it does not exceed its parent), so equal totals, which the regular grid of pillars gives
	// often, are expanded in the same order and the answers are the same. An end link k is the
	// node -1 - k. The distance of the path found and its points, or a negative distance.
	float searchByAStar(std::vector<Collision::Link> const & startLinks, std::vector<Collision::Link> const & endLinks, Vector2d const & end, std::vector<int32> & found)
	{
		Collision const & zone = getZone();
		std::vector<Collision::Connection> const & connections = zone.getConnections();
		std::vector<Collision::Corner const *> const & corners = zone.getPointsOfVisibility();
		std::map<int32, float> cost;
		std::map<int32, float> total;
		std::map<int32, int32> previous;
		std::set<int32> closed;
		std::vector<int32> open;
		auto const estimate = [&](int32 const point) {
			Vector2d const position = corners[static_cast<size_t>(point)]->position + corners[static_cast<size_t>(point)]->extrusion * cs_radius;
			return std::fabs(position.x - end.x) + std::fabs(position.y - end.y);
		};
		auto const siftDown = [&](size_t index) {
			for (size_t child = 2 * index + 1; child < open.size(); index = child, child = 2 * index + 1)
			{
				if (child + 1 < open.size() && total[open[child + 1]] < total[open[child]])
					++child;
				if (total[open[child]] > total[open[index]])
					return;
				std::swap(open[child], open[index]);
			}
		};
		auto const arrange = [&] {
			for (size_t i = open.size() / 2; i-- > 0;)
				siftDown(i);
		};
		auto const reach = [&](int32 const node, int32 const from, float const through, float const estimated) {
			bool const isOpen = std::find(open.begin(), open.end(), node) != open.end();
			if (isOpen && through >= cost[node])
				return;
			if (!isOpen)
				open.push_back(node);
			previous[node] = from;
			cost[node] = through;
			total[node] = through + estimated;
		};
		for (Collision::Link const & link : startLinks)
		{
			cost[link.point] = link.distance;
			total[link.point] = link.distance + estimate(link.point);
			open.push_back(link.point);
		}
		arrange();
		while (!open.empty())
		{
			int32 const node = open.front();
			if (node < 0)
			{
				found.clear();
				for (auto at = previous.find(node); at != previous.end(); at = previous.find(at->second))
					found.insert(found.begin(), at->second);
				return cost[node];
			}
			open.front() = open.back();
			open.pop_back();
			siftDown(0);
			closed.insert(node);
			// The node's run of the sorted connections.
			auto const run = std::equal_range(connections.begin(), connections.end(), Collision::Connection{static_cast<int16>(node), 0, 0.0f},
				[](Collision::Connection const & lhs, Collision::Connection const & rhs) { return lhs.from < rhs.from; });
			for (auto connection = run.first; connection != run.second; ++connection)
				if (closed.count(connection->to) == 0)
					reach(connection->to, node, cost[node] + connection->distance, estimate(connection->to));
			for (size_t k = 0; k < endLinks.size(); ++k)
				if (endLinks[k].point == node)
					reach(-1 - static_cast<int32>(k), node, cost[node] + endLinks[k].distance, 0.0f);
			arrange();
		}
		return -1.0f;
	}

	// The reference's whole query: the straight walk tried, then the links and the search.
	float findPathByAStar(Pair const & pair, std::vector<int32> & found)
	{
		Collision const & zone = getZone();
		Vector2d result;
		found.clear();
		if (zone.resolvePosition(pair.from, pair.to, result, cs_radius))
			return pair.from.magnitudeBetween(pair.to);
		std::vector<Collision::Link> startLinks;
		std::vector<Collision::Link> endLinks;
		if (!zone.linkStart(pair.from, cs_radius, startLinks) || !zone.linkEnd(pair.to, cs_radius, endLinks))
			return -1.0f;
		return searchByAStar(startLinks, endLinks, pair.to, found);
	}

	// The distance over the graph of the points a search gives, from its start link to its
	// end link.
	float graphDistance(std::vector<int32> const & points, std::vector<Collision::Link> const & startLinks, std::vector<Collision::Link> const & endLinks)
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

	// The path search and the reference join the same pairs through the same points: counts
	// the pairs joined, those whose searches went through the same points and those whose ways
	// are equally long; any difference is an error.
	void checkAnswers(benchmark::State & state)
	{
		Collision const & zone = getZone();
		if (zone.getPointsOfVisibility().size() != cs_pointsOfVisibility)
			state.SkipWithError("the zone does not hold 400 points of visibility");
		int joined = 0;
		int samePoints = 0;
		int sameDistance = 0;
		for (Pair const & pair : getPairs())
		{
			std::deque<Vector2d> path;
			bool const joinedHere = zone.findPath(pair.from, pair.to, path, cs_radius);
			std::vector<int32> points;
			float const reference = findPathByAStar(pair, points);
			if (joinedHere != (reference >= 0.0f))
				state.SkipWithError("the path search and the plain A* joined other pairs");
			if (!joinedHere)
				continue;
			++joined;
			std::vector<Collision::Link> startLinks;
			std::vector<Collision::Link> endLinks;
			zone.linkStart(pair.from, cs_radius, startLinks);
			zone.linkEnd(pair.to, cs_radius, endLinks);
			std::deque<int32> const found = Collision::searchVisibilityGraph(startLinks, endLinks, zone.getConnections(), zone.getPointsOfVisibility(), pair.to, cs_radius);
			std::vector<int32> const searched(found.begin(), found.end());
			samePoints += searched == points ? 1 : 0;
			sameDistance += !searched.empty() && std::fabs(graphDistance(searched, startLinks, endLinks) - reference) <= 1e-3f ? 1 : 0;
		}
		if (samePoints != joined || sameDistance != joined)
			state.SkipWithError("the path search and the plain A* found other ways");
		state.counters["joinedShare"] = static_cast<double>(joined) / static_cast<double>(getPairs().size());
		state.counters["samePointsShare"] = joined > 0 ? static_cast<double>(samePoints) / static_cast<double>(joined) : 0.0;
		state.counters["sameDistanceShare"] = joined > 0 ? static_cast<double>(sameDistance) / static_cast<double>(joined) : 0.0;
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

// The reference: the same pairs, the straight walk tried, the same links, and a plain A*
// over the same graph with the same estimate.
static void BM_CollisionFindPathAStarReference(benchmark::State & state)
{
	std::vector<Pair> const & pairs = getPairs();
	checkAnswers(state);
	std::vector<int32> points;
	for (auto _ : state)
		for (Pair const & pair : pairs)
		{
			benchmark::DoNotOptimize(findPathByAStar(pair, points));
			benchmark::DoNotOptimize(points);
		}
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(BM_CollisionFindPathAStarReference)->Unit(benchmark::kMicrosecond);
