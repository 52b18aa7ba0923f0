/*
 * Measures how fast an AssetLoader drains queued fetch requests for an object template that is
 * already cached, against filling the same destinations by calling the template list's fetch
 * directly. Both benchmarks hold a reference from holdCached for their whole run, so neither path
 * loads the template from data. Each loader iteration queues ten thousand requests on a fresh
 * loader with timing paused, so only the draining is timed; the loader's destruction is also left
 * out of the timing.
 */
#include "BenchmarkEngine.h"

#include "shared/utility/AssetLoader.h"

#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace AssetLoaderBenchmarkNamespace
{
	int const cs_requestCount = 10000;

	// The resource is held throughout, so every fetch finds it cached.
	std::shared_ptr<ObjectTemplate const> holdCached()
	{
		// Called only to make sure the process-wide engine exists before the list is used.
		BenchmarkEngine::get();
		return ObjectTemplateList::fetch(ObjectTemplateList::getDefaultObjectTemplateName());
	}
}

using namespace AssetLoaderBenchmarkNamespace;

// 10,000 fetch requests of a cached object template processed one per call (queued outside
// the timing).
static void BM_AssetLoaderFetchRequests(benchmark::State & state)
{
	std::shared_ptr<ObjectTemplate const> const held = holdCached();
	CrcString const & name = ObjectTemplateList::getDefaultObjectTemplateName();
	std::vector<std::shared_ptr<ObjectTemplate const>> destinations(cs_requestCount);
	for (auto _ : state)
	{
		state.PauseTiming();
		// A new loader each iteration, so no requests carry over from the previous one.
		auto loader = std::make_unique<AssetLoader>();
		for (std::shared_ptr<ObjectTemplate const> & destination : destinations)
			loader->fetch(destination, name);
		state.ResumeTiming();
		// Processes one request per call until the loader reports none pending.
		while (loader->getNumberOfPendingRequests() > 0)
			loader->processNextRequest();
		benchmark::DoNotOptimize(destinations.back().get());
		state.PauseTiming();
		loader.reset();
		state.ResumeTiming();
	}
	state.SetItemsProcessed(state.iterations() * cs_requestCount);
}
BENCHMARK(BM_AssetLoaderFetchRequests)->Unit(benchmark::kMicrosecond);

// The reference: the same 10,000 destinations filled by the list's fetch directly.
static void BM_ReferenceListFetches(benchmark::State & state)
{
	std::shared_ptr<ObjectTemplate const> const held = holdCached();
	CrcString const & name = ObjectTemplateList::getDefaultObjectTemplateName();
	std::vector<std::shared_ptr<ObjectTemplate const>> destinations(cs_requestCount);
	for (auto _ : state)
	{
		// No queue here: each destination is assigned straight from the list, with the same name
		// and count as the loader benchmark.
		for (std::shared_ptr<ObjectTemplate const> & destination : destinations)
			destination = ObjectTemplateList::fetch(name);
		benchmark::DoNotOptimize(destinations.back().get());
	}
	state.SetItemsProcessed(state.iterations() * cs_requestCount);
}
BENCHMARK(BM_ReferenceListFetches)->Unit(benchmark::kMicrosecond);
