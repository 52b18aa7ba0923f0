/*
 * Holds the client-effect event names as process-wide state. install queues load on the
 * InitializeChain and remove on the ExitChain, then creates the event context. load fills the name
 * list and announces the change on that context, and the lookups search the list by CRC.
 */
#include "shared/clientEffect/ClientEffectEventTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/EventNameTableFile.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include <memory>

namespace ClientEffectEventTableNamespace
{
	char const * const cms_clientEffectEventTableName = "ClientEffectEventTable";
	Tag const cms_clientEffectEventTableFormTag = makeTag("CEVT");

	std::vector<CrcString> ms_clientEffectEvents;
	std::shared_ptr<LocalEventContext> ms_clientEffectEventTableContext;
}

using namespace ClientEffectEventTableNamespace;

char const * const ClientEffectEventTable::cms_fileName = "system/clienteffect_event_table.xml";

void ClientEffectEventTable::install()
{
	// Because load sits on the InitializeChain, each run of that chain rereads the file and fires
	// the changed event again.
	InitializeChain::add(load, cms_clientEffectEventTableName);
	ExitChain::add(remove, cms_clientEffectEventTableName);
	ms_clientEffectEventTableContext = std::make_shared<LocalEventContext>();
}

void ClientEffectEventTable::remove()
{
	ms_clientEffectEvents.clear();
	ms_clientEffectEventTableContext.reset();
}

void ClientEffectEventTable::load()
{
	EventNameTableFile::load(cms_fileName, cms_clientEffectEventTableFormTag, ms_clientEffectEvents);
	// load can run after remove has dropped the context; then the names are read but no event
	// fires.
	if (ms_clientEffectEventTableContext)
		FileResource::getChangedEvent().fire(*ms_clientEffectEventTableContext);
}

std::vector<CrcString> const & ClientEffectEventTable::getEvents()
{
	return ms_clientEffectEvents;
}

CrcString const & ClientEffectEventTable::getEvent(uint32 const eventId)
{
	static CrcString const none;
	CrcString const * const event = EventNameTableFile::findByCrc(ms_clientEffectEvents, eventId);
	// Returns a reference to a function-static empty name, so callers may keep it.
	return event ? *event : none;
}

void ClientEffectEventTable::validateEvent(CrcString const & name, CrcString const & context)
{
	if (name.isEmpty())
		return;
	WARNING(!EventNameTableFile::findByCrc(ms_clientEffectEvents, name.getCrc()), ("%s: unknown client effect event '%s'", context.getString(), name.getString()));
}

EventContextOwner * ClientEffectEventTable::getEventContextOwner()
{
	return ms_clientEffectEventTableContext.get();
}
