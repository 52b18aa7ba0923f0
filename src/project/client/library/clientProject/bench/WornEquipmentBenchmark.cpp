// A character's wearables rebuilt after one change: ten items worn over four bare parts, one of
// them taken off and the wearables rebuilt, then put on again and rebuilt (two rebuilds per
// iteration). Taking "a" off also shows "b", which it occluded, and "b" covers the bare "c"; so
// each iteration makes and attaches three children and detaches three. Beside it the reference: the same wearable
// look-ups and object template fetches alone, for the same nine and ten items and four bare
// parts, by a plain loop. Every template stays in the list's cache in both.
#include "BenchmarkEngine.h"
#include "ItemWorldBenchmarkKit.h"

#include "../test/inventory/WornEquipmentTestKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace WornEquipmentBenchmarkNamespace
{
	using namespace WornEquipmentTestKit;

	std::vector<std::string> const cs_worn = {"helmet", "robe", "a", "b", "l1", "l2", "l3", "l4", "e", "n"};
	// The item taken off and put on again.
	size_t const cs_changed = 2;

	class Setup
	{
	public:
		Setup()
		{
			installItemWorldForBenchmarks();
			for (WearableSpec const & wearable : getWearables())
				held.push_back(ObjectTemplateList::fetch(CrcString(objectTemplateOf(wearable.name))));
			owner = makeOwner(cs_fourOwner);
			for (std::string const & name : cs_worn)
				items.push_back(equip(*owner, name));
			owner->alter(0.1f);
			property = &inventoryOf(*owner);
			baseWearables = property->getBaseWearables();
		}

		// Out of the world before the engine goes.
		~Setup()
		{
			owner->removeFromWorld();
		}

		std::vector<std::shared_ptr<ObjectTemplate const>> held;
		std::shared_ptr<Object> owner;
		std::vector<std::shared_ptr<Item>> items;
		ClientInventoryProperty * property = nullptr;
		std::vector<CrcString> baseWearables;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}
}

using namespace WornEquipmentBenchmarkNamespace;

static void BM_WornEquipmentRebuildAfterOneChange(benchmark::State & state)
{
	Setup & setup = getSetup();
	ClientInventoryProperty & property = *setup.property;
	std::shared_ptr<Item> const & changed = setup.items[cs_changed];
	for (auto _ : state)
	{
		property.unequip(changed, false);
		property.updateWearables();
		size_t const without = property.getWorn().size();
		property.equip(changed, false);
		property.updateWearables();
		benchmark::DoNotOptimize(without + property.getWorn().size());
	}
}
BENCHMARK(BM_WornEquipmentRebuildAfterOneChange);

static void BM_WornEquipmentLookUpsAndFetchesReference(benchmark::State & state)
{
	Setup & setup = getSetup();
	CrcString const & ownerName = setup.owner->getObjectTemplateName();
	std::vector<std::shared_ptr<ObjectTemplate const>> fetched;
	auto const fetch = [&](CrcString const & wearable) {
		WearableTable::Attachment const attachment = WearableTable::getWearableAttachment(ownerName, wearable);
		if (!attachment.second.isEmpty())
			fetched.push_back(ObjectTemplateList::fetch(attachment.second));
	};
	for (auto _ : state)
	{
		size_t count = 0;
		for (bool const withChanged : {false, true})
		{
			for (size_t index = 0; index < setup.items.size(); ++index)
				if (withChanged || index != cs_changed)
					for (CrcString const & wearable : setup.items[index]->getItemTemplate()->getWearables())
						fetch(wearable);
			for (CrcString const & wearable : setup.baseWearables)
				fetch(wearable);
			count += fetched.size();
			fetched.clear();
		}
		benchmark::DoNotOptimize(count);
	}
}
BENCHMARK(BM_WornEquipmentLookUpsAndFetchesReference);
