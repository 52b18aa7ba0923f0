/*
 * Reports whenever a TutorialGameEvent on the owner names the context the template held at
 * construction. The context is copied into m_context at that point, so a later setContext on the
 * template does not reach live monitors. The subscription lasts the monitor's whole life.
 */
#include "shared/tutorial/TutorialGameEventTutorialEventMonitor.h"

#include "shared/tutorial/TutorialGameEventTutorialEventMonitorTemplate.h"

#include "shared/game/SessionEvents.h"

#include "shared/event/EventContext.h"

TutorialGameEventTutorialEventMonitor::TutorialGameEventTutorialEventMonitor(std::shared_ptr<TutorialGameEventTutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner) :
	TutorialEventMonitor(monitorTemplate, owner),
	m_context(monitorTemplate->getContext())
{
	TutorialGameEvent::get().subscribe(*getOwner(), this, &TutorialGameEventTutorialEventMonitor::onTutorialGameEvent);
}

TutorialGameEventTutorialEventMonitor::~TutorialGameEventTutorialEventMonitor()
{
	// The same owner and member are passed as in the constructor so that the matching subscription
	// is the one removed.
	TutorialGameEvent::get().unsubscribe(*getOwner(), this, &TutorialGameEventTutorialEventMonitor::onTutorialGameEvent);
}

void TutorialGameEventTutorialEventMonitor::onTutorialGameEvent(CrcString const & name)
{
	// Same CRC and same text: another case is another event.
	if (name == m_context)
		report();
}
