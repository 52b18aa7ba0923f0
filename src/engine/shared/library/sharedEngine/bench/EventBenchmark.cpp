#include "shared/event/Event.h"

#include "testSupport/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// One firing of an event to 1, 10 and 100 subscribers, each beside a plain loop that calls
// the same subscribers' same handlers, and counting the heap allocations per firing:
// - subscribers of one class, its handler a plain member function: beside direct calls of it;
// - subscribers of four classes taking turns, as a real event's are, their handler the
//   override of a virtual function: beside a loop over pointers to the base calling it.

namespace EventBenchmarkNamespace
{
	EventType<int> const s_tick("BenchmarkTickEvent");

	class Counter
	{
	public:
		__attribute__((noinline)) void onTick(int value) { m_total += value; benchmark::DoNotOptimize(m_total); }
		long m_total = 0;
	};

	class Listener
	{
	public:
		virtual ~Listener() = default;
		virtual void onTick(int value) = 0;
	};

	template <int factor>
	class MixedListener : public Listener
	{
	public:
		void onTick(int const value) override { m_total += factor * value; benchmark::DoNotOptimize(m_total); }
		long m_total = 0;
	};

	template <typename Subscriber>
	void subscribe(LocalEventContext & owner, Subscriber & subscriber)
	{
		s_tick.subscribe(owner, &subscriber, &Subscriber::onTick);
	}

	// Made on the heap one after the other, classes in turn, as subscribers come and go.
	std::vector<std::unique_ptr<Listener>> makeMixedListeners(size_t const count)
	{
		std::vector<std::unique_ptr<Listener>> listeners;
		for (size_t i = 0; i < count; ++i)
			switch (i % 4)
			{
			case 0: listeners.push_back(std::make_unique<MixedListener<1>>()); break;
			case 1: listeners.push_back(std::make_unique<MixedListener<2>>()); break;
			case 2: listeners.push_back(std::make_unique<MixedListener<3>>()); break;
			default: listeners.push_back(std::make_unique<MixedListener<4>>()); break;
			}
		return listeners;
	}

	void subscribeMixed(LocalEventContext & owner, std::vector<std::unique_ptr<Listener>> const & listeners)
	{
		for (size_t i = 0; i < listeners.size(); ++i)
			switch (i % 4)
			{
			case 0: subscribe(owner, static_cast<MixedListener<1> &>(*listeners[i])); break;
			case 1: subscribe(owner, static_cast<MixedListener<2> &>(*listeners[i])); break;
			case 2: subscribe(owner, static_cast<MixedListener<3> &>(*listeners[i])); break;
			default: subscribe(owner, static_cast<MixedListener<4> &>(*listeners[i])); break;
			}
	}

	void fireEvents(benchmark::State & state, LocalEventContext & owner)
	{
		AllocationCounter const counter;
		for (auto _ : state)
			s_tick.fire(owner, 1);
		state.counters["allocationsPerFiring"] = state.iterations() ? static_cast<double>(counter.getAllocations()) / static_cast<double>(state.iterations()) : 0.0;
		state.SetItemsProcessed(state.iterations() * state.range(0));
	}
}

using namespace EventBenchmarkNamespace;

static void EventFire(benchmark::State & state)
{
	LocalEventContext owner;
	std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
	for (Counter & counter : counters)
		subscribe(owner, counter);
	fireEvents(state, owner);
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

static void EventFireMixedClasses(benchmark::State & state)
{
	LocalEventContext owner;
	std::vector<std::unique_ptr<Listener>> const listeners = makeMixedListeners(static_cast<size_t>(state.range(0)));
	subscribeMixed(owner, listeners);
	fireEvents(state, owner);
}
BENCHMARK(EventFireMixedClasses)->Arg(10)->Arg(100);

static void ReferenceVirtualCallsMixedClasses(benchmark::State & state)
{
	std::vector<std::unique_ptr<Listener>> const listeners = makeMixedListeners(static_cast<size_t>(state.range(0)));
	std::vector<Listener *> targets;
	for (std::unique_ptr<Listener> const & listener : listeners)
		targets.push_back(listener.get());
	benchmark::DoNotOptimize(targets.data());
	for (auto _ : state)
		for (Listener * listener : targets)
			listener->onTick(1);
	state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReferenceVirtualCallsMixedClasses)->Arg(10)->Arg(100);
