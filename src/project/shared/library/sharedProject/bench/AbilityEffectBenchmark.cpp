/*
 * Times one frame of ability-effect count-down over 1000 objects with five effects each, and the
 * same count-down as a bare loop over timers. getCarriers builds the objects once: it installs the
 * ability services and CountingDown and writes five effect files and an object template. It then
 * creates each object and adds every effect to it by event. The first benchmark alters each
 * object's effect property through that setup and reports allocations per frame. The second
 * advances one Timer per effect directly.
 */
#include "BenchmarkKit.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectProperty.h"
#include "shared/ability/AbilityEffectPropertyTemplate.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/abilityAction/AbilityActionFactory.h"

#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/time/Timer.h"

#include "testSupport/AbilityEffectFile.h"
#include "testSupport/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace AbilityEffectBenchmarkNamespace
{
	int const cs_objects = 1000;
	int const cs_effectsPerObject = 5;
	// A 60 Hz frame, passed to every alter.
	float const cs_frameSeconds = 1.0f / 60.0f;

	// As the client runs effects: every timer counts down outside dungeons but the PvE-only ones.
	class CountingDown : public AbilityEffectInterface::Implementation
	{
	public:
		void onAbilityEffectAdded(Object &, AbilityEffect &) override {}
		void onAbilityEffectRemoved(Object &, AbilityEffect &) override {}
		bool shouldAlterAbilityEffect(Object &, AbilityEffect const & effect) override { return effect.getTemplate()->shouldCountDown(false); }
		float alterAbilityEffect(Object &, AbilityEffect & effect, float const elapsedSeconds) override { return effect.alter(elapsedSeconds); }
	};

	// 1000 objects, each carrying five long effects.
	std::vector<std::shared_ptr<Object>> const & getCarriers()
	{
		// A function-local static: setup runs on the first call only, and both benchmarks share
		// these objects.
		static std::vector<std::shared_ptr<Object>> const carriers = [] {
			TestDataKit & kit = getBenchmarkKit();
			AbilityActionFactory::install();
			AbilityEffectTemplateList::install();
			AbilityEffectPropertyTemplate::install();
			AbilityEffectInterface::install(std::make_shared<CountingDown>());
			for (int i = 0; i < cs_effectsPerObject; ++i)
			{
				AbilityEffectFile file;
				// 1e9 seconds, so no effect runs out during a run.
				file.duration = 1.0e9f;
				kit.writeFile("abilityeffect/bench" + std::to_string(i) + ".aet", file.tree().toIff());
			}
			// A carrier template whose property form holds an ability effect property entry, so
			// every object it creates carries the property that is altered.
			kit.writeFile("object/benchcarrier.obt", DataFileBuilder().form("OBJT").form("0003").form("PROP").form("AETP").chunk("0000").end().end().end().end().end().toIff());
			std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString("object/benchcarrier.obt"));
			std::vector<std::shared_ptr<Object>> made;
			for (int i = 0; i < cs_objects; ++i)
			{
				made.push_back(objectTemplate->createObject());
				for (int k = 0; k < cs_effectsPerObject; ++k)
				{
					// The result in added is not checked.
					bool added = false;
					AddAbilityEffectEvent::fire(*made.back(), CrcString(("abilityeffect/bench" + std::to_string(k) + ".aet").c_str()), nullptr, added);
				}
			}
			return made;
		}();
		return carriers;
	}
}

using namespace AbilityEffectBenchmarkNamespace;

// One frame of 1000 objects with five effects each; the allocations are counted after the first.
static void BM_AbilityEffectAlter1000Objects(benchmark::State & state)
{
	std::vector<std::shared_ptr<Object>> const & carriers = getCarriers();
	std::vector<Property *> properties;
	for (std::shared_ptr<Object> const & carrier : carriers)
		properties.push_back(carrier->getProperty(AbilityEffectProperty::getPropertyClassId()).get());
	// A warm-up frame before the counter starts, so allocations made by the first alter are not
	// counted.
	for (Property * const property : properties)
		property->alter(cs_frameSeconds);
	AllocationCounter const counter;
	for (auto _ : state)
		for (Property * const property : properties)
			benchmark::DoNotOptimize(property->alter(cs_frameSeconds));
	// Allocations counted over the whole timed loop divided by iterations; zero iterations report
	// 0 rather than divide by zero.
	state.counters["allocationsPerFrame"] = state.iterations() ? static_cast<double>(counter.getAllocations()) / static_cast<double>(state.iterations()) : 0.0;
	// Each iteration alters 1000 × 5 = 5000 effects.
	state.SetItemsProcessed(state.iterations() * cs_objects * cs_effectsPerObject);
}
BENCHMARK(BM_AbilityEffectAlter1000Objects);

// The same count-down by the plainest means: each object's five effects side by side, each its
// template and its duration timer, and a timer advanced without reset where its template counts
// down outside dungeons and lasts 0 seconds or more: 5000 Timer::updateNoReset calls a frame.
static void BM_AbilityEffectAlter1000ObjectsTimers(benchmark::State & state)
{
	struct PlainEffect
	{
		AbilityEffectTemplate const * effectTemplate;
		Timer timer;
	};
	// The same five templates as the objects carry.
	std::vector<std::shared_ptr<AbilityEffectTemplate const>> templates;
	// The templates come from the first carrier's effects, so the plain loop uses the same five.
	Property const & carried = *getCarriers().front()->getProperty(AbilityEffectProperty::getPropertyClassId());
	for (std::shared_ptr<AbilityEffect> const & effect : static_cast<AbilityEffectProperty const &>(carried).getAbilityEffects())
		templates.push_back(effect->getTemplate());
	std::vector<std::vector<PlainEffect>> objects(static_cast<size_t>(cs_objects));
	for (std::vector<PlainEffect> & effects : objects)
		for (std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate : templates)
			effects.push_back({effectTemplate.get(), Timer(effectTemplate->getDuration())});
	for (auto _ : state)
		for (std::vector<PlainEffect> & effects : objects)
			for (PlainEffect & effect : effects)
				if (effect.effectTemplate->shouldCountDown(false) && effect.effectTemplate->getDuration() >= 0.0f)
					benchmark::DoNotOptimize(effect.timer.updateNoReset(cs_frameSeconds));
	state.SetItemsProcessed(state.iterations() * cs_objects * cs_effectsPerObject);
}
BENCHMARK(BM_AbilityEffectAlter1000ObjectsTimers);
