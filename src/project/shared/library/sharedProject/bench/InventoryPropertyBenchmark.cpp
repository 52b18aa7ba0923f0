/*
 * Times how an inventory property reads its baseline block and sorts its items, each beside a
 * plainer reference: a memcpy of the same bytes, a reader that only collects the (id, CRC) pairs,
 * and std::sort over prepared keys. The templates and the block are built once, on first call,
 * through function-local statics. getBlock calls getTemplates first, so every type id in the block
 * names a template already written and fetched. Owners for each timed pass are made while timing
 * is paused and held in a vector, so that building and destroying them stay outside the timing.
 */
#include "BenchmarkKit.h"

#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"

#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include "testSupport/ItemTemplateFile.h"
#include "testSupport/WireBytes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace InventoryPropertyBenchmarkNamespace
{
	int const cs_templates = 10;
	int const cs_equipped = 20;
	int const cs_carried = 80;
	int const cs_sorted = 200;

	std::string templateName(int const index)
	{
		return "item/bench" + std::to_string(index) + ".itm";
	}

	// The item templates, written once and held for the whole run, so that every fetch finds
	// them cached.
	std::vector<std::shared_ptr<ItemTemplate const>> const & getTemplates()
	{
		static std::vector<std::shared_ptr<ItemTemplate const>> const templates = [] {
			TestDataKit & kit = getBenchmarkKit();
			installItemTemplateListOnce();
			std::vector<std::shared_ptr<ItemTemplate const>> held;
			for (int i = 0; i < cs_templates; ++i)
			{
				ItemTemplateFile file;
				// 7 and 10 share no factor, so (i * 7) % 10 gives each of "Item 0" to "Item 9"
				// once, out of file order: template 1 is named "Item 7" and template 3 is named
				// "Item 1". Levels cycle through 1 to 4.
				file.name = "Item " + std::to_string((i * 7) % cs_templates);
				file.level = 1 + i % 4;
				kit.writeFile(templateName(i), file.tree().toIff());
				// The fetch comes right after writeFile, so the file exists when it is read.
				held.push_back(ItemTemplateList::fetch(CrcString(templateName(i).c_str())));
			}
			return held;
		}();
		return templates;
	}

	std::string itemId(int const n)
	{
		// Only the first two bytes carry n, low byte first, as in makeId, so every n below 65536
		// gives a distinct id.
		std::string id(16, '\0');
		id[0] = static_cast<char>(n);
		id[1] = static_cast<char>(n >> 8);
		return id;
	}

	// A private block: no template change, 20 equipped and 80 carried items, nothing
	// recoverable, four empty loadout names.
	std::string const & getBlock()
	{
		static std::string const block = [] {
			getTemplates();
			WireBuilder wire;
			// The header is read back in this order by the pairs reader: a one-byte private flag,
			// a 32-bit CRC, and a one-byte equipped count.
			wire.u8(1).u32(0).u8(cs_equipped);
			for (int i = 0; i < cs_equipped; ++i)
				wire.raw(itemId(i)).u32(wireTypeId(templateName(i % cs_templates).c_str()));
			// The carried count is 16 bits wide, unlike the one-byte equipped count, and carried
			// ids continue from 20 so that they don't clash with equipped ones.
			wire.u16(cs_carried);
			for (int i = 0; i < cs_carried; ++i)
				wire.raw(itemId(cs_equipped + i)).u32(wireTypeId(templateName(i % cs_templates).c_str()));
			wire.u8(0);
			for (int i = 0; i < 4; ++i)
				wire.str("");
			return wire.bytes();
		}();
		return block;
	}

	UniqueId makeId(int const n)
	{
		uint8 bytes[UniqueId::cms_size] = {};
		bytes[0] = static_cast<uint8>(n);
		bytes[1] = static_cast<uint8>(n >> 8);
		return UniqueId::fromBytes(bytes);
	}

	std::shared_ptr<Object> makeOwner()
	{
		// A single template serves every owner, and it lives for the whole run.
		static std::shared_ptr<InventoryPropertyTemplate const> const inventoryTemplate = std::make_shared<InventoryPropertyTemplate const>(CrcString());
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->addProperty(inventoryTemplate->createProperty(*object));
		return object;
	}

	InventoryProperty & inventoryOf(Object & object)
	{
		// The cast holds only for objects from makeOwner, whose one added property is the
		// inventory.
		return static_cast<InventoryProperty &>(*object.getProperty(InventoryProperty::getClassPropertyId()));
	}
}

using namespace InventoryPropertyBenchmarkNamespace;

