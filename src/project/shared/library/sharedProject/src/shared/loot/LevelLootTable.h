#ifndef INCLUDED_LevelLootTable_H
#define INCLUDED_LevelLootTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class LootTable;

// A loot table by character level, read from an ".llt" file and fetched through
// LevelLootTableList:
//
//   FORM "LLTB" > CHUNK "0000" > pairs {int32 minimum level, string loot table name} to the
//     chunk's end
//
// Entries stay in file order; only the editor sorts them.
class LevelLootTable : public FileResource
{
public:
	struct Entry
	{
		int32 minimumLevel = 0;
		CrcString lootTableName;
	};

	// Reads the file; a missing one is fatal (the list has put its default in its place).
	explicit LevelLootTable(CrcString const & fileName);
	~LevelLootTable() override;

	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	// Replaces the entries and sorts them by level, then by name.
	void decodeData(DataEncoder const & encoder) override;

	std::vector<Entry> const & getEntries() const;
	// The last entry whose minimum level is at most the level, fetched now; empty when none.
	std::shared_ptr<LootTable const> getLootTable(int32 level) const;
	// Appends every entry's loot table name, in order, repeats kept.
	void getLootTableNames(std::vector<CrcString> & out) const;

private:
	void load(DataFileReadInterface & reader);

	std::vector<Entry> m_entries;
};

#endif
