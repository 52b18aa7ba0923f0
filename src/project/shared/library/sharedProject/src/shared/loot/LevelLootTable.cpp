/*
 * Maps character levels to loot tables. Each entry pairs a minimum level with a loot table name,
 * and m_entries holds them in the order they were read or, after editing, sorted. The constructor
 * reads the entries from the resource file through load, save writes them back in the same layout,
 * and encodeData and decodeData convert them to and from the editor's list of elements.
 * getLootTable picks the entry for a level and fetches its loot table through LootTableList on
 * every call, so no loot table is held between calls.
 */
#include "shared/loot/LevelLootTable.h"

#include "shared/loot/LootTable.h"
#include "shared/loot/LootTableList.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <algorithm>
#include <utility>

namespace LevelLootTableNamespace
{
	Tag const cms_levelLootTableTag = makeTag("LLTB");
	Tag const cms_levelLootTableVersion0000 = makeTag("0000");

	char const * const cms_levelLabel = "level";
	char const * const cms_tableLabel = "table";
	char const * const cms_entriesLabel = "entries";
	char const * const cms_entryLabel = "entry";
	char const * const cms_entryChoice = "<entry>";
	char const * const cms_minimumLevelLabel = "minimum level";
	char const * const cms_lootTableLabel = "loot table";
}

using namespace LevelLootTableNamespace;

LevelLootTable::LevelLootTable(CrcString const & fileName) :
	FileResource(fileName),
	m_entries()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

LevelLootTable::~LevelLootTable() = default;

// Reads into a local vector and only then replaces m_entries, so the entries change in one step
// once the whole chunk has been read.
void LevelLootTable::load(DataFileReadInterface & reader)
{
	std::vector<Entry> entries;
	reader.enterForm(cms_levelLootTableTag);
	if (reader.getCurrentTag() != cms_levelLootTableVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The version tag also names the chunk that holds the pairs: one int32 level and one name
	// each, until the chunk ends.
	reader.enterChunk(cms_levelLootTableVersion0000);
	while (!reader.isAtEndOfChunk())
	{
		Entry & entry = entries.emplace_back();
		entry.minimumLevel = reader.readInt32();
		reader.readString(entry.lootTableName);
	}
	reader.exitChunk();
	reader.exitForm();
	m_entries = std::move(entries);
}

std::vector<LevelLootTable::Entry> const & LevelLootTable::getEntries() const
{
	return m_entries;
}

std::shared_ptr<LootTable const> LevelLootTable::getLootTable(int32 const level) const
{
	// Keeps the last qualifying entry in vector order, not the one with the highest level; the two
	// agree when entries are sorted by level. With entries for 1, 10 and 20, level 15 picks the
	// entry for 10, and level 0 picks none, which gives an empty pointer.
	Entry const * candidate = nullptr;
	for (Entry const & entry : m_entries)
		if (entry.minimumLevel <= level)
			candidate = &entry;
	return candidate ? LootTableList::fetch(candidate->lootTableName) : nullptr;
}

void LevelLootTable::getLootTableNames(std::vector<CrcString> & out) const
{
	for (Entry const & entry : m_entries)
		out.push_back(entry.lootTableName);
}

void LevelLootTable::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_levelLootTableTag);
	writer.insertChunk(cms_levelLootTableVersion0000);
	for (Entry const & entry : m_entries)
	{
		writer.writeInt32(entry.minimumLevel, cms_levelLabel);
		writer.writeString(entry.lootTableName, cms_tableLabel);
	}
	writer.exitChunk();
	writer.exitForm();
}

// The element template carries an empty selection while each real element selects "<entry>";
// decodeData relies on that difference to skip elements with no selection.
void LevelLootTable::encodeData(DataEncoder & encoder) const
{
	std::vector<CrcString> const choices = {CrcString(cms_entryChoice)};
	DataEncoder elementTemplate;
	elementTemplate.setStringSelection(cms_entryLabel, choices, CrcString());
	std::vector<DataEncoder> elements;
	for (Entry const & entry : m_entries)
	{
		DataEncoder & element = elements.emplace_back();
		element.setStringSelection(cms_entryLabel, choices, choices.front());
		element.setInteger(cms_minimumLevelLabel, entry.minimumLevel);
		element.setFileName(cms_lootTableLabel, "Select loot table", "loot", entry.lootTableName, false);
	}
	encoder.setList(cms_entriesLabel, elementTemplate, elements);
}

void LevelLootTable::decodeData(DataEncoder const & encoder)
{
	std::vector<DataEncoder> elements;
	// With no entries list in the encoder, the entries are left unchanged.
	if (!encoder.getList(cms_entriesLabel, elements))
		return;
	std::vector<Entry> entries;
	for (DataEncoder const & element : elements)
	{
		CrcString selection;
		element.getStringSelection(cms_entryLabel, selection);
		if (selection.isEmpty())
			continue;
		Entry & entry = entries.emplace_back();
		// A missing level leaves the entry's minimum level at 0, and a missing file name leaves
		// the name empty.
		int level = 0;
		if (element.getInteger(cms_minimumLevelLabel, level))
			entry.minimumLevel = level;
		element.getFileName(cms_lootTableLabel, entry.lootTableName);
	}
	// Ordered by level and then by name, so entries with equal levels come out in a fixed order;
	// fully equal entries keep their input order.
	std::stable_sort(entries.begin(), entries.end(), [](Entry const & a, Entry const & b) {
		if (a.minimumLevel != b.minimumLevel)
			return a.minimumLevel < b.minimumLevel;
		return a.lootTableName < b.lootTableName;
	});
	m_entries = std::move(entries);
}
