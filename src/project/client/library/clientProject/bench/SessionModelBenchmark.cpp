#include "BenchmarkEngine.h"
#include "../test/game/SessionTestKit.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/math/Sphere.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

#include "testSupport/CollisionFiles.h"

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

namespace SessionModelBenchmarkNamespace
{
	int const cs_worldObjectCount = 10000;
	int const cs_awakeObjectCount = 100;
	char const * const cs_asleepTemplateName = "object/asleep.obt";
	char const * const cs_awakeTemplateName = "object/awake.obt";

	// A second model whose world holds 10,000 objects, 100 of them with a property that
	// alters every frame, and the same objects in a plain world for the reference.
	class WorldSetup
	{
	public:
		WorldSetup()
		{
			getSetup();
			BenchmarkEngine::get().data.writeFile(cs_asleepTemplateName, SessionTestKitNamespace::objectTemplateFile({"VALU"}));
			BenchmarkEngine::get().data.writeFile(cs_awakeTemplateName, SessionTestKitNamespace::objectTemplateFile({"VALU", "ALTR"}));
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			std::string const baselines = WireBuilder().u32(1).u32(2).bytes();
			referenceNotification = std::make_unique<WorldObjectNotification>(&reference, 2);
			for (int id = 1; id <= cs_worldObjectCount; ++id)
			{
				CrcString const name(id % (cs_worldObjectCount / cs_awakeObjectCount) == 0 ? cs_awakeTemplateName : cs_asleepTemplateName);
				MessageReader reader("bench", baselines.data(), baselines.size());
				CreateObjectEvent::fire(*session, static_cast<uint32>(id), name, Transform(), reader);
				std::shared_ptr<Object> const object = ObjectTemplateList::createObject(name);
				object->addNotification(referenceNotification.get(), false);
				object->addToWorld();
				referenceObjects.push_back(object);
			}
		}

		// The reference's objects leave their world before it goes.
		~WorldSetup()
		{
			for (std::shared_ptr<Object> const & object : referenceObjects)
				object->removeFromWorld();
		}

		WorldSetup(WorldSetup const &) = delete;
		WorldSetup & operator=(WorldSetup const &) = delete;

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		// Declared before the world, so it outlives the world's last removals.
		std::unique_ptr<WorldObjectNotification> referenceNotification;
		World reference{"reference", true, false};
		std::vector<std::shared_ptr<Object>> referenceObjects;
	};

	WorldSetup & getWorldSetup()
	{
		static WorldSetup setup;
		return setup;
	}
}

// One world update of the session over 10,000 objects, 100 of them awake, without a player.
static void BM_SessionAlterWorld(benchmark::State & state)
{
	WorldSetup & setup = getWorldSetup();
	for (auto _ : state)
	{
		Os::incrementFrameNumber();
		setup.model->alterWorld(0.016f);
	}
	state.SetItemsProcessed(state.iterations() * cs_worldObjectCount);
}
BENCHMARK(BM_SessionAlterWorld)->Unit(benchmark::kMicrosecond);

// The reference: the world's four lists altered over the same objects.
static void BM_ReferenceWorldAlter(benchmark::State & state)
{
	WorldSetup & setup = getWorldSetup();
	for (auto _ : state)
		for (int list = 0; list < 4; ++list)
			setup.reference.alter(list, 0.016f);
	state.SetItemsProcessed(state.iterations() * cs_worldObjectCount);
}
BENCHMARK(BM_ReferenceWorldAlter)->Unit(benchmark::kMicrosecond);

namespace SessionModelBenchmarkNamespace
{
	int const cs_segmentCount = 20000;

	// One polygon of 20,000 corners, all far from the player at the origin.
	Collision const & getFarBoundary()
	{
		static std::shared_ptr<Collision> const collision = [] {
			std::vector<Vector2d> corners;
			for (int i = 0; i < cs_segmentCount; ++i)
				corners.emplace_back(1000.0f + static_cast<float>(i % 200), 1000.0f + static_cast<float>(i / 200));
			if (!Collision::Quadrant::isInstalled())
				Collision::Quadrant::install();
			return Collision::load(*CollisionFiles::open({{CollisionFiles::makePolygon(corners)}}));
		}();
		return *collision;
	}
}

// The minimap reveal over 20,000 hidden segments, none near the player.
static void BM_SessionMinimapReveal(benchmark::State & state)
{
	Setup & setup = getSetup();
	setup.model->buildMinimap(getFarBoundary(), false);
	for (auto _ : state)
		setup.model->revealMinimap(Vector());
	if (setup.model->getHiddenMinimapSegments().size() != static_cast<size_t>(cs_segmentCount))
		state.SkipWithError("a segment was revealed");
	state.SetItemsProcessed(state.iterations() * cs_segmentCount);
}
BENCHMARK(BM_SessionMinimapReveal)->Unit(benchmark::kMicrosecond);

// The reference: the sphere test in a plain loop over the same segments.
static void BM_ReferenceSphereSegmentLoop(benchmark::State & state)
{
	Setup & setup = getSetup();
	setup.model->buildMinimap(getFarBoundary(), false);
	DynamicData::MinimapSegments const segments = setup.model->getHiddenMinimapSegments();
	Sphere const sphere(Vector(), DynamicData::cms_minimapRevealRadius);
	for (auto _ : state)
	{
		int hits = 0;
		for (DynamicData::MinimapSegment const & segment : segments)
			hits += sphere.intersectsLineSegment(segment.start, segment.end) ? 1 : 0;
		benchmark::DoNotOptimize(hits);
	}
	state.SetItemsProcessed(state.iterations() * cs_segmentCount);
}
BENCHMARK(BM_ReferenceSphereSegmentLoop)->Unit(benchmark::kMicrosecond);
