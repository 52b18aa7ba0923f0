#ifndef INCLUDED_WornEquipmentTestKit_H
#define INCLUDED_WornEquipmentTestKit_H

// A small world of wearables for the worn-equipment tests and benchmark, written into a data
// kit before the engine catalogues it: each wearable "w" an object template
// "object/w_w.obt" (with its slot-occlusion data embedded, when it has some) hung at
// hardpoint "hp_w", an item "item/w.itm" of its own equipment slot "s_w" wearing it, owners
// whose inventory templates hold base wearables, and the tables that tie them together.
//
//   head      occupies "head"                   (a base wearable)
//   helmet    occupies "head"                   item slot "helm"
//   hood      occupies "hood", occludes "head"  worn by the item "robe" (slot "chest")
//   a b c     a occludes b's slot, b occludes c's
//   m n       each occludes the other's slot
//   l1..l20   each occludes the next one's slot
//   e x       e occupies nothing and occludes x's slot
//   plain, sword, shield, greatsword   no slot data (the weapons take the hands' slots)
//   ring      an item without slots or wearables
//   owners    bare, with the head, with four bare parts (head, c, x, plain), and a stranger
//             that the wearable table does not list
//   packs     "item/itempack/hidden.itm" shows none of its entries, "item/itempack/shown.itm"
//             shows the helmet and a level loot table, and holds the sword unshown

