#include "BenchmarkKit.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/object/Object.h"
#include "shared/time/Timer.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace AbilityPropertyBenchmarkNamespace
{
	int const cs_objects = 200;
	int const cs_abilitiesPerObject = 10;
	float const cs_frameSeconds = 1.0f / 60.0f;
	// Long enough that no timer runs out and no charge reaches its level during a run.
	float const cs_longSeconds = 1.0e9f;

	std::string abilityName(int const index) { return "ability/bench" + std::to_string(index) + ".abt"; }
	std::string timerName(int const index) { return "bench/timer" + std::to_string(index); }

	// One caster of ten abilities: each has a recharge timer of its own running, and the first,
	// of one charge level whose own timer is not running, is held.
	struct Caster
	{
		std::shared_ptr<Object> object;
		std::unique_ptr<AbilityProperty> property;
	};

	std::vector<Caster> const & getCasters()
	{
		static std::vector<Caster> const casters = [] {
			TestDataKit & kit = getBenchmarkKit();
			AbilityActivationStrategyTemplateFactory::install();
			WaitAbilityActivationStrategyTemplate::install();
			WaitAbilityActivationStrategy::install();
			AbilityTemplateList::install();
			AbilityTemplateFile level;
			level.strategy = AbilityTemplateFile::wait(0.5f);
			kit.writeFile("ability/benchlevel.abt", level.tree().toIff());
			for (int i = 0; i < cs_abilitiesPerObject; ++i)
			{
				AbilityTemplateFile file;
				file.strategy = AbilityTemplateFile::wait(0.5f);
				file.timers = {{i == 0 ? "bench/charge" : timerName(i), 5.0f}};
				if (i == 0)
					file.chargeLevels = {{"ability/benchlevel.abt", cs_longSeconds, "", "", ""}};
				kit.writeFile(abilityName(i), file.tree().toIff());
			}
			std::vector<Caster> made;
			for (int i = 0; i < cs_objects; ++i)
			{
				Caster caster;
				caster.object = std::make_shared<Object>();
				caster.property = std::make_unique<AbilityProperty>(*caster.object, nullptr);
				for (int k = 0; k < cs_abilitiesPerObject; ++k)
				{
					AddAbilityEvent::fire(*caster.object, CrcString(abilityName(k)));
					if (k > 0)
						SetAbilityTimerEvent::fire(*caster.object, CrcString(timerName(k)).getCrc(), cs_longSeconds);
				}
				ChargeAbilityEvent::fire(*caster.object, CrcString(abilityName(0)));
				made.push_back(std::move(caster));
			}
			return made;
		}();
		return casters;
	}
}

using namespace AbilityPropertyBenchmarkNamespace;

// One frame of 200 casters of ten abilities each: nine recharge timers running and one ability
// charging per caster. The allocations are counted after the first frame.
static void BM_AbilityPropertyAlter200Objects(benchmark::State & state)
{
	std::vector<Caster> const & casters = getCasters();
	for (Caster const & caster : casters)
		caster.property->alter(cs_frameSeconds);
	AllocationCounter const counter;
	for (auto _ : state)
		for (Caster const & caster : casters)
			benchmark::DoNotOptimize(caster.property->alter(cs_frameSeconds));
	state.counters["allocationsPerFrame"] = state.iterations() ? static_cast<double>(counter.getAllocations()) / static_cast<double>(state.iterations()) : 0.0;
	state.SetItemsProcessed(state.iterations() * cs_objects * cs_abilitiesPerObject);
}
BENCHMARK(BM_AbilityPropertyAlter200Objects);

// The same timers by the plainest means: each caster's nine recharge timers advanced with
// reset, and its charge timer without: 2000 Timer updates a frame.
static void BM_AbilityPropertyAlter200ObjectsTimers(benchmark::State & state)
{
	struct PlainCaster
	{
		std::vector<Timer> rechargeTimers;
		Timer chargeTimer;
	};
	static_cast<void>(getCasters());
	std::vector<PlainCaster> casters(static_cast<size_t>(cs_objects));
	for (PlainCaster & caster : casters)
	{
		caster.rechargeTimers.assign(static_cast<size_t>(cs_abilitiesPerObject - 1), Timer(cs_longSeconds));
		caster.chargeTimer = Timer(cs_longSeconds);
	}
	for (auto _ : state)
		for (PlainCaster & caster : casters)
		{
			for (Timer & timer : caster.rechargeTimers)
				benchmark::DoNotOptimize(timer.updateAndReset(cs_frameSeconds));
			benchmark::DoNotOptimize(caster.chargeTimer.updateNoReset(cs_frameSeconds));
		}
	state.SetItemsProcessed(state.iterations() * cs_objects * cs_abilitiesPerObject);
}
BENCHMARK(BM_AbilityPropertyAlter200ObjectsTimers);
