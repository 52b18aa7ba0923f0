/*
 * Loads, saves and edits an item pack: gold, potion counts, two flags and lists of weighted
 * entries, each naming an item template or a level loot table. load reads versions "0000" to
 * "0004" and splits any entry naming both into two; save always writes "0004", and encodeData and
 * decodeData move the same data to and from an editor's DataEncoder. Item templates are fetched
 * through ItemTemplateList as entries are read, so the pack keeps them alive, while loot tables
 * stay names. validate warns of loot table entries marked for display or carrying a template.
 */
#include "shared/inventory/ItemPack.h"

#include "shared/core/VersionTag.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <string>
#include <utility>

namespace ItemPackNamespace
{
	Tag const cms_itemPackTag = makeTag("IPAK");
	Tag const cms_itemPackVersion0004 = makeTag("0004");
	Tag const cms_itemPackDataTag = makeTag("DATA");
	Tag const cms_itemPackListTag = makeTag("ILST");

	char const * const cms_goldLabel = "gold";
	char const * const cms_healthPotionsLabel = "health potions";
	char const * const cms_manaPotionsLabel = "mana potions";
	char const * const cms_forceReplaceLabel = "force replace equipment";
	char const * const cms_reportPurchasesLabel = "report purchases";
	char const * const cms_itemsFromListLabel = "items from list";
	char const * const cms_weightLabel = "weight";
	char const * const cms_itemLabel = "item";
	char const * const cms_levelLootTableLabel = "level loot table";
	char const * const cms_itemDisplayLabel = "item display";
	char const * const cms_statisticsDisplayLabel = "statistics display";
	char const * const cms_itemListsLabel = "item lists";
	char const * const cms_itemListSelectionLabel = "item list";
	char const * const cms_itemListChoice = "<item list>";
	char const * const cms_itemsLabel = "items";

	// Both name fields go through this one helper, so the list's entry template and every entry
	// show the same two file pickers.
	void encodeEntryNames(DataEncoder & element, CrcString const & item, CrcString const & levelLootTable)
	{
		element.setFileName(cms_itemLabel, "choose item", "item", item, true);
		element.setFileName(cms_levelLootTableLabel, "choose level loot table", "levelloot", levelLootTable, true);
	}
}

using namespace ItemPackNamespace;

CrcString ItemPack::getItemPackFileName(CrcString const & itemTemplateFileName)
{
	std::string const & name = itemTemplateFileName.getStdString();
	// Cutting five characters in front and three behind needs eight.
	if (name.size() < 8)
		return CrcString();
	// Example: "item/sword.iff" has 14 characters, so substr(5, 6) gives "sword." and the result
	// is "sword.ipk".
	return CrcString((name.substr(5, name.size() - 8) + "ipk").c_str());
}

ItemPack::ItemPack(CrcString const & fileName) :
	FileResource(fileName),
	m_gold(0),
	m_healthPotions(0),
	m_manaPotions(0),
	m_itemLists(),
	m_forceReplaceEquipment(false),
	m_reportPurchases(true)
{
	// load runs only when open answers a reader; otherwise the counts stay 0 and the flags at
	// their defaults.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

ItemPack::~ItemPack() = default;

void ItemPack::reload()
{
	m_itemLists.clear();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	if (reader)
		load(*reader);
}

void ItemPack::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_itemPackTag);
	Tag const versionTag = reader.getCurrentTag();
	// A negative number marks a tag outside "0000" to "0004" and is reported.
	int const version = VersionTag::getNumber(versionTag, 0, 4);
	if (version < 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(versionTag);
	reader.enterChunk(cms_itemPackDataTag);
	m_gold = reader.readInt32();
	m_healthPotions = reader.readInt32();
	m_manaPotions = reader.readInt32();
	if (version >= 1)
	{
		// Flags are stored as bytes; any nonzero byte reads as true.
		m_forceReplaceEquipment = reader.readInt8() != 0;
		m_reportPurchases = reader.readInt8() != 0;
	}
	reader.exitChunk();

	std::vector<ItemList> lists;
	// Reads "ILST" chunks one after another until enterChunk reports no further one, so a pack may
	// have no lists.
	while (reader.enterChunk(cms_itemPackListTag, true))
	{
		ItemList & list = lists.emplace_back();
		list.itemsFromList = reader.readInt32();
		// Entries carry no count; they run to the end of the chunk.
		while (!reader.isAtEndOfChunk())
		{
			Entry entry;
			entry.weight = reader.readFloat();
			CrcString itemName;
			reader.readString(itemName);
			if (version >= 3)
				reader.readString(entry.levelLootTable);
			if (version >= 2)
				entry.itemDisplay = reader.readInt8() != 0;
			if (version >= 4)
				entry.statisticsDisplay = reader.readInt8() != 0;
			// Before "0003" there is no loot table, so every entry is an item entry, kept as read.
			if (version < 3)
			{
				entry.itemTemplate = ItemTemplateList::fetch(itemName);
				list.items.push_back(std::move(entry));
				continue;
			}
			// One entry of the file naming both becomes two.
			if (!itemName.isEmpty())
			{
				// The copy keeps weight and flags but drops the loot table name. Example: weight 2
				// with item "a" and table "t" gives two entries of weight 2, first the item, then
				// the table.
				Entry & item = list.items.emplace_back(entry);
				item.itemTemplate = ItemTemplateList::fetch(itemName);
				item.levelLootTable = CrcString();
			}
			// This entry's template was never set, so it is a pure loot table entry; an entry
			// naming neither is dropped.
			if (!entry.levelLootTable.isEmpty())
				list.items.push_back(std::move(entry));
		}
		reader.exitChunk();
	}
	reader.exitForm();
	reader.exitForm();
	// The lists are built aside and moved in only after both forms are closed.
	m_itemLists = std::move(lists);
}

