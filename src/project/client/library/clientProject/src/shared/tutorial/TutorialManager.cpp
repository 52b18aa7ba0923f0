/*
 * Keeps one session's open tutorial steps in step with its zone flags and passes their monitors'
 * reports on to the zone server. The constructor subscribes to flag additions, flag removals and
 * monitor reports on the session's event context, then opens each table entry whose prerequisite
 * flag the session already holds. The destructor unsubscribes the same three handlers. All open
 * steps live in one map from the monitor that openStep creates to its table entry, so a report
 * finds its step by the monitor pointer, and erasing a map entry closes the step.
 */
#include "shared/tutorial/TutorialManager.h"

#include "shared/game/SessionEvents.h"

#include "shared/player/ZoneFlagEvents.h"
#include "shared/player/tutorial/TutorialEventMonitor.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplate.h"
#include "shared/player/tutorial/TutorialEvents.h"
#include "shared/player/tutorial/TutorialMessages.h"

#include "shared/event/EventContext.h"

#include <algorithm>

TutorialManager::TutorialManager(std::shared_ptr<EventContextOwner> const & context) :
	m_context(context),
	m_openSteps()
{
	AddZoneFlagEvent::get().subscribe(*m_context, this, &TutorialManager::onAddZoneFlag);
	RemoveZoneFlagEvent::get().subscribe(*m_context, this, &TutorialManager::onRemoveZoneFlag);
	TutorialEventOccurredEvent::get().subscribe(*m_context, this, &TutorialManager::onTutorialEventOccurred);
	for (std::shared_ptr<TutorialTable::Entry const> const & entry : TutorialTable::getEntries())
		if (HasZoneFlagQuery::ask(*m_context, entry->prerequisiteZoneFlag.getCrc(), false))
			openStep(entry);
}

TutorialManager::~TutorialManager()
{
	// Unsubscribed before the steps are cleared, so no flag event or monitor report reaches the
	// manager while it is being torn down.
	AddZoneFlagEvent::get().unsubscribe(*m_context, this, &TutorialManager::onAddZoneFlag);
	RemoveZoneFlagEvent::get().unsubscribe(*m_context, this, &TutorialManager::onRemoveZoneFlag);
	TutorialEventOccurredEvent::get().unsubscribe(*m_context, this, &TutorialManager::onTutorialEventOccurred);
	// Clearing drops each step's monitor together with its entry.
	m_openSteps.clear();
}

void TutorialManager::onAddZoneFlag(uint32 const zoneFlag)
{
	// Several entries may share one flag, and each of them opens; openStep skips the ones already
	// open.
	for (std::shared_ptr<TutorialTable::Entry const> const & entry : TutorialTable::getEntries())
		if (entry->prerequisiteZoneFlag.getCrc() == zoneFlag)
			openStep(entry);
}

void TutorialManager::onRemoveZoneFlag(uint32 const zoneFlag)
{
	// Erasing drops the monitor, which stops listening.
	std::erase_if(m_openSteps, [zoneFlag](auto const & step) { return step.second->prerequisiteZoneFlag.getCrc() == zoneFlag; });
}

void TutorialManager::onTutorialEventOccurred(std::shared_ptr<TutorialEventMonitor> const & monitor)
{
	// A monitor that is not in the map, such as one whose step has since closed, is ignored and
	// nothing is sent.
	auto const step = m_openSteps.find(monitor);
	if (step == m_openSteps.end())
		return;
	SendMessageToZoneServiceEvent::fire(*m_context, TutorialEventOccurredMessage(step->second->name.getCrc()));
}

void TutorialManager::openStep(std::shared_ptr<TutorialTable::Entry const> const & entry)
{
	// A flag added again while its step is open would otherwise make a second monitor, and
	// every event of the step would be told twice.
	if (std::any_of(m_openSteps.begin(), m_openSteps.end(), [&entry](auto const & step) { return step.second == entry; }))
		return;
	// An entry with no monitor template opens no step, so adding its flag again tries again and
	// still adds nothing.
	if (entry->eventMonitorTemplate)
		m_openSteps.emplace(entry->eventMonitorTemplate->createMonitor(m_context), entry);
}
