#ifndef INCLUDED_DeferredLootTable_H
#define INCLUDED_DeferredLootTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class LocalEventContext;
class ObjectTemplate;

// Which loot box stands for a drop handed over later, read from
// "system/deferred_loot_table.xml" at every run of the ProjectInitializeChain:
//
//   FORM "DLOO" > FORM "0001" to "0004" >
//     CHUNK "DATA" {bool enabled; "0004": bool cash enabled; when either: five floats}
//     when enabled: CHUNK "ITEM" ("0002" on) {item name, records}, FORM "SLOT" {CHUNK "DATA"
//       slot name, CHUNK "DFLT" records, CHUNK "RARE" {rarity name, records}}, each repeatable
//     "0004" when cash enabled: FORM "CASH" {CHUNK "DFLT" records, CHUNK "DATA" {int32
//       amount, records} repeatable}
//
// A record is {loot box template, grant event} before "0003" and {loot box template, pop
// client-effect template, grant event} from "0003" on. Nothing in the client reads the
// table's contents; it is loaded and kept. A missing file or another version is fatal.
class DeferredLootTable
{
public:
	struct ObjectData
	{
		CrcString lootBoxObjectTemplateName;
		CrcString popClientEffectObjectTemplateName;
		CrcString grantClientEffectEventName;
		// Empty for an empty name; the pop template only in a client.
		std::shared_ptr<ObjectTemplate const> lootBoxObjectTemplate;
		std::shared_ptr<ObjectTemplate const> popClientEffectObjectTemplate;
	};

	typedef std::vector<std::shared_ptr<ObjectData>> ObjectDataList;

	struct SlotData
	{
		ObjectDataList defaultObjectData;
		std::map<CrcString, ObjectDataList> rarityObjectData;
	};

	struct CashTier
	{
		int32 amount = 0;
		ObjectDataList objectData;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "DeferredLootTable", and the table's event context.
	static void install();
	// Reads the file again; everything the file holds replaces what was there.
	static void load();

	static bool isEnabled();
	static bool isCashEnabled();
	// Their use lies with the server; 1, 600, 1, 2 and 5 until a file sets them.
	static std::array<float, 5> const & getTuningValues();
	static std::map<CrcString, ObjectDataList> const & getItemObjectData();
	static std::map<CrcString, SlotData> const & getSlotData();
	static ObjectDataList const & getCashDefaultObjectData();
	static std::vector<CashTier> const & getCashTiers();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	// Keeps the flags and the tuning values.
	static void remove();
};

#endif
