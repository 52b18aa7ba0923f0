#ifndef INCLUDED_ItemRarityTable_H
#define INCLUDED_ItemRarityTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"

#include <memory>
#include <vector>

class LocalEventContext;

namespace ItemRarityTableNamespace
{
	// One rarity; its id is the CRC of its name.
	struct RarityData
	{
		CrcString name;
		PackedArgb color;
		// The weight of the rarity's items in loot tables.
		float relativeDropFrequency = 1.0f;
		// Offered as an auction search filter.
		bool searchable = false;
		// Read and kept; nothing in the client uses them.
		float itemGenerationDamageMultiplier = 1.0f;
		float itemGenerationArmorMultiplier = 1.0f;
	};
}

// The item rarities, read from "system/itemrarity_table.xml" at every run of the engine's
// InitializeChain:
//
//   FORM "RART" > FORM "0004" (or the older "0003", "0002") > CHUNK "RRTY" per rarity:
//     "0002": string name, float alpha, red, green, blue (0 to 1), float relative drop
//             frequency, bool searchable
//     "0003": as "0002", then float damage and float armor multiplier
//     "0004": string name, uint32 colour 0xAARRGGBB, float frequency, bool searchable,
//             float damage and float armor multiplier
//
// Item templates hold their rarity as the CRC of its name. The rows are the names in
// compareRarities order; a repeated name is listed again and its later record is the one
// looked up. A missing file or any other version is fatal.
class ItemRarityTable
{
public:
	static char const * const cms_fileName;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "ItemRarityTable", and the table's event context.
	static void install();
	// Reads the file again; the InitializeChain's entry.
	static void load();
	// Empties the table and releases its event context.
	static void remove();

	// The most frequent rarity first; equally frequent ones in reverse text order.
	static std::vector<CrcString> const & getRows();
	// The empty name for an unknown rarity.
	static CrcString const & getRarityName(uint32 rarityCrc);
	// Opaque black for an unknown rarity.
	static PackedArgb const & getColor(CrcString const & rarityName);
	// 1.0 for an unknown rarity; as read otherwise, even when not a number.
	static float getRelativeDropFrequency(uint32 rarityCrc);
	// False for an unknown rarity.
	static bool isSearchable(uint32 rarityCrc);
	// The whole record; empty for an unknown rarity.
	static std::shared_ptr<ItemRarityTableNamespace::RarityData const> getRarityData(uint32 rarityCrc);

	// True when a comes before b: both known, and a more frequent, or as frequent and after b
	// in text order. A frequency that is not a number counts as 1.0, the unknown rarity's,
	// so that the order stays strict for sorting.
	static bool compareRarities(CrcString const & a, CrcString const & b);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();
};

#endif
