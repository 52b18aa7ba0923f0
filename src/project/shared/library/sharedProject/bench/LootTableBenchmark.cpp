/*
 * Times LootTable's item roll, with and without a class preference, and its drop-chance listing,
 * each beside a reference over flat data. On first call getTable writes a rarity table, 200 item
 * template files and a loot table through the benchmark kit, loads the rarities, and holds the
 * resulting table in a static. The references take their weights from that table's lists and from
 * ItemRarityTable's frequencies. Each roll benchmark seeds Random with 1, so every run draws the
 * same sequence.
 */
#include "BenchmarkKit.h"

#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/loot/LootTable.h"
#include "shared/player/statistic/StatisticData.h"

#include "shared/core/CallChain.h"
#include "shared/random/Random.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/ItemTemplateFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace LootTableBenchmarkNamespace
{
	int const cs_lists = 5;
	int const cs_itemsPerList = 40;
	int const cs_rolls = 10000;
	int const cs_dropChanceCalls = 1000;

	char const * const cs_rarities[] = {"common", "uncommon", "rare", "epic"};
	// These are indexed like cs_rarities: common 1.0, uncommon 0.5, rare 0.25, epic 0.1.
	float const cs_frequencies[] = {1.0f, 0.5f, 0.25f, 0.1f};

	// Five lists of forty items, of four rarities; every third item is for warriors. Read once
	// and held for the whole run.
	std::shared_ptr<LootTable const> const & getTable()
	{
		static std::shared_ptr<LootTable const> const table = [] {
			TestDataKit & kit = getBenchmarkKit();
			DataFileBuilder rarities;
			rarities.form("RART").form("0004");
			for (int rarity = 0; rarity < 4; ++rarity)
				rarities.chunk("RRTY").str(cs_rarities[rarity]).u32(0xFFFFFFFFu).f32(cs_frequencies[rarity]).i8(1).f32(1.0f).f32(1.0f).end();
			rarities.end().end();
			kit.writeFile(ItemRarityTable::cms_fileName, rarities.toIff());
			ItemRarityTable::install();
			// The rarities are loaded here, before any item template or the loot table is read.
			ItemRarityTable::load();
			installItemTemplateListOnce();

			DataFileBuilder loot;
			loot.form("LTAB").form("0001").chunk("DATA").f32(0.0f).i32(0).i32(0).f32(0.0f).i32(0).i32(0).str("").end();
			for (int list = 0; list < cs_lists; ++list)
			{
				// List chances rise by 0.2 per list: 0.1, 0.3, 0.5, 0.7 and 0.9.
				loot.chunk("ILST").f32(0.1f + 0.2f * static_cast<float>(list));
				for (int entry = 0; entry < cs_itemsPerList; ++entry)
				{
					int const index = list * cs_itemsPerList + entry;
					std::string const name = "item/loot/bench" + std::to_string(index) + ".itm";
					ItemTemplateFile file;
					file.name = name;
					// index % 4 repeats common, uncommon, rare, epic, and since 40 divides by 4,
					// every list holds ten items of each rarity.
					file.rarity = CrcString(cs_rarities[index % 4]).getCrc();
					// Items 0, 3, and so on up to 198 are for warriors, 67 of the 200; the others
					// carry a class CRC of 0.
					file.classCrc = index % 3 == 0 ? CrcString("warrior").getCrc() : 0;
					kit.writeFile(name, file.tree().toIff());
					// The list names each item file, and the file is written just before, in the
					// line above.
					loot.str(name);
				}
				loot.end();
			}
			loot.end().end();
			kit.writeFile("loot/bench.ltb", loot.toIff());
			return std::make_shared<LootTable const>(CrcString("loot/bench.ltb"));
		}();
		return table;
	}

	// The plainest roll: the eligible occurrences' cumulative weights computed once, then a
	// binary search per draw.
	struct Cumulative
	{
		std::vector<float> sums;
		std::vector<std::shared_ptr<ItemTemplate const>> items;
	};

	Cumulative const & getCumulative()
	{
		static Cumulative const cumulative = [] {
			Cumulative made;
			float sum = 0.0f;
			for (LootTable::ItemList const & list : getTable()->getData().itemLists)
				for (std::shared_ptr<ItemTemplate const> const & item : list.items)
				{
					// Each weight is the rarity frequency times the list chance, added to a
					// running total. The weights are not negative, so sums never decreases, which
					// the binary search in the roll relies on.
					sum = ItemRarityTable::getRelativeDropFrequency(item->getRarity()) * list.chance + sum;
					made.sums.push_back(sum);
					made.items.push_back(item);
				}
			return made;
		}();
		return cumulative;
	}

	StatisticData strongCharacter()
	{
		StatisticData statistics;
		statistics.setStatistic(StatisticData::cms_strength, 10.0f);
		statistics.setStatistic(StatisticData::cms_dexterity, 4.0f);
		return statistics;
	}
}

