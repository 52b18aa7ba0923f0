#include "shared/object/Object.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <memory>
#include <vector>

namespace WorldBenchmarkNamespace
{
	int const cms_busyObjects = 100;

	// Busy objects want altering at every opportunity; the others never again.
	class BenchmarkObject : public Object
	{
	public:
		explicit BenchmarkObject(bool const busy) : m_busy(busy) {}

		__attribute__((noinline)) float alter(float const elapsedSeconds) override
		{
			Object::alter(elapsedSeconds);
			++m_alters;
			benchmark::DoNotOptimize(m_alters);
			return m_busy ? 0.0f : FLT_MAX;
		}

	private:
		bool const m_busy;
		long m_alters = 0;
	};

	// A world whose one list holds the given number of objects, the busy ones spread among them.
	struct BenchmarkWorld
	{
		BenchmarkWorld(int const numberOfObjects, bool const useAlterScheduler) :
			world("benchmark", true, useAlterScheduler),
			notification(&world, 0)
		{
			int const spacing = numberOfObjects / cms_busyObjects;
			for (int i = 0; i < numberOfObjects; ++i)
			{
				std::shared_ptr<Object> const object(new BenchmarkObject(i % spacing == 0));
				object->addNotification(&notification, false);
				object->addToWorld();
			}
			// The first pass alters everything once; the idle objects then drop out of the schedule.
			world.alter(-1, 0.016f);
		}

		~BenchmarkWorld()
		{
			world.removeAllObjects();
		}

		World world;
		WorldObjectNotification notification;
	};
}

using namespace WorldBenchmarkNamespace;

// One frame of a scheduled world of N objects of which 100 want altering.
static void WorldFrameScheduled(benchmark::State & state)
{
	BenchmarkWorld fixture(static_cast<int>(state.range(0)), true);
	for (auto _ : state)
		fixture.world.alter(-1, 0.016f);
	state.SetItemsProcessed(state.iterations() * cms_busyObjects);
}
BENCHMARK(WorldFrameScheduled)->Arg(10000)->Arg(50000);

// The same world without a scheduler alters every object every frame.
static void WorldFrameUnscheduled(benchmark::State & state)
{
	BenchmarkWorld fixture(static_cast<int>(state.range(0)), false);
	for (auto _ : state)
		fixture.world.alter(-1, 0.016f);
	state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WorldFrameUnscheduled)->Arg(10000);

// Reference: a plain loop calling alter on the 100 busy objects.
static void ReferencePlainLoopOverBusyObjects(benchmark::State & state)
{
	World world("reference", true, false);
	WorldObjectNotification notification(&world, 0);
	std::vector<std::shared_ptr<Object>> objects;
	for (int i = 0; i < cms_busyObjects; ++i)
	{
		objects.push_back(std::shared_ptr<Object>(new BenchmarkObject(true)));
		objects.back()->addToWorld();
	}
	for (auto _ : state)
		for (std::shared_ptr<Object> const & object : objects)
			benchmark::DoNotOptimize(object->alter(0.016f));
	state.SetItemsProcessed(state.iterations() * cms_busyObjects);
	for (std::shared_ptr<Object> const & object : objects)
		object->removeFromWorld();
}
BENCHMARK(ReferencePlainLoopOverBusyObjects);
