#ifndef INCLUDED_LootTable_H
#define INCLUDED_LootTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class AbilityEffectTemplate;
class DataFileReadInterface;
class ItemTemplate;
class StatisticData;

// What can drop, read from an ".ltb" file and fetched through LootTableList:
//
//   FORM "LTAB" > FORM "0001" (or the older "0000") >
//     CHUNK "DATA" {float cash chance, int32 cash minimum and maximum, float potion chance,
//       int32 potion minimum and maximum, string persistent ability effect to remove (not
//       in "0000")}
//     CHUNK "ILST" per item list {float chance, then item template names to the chunk's end}
//
// An item occurrence weighs its rarity's relative drop frequency times its list's chance.
// The client loads, checks, edits and shows tables; only a server's debug report rolls them.
class LootTable : public FileResource
{
public:
	struct ItemList
	{
		float chance = 0.0f;
		// Repeats count on their own.
		std::vector<std::shared_ptr<ItemTemplate const>> items;
	};

	struct ItemDropChance
	{
		std::shared_ptr<ItemTemplate const> item;
		float chance = 0.0f;
	};

	struct Data
	{
		float cashChance = 0.0f;
		int32 cashMinimum = 0;
		int32 cashMaximum = 0;
		float potionChance = 0.0f;
		int32 potionMinimum = 0;
		int32 potionMaximum = 0;
		std::shared_ptr<AbilityEffectTemplate const> removePersistentAbilityEffectTemplate;
		std::vector<ItemList> itemLists;
	};

	// Reads the file; a missing one is fatal (the list has put its default in its place).
	explicit LootTable(CrcString const & fileName);
	~LootTable() override;

	void validate() const override;
	// Always version "0001".
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	// "ReportDropChances" and "SimulateLootRolls".
	void getDebugReportNames(DebugReportNames & names) const override;
	// Only in a server build; nothing in this client.
	void debugReport(CrcString const & reportName) override;

	Data const & getData() const;
	// The largest list chance, clamped to 0..1; 0 without lists.
	float getChanceOfAnyItem() const;
	// One entry per occurrence, each the absolute chance that a drop is that occurrence (all
	// 0 when the weights add up to nothing); returns the chance of any item.
	float getItemDropChances(std::vector<ItemDropChance> & out) const;
	// Which item drops, given that one does: a weighted draw over the occurrences of the rarity
	// (any for 0), from the preferred subset when asked and the statistics are not all zero.
	// Empty when none is eligible.
	std::shared_ptr<ItemTemplate const> rollItem(uint32 rarity, CrcString const & className, bool preferred, StatisticData const & statistics) const;
	// Appends each list with only the items of the class, or of no class whose requirements
	// are none or lean on the same statistic as the character's.
	void getPreferredItemLists(CrcString const & className, StatisticData const & statistics, std::vector<ItemList> & out) const;
	// Rolls "SharedProject/LootTable" "simulateNumberOfRolls" times (100000) and writes the
	// counts by rarity and by item to the file, or as information reports for an empty name.
	void simulateLootRolls(CrcString const & outputFileName) const;

	// The percentage that the simulation's progress line shows after a roll: 10 × roll ÷
	// (rolls ÷ 10), 0 for fewer than ten rolls.
	static int getSimulationProgress(int roll, int rolls);
	// The index (0 strength, 1 dexterity, 2 intelligence) of the largest of the first three
	// statistics, ties to the lower index.
	static int getPrimaryStatisticIndex(StatisticData const & statistics);

private:
	void load(DataFileReadInterface & reader);
	void reportDropChances() const;

	Data m_data;
};

#endif
