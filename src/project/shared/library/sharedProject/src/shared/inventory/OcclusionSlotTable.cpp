/*
 * Keeps the occlusion slot names in a static vector, together with an event context that announces
 * each reload. install queues load on the ProjectInitializeChain and remove on the ExitChain. load
 * empties the vector first, reads the name chunk into a local list, sorts it by text and then
 * moves it in. When the context exists, load fires the changed event on it so that listeners can
 * check again. validate searches the vector for a slot and warns when it finds no match.
 */
#include "shared/inventory/OcclusionSlotTable.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace OcclusionSlotTableNamespace
{
	Tag const cms_occlusionSlotVersion0000 = makeTag("0000");

	std::vector<CrcString> ms_occlusionSlots;
	// Created only in install. Until then, and after remove, this is null and a load fires no
	// event.
	std::unique_ptr<LocalEventContext> ms_occlusionSlotEventContext;
}

using namespace OcclusionSlotTableNamespace;

char const * const OcclusionSlotTable::cms_fileName = "system/occlusionslot_table.xml";

void OcclusionSlotTable::install()
{
	ProjectInitializeChain::add(load, "OcclusionSlotTable");
	ExitChain::add(remove, "OcclusionSlotTable");
	ms_occlusionSlotEventContext = std::make_unique<LocalEventContext>();
}

void OcclusionSlotTable::remove()
{
	ms_occlusionSlotEventContext.reset();
	ms_occlusionSlots.clear();
}

void OcclusionSlotTable::load()
{
	ms_occlusionSlots.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	// The names are read into this local list, so the table stays empty until the read has
	// finished.
	std::vector<CrcString> slots;
	reader->enterForm(makeTag("OCCS"));
	if (reader->getCurrentTag() == cms_occlusionSlotVersion0000)
		NameTableReading::readNameChunk(*reader, cms_occlusionSlotVersion0000, slots);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// Sorted by text rather than by CRC, and duplicates are not removed.
	std::sort(slots.begin(), slots.end(), CrcStringTextLess());
	ms_occlusionSlots = std::move(slots);

	// Fired after the new list is in place, so listeners see the updated slots.
	if (ms_occlusionSlotEventContext)
		FileResource::getChangedEvent().fire(*ms_occlusionSlotEventContext);
}

void OcclusionSlotTable::validate(CrcString const & slot, CrcString const & owner)
{
	// A linear comparison over the whole table. With an empty table, every slot gets a warning.
	bool const known = std::find(ms_occlusionSlots.begin(), ms_occlusionSlots.end(), slot) != ms_occlusionSlots.end();
	WARNING(!known, ("[%s] references bad occlusion slot [%s]", owner.getString(), slot.getString()));
}

LocalEventContext * OcclusionSlotTable::getLocalEventContext()
{
	return ms_occlusionSlotEventContext.get();
}
