/*
 * Holds the names of server-tracked events, read from their table file in file order, and maps an
 * event's CRC back to its name. install creates the event context and queues load on the
 * ProjectInitializeChain and remove on the ExitChain. load empties the list, refills it through
 * NameTableReading::readNameChunk and then fires the file-changed event into the context.
 */
#include "shared/player/serverTrackedEvent/ServerTrackedEventTable.h"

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

namespace ServerTrackedEventTableNamespace
{
	Tag const cms_trackedEventVersion0000 = makeTag("0000");

	std::vector<CrcString> ms_eventNames;
	std::unique_ptr<LocalEventContext> ms_trackedEventContext;

	void readTrackedEventVersion0000(DataFileReadInterface & reader, Tag)
	{
		NameTableReading::readNameChunk(reader, cms_trackedEventVersion0000, ms_eventNames);
	}
}

using namespace ServerTrackedEventTableNamespace;

char const * const ServerTrackedEventTable::cms_fileName = "system/server_tracked_event_table.xml";
char const * const ServerTrackedEventTable::cms_eventNamesLabel = "EventNames";
char const * const ServerTrackedEventTable::cms_eventNameLabel = "eventName";

void ServerTrackedEventTable::install()
{
	ms_trackedEventContext = std::make_unique<LocalEventContext>();
	ProjectInitializeChain::add(load, "ServerTrackedEventTable");
	ExitChain::add(remove, "ServerTrackedEventTable");
}

void ServerTrackedEventTable::remove()
{
	ms_trackedEventContext.reset();
	ms_eventNames.clear();
}

void ServerTrackedEventTable::load()
{
	// Emptied before each read so names from an earlier run are not kept.
	ms_eventNames.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("STET"), {cms_trackedEventVersion0000}, &readTrackedEventVersion0000);

	// Skipped when remove has already reset the context.
	if (ms_trackedEventContext)
		FileResource::getChangedEvent().fire(*ms_trackedEventContext);
}

CrcString const & ServerTrackedEventTable::getEventName(uint32 const eventCrc)
{
	// A linear scan by CRC alone: of two names with the same CRC the earlier in the file wins, and
	// an unknown CRC yields a reference to CrcString::empty.
	for (CrcString const & name : ms_eventNames)
		if (name.getCrc() == eventCrc)
			return name;
	return CrcString::empty;
}

void ServerTrackedEventTable::validateEventName(CrcString const & eventName, CrcString const & callerName)
{
	// std::find compares with CrcString's ==, unlike ZoneFlagTable's check by text alone; a
	// missing name is only reported.
	WARNING(std::find(ms_eventNames.begin(), ms_eventNames.end(), eventName) == ms_eventNames.end(),
		("%s:  Event name %s does not exist in ServerTrackedEventTable", callerName.getString(), eventName.getString()));
}

LocalEventContext * ServerTrackedEventTable::getLocalEventContext()
{
	return ms_trackedEventContext.get();
}
