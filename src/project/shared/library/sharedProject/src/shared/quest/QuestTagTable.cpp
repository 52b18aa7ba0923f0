/*
 * Keeps one process-wide list of quest tag names. install queues load on the project initialize
 * chain and queues remove for exit, which empties the list. load reads the version chunk into a
 * fresh vector, swaps it in, then fires the file-resource changed event on the table's own context
 * so listeners see the new names. verify searches that list and only ever warns.
 */
#include "shared/quest/QuestTagTable.h"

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

namespace QuestTagTableNamespace
{
	Tag const cms_questTagVersion0000 = makeTag("0000");

	// In file order with duplicates kept; empty before the first load and after remove.
	std::vector<CrcString> ms_questTags;
	std::unique_ptr<LocalEventContext> ms_questTagEventContext;
}

using namespace QuestTagTableNamespace;

char const * const QuestTagTable::cms_fileName = "system/questtag_table.xml";

void QuestTagTable::install()
{
	ProjectInitializeChain::add(load, "QuestTagTable");
	ExitChain::add(remove, "QuestTagTable");
	// Made here, before the chain runs load, so the first load already fires its event.
	ms_questTagEventContext = std::make_unique<LocalEventContext>();
}

void QuestTagTable::remove()
{
	// Once the context is gone, a later load still reads the names but fires nothing.
	ms_questTagEventContext.reset();
	ms_questTags.clear();
}

void QuestTagTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	// Read whole before replacing: a file that fails part-way leaves the previous names.
	std::vector<CrcString> tags;
	reader->enterForm(makeTag("QTGT"));
	// Only version "0000" is read; any other tag goes to reportUnknownVersionTag.
	if (reader->getCurrentTag() == cms_questTagVersion0000)
		NameTableReading::readNameChunk(*reader, cms_questTagVersion0000, tags);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	ms_questTags = std::move(tags);

	if (ms_questTagEventContext)
		FileResource::getChangedEvent().fire(*ms_questTagEventContext);
}

void QuestTagTable::verify(CrcString const & tag, CrcString const & referrerName)
{
	// A linear scan with CrcString equality, so each call costs one pass over the table.
	bool const found = std::find(ms_questTags.begin(), ms_questTags.end(), tag) != ms_questTags.end();
	WARNING(!found, ("[%s] references bad quest tag [%s]", referrerName.getString(), tag.getString()));
}

std::vector<CrcString> const & QuestTagTable::getQuestTags()
{
	return ms_questTags;
}

LocalEventContext * QuestTagTable::getLocalEventContext()
{
	return ms_questTagEventContext.get();
}