using namespace LootTableBenchmarkNamespace;

static void BM_LootTableRollItem(benchmark::State & state)
{
	LootTable const & table = *getTable();
	StatisticData const none;
	// Seeding inside the benchmark makes every run roll the same items.
	Random::setSeed(1);
	for (auto _ : state)
		for (int roll = 0; roll < cs_rolls; ++roll)
			benchmark::DoNotOptimize(table.rollItem(0, CrcString(), false, none));
}
BENCHMARK(BM_LootTableRollItem);

static void BM_LootTableRollItemPreferred(benchmark::State & state)
{
	LootTable const & table = *getTable();
	StatisticData const character = strongCharacter();
	CrcString const warrior("warrior");
	Random::setSeed(1);
	for (auto _ : state)
		for (int roll = 0; roll < cs_rolls; ++roll)
			benchmark::DoNotOptimize(table.rollItem(0, warrior, true, character));
}
BENCHMARK(BM_LootTableRollItemPreferred);

// The same draws over cumulative weights computed beforehand.
static void BM_LootTableRollItemReference(benchmark::State & state)
{
	Cumulative const & cumulative = getCumulative();
	// sums holds one entry per item, 200 here, so back() always has a value.
	float const total = cumulative.sums.back();
	Random::setSeed(1);
	for (auto _ : state)
		for (int roll = 0; roll < cs_rolls; ++roll)
		{
			float const draw = Random::random(0.0f, total);
			// lower_bound finds the first running total at or above the draw, which is the item
			// whose band holds it.
			size_t const found = static_cast<size_t>(std::lower_bound(cumulative.sums.begin(), cumulative.sums.end(), draw) - cumulative.sums.begin());
			// The clamp keeps the index in range should the draw pass the last total.
			benchmark::DoNotOptimize(cumulative.items[std::min(found, cumulative.items.size() - 1)]);
		}
}
BENCHMARK(BM_LootTableRollItemReference);

static void BM_LootTableGetItemDropChances(benchmark::State & state)
{
	LootTable const & table = *getTable();
	std::vector<LootTable::ItemDropChance> chances;
	for (auto _ : state)
		for (int call = 0; call < cs_dropChanceCalls; ++call)
		{
			chances.clear();
			// chances is cleared before each call, so it holds only that call's entries; the
			// return value is kept too.
			benchmark::DoNotOptimize(table.getItemDropChances(chances));
			benchmark::DoNotOptimize(chances.data());
		}
}
BENCHMARK(BM_LootTableGetItemDropChances);

// The same arithmetic over flat arrays of each occurrence's frequency and list chance, into
// the same entries.
static void BM_LootTableGetItemDropChancesReference(benchmark::State & state)
{
	std::vector<float> frequencies;
	std::vector<float> listChances;
	std::vector<std::shared_ptr<ItemTemplate const>> items;
	float chanceOfAnyItem = 0.0f;
	for (LootTable::ItemList const & list : getTable()->getData().itemLists)
	{
		// The chance of any item is the largest list chance capped at 1, which is 0.9 here.
		chanceOfAnyItem = std::max(chanceOfAnyItem, list.chance);
		for (std::shared_ptr<ItemTemplate const> const & item : list.items)
		{
			frequencies.push_back(ItemRarityTable::getRelativeDropFrequency(item->getRarity()));
			listChances.push_back(list.chance);
			items.push_back(item);
		}
	}
	chanceOfAnyItem = std::min(chanceOfAnyItem, 1.0f);
	std::vector<LootTable::ItemDropChance> chances;
	for (auto _ : state)
		for (int call = 0; call < cs_dropChanceCalls; ++call)
		{
			chances.clear();
			float total = 0.0f;
			for (size_t i = 0; i < items.size(); ++i)
			{
				float const weight = frequencies[i] * listChances[i];
				chances.push_back({items[i], weight});
				total += weight;
			}
			// Scaling makes the entries add up to chanceOfAnyItem: with 0.9, each entry becomes
			// its weight times 0.9 divided by the total. A zero total gives scale 0 rather than a
			// division by zero.
			float const scale = total > 0.0f ? chanceOfAnyItem / total : 0.0f;
			for (LootTable::ItemDropChance & chance : chances)
				chance.chance *= scale;
			benchmark::DoNotOptimize(chances.data());
		}
}
BENCHMARK(BM_LootTableGetItemDropChancesReference);
