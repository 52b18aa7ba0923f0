// The statistic property's work per equip and unequip on a character with a derivation
// template, and a statistic formula's evaluation, each beside the same arithmetic written
// out in C++ over the same data.
#include "BenchmarkKit.h"

#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticDerivationPropertyTemplate.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/player/statistic/StatisticFormula.h"
#include "shared/player/statistic/StatisticProperty.h"
#include "shared/player/statistic/StatisticPropertyTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include "testSupport/DataFileBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace StatisticBenchmarkNamespace
{
	int const cs_events = 1000;
	int const cs_evaluations = 100000;

	// The statistic kinds bound once over the benchmark program's engine.
	void installStatistics()
	{
		static bool const installed = [] {
			getBenchmarkKit();
			StatisticDerivationPropertyTemplate::install();
			StatisticPropertyTemplate::install();
			return true;
		}();
		static_cast<void>(installed);
	}

	void addStatistics(DataFileBuilder & tree, float const (&values)[12])
	{
		char const * const names[] = {"strength", "dexterity", "intelligence", "dodgeChance", "hitChance", "criticalHitChance", "health",
			"healthRegeneration", "mana", "manaRegeneration", "damage", "armor"};
		tree.form("STAT").chunk("0002");
		for (int i = 0; i < 12; ++i)
			if (values[i] != 0.0f)
				tree.str(names[i]).f32(values[i]);
		tree.end().end();
	}

	float const cs_base[12] = {5, 4, 3, 1, 2, 1, 100, 1, 50, 1, 10, 20};
	float const cs_perStrength[12] = {0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 2, 0};
	float const cs_perDexterity[12] = {0, 0, 0, 0.5f, 0.25f, 0.1f, 0, 0, 0, 0, 1, 0};
	float const cs_perIntelligence[12] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 0.2f, 0, 0};
	float const cs_item[12] = {2, 1, 0, 0, 0, 0.5f, 25, 0, 0, 0, 7, 30};

	// A character whose template holds the base statistics and names the derivation.
	std::shared_ptr<Object> makeCharacter()
	{
		installStatistics();
		static std::shared_ptr<ObjectTemplate const> const characterTemplate = [] {
			DataFileBuilder derivation;
			derivation.form("STDV").form("0000");
			addStatistics(derivation, cs_perStrength);
			addStatistics(derivation, cs_perDexterity);
			addStatistics(derivation, cs_perIntelligence);
			derivation.end().end();
			getBenchmarkKit().writeFile("property/derivation/benchmark.sdv", derivation.toIff());
			DataFileBuilder character;
			character.form("OBJT").form("0003").form("PROP").form("STAT").form("0001");
			addStatistics(character, cs_base);
			character.end().end().form("NAME").chunk("DATA").str("property/derivation/benchmark.sdv").end().end().end().end().end();
			getBenchmarkKit().writeFile("object/statistic_benchmark.obt", character.toIff());
			return ObjectTemplateList::fetch(CrcString("object/statistic_benchmark.obt"));
		}();
		return characterTemplate->createObject();
	}

	StatisticData makeItem()
	{
		StatisticData item;
		for (int i = 0; i < 12; ++i)
			item.setStatistic(i, cs_item[i]);
		return item;
	}

	// Answers the level of a character's object, as its player property would.
	class Level
	{
	public:
		explicit Level(Object & object) :
			m_object(object)
		{
			GetLevelQuery::get().subscribe(m_object, this, &Level::answer);
		}

		~Level()
		{
			GetLevelQuery::get().unsubscribe(m_object, this, &Level::answer);
		}

		Level(Level const &) = delete;
		Level & operator=(Level const &) = delete;

	private:
		int32 answer() { return 10; }

		Object & m_object;
	};

	// The property's arithmetic, written out: the modifiers changed, then base, spent points
	// and modifiers summed and the three attributes' derivation added.
	struct PlainCharacter
	{
		float modifiers[12] = {};
		float total[12] = {};
		int spent[3] = {};

		void update()
		{
			for (int i = 0; i < 12; ++i)
				total[i] = cs_base[i] + (i < 3 ? static_cast<float>(spent[i]) : 0.0f) + modifiers[i];
			float const s = total[0];
			float const d = total[1];
			float const n = total[2];
			for (int i = 0; i < 12; ++i)
			{
				float derived = 0.0f;
				derived += cs_perStrength[i] * s;
				derived += cs_perDexterity[i] * d;
				derived += cs_perIntelligence[i] * n;
				total[i] += derived;
			}
		}
	};
}

