// The statistic property's work per equip and unequip on a character with a derivation
// template, and a statistic formula's evaluation, each beside the same work written out in
// C++ over the same data.
#include "BenchmarkKit.h"

#include "shared/core/SharedGameConfig.h"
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

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace StatisticBenchmarkNamespace
{
	// Counts equips and unequips together: the loops below step by two and fire one of each per
	// step, so an iteration is 500 pairs and reports 1000 items.
	int const cs_events = 1000;
	int const cs_evaluations = 100000;

	// The statistic kinds bound once over the benchmark program's engine.
	void installStatistics()
	{
		// The lambda runs once, fetching the kit before either template kind is installed; later
		// calls only read the stored flag.
		static bool const installed = [] {
			getBenchmarkKit();
			StatisticDerivationPropertyTemplate::install();
			StatisticPropertyTemplate::install();
			return true;
		}();
		static_cast<void>(installed);
	}

	// Writes a STAT form whose 0002 chunk lists a name and value for each nonzero entry, so zeros
	// are left out; the names' order is the index order that every table below uses. The two end
	// calls close the chunk, then the form.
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

	// Each table is indexed as the names above, e.g. cs_perStrength gives 10 health and 2 damage
	// per point of strength.
	float const cs_base[12] = {5, 4, 3, 1, 2, 1, 100, 1, 50, 1, 10, 20};
	float const cs_perStrength[12] = {0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 2, 0};
	float const cs_perDexterity[12] = {0, 0, 0, 0.5f, 0.25f, 0.1f, 0, 0, 0, 0, 1, 0};
	float const cs_perIntelligence[12] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 0.2f, 0, 0};
	float const cs_item[12] = {2, 1, 0, 0, 0, 0.5f, 25, 0, 0, 0, 7, 30};

	// A character whose template holds the base statistics and names the derivation.
	std::shared_ptr<Object> makeCharacter()
	{
		installStatistics();
		// Built once: the derivation file, with its three STAT forms in the order strength,
		// dexterity, intelligence, is written before the character file that names its path, then
		// the template is fetched. Every call makes a new object from it.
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
			// The end calls close, in turn, the STAT version and STAT forms, then the NAME chunk
			// and form, then PROP, the version and OBJT.
			character.end().end().form("NAME").chunk("DATA").str("property/derivation/benchmark.sdv").end().end().end().end().end();
			getBenchmarkKit().writeFile("object/statistic_benchmark.obt", character.toIff());
			return ObjectTemplateList::fetch(CrcString("object/statistic_benchmark.obt"));
		}();
		return characterTemplate->createObject();
	}

	// Sets all twelve entries by index, zeros included.
	StatisticData makeItem()
	{
		StatisticData item;
		for (int i = 0; i < 12; ++i)
			item.setStatistic(i, cs_item[i]);
		return item;
	}

	int32 const cs_level = 10;

	// Answers the level of a character's object, as its player property would.
	class Level
	{
	public:
		explicit Level(Object & object) :
			m_object(object)
		{
			// Subscribes itself as the answerer for this object, so the object must outlive the
			// Level, and copying is deleted because the destructor unsubscribes this same pointer.
			GetLevelQuery::get().subscribe(m_object, this, &Level::answer);
		}

		~Level()
		{
			GetLevelQuery::get().unsubscribe(m_object, this, &Level::answer);
		}

		Level(Level const &) = delete;
		Level & operator=(Level const &) = delete;

	private:
		int32 answer() { return cs_level; }

		Object & m_object;
	};

	// The property's work written out: what it reads (the base statistics and the derivation
	// from the character's templates, the points per level from the configuration) copied
	// into plain arrays once, and on every change its output made again: the totals (the
	// base copied in, the spent points and the modifiers added, then the derivation of the
	// three attributes so summed) and the points available at the character's level.
	struct PlainCharacter
	{
		explicit PlainCharacter(Object & character)
		{
			// The static_cast relies on the character's template holding a derivation property
			// template under cms_tag.
			StatisticData const & baseStatistics = StatisticProperty::find(character)->getStatisticPropertyTemplate().getBaseStatistics();
			auto const & derivation = static_cast<StatisticDerivationPropertyTemplate const &>(
				*character.getObjectTemplate()->getPropertyTemplate(StatisticDerivationPropertyTemplate::cms_tag));
			for (int i = 0; i < 12; ++i)
			{
				base.values[i] = baseStatistics.getStatistic(i);
				perStrength[i] = derivation.getPerStrength().getStatistic(i);
				perDexterity[i] = derivation.getPerDexterity().getStatistic(i);
				perIntelligence[i] = derivation.getPerIntelligence().getStatistic(i);
			}
			base.text = baseStatistics.getText();
			pointsPerLevel = SharedGameConfig::getAttributePointsPerLevel();
		}

		struct Statistics
		{
			float values[12] = {};
			std::string text;
		};

		Statistics base;
		float perStrength[12];
		float perDexterity[12];
		float perIntelligence[12];
		int32 pointsPerLevel = 0;

		// Starts at cs_level, the same level a Level subscriber answers, so the reference and the
		// property agree on available points.
		int32 level = cs_level;
		int32 spent[3] = {};
		float modifiers[12] = {};

		Statistics total;
		int32 availablePoints = 0;

		void update()
		{
			// Computed in 64 bits and clamped into int32, so a large level, points per level or
			// spending cannot overflow; e.g. at level 10 with 2 points per level and 5 spent, 18
			// are earned and 13 remain.
			int64 const earned = (static_cast<int64>(level) - 1) * pointsPerLevel;
			availablePoints = static_cast<int32>(std::clamp<int64>(earned - spent[0] - spent[1] - spent[2], std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
			// Each update starts again from the base copy, so the modifiers and spent points are
			// added only once however often it runs.
			total = base;
			for (int i = 0; i < 3; ++i)
				total.values[i] += static_cast<float>(spent[i]);
			for (int i = 0; i < 12; ++i)
				total.values[i] += modifiers[i];
			// The attributes are taken after spending and modifiers but before the derivation, so
			// the derivation uses the summed values and does not feed back on itself. With one
			// item equipped, strength is 5 + 2 = 7 and health 100 + 25 + 10 × 7 = 195.
			float const s = total.values[0];
			float const d = total.values[1];
			float const n = total.values[2];
			for (int i = 0; i < 12; ++i)
				total.values[i] += perStrength[i] * s + perDexterity[i] * d + perIntelligence[i] * n;
		}
	};

	// Whether the reference's output after one equip is the property's.
	bool sameOutput(PlainCharacter const & plain, Object & character)
	{
		// Compares with exact float equality, so the reference must add in the same order to
		// match.
		StatisticProperty const & property = *StatisticProperty::find(character);
		StatisticData const & total = property.getTotal();
		for (int i = 0; i < 12; ++i)
			if (plain.total.values[i] != total.getStatistic(i))
				return false;
		return plain.total.text == total.getText() && plain.availablePoints == property.getAvailablePoints();
	}
}

using namespace StatisticBenchmarkNamespace;

// 500 equips and 500 unequips of one item on one character at level 10.
static void BM_StatisticEquipAndUnequip1000(benchmark::State & state)
{
	std::shared_ptr<Object> const object = makeCharacter();
	// The level query is answered for the whole run, as the property needs it for the available
	// points.
	Level level(*object);
	StatisticData const item = makeItem();
	for (auto _ : state)
	{
		for (int i = 0; i < cs_events; i += 2)
		{
			AddItemStatisticDataEvent::fire(*object, item);
			RemoveItemStatisticDataEvent::fire(*object, item);
		}
		// Asking for the total after each batch keeps the events' work observable.
		benchmark::DoNotOptimize(&GetTotalStatisticDataQuery::ask(*object));
	}
	state.SetItemsProcessed(state.iterations() * cs_events);
}
BENCHMARK(BM_StatisticEquipAndUnequip1000);

static void BM_StatisticEquipAndUnequip1000Inline(benchmark::State & state)
{
	std::shared_ptr<Object> const object = makeCharacter();
	PlainCharacter character(*object);
	float item[12];
	for (int i = 0; i < 12; ++i)
		item[i] = cs_item[i];
	for (auto _ : state)
	{
		for (int i = 0; i < cs_events; i += 2)
		{
			// Hiding the item's values each step stops the compiler from folding the add and the
			// subtract into nothing.
			benchmark::DoNotOptimize(item);
			for (int k = 0; k < 12; ++k)
				character.modifiers[k] += item[k];
			character.update();
			benchmark::DoNotOptimize(character);
			for (int k = 0; k < 12; ++k)
				character.modifiers[k] -= item[k];
			character.update();
			benchmark::DoNotOptimize(character);
		}
	}
	state.SetItemsProcessed(state.iterations() * cs_events);

	// After timing, the object gets a level answerer and one equip, and the reference applies the
	// same item once; a mismatch marks the run as failed.
	Level level(*object);
	AddItemStatisticDataEvent::fire(*object, makeItem());
	for (int k = 0; k < 12; ++k)
		character.modifiers[k] += item[k];
	character.update();
	if (!sameOutput(character, *object))
		state.SkipWithError("the reference's output is not the property's");
}
BENCHMARK(BM_StatisticEquipAndUnequip1000Inline);

// ((strength*2)+level): five nodes.
static void BM_StatisticFormulaEvaluate100000(benchmark::State & state)
{
	// The text form reads the editor switch from the configuration.
	getBenchmarkKit();
	StatisticFormula formula;
	// The formula is read from its text form through an encoder holding the expression.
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
			// The inputs are hidden each pass, so the arithmetic cannot be hoisted out of the loop
			// or computed once.
			benchmark::DoNotOptimize(statistics);
			benchmark::DoNotOptimize(level);
			float const value = statistics.getStatistic(StatisticData::cms_strength) * 2.0f + static_cast<float>(level);
			benchmark::DoNotOptimize(value);
		}
	state.SetItemsProcessed(state.iterations() * cs_evaluations);
}
BENCHMARK(BM_StatisticFormulaEvaluate100000Inline);
