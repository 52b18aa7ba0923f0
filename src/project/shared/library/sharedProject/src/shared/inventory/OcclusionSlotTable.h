#ifndef INCLUDED_OcclusionSlotTable_H
#define INCLUDED_OcclusionSlotTable_H

class CrcString;
class LocalEventContext;

// The occlusion slots that wearables may occupy and hide, read from
// "system/occlusionslot_table.xml" (form "OCCS", version chunk "0000" of names) at every run
// of the ProjectInitializeChain, kept sorted by text with repeats. Slot-occlusion templates
// check their slots here; the list itself is not offered. A missing file or any other version
// is fatal.
class OcclusionSlotTable
{
public:
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "OcclusionSlotTable", and the table's event context.
	static void install();
	// Reads the file again; the ProjectInitializeChain's entry.
	static void load();
	// Empties the table and releases its event context.
	static void remove();

	// Warns "[%s] references bad occlusion slot [%s]" (owner, slot) for a slot not listed;
	// before a load every slot is.
	static void validate(CrcString const & slot, CrcString const & owner);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();
};

#endif
