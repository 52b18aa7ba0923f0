#ifndef INCLUDED_ItemPack_H
#define INCLUDED_ItemPack_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class ItemTemplate;

// What a pack item grants, read from an ".ipk" file and fetched through ItemPackList:
//
//   FORM "IPAK" > FORM "0004" (or the older "0000" to "0003") >
//     CHUNK "DATA" {int32 gold, health potions, mana potions; from "0001": bool force replace
//       equipment, bool report purchases}
//     CHUNK "ILST" per list {int32 items from list, then entries to the chunk's end}
//
// An entry is {float weight, string item template} in "0000" and "0001", then a bool item
// display in "0002"; "0003" puts a level loot table name before it and "0004" a bool
// statistics display after it. A "0003" or "0004" entry naming both a template and a level
// loot table becomes two entries. The client shows packs; it draws nothing from them.
class ItemPack : public FileResource
{
public:
	struct Entry
	{
		float weight = 1.0f;
		// Empty for an entry that names a level loot table.
		std::shared_ptr<ItemTemplate const> itemTemplate;
		// Held as a name; empty for an item entry.
		CrcString levelLootTable;
		bool itemDisplay = false;
		bool statisticsDisplay = false;
	};

	struct ItemList
	{
		int32 itemsFromList = 0;
		std::vector<Entry> items;
	};

	// The pack file of an item template's file name: without its first five characters
	// ("item/") and its last three, then "ipk"; empty for a name too short for that.
	static CrcString getItemPackFileName(CrcString const & itemTemplateFileName);

	// Reads the file; a missing one is fatal (the list has put its default in its place).
	explicit ItemPack(CrcString const & fileName);
	~ItemPack() override;

	void validate() const override;
	// Always version "0004".
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	// Empties the lists and reads the file again; what its version lacks keeps its value.
	void reload() override;

	std::vector<ItemList> const & getItemLists() const;
	int32 getGold() const;
	int32 getHealthPotions() const;
	int32 getManaPotions() const;
	bool isForceReplaceEquipment() const;
	bool isReportPurchases() const;

private:
	void load(DataFileReadInterface & reader);

	int32 m_gold;
	int32 m_healthPotions;
	int32 m_manaPotions;
	std::vector<ItemList> m_itemLists;
	bool m_forceReplaceEquipment;
	bool m_reportPurchases;
};

#endif
