/*
 * Reads the quest status table, the rows of category name and quest names under form "QSTT", and
 * also exposes readRows for other tables with the same layout. install queues load and remove on
 * the initialize and exit chains and creates the event context. load replaces the static rows and
 * fires the file-changed event. getRows and findRow read those rows.
 */
#include "shared/quest/QuestStatusTable.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace QuestStatusTableNamespace
{
	Tag const cms_questStatusVersion0000 = makeTag("0000");

	std::vector<QuestStatusTable::Row> ms_questStatusRows;
	std::unique_ptr<LocalEventContext> ms_questStatusEventContext;
}

using namespace QuestStatusTableNamespace;

char const * const QuestStatusTable::cms_fileName = "system/queststatus_table.xml";

void QuestStatusTable::install()
{
	ProjectInitializeChain::add(load, "QuestStatusTable");
	ExitChain::add(remove, "QuestStatusTable");
	ms_questStatusEventContext = std::make_unique<LocalEventContext>();
}

void QuestStatusTable::remove()
{
	ms_questStatusEventContext.reset();
	ms_questStatusRows.clear();
}

std::vector<QuestStatusTable::Row> QuestStatusTable::readRows(CrcString const & fileName, Tag const formTag)
{
	// Keeps the file resource fetched while this function reads it.
	ResourceList::AutoFetch const autoFetch(fileName);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	std::vector<Row> rows;
	reader->enterForm(formTag);
	// Only version "0000" is read; any other tag goes to the unknown-version report and yields no
	// rows.
	if (reader->getCurrentTag() == cms_questStatusVersion0000)
	{
		reader->enterForm(cms_questStatusVersion0000);
		// Every element of the version form must be a "DATA" chunk; each one adds one row.
		while (!reader->isAtEndOfForm())
		{
			Row & row = rows.emplace_back();
			reader->enterChunk(makeTag("DATA"));
			reader->readString(row.name);
			// The rest of the chunk after the category name is the row's list of names.
			NameTableReading::readNamesToEndOfChunk(*reader, row.names);
			reader->exitChunk();
		}
		reader->exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	return rows;
}

void QuestStatusTable::load()
{
	// Read whole before replacing: a file that fails part-way leaves the previous rows.
	ms_questStatusRows = readRows(CrcString(cms_fileName), makeTag("QSTT"));
	if (ms_questStatusEventContext)
		FileResource::getChangedEvent().fire(*ms_questStatusEventContext);
}

std::vector<QuestStatusTable::Row> const & QuestStatusTable::getRows()
{
	return ms_questStatusRows;
}

QuestStatusTable::Row const & QuestStatusTable::findRow(CrcString const & categoryName)
{
	// Static, so the returned reference stays valid after the call.
	static Row const s_empty;
	// Linear search; with duplicate category names, the first row wins.
	for (Row const & row : ms_questStatusRows)
		if (row.name == categoryName)
			return row;
	return s_empty;
}

LocalEventContext * QuestStatusTable::getLocalEventContext()
{
	return ms_questStatusEventContext.get();
}
