#ifndef INCLUDED_EquipmentSlotTable_H
#define INCLUDED_EquipmentSlotTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

class LocalEventContext;

// The names of the equipment slots, read from "system/equipmentslot_table.xml" (form "EQSL",
// version form "0003": chunk "DATA" of slot names, then chunk "SYST" of the system slots'
// names) at every run of the ProjectInitializeChain. The slots are kept sorted by text, the
// system slots as the ascending CRCs of their names; a system slot need not be listed among
// the slots. Item templates, loot tables and the inventory check their slots against it. A
// missing file or any other version is fatal.
class EquipmentSlotTable
{
public:
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "EquipmentSlotTable", and the table's event context.
	static void install();
	// Reads the file again; the ProjectInitializeChain's entry.
	static void load();
	// Empties the table and releases its event context.
	static void remove();

	// Sorted by text; repeats stay.
	static std::vector<CrcString> const & getSlots();
	static bool hasSlotCrc(uint32 crc);
	// Warns "[%s] references bad equipment slot [%s]" (referencing name, slot) unless the slot
	// is not empty and is one of the slots (same text).
	static void validateSlot(CrcString const & slot, CrcString const & referencingName);
	static bool isSystemSlot(uint32 crc);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();
};

#endif
