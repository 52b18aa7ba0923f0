/*
 * Holds a process-wide list of named on/off events read from one versioned data file. install
 * registers load on the InitializeChain and remove on the ExitChain, so the list fills only when
 * that chain runs and empties when the exit chain runs.
 */
#include "shared/UserAuthFirstEventTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/resource/VersionedDataFile.h"

namespace UserAuthFirstEventTableNamespace
{
	char const * const cms_fileName = "system/userauthfirstevent_table.xml";

	std::vector<UserAuthFirstEventTable::Event> ms_events;

	// Handles the 0000 version form: each DATA chunk holds the event name and then its enabled
	// flag, and each one is appended, so file order is kept.
	void load_0000(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(makeTag("0000"));
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			{
				UserAuthFirstEventTable::Event event;
				reader.readString(event.name);
				event.enabled = reader.readBool();
				ms_events.push_back(event);
			}
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

void UserAuthFirstEventTable::install()
{
	InitializeChain::add(load, "UserAuthFirstEventTable");
	ExitChain::add(remove, "UserAuthFirstEventTable");
}

void UserAuthFirstEventTable::remove()
{
	UserAuthFirstEventTableNamespace::ms_events.clear();
}

void UserAuthFirstEventTable::load()
{
	// Cleared first so that running the InitializeChain again replaces the list rather than
	// appending to it.
	UserAuthFirstEventTableNamespace::ms_events.clear();
	// 0000 is the only version tag listed, matching the one reader passed; the tables test shows
	// that a missing file only warns and leaves the list empty.
	VersionedDataFile::load(UserAuthFirstEventTableNamespace::cms_fileName, true, true, makeTag("UAFE"), {makeTag("0000")}, &UserAuthFirstEventTableNamespace::load_0000);
}

std::vector<UserAuthFirstEventTable::Event> const & UserAuthFirstEventTable::getEvents()
{
	return UserAuthFirstEventTableNamespace::ms_events;
}
