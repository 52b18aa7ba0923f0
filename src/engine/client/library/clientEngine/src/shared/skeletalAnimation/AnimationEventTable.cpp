/*
 * Keeps the animation event names read from the table file, along with an event context that is
 * told after each load. install queues load on the InitializeChain and remove on the ExitChain,
 * and makes the context. load reads the file into the list and fires the file-changed event on the
 * context. validate warns about names missing from the list.
 */
#include "shared/skeletalAnimation/AnimationEventTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/EventNameTableFile.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include <algorithm>
#include <memory>

namespace AnimationEventTableNamespace
{
	char const * const cms_animationEventTableName = "AnimationEventTable";
	Tag const cms_animationEventTableFormTag = makeTag("AEVT");

	std::vector<CrcString> ms_animationEvents;
	std::shared_ptr<LocalEventContext> ms_animationEventTableContext;
}

using namespace AnimationEventTableNamespace;

char const * const AnimationEventTable::cms_fileName = "system/animation_event_table.xml";

void AnimationEventTable::install()
{
	InitializeChain::add(load, cms_animationEventTableName);
	ExitChain::add(remove, cms_animationEventTableName);
	ms_animationEventTableContext = std::make_shared<LocalEventContext>();
}

void AnimationEventTable::remove()
{
	ms_animationEvents.clear();
	ms_animationEventTableContext.reset();
}

void AnimationEventTable::load()
{
	EventNameTableFile::load(cms_fileName, cms_animationEventTableFormTag, ms_animationEvents);
	// After remove the context is null, so a later load only reads the list.
	if (ms_animationEventTableContext)
		FileResource::getChangedEvent().fire(*ms_animationEventTableContext);
}

std::vector<CrcString> const & AnimationEventTable::getEvents()
{
	return ms_animationEvents;
}

void AnimationEventTable::validate(CrcString const & eventName, CrcString const & contextName)
{
	// An empty name means no event and is never warned about.
	if (eventName.isEmpty())
		return;
	bool const known = std::find(ms_animationEvents.begin(), ms_animationEvents.end(), eventName) != ms_animationEvents.end();
	WARNING(!known, ("%s: unknown animation event '%s'", contextName.getString(), eventName.getString()));
}

EventContextOwner * AnimationEventTable::getEventContextOwner()
{
	return ms_animationEventTableContext.get();
}
