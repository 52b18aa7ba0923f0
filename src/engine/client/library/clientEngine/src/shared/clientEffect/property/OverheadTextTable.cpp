/*
 * Keeps a global list of overhead-text kinds (name, enabled flag and colour), filled from one data
 * file. install adds the loader to the initialize chain, adds removal to the exit chain, and
 * creates the event context. Each load replaces the list and then fires the file-changed event on
 * that context, if it exists. Lookups compare a kind id with the CRC of each row's name.
 */
#include "shared/clientEffect/property/OverheadTextTable.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace OverheadTextTableNamespace
{
	char const * const cms_overheadTextTableName = "OverheadTextTable";
	Tag const cms_overheadTextTableFormTag = makeTag("OVET");
	Tag const cms_overheadTextTableVersion = makeTag("0000");
	Tag const cms_overheadTextTableDataTag = makeTag("DATA");

	std::vector<OverheadTextTable::OverheadTextType> ms_overheadTextTableTypes;
	std::shared_ptr<LocalEventContext> ms_overheadTextTableContext;
}

using namespace OverheadTextTableNamespace;

char const * const OverheadTextTable::cms_fileName = "system/overheadtext_table.xml";

void OverheadTextTable::install()
{
	InitializeChain::add(load, cms_overheadTextTableName);
	ExitChain::add(remove, cms_overheadTextTableName);
	// Created after the chains are registered. A load run before install finds no context and
	// fires no event.
	ms_overheadTextTableContext = std::make_shared<LocalEventContext>();
}

void OverheadTextTable::remove()
{
	ms_overheadTextTableContext.reset();
	ms_overheadTextTableTypes.clear();
}

void OverheadTextTable::load()
{
	// Cleared first, so a second load replaces the rows instead of appending duplicates.
	ms_overheadTextTableTypes.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	reader->enterForm(cms_overheadTextTableFormTag);
	// An unknown version is reported, and reading then tries to enter the form it expects.
	if (reader->getCurrentTag() != cms_overheadTextTableVersion)
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterForm(cms_overheadTextTableVersion);
	// An empty version form gives an empty table, which makes every kind fall to the default row.
	while (!reader->isAtEndOfForm())
	{
		reader->enterChunk(cms_overheadTextTableDataTag);
		OverheadTextType type;
		reader->readString(type.name);
		type.enabled = reader->readBool();
		// The colour is taken as one packed 32-bit value.
		type.color = PackedArgb(reader->readUint32());
		reader->exitChunk();
		ms_overheadTextTableTypes.push_back(type);
	}
	reader->exitForm();
	reader->exitForm();

	// Fired only after both forms are closed and the list is complete, so listeners see the new
	// rows.
	if (ms_overheadTextTableContext)
		FileResource::getChangedEvent().fire(*ms_overheadTextTableContext);
}

OverheadTextTable::OverheadTextType const & OverheadTextTable::getType(uint32 const kindId)
{
	// A function-local static, built once, so the returned reference stays valid even after the
	// list is cleared.
	static OverheadTextType const s_default;
	// A linear search that returns the first row whose name CRC matches; later rows with the same
	// name are never found.
	for (OverheadTextType const & type : ms_overheadTextTableTypes)
		if (type.name.getCrc() == kindId)
			return type;
	return s_default;
}

std::vector<OverheadTextTable::OverheadTextType> const & OverheadTextTable::getTypes()
{
	return ms_overheadTextTableTypes;
}

EventContextOwner * OverheadTextTable::getEventContextOwner()
{
	// Null before install and after remove, because the shared pointer is reset there.
	return ms_overheadTextTableContext.get();
}
