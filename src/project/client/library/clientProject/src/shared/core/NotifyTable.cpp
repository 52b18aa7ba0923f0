/*
 * Keeps a static list of notice entries plus one default entry, filled from the versioned file by
 * loadNotifyTable_0002. Lookups scan the list in file order and return the first match, or the
 * default when nothing matches. install registers load and remove on the init and exit chains, and
 * each load clears the tables first.
 */
#include "shared/core/NotifyTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/resource/VersionedDataFile.h"

#include <vector>

namespace NotifyTableNamespace
{
	char const * const cms_notifyTableFileName = "system/notify_table.xml";

	std::vector<NotifyTable::Entry> ms_notifyEntries;
	NotifyTable::Entry ms_defaultNotifyEntry;

	void readNotifyEntry(DataFileReadInterface & reader, NotifyTable::Entry & entry)
	{
		reader.readString(entry.name);
		reader.readString(entry.title);
		reader.readString(entry.text);
	}

	void loadNotifyTable_0002(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(makeTag("0002"));
		reader.enterChunk(makeTag("DFLT"));
		readNotifyEntry(reader, ms_defaultNotifyEntry);
		reader.exitChunk();
		// Every chunk after "DFLT" up to the end of the form is read as a "DATA" entry.
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			// The entry is filled in place through the reference that emplace_back returns.
			readNotifyEntry(reader, ms_notifyEntries.emplace_back());
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace NotifyTableNamespace;

void NotifyTable::install()
{
	ProjectInitializeChain::add(load, "NotifyTable");
	ExitChain::add(remove, "NotifyTable");
	load();
}

void NotifyTable::load()
{
	remove();
	VersionedDataFile::load(cms_notifyTableFileName, false, true, makeTag("NOTT"), {makeTag("0002")}, &loadNotifyTable_0002);
}

void NotifyTable::remove()
{
	ms_notifyEntries.clear();
	ms_defaultNotifyEntry = Entry();
}

NotifyTable::Entry const & NotifyTable::getEntry(CrcString const & name)
{
	// A linear scan, so among duplicate names the earliest entry wins; the returned references are
	// invalidated by a reload.
	for (Entry const & entry : ms_notifyEntries)
		if (entry.name == name)
			return entry;
	return ms_defaultNotifyEntry;
}

NotifyTable::Entry const & NotifyTable::getEntry(uint32 const id)
{
	for (Entry const & entry : ms_notifyEntries)
		if (entry.name.getCrc() == id)
			return entry;
	return ms_defaultNotifyEntry;
}
