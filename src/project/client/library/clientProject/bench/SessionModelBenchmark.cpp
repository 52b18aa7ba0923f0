#include "BenchmarkEngine.h"
#include "../test/game/SessionTestKit.h"

#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"


#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SessionModelBenchmarkNamespace
{
	int const cs_objectCount = 1000;
	char const * const cs_templateName = "object/mover.obt";

	// The engine over a data kit with the servers' key and a template of three properties that
	// read baselines, and one session model, made once for every benchmark.
	class Setup
	{
	public:
		Setup()
		{
			BenchmarkEngine::get().data.writeFile(cs_templateName, SessionTestKitNamespace::objectTemplateFile({"MOTN", "VALU", "CDAT"}));
			SessionTestKitNamespace::bindPropertyKinds();
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			baselines = WireBuilder().u32(1).u32(2).u32(3).bytes();
		}

		void createAll()
		{
			CrcString const name(cs_templateName);
			for (int id = 1; id <= cs_objectCount; ++id)
			{
				MessageReader reader("bench", baselines.data(), baselines.size());
				CreateObjectEvent::fire(*session, static_cast<uint32>(id), name, Transform(), reader);
			}
		}

		void destroyAll()
		{
			for (int id = 1; id <= cs_objectCount; ++id)
				DestroyObjectEvent::fire(*session, DestroyObjectMessage(static_cast<uint32>(id), 0));
		}

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::string baselines;
	};

	Setup & getSetup()
	{
		static Setup setup;
		return setup;
	}
}

using namespace SessionModelBenchmarkNamespace;

// 1,000 objects from create events: template, notifications, queries, baselines, world, map.
static void BM_SessionCreateObjectEvents(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
	{
		setup.createAll();
		state.PauseTiming();
		setup.destroyAll();
		state.ResumeTiming();
	}
	state.SetItemsProcessed(state.iterations() * cs_objectCount);
}
BENCHMARK(BM_SessionCreateObjectEvents)->Unit(benchmark::kMicrosecond);

// The reference: the same objects made from their template and added to a world.
static void BM_ReferenceCreateObjectAndAddToWorld(benchmark::State & state)
{
	getSetup();
	World world("reference", true, false);
	WorldObjectNotification notification(&world, 2);
	CrcString const name(cs_templateName);
	std::vector<std::shared_ptr<Object>> objects;
	objects.reserve(cs_objectCount);
	for (auto _ : state)
	{
		for (int id = 1; id <= cs_objectCount; ++id)
		{
			std::shared_ptr<Object> const object = ObjectTemplateList::createObject(name);
			object->addNotification(&notification, false);
			object->addToWorld();
			objects.push_back(object);
		}
		state.PauseTiming();
		for (std::shared_ptr<Object> const & object : objects)
			object->removeFromWorld();
		objects.clear();
		state.ResumeTiming();
	}
	state.SetItemsProcessed(state.iterations() * cs_objectCount);
}
BENCHMARK(BM_ReferenceCreateObjectAndAddToWorld)->Unit(benchmark::kMicrosecond);

// "GetObjectByIdQuery" on the session context over 1,000 objects.
static void BM_SessionGetObjectByIdQuery(benchmark::State & state)
{
	Setup & setup = getSetup();
	setup.createAll();
	uint32 id = 0;
	for (auto _ : state)
	{
		id = id % cs_objectCount + 1;
		benchmark::DoNotOptimize(GetObjectByIdQuery::ask(*setup.session, id));
	}
	setup.destroyAll();
}
BENCHMARK(BM_SessionGetObjectByIdQuery);

// The reference: a lookup in an ordered map of the same size.
static void BM_ReferenceMapLookup(benchmark::State & state)
{
	getSetup();
	std::map<uint32, std::shared_ptr<Object>> map;
	for (int id = 1; id <= cs_objectCount; ++id)
		map[static_cast<uint32>(id)] = std::make_shared<Object>();
	uint32 id = 0;
	for (auto _ : state)
	{
		id = id % cs_objectCount + 1;
		auto const found = map.find(id);
		std::shared_ptr<Object> answer = found != map.end() ? found->second : std::shared_ptr<Object>();
		benchmark::DoNotOptimize(answer);
	}
}
BENCHMARK(BM_ReferenceMapLookup);