void ItemPack::validate() const
{
	char const * const packName = getName().getString();
	for (ItemList const & list : m_itemLists)
		for (Entry const & entry : list.items)
		{
			// An entry with a loot table should be neither marked for display nor carry a
			// template.
			bool const hasTable = !entry.levelLootTable.isEmpty();
			WARNING(hasTable && entry.itemDisplay, ("itempack %s contains level loot table %s which is marked 'display'", packName, entry.levelLootTable.getString()));
			WARNING(hasTable && entry.itemTemplate, ("itempack %s data entry contains both item template %s and level loot table %s (each entry should specify only one or the other)",
				packName, entry.itemTemplate ? entry.itemTemplate->getResourceName().getString() : "", entry.levelLootTable.getString()));
		}
}

void ItemPack::save(DataFileWriteInterface & writer) const
{
	// The layout matches what load reads for "0004", so a saved pack loads back with every field.
	writer.insertForm(cms_itemPackTag);
	writer.insertForm(cms_itemPackVersion0004);
	writer.insertChunk(cms_itemPackDataTag);
	writer.writeInt32(m_gold, cms_goldLabel);
	writer.writeInt32(m_healthPotions, cms_healthPotionsLabel);
	writer.writeInt32(m_manaPotions, cms_manaPotionsLabel);
	writer.writeBool(m_forceReplaceEquipment, cms_forceReplaceLabel);
	writer.writeBool(m_reportPurchases, cms_reportPurchasesLabel);
	writer.exitChunk();
	for (ItemList const & list : m_itemLists)
	{
		writer.insertChunk(cms_itemPackListTag);
		writer.writeInt32(list.itemsFromList, cms_itemsFromListLabel);
		for (Entry const & entry : list.items)
		{
			writer.writeFloat(entry.weight, cms_weightLabel);
			// An entry without a template writes an empty name, which load then skips.
			writer.writeString(entry.itemTemplate ? entry.itemTemplate->getResourceName().getString() : "", cms_itemLabel);
			writer.writeString(entry.levelLootTable, cms_levelLootTableLabel);
			writer.writeBool(entry.itemDisplay, cms_itemDisplayLabel);
			writer.writeBool(entry.statisticsDisplay, cms_statisticsDisplayLabel);
		}
		writer.exitChunk();
	}
	writer.exitForm();
	writer.exitForm();
}

