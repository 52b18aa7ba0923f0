#include "BenchmarkKit.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"

#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/object/Object.h"
#include "shared/time/Timer.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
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
// reset, and its charge timer without, while what decides that the charge runs holds: none of
// the caster's running timers is the charging ability's own and nobody says the caster bears
// the "_nocast" animation-state modifier (asked of the caster, as the property asks it).
// 2000 Timer updates a frame.
static void BM_AbilityPropertyAlter200ObjectsTimers(benchmark::State & state)
{
	struct PlainCaster
	{
		Object * object = nullptr;
		std::vector<std::pair<uint32, Timer>> rechargeTimers;
		uint32 chargeKey = 0;
		Timer chargeTimer;
	};
	std::vector<Caster> const & real = getCasters();
	uint32 const noCastModifierId = Crc::calculate("_nocast");
	std::vector<PlainCaster> casters(static_cast<size_t>(cs_objects));
	for (size_t i = 0; i < casters.size(); ++i)
	{
		PlainCaster & caster = casters[i];
		caster.object = real[i].object.get();
		for (int k = 1; k < cs_abilitiesPerObject; ++k)
			caster.rechargeTimers.emplace_back(CrcString(timerName(k)).getCrc(), Timer(cs_longSeconds));
		caster.chargeKey = CrcString("bench/charge").getCrc();
		caster.chargeTimer = Timer(cs_longSeconds);
	}
	for (auto _ : state)
		for (PlainCaster & caster : casters)
		{
			bool recharged = true;
			for (std::pair<uint32, Timer> & timer : caster.rechargeTimers)
			{
				benchmark::DoNotOptimize(timer.second.updateAndReset(cs_frameSeconds));
				recharged = recharged && timer.first != caster.chargeKey;
			}
			if (recharged && !HasAnimationStateModifierQuery::query(*caster.object, noCastModifierId, false))
				benchmark::DoNotOptimize(caster.chargeTimer.updateNoReset(cs_frameSeconds));
		}
	state.SetItemsProcessed(state.iterations() * cs_objects * cs_abilitiesPerObject);
}
BENCHMARK(BM_AbilityPropertyAlter200ObjectsTimers);
