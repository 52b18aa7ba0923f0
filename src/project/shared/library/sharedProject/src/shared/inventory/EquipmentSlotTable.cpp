/*
 * Holds the equipment slot table in namespace-level vectors that load fills and the lookups
 * search. load parses the EQSL form into local vectors. It sorts the slot names by text, and sorts
 * both the system slot CRCs and a separate vector of slot CRCs ascending. It then moves all three
 * into place, so the binary searches in hasSlotCrc, validateSlot and isSystemSlot see sorted data.
 * install registers load and remove on the chains and creates the event context, and load fires
 * the changed event on that context after each load.
 */
#include "shared/inventory/EquipmentSlotTable.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>

namespace EquipmentSlotTableNamespace
{
	Tag const cms_equipmentSlotVersion0003 = makeTag("0003");

	std::vector<CrcString> ms_equipmentSlots;
	// The slots' CRCs, sorted: asked for every worn item at every rebuild of the wearables.
	std::vector<uint32> ms_slotCrcs;
	std::vector<uint32> ms_systemSlotCrcs;
	std::unique_ptr<LocalEventContext> ms_equipmentSlotEventContext;

	// Reads chunk DATA as a list of names, then reads strings from chunk SYST until the chunk
	// ends, keeping only the CRC of each system slot name.
	void readEquipmentSlotVersion0003(DataFileReadInterface & reader, std::vector<CrcString> & slots, std::vector<uint32> & systemSlotCrcs)
	{
		reader.enterForm(cms_equipmentSlotVersion0003);
		NameTableReading::readNameChunk(reader, makeTag("DATA"), slots);
		reader.enterChunk(makeTag("SYST"));
		CrcString systemSlot;
		while (!reader.isAtEndOfChunk())
		{
			reader.readString(systemSlot);
			systemSlotCrcs.push_back(systemSlot.getCrc());
		}
		reader.exitChunk();
		reader.exitForm();
	}
}

using namespace EquipmentSlotTableNamespace;

char const * const EquipmentSlotTable::cms_fileName = "system/equipmentslot_table.xml";

void EquipmentSlotTable::install()
{
	ProjectInitializeChain::add(load, "EquipmentSlotTable");
	ExitChain::add(remove, "EquipmentSlotTable");
	ms_equipmentSlotEventContext = std::make_unique<LocalEventContext>();
}

void EquipmentSlotTable::remove()
{
	ms_equipmentSlotEventContext.reset();
	ms_equipmentSlots.clear();
	ms_slotCrcs.clear();
	ms_systemSlotCrcs.clear();
}

void EquipmentSlotTable::load()
{
	// Cleared first so that a reload replaces the previous table instead of adding to it.
	ms_equipmentSlots.clear();
	ms_slotCrcs.clear();
	ms_systemSlotCrcs.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<CrcString> slots;
	std::vector<uint32> systemSlotCrcs;
	reader->enterForm(makeTag("EQSL"));
	if (reader->getCurrentTag() == cms_equipmentSlotVersion0003)
		readEquipmentSlotVersion0003(*reader, slots, systemSlotCrcs);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// validateSlot runs binary_search with this same comparator, which needs exactly this order;
	// repeated names stay next to each other.
	std::sort(slots.begin(), slots.end(), CrcStringTextLess());
	std::sort(systemSlotCrcs.begin(), systemSlotCrcs.end());
	// Names in text order need not have ascending CRCs, so hasSlotCrc gets its own vector sorted
	// by CRC.
	std::vector<uint32> slotCrcs;
	for (CrcString const & slot : slots)
		slotCrcs.push_back(slot.getCrc());
	std::sort(slotCrcs.begin(), slotCrcs.end());
	// The static vectors change only after parsing and sorting have finished.
	ms_equipmentSlots = std::move(slots);
	ms_slotCrcs = std::move(slotCrcs);
	ms_systemSlotCrcs = std::move(systemSlotCrcs);

	// Before install, or after remove, the context is null and no event fires.
	if (ms_equipmentSlotEventContext)
		FileResource::getChangedEvent().fire(*ms_equipmentSlotEventContext);
}

std::vector<CrcString> const & EquipmentSlotTable::getSlots()
{
	return ms_equipmentSlots;
}

bool EquipmentSlotTable::hasSlotCrc(uint32 const crc)
{
	return std::binary_search(ms_slotCrcs.begin(), ms_slotCrcs.end(), crc);
}

void EquipmentSlotTable::validateSlot(CrcString const & slot, CrcString const & referencingName)
{
	// The slots are sorted by text, so equal texts are found by halving.
	bool const known = !slot.isEmpty() && std::binary_search(ms_equipmentSlots.begin(), ms_equipmentSlots.end(), slot, CrcStringTextLess());
	// An empty slot fails without a search and is always reported.
	WARNING(!known, ("[%s] references bad equipment slot [%s]", referencingName.getString(), slot.getString()));
}

bool EquipmentSlotTable::isSystemSlot(uint32 const crc)
{
	return std::binary_search(ms_systemSlotCrcs.begin(), ms_systemSlotCrcs.end(), crc);
}

LocalEventContext * EquipmentSlotTable::getLocalEventContext()
{
	return ms_equipmentSlotEventContext.get();
}