static void BM_InventoryBaselinesMemcpy(benchmark::State & state)
{
	std::string const & block = getBlock();
	std::vector<char> target(block.size());
	for (auto _ : state)
	{
		memcpy(target.data(), block.data(), block.size());
		benchmark::DoNotOptimize(target.data());
		// ClobberMemory makes the copied bytes count as written, so the copy can't be dropped.
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_InventoryBaselinesMemcpy);

// The plainest read: the (id, CRC) pairs into a vector.
static void BM_InventoryBaselinesPairsRead(benchmark::State & state)
{
	std::string const & block = getBlock();
	std::vector<std::pair<UniqueId, uint32>> pairs;
	pairs.reserve(cs_equipped + cs_carried);
	for (auto _ : state)
	{
		// clear keeps the capacity reserved for 100 pairs, so the timed loop does no allocation.
		pairs.clear();
		MessageReader reader("Benchmark", block.data(), block.size());
		bool privateData = false;
		uint32 crc = 0;
		uint8 equipped = 0;
		reader >> privateData >> crc >> equipped;
		auto const readPairs = [&](uint32 const count)
		{
			for (uint32 i = 0; i < count; ++i)
			{
				uint8 bytes[UniqueId::cms_size];
				uint32 itemCrc = 0;
				reader.read(bytes, sizeof(bytes));
				reader >> itemCrc;
				pairs.emplace_back(UniqueId::fromBytes(bytes), itemCrc);
			}
		};
		readPairs(equipped);
		// Reading stops after the carried pairs: the recoverable count and the loadout names are
		// left unread.
		uint16 const carried = reader.readCount16(20);
		readPairs(carried);
		benchmark::DoNotOptimize(pairs.data());
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_InventoryBaselinesPairsRead);

// A fresh property each time, made and destroyed outside the timing (kept until a thousand wait).
static void BM_InventoryBaselinesUnpack(benchmark::State & state)
{
	std::string const & block = getBlock();
	std::vector<std::shared_ptr<Object>> spent;
	spent.reserve(1000);
	for (auto _ : state)
	{
		state.PauseTiming();
		// Once 1000 owners are held, all of them are destroyed together while timing is paused.
		if (spent.size() == 1000)
			spent.clear();
		spent.push_back(makeOwner());
		InventoryProperty & inventory = inventoryOf(*spent.back());
		state.ResumeTiming();
		MessageReader reader("Benchmark", block.data(), block.size());
		// Every unpack runs on the empty property of a new owner, so nothing carries over from an
		// earlier pass.
		inventory.unpackBaselines(reader);
		benchmark::DoNotOptimize(&inventory);
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_InventoryBaselinesUnpack);

// 200 items added in the templates' order, sorted; filling and destroying are not timed.
static void BM_InventorySort(benchmark::State & state)
{
	getTemplates();
	std::vector<std::shared_ptr<Object>> spent;
	spent.reserve(100);
	for (auto _ : state)
	{
		state.PauseTiming();
		if (spent.size() == 100)
			spent.clear();
		spent.push_back(makeOwner());
		InventoryProperty::Handle inventory(*spent.back());
		for (int i = 0; i < cs_sorted; ++i)
			inventory.addItem(CrcString(templateName((i * 3) % cs_templates).c_str()), makeId(i));
		state.ResumeTiming();
		inventory.sortInventory();
		benchmark::DoNotOptimize(inventory.getInventoryItems().data());
	}
}
BENCHMARK(BM_InventorySort);

// The same order by std::sort of prepared keys: frequency ascending, level descending, name.
static void BM_InventorySortKeys(benchmark::State & state)
{
	std::vector<std::shared_ptr<ItemTemplate const>> const & templates = getTemplates();
	typedef std::tuple<float, int32, std::string const *> Key;
	std::vector<Key> prepared;
	for (int i = 0; i < cs_sorted; ++i)
	{
		ItemTemplate const & itemTemplate = *templates[static_cast<size_t>((i * 3) % cs_templates)];
		// Every frequency is 1.0, so the first comparison always ties, and the order comes down to
		// level, highest first, and then to name, compared through pointers without copying
		// strings.
		prepared.emplace_back(1.0f, itemTemplate.getLevel(), &itemTemplate.getName());
	}
	std::vector<Key> keys;
	for (auto _ : state)
	{
		state.PauseTiming();
		// The copy restores the unsorted order before each pass, outside the timing.
		keys = prepared;
		state.ResumeTiming();
		std::sort(keys.begin(), keys.end(), [](Key const & a, Key const & b) {
			if (std::get<0>(a) != std::get<0>(b))
				return std::get<0>(a) < std::get<0>(b);
			if (std::get<1>(a) != std::get<1>(b))
				return std::get<1>(a) > std::get<1>(b);
			return *std::get<2>(a) < *std::get<2>(b);
		});
		benchmark::DoNotOptimize(keys.data());
	}
}
BENCHMARK(BM_InventorySortKeys);
