/*
 * Loads the list of game event names, keeps it sorted by text and looks names up by CRC. install
 * adds load to the initialize chain and remove to the exit chain, and creates the event context.
 * load clears the list, refills it from the single "0000" chunk, sorts it, and fires the
 * file-resource changed event when the context exists. validateGameEvent uses findGameEvent to
 * warn about names that are not in the list.
 */
#include "shared/core/GameEventTable.h"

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

namespace GameEventTableNamespace
{
	Tag const cms_gameEventVersionTag = makeTag("0000");

	std::vector<CrcString> ms_gameEvents;
	std::unique_ptr<LocalEventContext> ms_gameEventContext;
}

using namespace GameEventTableNamespace;

char const * const GameEventTable::cms_fileName = "system/gameevent_table.xml";

void GameEventTable::install()
{
	ProjectInitializeChain::add(load, "GameEventTable");
	ExitChain::add(remove, "GameEventTable");
	ms_gameEventContext = std::make_unique<LocalEventContext>();
}

void GameEventTable::remove()
{
	ms_gameEventContext.reset();
	ms_gameEvents.clear();
}

void GameEventTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	// Cleared only after the file is opened, so each load replaces the previous names instead of
	// adding to them.
	ms_gameEvents.clear();
	reader->enterForm(makeTag("GEVT"));
	if (reader->getCurrentTag() == cms_gameEventVersionTag)
	{
		reader->enterChunk(cms_gameEventVersionTag);
		while (!reader->isAtEndOfChunk())
			reader->readString(ms_gameEvents.emplace_back());
		reader->exitChunk();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();

	// Sorted by text rather than by CRC, so findGameEvent still has to scan the whole list.
	std::sort(ms_gameEvents.begin(), ms_gameEvents.end(), CrcStringTextLess());

	if (ms_gameEventContext)
		FileResource::getChangedEvent().fire(*ms_gameEventContext);
}

std::vector<CrcString> const & GameEventTable::getGameEvents()
{
	return ms_gameEvents;
}

// Returns the first name whose CRC matches, or CrcString::empty. The reference stays valid only
// until the next load or remove.
CrcString const & GameEventTable::findGameEvent(uint32 const crc)
{
	for (CrcString const & gameEvent : ms_gameEvents)
		if (gameEvent.getCrc() == crc)
			return gameEvent;
	return CrcString::empty;
}

void GameEventTable::validateGameEvent(CrcString const & name, CrcString const & owner)
{
	// An empty name means no event, so it never warns.
	if (name.isEmpty())
		return;
	WARNING(findGameEvent(name.getCrc()).isEmpty(), ("%s: unknown game event '%s'", owner.getString(), name.getString()));
}

LocalEventContext * GameEventTable::getLocalEventContext()
{
	return ms_gameEventContext.get();
}
