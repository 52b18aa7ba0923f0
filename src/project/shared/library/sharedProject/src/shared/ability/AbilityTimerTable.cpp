/*
 * Holds the recharge timer names in a namespace vector, plus an event context that lives across
 * reloads. install creates the context and queues load on the ProjectInitializeChain and remove on
 * the ExitChain. load resets the list, appends the file's names and then fires the changed event
 * on the context. Lookups read the vector directly, so they see an empty list before the first
 * load and after remove.
 */
#include "shared/ability/AbilityTimerTable.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"

#include <algorithm>
#include <memory>

namespace AbilityTimerTableNamespace
{
	Tag const cms_timerVersion0000 = makeTag("0000");

	CrcString const cms_uniqueTimerName("<unique>");

	std::vector<CrcString> ms_timerNames;
	std::unique_ptr<LocalEventContext> ms_timerEventContext;

	void readTimerVersion0000(DataFileReadInterface & reader, Tag)
	{
		NameTableReading::readNameChunk(reader, cms_timerVersion0000, ms_timerNames);
	}
}

using namespace AbilityTimerTableNamespace;

char const * const AbilityTimerTable::cms_fileName = "system/abilitytimer_table.xml";

void AbilityTimerTable::install()
{
	ms_timerEventContext = std::make_unique<LocalEventContext>();
	ProjectInitializeChain::add(load, "AbilityTimerTable");
	ExitChain::add(remove, "AbilityTimerTable");
}

void AbilityTimerTable::remove()
{
	ms_timerEventContext.reset();
	ms_timerNames.clear();
}

void AbilityTimerTable::load()
{
	// assign(1, ...) both drops the previous load and puts the unique name first, so a reload
	// never doubles the entries.
	ms_timerNames.assign(1, cms_uniqueTimerName);
	VersionedDataFile::load(cms_fileName, false, true, makeTag("ATMT"), {cms_timerVersion0000}, &readTimerVersion0000);

	// load can run without install, and the context is then null; the event is skipped rather than
	// fired on nothing.
	if (ms_timerEventContext)
		FileResource::getChangedEvent().fire(*ms_timerEventContext);
}

CrcString const & AbilityTimerTable::getUniqueTimerName()
{
	return cms_uniqueTimerName;
}

std::vector<CrcString> const & AbilityTimerTable::getTimerNames()
{
	return ms_timerNames;
}

void AbilityTimerTable::validateTimer(CrcString const & timerName, CrcString const & contextName)
{
	// The search is linear because the list keeps file order and is not sorted; a bisection would
	// miss names.
	bool const known = std::find(ms_timerNames.begin(), ms_timerNames.end(), timerName) != ms_timerNames.end();
	WARNING(!known, ("[%s] references bad ability timer [%s]", contextName.getString(), timerName.getString()));
}

LocalEventContext * AbilityTimerTable::getLocalEventContext()
{
	return ms_timerEventContext.get();
}
