/*
 * Holds a monitor's shared template and owner, and lets each kind report its event to that owner.
 */
#include "shared/player/tutorial/TutorialEventMonitor.h"

#include "shared/player/tutorial/TutorialEvents.h"

#include "shared/event/EventContext.h"

TutorialEventMonitor::TutorialEventMonitor(std::shared_ptr<TutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner) :
	m_template(monitorTemplate),
	m_owner(owner)
{
}

TutorialEventMonitor::~TutorialEventMonitor() = default;

std::shared_ptr<TutorialEventMonitorTemplate const> const & TutorialEventMonitor::getTemplate() const
{
	return m_template;
}

std::shared_ptr<EventContextOwner> const & TutorialEventMonitor::getOwner() const
{
	return m_owner;
}

void TutorialEventMonitor::report()
{
	// With no owner nothing fires; weak_from_this yields null when this monitor isn't held by a
	// shared pointer, as in its constructor or destructor.
	if (m_owner)
		TutorialEventOccurredEvent::fire(*m_owner, weak_from_this().lock());
}
