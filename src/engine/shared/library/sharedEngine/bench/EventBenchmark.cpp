#include "shared/event/Event.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace EventBenchmarkNamespace
{
	EventType<int> const s_tick("BenchmarkTickEvent");

	class Counter
	{
	public:
		__attribute__((noinline)) void onTick(int value) { m_total += value; benchmark::DoNotOptimize(m_total); }
		long m_total = 0;
	};
}

using namespace EventBenchmarkNamespace;

static void EventFire(benchmark::State & state)
{
	LocalEventContext owner;
	std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
	for (Counter & counter : counters)
		s_tick.subscribe(owner, &counter, &Counter::onTick);
	for (auto _ : state)
		s_tick.fire(owner, 1);
	state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventFire)->Arg(1)->Arg(10)->Arg(100);

static void ReferenceDirectCalls(benchmark::State & state)
{
	std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
	std::vector<Counter *> targets;
	for (Counter & counter : counters)
		targets.push_back(&counter);
	benchmark::DoNotOptimize(targets.data());
	for (auto _ : state)
		for (Counter * counter : targets)
			counter->onTick(1);
	state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReferenceDirectCalls)->Arg(1)->Arg(10)->Arg(100);
