// Reads any bytes as one of the loot files, then asks it everything it answers. The first
// byte chooses the file (modulo 5: a loot table, a level loot table, an item pack, the loot
// category table, the deferred loot table), the rest is its content; no content leaves the
// file missing. Malformed input may raise the readers' exceptions or fatal reports, never
// touch memory it should not; whatever was read, the chance of any item stays within 0 and
// 1, drop chances come one per occurrence, a roll gives an item of the table or none, and
// saving and editing (names without "|", entries that name something) give back what was
// read.
#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemPack.h"
#include "shared/inventory/ItemPackList.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/loot/DeferredLootTable.h"
#include "shared/loot/LevelLootTable.h"
#include "shared/loot/LevelLootTableList.h"
#include "shared/loot/LootCategoryTable.h"
#include "shared/loot/LootTable.h"
#include "shared/loot/LootTableList.h"
#include "shared/player/statistic/StatisticData.h"

#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LootFilesFuzzNamespace
{
	enum FileKind
	{
		FK_lootTable, FK_levelLootTable, FK_itemPack, FK_lootCategories, FK_deferredLoot, FK_numberOfKinds
	};

	char const * const cs_lootTableName = "loot/fuzz.ltb";
	char const * const cs_levelLootTableName = "levelloot/fuzz.llt";
	char const * const cs_itemPackName = "itempack/fuzz.ipk";

	bool install()
	{
		FuzzDataKit::get();
		InitializeChain::clear();
		ProjectInitializeChain::install();
		AbilityEffectCategoryTable::install();
		AbilityEffectCategoryTable::load();
		ItemRarityTable::install();
		ItemRarityTable::load();
		EquipmentSlotTable::install();
		EquipmentSlotTable::load();
		LootCategoryTable::install();
		DeferredLootTable::install();
		AbilityEffectTemplateList::install();
		ItemTemplateList::install();
		LootTableList::install();
		LevelLootTableList::install();
		ItemPackList::install();
		return true;
	}

	char const * getFileName(FileKind const kind)
	{
		switch (kind)
		{
		case FK_lootTable: return cs_lootTableName;
		case FK_levelLootTable: return cs_levelLootTableName;
		case FK_itemPack: return cs_itemPackName;
		case FK_lootCategories: return LootCategoryTable::cms_fileName;
		default: return DeferredLootTable::cms_fileName;
		}
	}

	std::string saved(FileResource const & resource)
	{
		DataFileBuilderWriter writer;
		resource.save(writer);
		return writer.getTree().describe();
	}

	void askLootTable()
	{
		std::shared_ptr<LootTable> const table = std::make_shared<LootTable>(CrcString(cs_lootTableName));
		float const chance = table->getChanceOfAnyItem();
		FuzzFrameFeeder::check(chance >= 0.0f && chance <= 1.0f);
		size_t occurrences = 0;
		for (LootTable::ItemList const & list : table->getData().itemLists)
			occurrences += list.items.size();
		std::vector<LootTable::ItemDropChance> chances;
		FuzzFrameFeeder::check(table->getItemDropChances(chances) == chance && chances.size() == occurrences);
		StatisticData statistics;
		statistics.setStatistic(StatisticData::cms_dexterity, 3.0f);
		for (bool const preferred : {false, true})
		{
			std::shared_ptr<ItemTemplate const> const item = table->rollItem(0, CrcString("warrior"), preferred, statistics);
			bool found = !item;
			for (LootTable::ItemDropChance const & entry : chances)
				found = found || entry.item == item;
			FuzzFrameFeeder::check(found);
		}
		table->validate();
		DataEncoder encoder;
		table->encodeData(encoder);
		std::string const before = saved(*table);
		table->decodeData(encoder);
		// The editor splits a name at "|".
		FuzzFrameFeeder::check(saved(*table) == before || before.find('|') != std::string::npos);
	}

	void askLevelLootTable()
	{
		std::shared_ptr<LevelLootTable> const table = std::make_shared<LevelLootTable>(CrcString(cs_levelLootTableName));
		std::vector<CrcString> names;
		table->getLootTableNames(names);
		FuzzFrameFeeder::check(names.size() == table->getEntries().size());
		// Only the first few levels: each fetches a loot table, which may be any file.
		for (int32 const level : {-1, 1, 50})
			static_cast<void>(table->getLootTable(level));
		DataEncoder encoder;
		table->encodeData(encoder);
		table->decodeData(encoder);
		std::vector<LevelLootTable::Entry> const & entries = table->getEntries();
		FuzzFrameFeeder::check(names.size() == entries.size());
		FuzzFrameFeeder::check(std::is_sorted(entries.begin(), entries.end(), [](LevelLootTable::Entry const & a, LevelLootTable::Entry const & b) { return a.minimumLevel < b.minimumLevel; }));
	}

	void askItemPack()
	{
		std::shared_ptr<ItemPack> const pack = std::make_shared<ItemPack>(CrcString(cs_itemPackName));
		pack->validate();
		std::string const before = saved(*pack);
		DataEncoder encoder;
		pack->encodeData(encoder);
		// The editor splits a name at "|", and an entry it shows without a name (an old
		// version's item that only the nameless default template answered) it drops, as a text
		// naming nothing adds nothing.
		bool namesNothing = false;
		for (ItemPack::ItemList const & list : pack->getItemLists())
			for (ItemPack::Entry const & entry : list.items)
				namesNothing = namesNothing || ((!entry.itemTemplate || entry.itemTemplate->getResourceName().isEmpty()) && entry.levelLootTable.isEmpty());
		pack->decodeData(encoder);
		FuzzFrameFeeder::check(saved(*pack) == before || before.find('|') != std::string::npos || namesNothing);
		pack->reload();
		FuzzFrameFeeder::check(saved(*pack) == before);
		static_cast<void>(ItemPack::getItemPackFileName(CrcString(cs_itemPackName)));
	}

	void askLootCategories()
	{
		LootCategoryTable::load();
		for (CrcString const & category : LootCategoryTable::getCategories())
			LootCategoryTable::validate(category, CrcString("fuzz/%s%n"));
		LootCategoryTable::validate(CrcString("unlisted"), CrcString("fuzz/%s%n"));
	}

	void askDeferredLoot()
	{
		DeferredLootTable::load();
		for (auto const & [item, records] : DeferredLootTable::getItemObjectData())
			for (std::shared_ptr<DeferredLootTable::ObjectData> const & record : records)
				FuzzFrameFeeder::check(record && (record->lootBoxObjectTemplateName.isEmpty() || record->lootBoxObjectTemplate));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace LootFilesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	FileKind const kind = static_cast<FileKind>(data[0] % FK_numberOfKinds);
	char const * const fileName = getFileName(kind);
	FuzzDataKit::writeInput(fileName, data + 1, size - 1);

	try
	{
		switch (kind)
		{
		case FK_lootTable: askLootTable(); break;
		case FK_levelLootTable: askLevelLootTable(); break;
		case FK_itemPack: askItemPack(); break;
		case FK_lootCategories: askLootCategories(); break;
		default: askDeferredLoot(); break;
		}
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	if (kind == FK_lootCategories || kind == FK_deferredLoot)
		FuzzDataKit::restoreStarterFile(fileName);
	return 0;
}