void ItemPack::encodeData(DataEncoder & encoder) const
{
	encoder.setInteger(cms_goldLabel, m_gold);
	encoder.setInteger(cms_healthPotionsLabel, m_healthPotions);
	encoder.setInteger(cms_manaPotionsLabel, m_manaPotions);
	encoder.setBoolean(cms_forceReplaceLabel, m_forceReplaceEquipment);
	encoder.setBoolean(cms_reportPurchasesLabel, m_reportPurchases);

	// The single choice marks editor rows as item lists; the list template's empty selection
	// leaves new rows unmarked, and decodeData drops unmarked rows.
	std::vector<CrcString> const choices = {CrcString(cms_itemListChoice)};
	DataEncoder listTemplate;
	listTemplate.setStringSelection(cms_itemListSelectionLabel, choices, CrcString());
	DataEncoder entryTemplate;
	encodeEntryNames(entryTemplate, CrcString(), CrcString());
	std::vector<DataEncoder> lists;
	for (ItemList const & list : m_itemLists)
	{
		DataEncoder & listElement = lists.emplace_back();
		listElement.setStringSelection(cms_itemListSelectionLabel, choices, choices.front());
		listElement.setInteger(cms_itemsFromListLabel, list.itemsFromList);
		std::vector<DataEncoder> entries;
		for (Entry const & entry : list.items)
		{
			DataEncoder & entryElement = entries.emplace_back();
			encodeEntryNames(entryElement, entry.itemTemplate ? entry.itemTemplate->getResourceName() : CrcString(), entry.levelLootTable);
			entryElement.setFloat(cms_weightLabel, entry.weight);
			entryElement.setBoolean(cms_itemDisplayLabel, entry.itemDisplay);
			entryElement.setBoolean(cms_statisticsDisplayLabel, entry.statisticsDisplay);
		}
		// entryTemplate gives the editor the shape of a new entry; each list carries its own
		// entries.
		listElement.setList(cms_itemsLabel, entryTemplate, entries);
	}
	encoder.setList(cms_itemListsLabel, listTemplate, lists);
}

void ItemPack::decodeData(DataEncoder const & encoder)
{
	// value is reused; a field missing from the encoder leaves the pack's value unchanged.
	int value = 0;
	if (encoder.getInteger(cms_goldLabel, value))
		m_gold = value;
	if (encoder.getInteger(cms_healthPotionsLabel, value))
		m_healthPotions = value;
	if (encoder.getInteger(cms_manaPotionsLabel, value))
		m_manaPotions = value;
	encoder.getBoolean(cms_forceReplaceLabel, m_forceReplaceEquipment);
	encoder.getBoolean(cms_reportPurchasesLabel, m_reportPurchases);

	std::vector<DataEncoder> listElements;
	// Without an item list field the pack's lists stay as they were; with one they are replaced
	// wholesale at the end.
	if (!encoder.getList(cms_itemListsLabel, listElements))
		return;
	std::vector<ItemList> lists;
	for (DataEncoder const & listElement : listElements)
	{
		CrcString selection;
		listElement.getStringSelection(cms_itemListSelectionLabel, selection);
		// Rows never given the item list choice are skipped.
		if (selection.isEmpty())
			continue;
		ItemList & list = lists.emplace_back();
		if (listElement.getInteger(cms_itemsFromListLabel, value))
			list.itemsFromList = value;
		std::vector<DataEncoder> entryElements;
		listElement.getList(cms_itemsLabel, entryElements);
		for (DataEncoder const & entryElement : entryElements)
		{
			// Weight and flags shared by every entry made from this row.
			Entry shared;
			entryElement.getFloat(cms_weightLabel, shared.weight);
			entryElement.getBoolean(cms_itemDisplayLabel, shared.itemDisplay);
			entryElement.getBoolean(cms_statisticsDisplayLabel, shared.statisticsDisplay);
			std::string names;
			std::vector<std::string> pieces;
			entryElement.getString(cms_itemLabel, names);
			// Each field may hold several names split on "|", each its own entry. Example: item
			// "a|b" and table "t" give three entries (a, b, then t), all with the row's weight and
			// flags.
			StringUtilities::split(names, "|", pieces);
			for (std::string const & piece : pieces)
				list.items.emplace_back(shared).itemTemplate = ItemTemplateList::fetch(CrcString(piece.c_str()));
			names.clear();
			pieces.clear();
			entryElement.getString(cms_levelLootTableLabel, names);
			StringUtilities::split(names, "|", pieces);
			for (std::string const & piece : pieces)
				list.items.emplace_back(shared).levelLootTable = CrcString(piece.c_str());
		}
	}
	m_itemLists = std::move(lists);
}

std::vector<ItemPack::ItemList> const & ItemPack::getItemLists() const { return m_itemLists; }
int32 ItemPack::getGold() const { return m_gold; }
int32 ItemPack::getHealthPotions() const { return m_healthPotions; }
int32 ItemPack::getManaPotions() const { return m_manaPotions; }
bool ItemPack::isForceReplaceEquipment() const { return m_forceReplaceEquipment; }
bool ItemPack::isReportPurchases() const { return m_reportPurchases; }
