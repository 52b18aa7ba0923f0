// The minimap's choice of markers over 500 objects of a session: 100 players, 200 creatures
// and 200 objects whose templates hold a minimap display template. Beside it the reference:
// a walk over the same object map reading the same property templates of each object's
// template.
#include "BenchmarkEngine.h"
#include "../test/game/SessionTestKit.h"

#include "shared/property/MinimapDisplayPropertyTemplate.h"
#include "shared/window/ClientGameServerWindowDrawCommands.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"

#include "testSupport/DataFileBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace MinimapBenchmarkNamespace
{
	// Ids run 1 to 500; the counts the checks expect (200 displayed objects) come from this value
	// divided by five.
	int const cs_objectCount = 500;
	char const * const cs_creatureTemplate = "object/minimap_creature.obt";
	char const * const cs_displayedTemplate = "object/minimap_displayed.obt";
	char const * const cs_plainTemplate = "object/minimap_plain.obt";

	// Every fifth object a player, two in five creatures, two in five displayed objects.
	class Setup
	{
	public:
		// One player template shared by every PlayerProperty added below.
		Setup() :
			playerTemplate(std::make_shared<PlayerPropertyTemplate>(CrcString("bench/player")))
		{
			TestDataKit & data = BenchmarkEngine::get().data;
			data.writeFile(cs_creatureTemplate, SessionTestKitNamespace::objectTemplateFile({"AIPR"}));
			data.writeFile(cs_plainTemplate, SessionTestKitNamespace::objectTemplateFile({"VALU"}));
			DataFileBuilder displayed;
			// Each end() closes the most recently opened form or chunk. After the MDPT form, the
			// three ends on the next line close PROP, 0003 and OBJT, so this template carries both
			// a VALU and an MDPT property template.
			displayed.form("OBJT").form("0003").form("PROP");
			displayed.form("VALU").chunk("DATA").i32(0).end().end();
			displayed.form("MDPT").form("0001").chunk("DATA").str("marker").i8(0).end().end().end();
			displayed.end().end().end();
			data.writeFile(cs_displayedTemplate, displayed.toIff());
			SessionTestKitNamespace::bindPropertyKinds();
			MinimapDisplayPropertyTemplate::install();
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			// Twelve zero bytes serve as every object's baselines; each object gets a fresh reader
			// over them, since reading advances the reader.
			std::string const baselines(12, '\0');
			for (int id = 1; id <= cs_objectCount; ++id)
			{
				// For example, id 7 gives 7 % 5 = 2, a creature; id 9 gives 4, a displayed object;
				// id 10 gives 0, a plain object.
				char const * const name = id % 5 == 0 ? cs_plainTemplate : (id % 5 < 3 ? cs_creatureTemplate : cs_displayedTemplate);
				MessageReader reader("bench", baselines.data(), baselines.size());
				Transform transform;
				// A grid 25 wide: id 26 lands at x 1, z 1.
				transform.setPosition(Vector(static_cast<float>(id % 25), 0.0f, static_cast<float>(id / 25)));
				CreateObjectEvent::fire(*session, static_cast<uint32>(id), CrcString(name), transform, reader);
				// The plain-template objects become the 100 players by getting a PlayerProperty
				// after creation.
				if (id % 5 == 0)
				{
					std::shared_ptr<Object> const object = model->getObjectById(static_cast<uint32>(id));
					object->addProperty(std::make_shared<PlayerProperty>(*object, playerTemplate));
				}
			}
			// Built only after all 500 objects exist in the model.
			command = std::make_shared<ClientGameServerWindow::MinimapDrawCommand>(nullptr, model);
		}

		std::shared_ptr<PlayerPropertyTemplate const> const playerTemplate;
		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::shared_ptr<ClientGameServerWindow::MinimapDrawCommand> command;
	};

	Setup & getSetup()
	{
		static Setup setup;
		return setup;
	}
}

using namespace MinimapBenchmarkNamespace;

static void BM_MinimapMarkersOf500Objects(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
	{
		// Each iteration collects the markers again over the whole object map.
		setup.command->collectMarkers();
		benchmark::DoNotOptimize(setup.command->getMarkers().data());
	}
	// Every object but the displayed ones' hidden none: all 500 are drawn.
	if (setup.command->getMarkers().size() != static_cast<size_t>(cs_objectCount))
		state.SkipWithError("not every object got its marker");
	state.SetItemsProcessed(state.iterations() * cs_objectCount);
}
BENCHMARK(BM_MinimapMarkersOf500Objects)->Unit(benchmark::kMicrosecond);

// Reference: the same map walked, each template's display, trigger and conversation
// templates looked up.
static void BM_ReferenceTemplateLookupsOf500Objects(benchmark::State & state)
{
	Setup & setup = getSetup();
	// Of these three tags, only the displayed template written above holds one (MDPT).
	Tag const tags[] = {makeTag("MDPT"), makeTag("TRIP"), makeTag("CVNP")};
	long found = 0;
	for (auto _ : state)
	{
		found = 0;
		for (auto const & entry : setup.model->getObjectsById())
		{
			// Objects without a template are skipped by the null check below.
			std::shared_ptr<ObjectTemplate const> const & objectTemplate = entry.second->getObjectTemplate();
			for (Tag const tag : tags)
				if (objectTemplate && objectTemplate->getPropertyTemplate(tag))
					++found;
		}
		benchmark::DoNotOptimize(found);
	}
	// Expects 2 * 500 / 5 = 200: one MDPT hit for each displayed object.
	if (found != 2 * cs_objectCount / 5)
		state.SkipWithError("the displayed objects' templates were not found");
	state.SetItemsProcessed(state.iterations() * cs_objectCount);
}
BENCHMARK(BM_ReferenceTemplateLookupsOf500Objects)->Unit(benchmark::kMicrosecond);
