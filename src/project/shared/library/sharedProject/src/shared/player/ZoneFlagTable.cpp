/*
 * Holds the zone flag names read from the zone flag table file as a vector in file order. It
 * answers for the first name and warns about names it does not hold. install creates the event
 * context and queues load on the ProjectInitializeChain and remove on the ExitChain. load empties
 * the vector, refills it through NameTableReading::readNameChunk and fires the file-changed event
 * into the context.
 */
#include "shared/player/ZoneFlagTable.h"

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

namespace ZoneFlagTableNamespace
{
	Tag const cms_zoneFlagVersion0000 = makeTag("0000");

	std::vector<CrcString> ms_zoneFlags;
	std::unique_ptr<LocalEventContext> ms_zoneFlagEventContext;

	void readZoneFlagVersion0000(DataFileReadInterface & reader, Tag)
	{
		NameTableReading::readNameChunk(reader, cms_zoneFlagVersion0000, ms_zoneFlags);
	}
}

using namespace ZoneFlagTableNamespace;

char const * const ZoneFlagTable::cms_fileName = "system/zoneflag_table.xml";
char const * const ZoneFlagTable::cms_zoneFlagsLabel = "ZoneFlags";
char const * const ZoneFlagTable::cms_zoneFlagLabel = "ZoneFlag";

void ZoneFlagTable::install()
{
	ms_zoneFlagEventContext = std::make_unique<LocalEventContext>();
	ProjectInitializeChain::add(load, "ZoneFlagTable");
	ExitChain::add(remove, "ZoneFlagTable");
}

void ZoneFlagTable::remove()
{
	ms_zoneFlagEventContext.reset();
	ms_zoneFlags.clear();
}

void ZoneFlagTable::load()
{
	// Emptied before each read so names from an earlier run of the chain are not kept.
	ms_zoneFlags.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("ZFLG"), {cms_zoneFlagVersion0000}, &readZoneFlagVersion0000);

	// Skipped when remove has already reset the context.
	if (ms_zoneFlagEventContext)
		FileResource::getChangedEvent().fire(*ms_zoneFlagEventContext);
}

std::vector<CrcString> const & ZoneFlagTable::getZoneFlags()
{
	return ms_zoneFlags;
}

CrcString const & ZoneFlagTable::getFirstName()
{
	// The empty check keeps front() from being called on an empty vector; the fallback is a
	// reference to CrcString::empty.
	return ms_zoneFlags.empty() ? CrcString::empty : ms_zoneFlags.front();
}

void ZoneFlagTable::validateZoneFlag(CrcString const & callerName, CrcString const & zoneFlagName)
{
	// By text alone: the CRC plays no part.
	bool const known = std::any_of(ms_zoneFlags.begin(), ms_zoneFlags.end(), [&](CrcString const & name) { return name.getStdString() == zoneFlagName.getStdString(); });
	// Only reports: an unknown name is neither rejected nor changed.
	WARNING(!known, ("'%s' specifies unknown zone flag '%s'", callerName.getString(), zoneFlagName.getString()));
}

LocalEventContext * ZoneFlagTable::getLocalEventContext()
{
	return ms_zoneFlagEventContext.get();
}
