/*
 * Keeps one process-wide list of named first events, each with an enabled mark. install queues
 * load on the InitializeChain and remove on the ExitChain, and creates the event context. load
 * rebuilds the rows from the data file and fires the changed event. The lookups scan the rows in
 * file order, and because the rows and the context live in the namespace, every caller sees the
 * same table.
 */
#include "shared/player/AccountFirstEventTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace AccountFirstEventTableNamespace
{

	Tag const cms_firstEventVersion0000 = makeTag("0000");

	// Failed lookups return this row by reference, so it must outlive every caller. It holds an
	// empty name with enabled false.
	AccountFirstEventTable::Row const cms_emptyFirstEventRow;

	std::vector<AccountFirstEventTable::Row> ms_firstEventRows;
	std::unique_ptr<LocalEventContext> ms_firstEventEventContext;

	void readFirstEventVersion0000(DataFileReadInterface & reader, std::vector<AccountFirstEventTable::Row> & rows)
	{
		reader.enterForm(cms_firstEventVersion0000);
		while (!reader.isAtEndOfForm())
		{
			// The row is appended before its chunk is read, so each "DATA" chunk becomes exactly
			// one row, read as the name and then the enabled mark.
			AccountFirstEventTable::Row & row = rows.emplace_back();
			reader.enterChunk(makeTag("DATA"));
			reader.readString(row.name);
			row.enabled = reader.readBool();
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace AccountFirstEventTableNamespace;

char const * const AccountFirstEventTable::cms_fileName = "system/accountfirstevent_table.xml";
char const * const AccountFirstEventTable::cms_namesLabel = "Names";
char const * const AccountFirstEventTable::cms_nameLabel = "Name";
char const * const AccountFirstEventTable::cms_enabledLabel = "Enabled";

void AccountFirstEventTable::install()
{
	InitializeChain::add(load, "AccountFirstEventTable");
	ExitChain::add(remove, "AccountFirstEventTable");
	ms_firstEventEventContext = std::make_unique<LocalEventContext>();
}

void AccountFirstEventTable::remove()
{
	ms_firstEventEventContext.reset();
	ms_firstEventRows.clear();
}

void AccountFirstEventTable::load()
{
	// Cleared first, so a missing file leaves an empty table rather than the rows of an earlier
	// load.
	ms_firstEventRows.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	// Optional: without the file the table stays empty, with the file system's warning.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, true, true);
	if (!reader)
		return;
	// The rows are read into a local vector and moved in whole only after the form is closed.
	std::vector<AccountFirstEventTable::Row> rows;
	reader->enterForm(makeTag("AFET"));
	if (reader->getCurrentTag() == cms_firstEventVersion0000)
		readFirstEventVersion0000(*reader, rows);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	ms_firstEventRows = std::move(rows);

	// Skipped when the context is null, which is the case after remove has run or before install.
	if (ms_firstEventEventContext)
		FileResource::getChangedEvent().fire(*ms_firstEventEventContext);
}

AccountFirstEventTable::Row const & AccountFirstEventTable::findFirstEvent(uint32 const crc)
{
	// A linear scan by CRC in which the first of several matching rows wins. For example, rows
	// "a", "b", "a" return the first "a".
	for (AccountFirstEventTable::Row const & row : ms_firstEventRows)
		if (row.name.getCrc() == crc)
			return row;
	return cms_emptyFirstEventRow;
}

std::vector<CrcString> AccountFirstEventTable::getFirstEventNames()
{
	std::vector<CrcString> names;
	names.reserve(ms_firstEventRows.size());
	for (AccountFirstEventTable::Row const & row : ms_firstEventRows)
		names.push_back(row.name);
	return names;
}

void AccountFirstEventTable::verifyFirstEvent(CrcString const & owner, CrcString const & name)
{
	// Comparing the full name, not just the CRC, catches a name whose CRC matches a row holding a
	// different name.
	WARNING(findFirstEvent(name.getCrc()).name != name, ("'%s' specifies accountFirstEventName '%s'", owner.getString(), name.getString()));
}

std::vector<AccountFirstEventTable::Row> const & AccountFirstEventTable::getRows()
{
	return ms_firstEventRows;
}

LocalEventContext * AccountFirstEventTable::getLocalEventContext()
{
	return ms_firstEventEventContext.get();
}