#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/inventory/ClientInventoryPropertyTemplate.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemPackList.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"
#include "shared/inventory/WearableTable.h"
#include "shared/player/CharacterOptionTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CrcString.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/random/UniqueId.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/TestDataKit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace WornEquipmentTestKit
{
	struct WearableSpec
	{
		std::string name;
		bool slotData;
		std::string occupied;
		std::vector<std::string> occluded;
	};

	struct ItemSpec
	{
		std::string name;
		std::vector<std::string> slots;
		std::vector<std::string> wearables;
	};

	inline char const * const cs_bareOwner = "object/owner_bare.obt";
	inline char const * const cs_headOwner = "object/owner_head.obt";
	inline char const * const cs_stranger = "object/stranger.obt";
	// Four bare parts: the head, c, x and plain.
	inline char const * const cs_fourOwner = "object/owner_four.obt";
	// An inventory template of other bare parts, found by its name's CRC.
	inline char const * const cs_otherInventory = "property/inventory/other.inv";
	inline int const cs_chainLength = 20;

	inline std::string chainName(int const link)
	{
		return "l" + std::to_string(link);
	}

	inline std::vector<WearableSpec> const & getWearables()
	{
		static std::vector<WearableSpec> const wearables = [] {
			std::vector<WearableSpec> all = {
				{"head", true, "head", {}}, {"helmet", true, "head", {}}, {"hood", true, "hood", {"head"}},
				{"a", true, "a", {"b"}}, {"b", true, "b", {"c"}}, {"c", true, "c", {}},
				{"m", true, "m", {"n"}}, {"n", true, "n", {"m"}},
				{"e", true, "", {"x"}}, {"x", true, "x", {}},
				{"plain", false, "", {}}, {"sword", false, "", {}}, {"shield", false, "", {}}, {"greatsword", false, "", {}},
			};
			for (int link = 1; link <= cs_chainLength; ++link)
				all.push_back({chainName(link), true, chainName(link), {chainName(link + 1)}});
			return all;
		}();
		return wearables;
	}

	inline std::vector<ItemSpec> const & getItems()
	{
		static std::vector<ItemSpec> const items = [] {
			std::vector<ItemSpec> all = {
				{"helmet", {"helm"}, {"helmet"}}, {"robe", {"chest"}, {"hood"}},
				{"sword", {"mainhand"}, {"sword"}}, {"shield", {"offhand"}, {"shield"}}, {"greatsword", {"mainhand", "offhand"}, {"greatsword"}},
				{"ring", {}, {}}, {"itempack/hidden", {}, {}}, {"itempack/shown", {}, {}},
			};
			for (WearableSpec const & wearable : getWearables())
			{
				bool const named = std::any_of(all.begin(), all.end(), [&wearable](ItemSpec const & item) { return item.name == wearable.name; });
				if (!named && wearable.name != "head")
					all.push_back({wearable.name, {"s_" + wearable.name}, {wearable.name}});
			}
			return all;
		}();
		return items;
	}

	inline std::string objectTemplateOf(std::string const & wearable)
	{
		return "object/w_" + wearable + ".obt";
	}

	inline std::string itemOf(std::string const & name)
	{
		return "item/" + name + ".itm";
	}

	inline std::string wearableObjectTemplate(WearableSpec const & wearable)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		if (wearable.slotData)
		{
			tree.form("PROP").form("SOCC").chunk("0000").str(wearable.occupied);
			for (std::string const & slot : wearable.occluded)
				tree.str(slot);
			tree.end().end().end();
		}
		tree.end().end();
		return tree.toIff();
	}

	// Each wearable's hardpoint (and "hp_moved"), one unit above the last, in form "HDPT".
	inline void addHardpoints(DataFileBuilder & tree)
	{
		std::vector<std::string> hardpoints{"hp_moved"};
		for (WearableSpec const & wearable : getWearables())
			hardpoints.push_back("hp_" + wearable.name);
		tree.form("HDPT").form("HPMP").form("0002").chunk("DATA").i32(static_cast<int32>(hardpoints.size()));
		float height = 0.0f;
		for (std::string const & hardpoint : hardpoints)
		{
			tree.i8(0).str(hardpoint);
			for (float const value : {0.0f, height += 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f})
				tree.f32(value);
		}
		tree.end().end().end().end();
	}

	inline std::string ownerTemplate(std::vector<std::string> const & baseWearables)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		addHardpoints(tree);
		tree.form("PROP").form("INVN").chunk("0002");
		for (std::string const & wearable : baseWearables)
			tree.str(wearable);
		tree.end().end().end().end().end();
		return tree.toIff();
	}

	// Version "0004": one list; each entry {weight, item, level loot table, shown, statistics shown}.
	struct PackEntry
	{
		std::string item;
		std::string levelLootTable;
		bool shown;
	};

	inline std::string itemPack(std::vector<PackEntry> const & entries)
	{
		DataFileBuilder tree;
		tree.form("IPAK").form("0004").chunk("DATA").i32(0).i32(0).i32(0).i8(0).i8(0).end();
		tree.chunk("ILST").i32(1);
		for (PackEntry const & entry : entries)
			tree.f32(1.0f).str(entry.item).str(entry.levelLootTable).i8(entry.shown ? 1 : 0).i8(0);
		tree.end().end().end();
		return tree.toIff();
	}

	inline std::string wearableTable()
	{
		std::string text = std::string("wearable\thardpoint\tanimationStateModifier\tdefaultObjectTemplate\t") + cs_bareOwner + "|" + cs_headOwner + "|" + cs_fourOwner + "\n";
		for (WearableSpec const & wearable : getWearables())
			text += wearable.name + "\thp_" + wearable.name + "\t\t" + objectTemplateOf(wearable.name) + "\t\n";
		return text;
	}

	inline std::string equipmentSlotTable()
	{
		std::vector<std::string> slots;
		for (ItemSpec const & item : getItems())
			for (std::string const & slot : item.slots)
				if (std::find(slots.begin(), slots.end(), slot) == slots.end())
					slots.push_back(slot);
		DataFileBuilder tree;
		tree.form("EQSL").form("0003").chunk("DATA");
		for (std::string const & slot : slots)
			tree.str(slot);
		tree.end().chunk("SYST").end().end().end();
		return tree.toIff();
	}

	// Every file of the world, into a kit the engine has not catalogued yet.
	inline void writeWorld(TestDataKit const & kit)
	{
		for (WearableSpec const & wearable : getWearables())
			kit.writeFile(objectTemplateOf(wearable.name), wearableObjectTemplate(wearable));
		for (ItemSpec const & spec : getItems())
		{
			ItemTemplateFile file;
			file.name = spec.name;
			file.slots = spec.slots;
			file.wearables = spec.wearables;
			kit.writeFile(itemOf(spec.name), file.tree().toIff());
		}
		kit.writeFile("itempack/hidden.ipk", itemPack({{itemOf("helmet"), "", false}, {itemOf("robe"), "", false}}));
		kit.writeFile("itempack/shown.ipk", itemPack({{itemOf("helmet"), "", true}, {"", "levelloot/default.llt", true}, {itemOf("sword"), "", false}}));
		kit.writeFile(cs_bareOwner, ownerTemplate({}));
		kit.writeFile(cs_headOwner, ownerTemplate({"head"}));
		kit.writeFile(cs_stranger, ownerTemplate({"head"}));
		kit.writeFile(cs_fourOwner, ownerTemplate({"head", "c", "x", "plain"}));
		kit.writeFile(cs_otherInventory, DataFileBuilder().form("INVN").chunk("0002").str("plain").end().end().toIff());
		kit.writeFile(WearableTable::cms_fileName, wearableTable());
		kit.writeFile(EquipmentSlotTable::cms_fileName, equipmentSlotTable());
	}

	// Over an engine installed on the kit: the tables and the lists, then the game library's
	// chain, run once; the inventory's property templates are the caller's.
	// (The character options may be there already, with the player property.)
	inline void installItemTables()
	{
		ProjectInitializeChain::install();
		EquipmentSlotTable::install();
		WearableTable::install();
		std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
		if (std::find(names.begin(), names.end(), "CharacterOptionTable") == names.end())
			CharacterOptionTable::install();
		SlotOcclusionPropertyTemplate::install();
		ItemTemplateList::install();
		ItemPackList::install();
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
	}

	// The same with the game library's and the client's inventory templates.
	inline void installWorld()
	{
		InventoryPropertyTemplate::install();
		ClientInventoryPropertyTemplate::install();
		installItemTables();
	}

	inline std::shared_ptr<ItemTemplate const> fetchItem(std::string const & name)
	{
		return ItemTemplateList::fetch(CrcString(itemOf(name)));
	}

	// An object of the template, in the world (whose entry rebuilds its wearables).
	inline std::shared_ptr<Object> makeOwner(char const * const objectTemplate)
	{
		std::shared_ptr<Object> const owner = ObjectTemplateList::createObject(CrcString(objectTemplate));
		owner->addToWorld();
		return owner;
	}

	inline ClientInventoryProperty & inventoryOf(Object & owner)
	{
		return *ClientInventoryProperty::find(owner);
	}

	// Carried, then equipped through the property's handle; the item.
	inline std::shared_ptr<Item> equip(Object & owner, std::string const & name)
	{
		InventoryProperty::Handle inventory(owner);
		std::shared_ptr<Item> const item = inventory.addItem(CrcString(itemOf(name)), UniqueId::create());
		inventory.equip(item);
		return item;
	}

	// The wearables the owner's children show, by name, sorted.
	inline std::vector<std::string> shown(Object const & owner)
	{
		std::vector<std::string> names;
		for (int index = 0; index < owner.getNumberOfChildObjects(); ++index)
		{
			std::string const templateName = owner.getChildObject(index)->getObjectTemplateName().getStdString();
			std::string const prefix = "object/w_";
			names.push_back(templateName.starts_with(prefix) ? templateName.substr(prefix.size(), templateName.size() - prefix.size() - 4) : templateName);
		}
		std::sort(names.begin(), names.end());
		return names;
	}
}

#endif
