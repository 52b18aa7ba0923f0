#ifndef INCLUDED_ItemTableTestKit_H
#define INCLUDED_ItemTableTestKit_H

#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/inventory/WearableTable.h"

#include "testSupport/DataFileBuilder.h"

#include <string>
#include <vector>

// The item tables' files and the slot-occlusion template, written by hand from their layouts
// (the tables' tests and the seeds of their fuzz target).
namespace ItemTableTestKit
{
	inline DataFileBuilder makeEquipmentSlots(std::vector<std::string> const & slots, std::vector<std::string> const & systemSlots, std::string const & version = "0003")
	{
		DataFileBuilder tree;
		tree.form("EQSL").form(version).chunk("DATA");
		for (std::string const & slot : slots)
			tree.str(slot, "slot");
		tree.end().chunk("SYST");
		for (std::string const & slot : systemSlots)
			tree.str(slot, "slot");
		tree.end().end().end();
		return tree;
	}

	struct Rarity
	{
		std::string name;
		float frequency;
		bool searchable = false;
		uint32 color = 0xFF102030u;
		// Alpha, red, green, blue, for the versions that store floats.
		float channels[4] = {1.0f, 0.0f, 0.0f, 0.0f};
		float damage = 2.0f;
		float armor = 3.0f;
	};

	inline DataFileBuilder makeRarities(std::vector<Rarity> const & rarities, std::string const & version = "0004")
	{
		DataFileBuilder tree;
		tree.form("RART").form(version);
		for (Rarity const & rarity : rarities)
		{
			tree.chunk("RRTY").str(rarity.name, "Name");
			if (version == "0004")
				tree.u32(rarity.color, "Color");
			else
				tree.f32(rarity.channels[0], "Color.a").f32(rarity.channels[1], "Color.r").f32(rarity.channels[2], "Color.g").f32(rarity.channels[3], "Color.b");
			tree.f32(rarity.frequency, "Relative Drop Frequency").i8(rarity.searchable ? 1 : 0, "Searchable");
			if (version != "0002")
				tree.f32(rarity.damage, "Item Generation Damage Multiplier").f32(rarity.armor, "Item Generation Armor Multiplier");
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	inline DataFileBuilder makeMarketingCategories(std::vector<std::string> const & categories, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("IMCT").form(version).chunk("DATA");
		for (std::string const & category : categories)
			tree.str(category, "category");
		tree.end().end().end();
		return tree;
	}

	inline DataFileBuilder makeOcclusionSlots(std::vector<std::string> const & slots, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("OCCS").chunk(version);
		for (std::string const & slot : slots)
			tree.str(slot, "slot");
		tree.end().end();
		return tree;
	}

	inline DataFileBuilder makeSlotOcclusion(std::string const & occupied, std::vector<std::string> const & occluded, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("SOCC").chunk(version).str(occupied, "occupiedSlot");
		for (std::string const & slot : occluded)
			tree.str(slot, "occludedSlot");
		tree.end().end();
		return tree;
	}

	// The header names the wearer groups "a|b" and "c"; the sword has an object template of its
	// own for "c" only.
	std::string const cs_swordWearables =
		"wearable\thardpoint\tmodifier\tdefault\ta|b\tc\n"
		"sword\thand\tswing\tsword_default.obt\t\tsword_c.obt\n";

	// The slot, rarity and wearable tables read from the files written, and the item list.
	inline void installItemTables()
	{
		EquipmentSlotTable::install();
		EquipmentSlotTable::load();
		ItemRarityTable::install();
		ItemRarityTable::load();
		WearableTable::install();
		WearableTable::load();
		ItemTemplateList::install();
	}
}

#endif