using namespace StatisticBenchmarkNamespace;

// 500 equips and 500 unequips of one item on one character at level 10.
static void BM_StatisticEquipAndUnequip1000(benchmark::State & state)
{
	std::shared_ptr<Object> const object = makeCharacter();
	Level level(*object);
	StatisticData const item = makeItem();
	for (auto _ : state)
	{
		for (int i = 0; i < cs_events; i += 2)
		{
			AddItemStatisticDataEvent::fire(*object, item);
			RemoveItemStatisticDataEvent::fire(*object, item);
		}
		benchmark::DoNotOptimize(&GetTotalStatisticDataQuery::ask(*object));
	}
	state.SetItemsProcessed(state.iterations() * cs_events);
}
BENCHMARK(BM_StatisticEquipAndUnequip1000);

static void BM_StatisticEquipAndUnequip1000Inline(benchmark::State & state)
{
	PlainCharacter character;
	float item[12];
	for (int i = 0; i < 12; ++i)
		item[i] = cs_item[i];
	for (auto _ : state)
	{
		for (int i = 0; i < cs_events; i += 2)
		{
			benchmark::DoNotOptimize(item);
			for (int k = 0; k < 12; ++k)
				character.modifiers[k] += item[k];
			character.update();
			benchmark::DoNotOptimize(character.total);
			for (int k = 0; k < 12; ++k)
				character.modifiers[k] -= item[k];
			character.update();
			benchmark::DoNotOptimize(character.total);
		}
	}
	state.SetItemsProcessed(state.iterations() * cs_events);
}
BENCHMARK(BM_StatisticEquipAndUnequip1000Inline);

// ((strength*2)+level): five nodes.
static void BM_StatisticFormulaEvaluate100000(benchmark::State & state)
{
	// The text form reads the editor switch from the configuration.
	getBenchmarkKit();
	StatisticFormula formula;
	formula.decodeData([] {
		DataEncoder encoder;
		encoder.setString("expression", std::string("((strength*2)+level)"));
		return encoder;
	}());
	StatisticData statistics(10.0f, 3.0f, 2.0f);
	int level = 7;
	for (auto _ : state)
		for (int i = 0; i < cs_evaluations; ++i)
		{
			benchmark::DoNotOptimize(statistics);
			benchmark::DoNotOptimize(level);
			float const value = formula.evaluate(statistics, level);
			benchmark::DoNotOptimize(value);
		}
	state.SetItemsProcessed(state.iterations() * cs_evaluations);
}
BENCHMARK(BM_StatisticFormulaEvaluate100000);

static void BM_StatisticFormulaEvaluate100000Inline(benchmark::State & state)
{
	StatisticData statistics(10.0f, 3.0f, 2.0f);
	int level = 7;
	for (auto _ : state)
		for (int i = 0; i < cs_evaluations; ++i)
		{
			benchmark::DoNotOptimize(statistics);
			benchmark::DoNotOptimize(level);
			float const value = statistics.getStatistic(StatisticData::cms_strength) * 2.0f + static_cast<float>(level);
			benchmark::DoNotOptimize(value);
		}
	state.SetItemsProcessed(state.iterations() * cs_evaluations);
}
BENCHMARK(BM_StatisticFormulaEvaluate100000Inline);
