/*
 * Keeps the rows of the quest status category table, read with QuestStatusTable's reader under
 * form "QSCT". install queues load on the ProjectInitializeChain and remove on the ExitChain, and
 * creates the event context. Each load replaces the rows and then fires the file-changed event on
 * that context. The rows and the context are namespace statics that all these functions share.
 */
#include "shared/quest/QuestStatusCategoryTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include <memory>

namespace QuestStatusCategoryTableNamespace
{
	std::vector<QuestStatusTable::Row> ms_questStatusCategoryRows;
	std::unique_ptr<LocalEventContext> ms_questStatusCategoryEventContext;
}

using namespace QuestStatusCategoryTableNamespace;

char const * const QuestStatusCategoryTable::cms_fileName = "system/queststatuscategory_table.xml";

void QuestStatusCategoryTable::install()
{
	// Only queued here; the rows stay empty until the chain runs load.
	ProjectInitializeChain::add(load, "QuestStatusCategoryTable");
	ExitChain::add(remove, "QuestStatusCategoryTable");
	// Created after the chain steps are queued but before they run, so the first load already
	// fires the event.
	ms_questStatusCategoryEventContext = std::make_unique<LocalEventContext>();
}

void QuestStatusCategoryTable::remove()
{
	// After remove, getLocalEventContext returns null and a later load fires nothing.
	ms_questStatusCategoryEventContext.reset();
	ms_questStatusCategoryRows.clear();
}

void QuestStatusCategoryTable::load()
{
	// Read whole before replacing: a file that fails part-way leaves the previous rows.
	ms_questStatusCategoryRows = QuestStatusTable::readRows(CrcString(cms_fileName), makeTag("QSCT"));
	// Skips the event when the context is gone, as after remove.
	if (ms_questStatusCategoryEventContext)
		FileResource::getChangedEvent().fire(*ms_questStatusCategoryEventContext);
}

std::vector<QuestStatusTable::Row> const & QuestStatusCategoryTable::getRows()
{
	return ms_questStatusCategoryRows;
}

LocalEventContext * QuestStatusCategoryTable::getLocalEventContext()
{
	return ms_questStatusCategoryEventContext.get();
}
