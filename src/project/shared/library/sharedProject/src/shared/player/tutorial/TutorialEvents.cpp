/*
 * Holds one named event type, built on the first get, and fires it on an owner's context with the
 * monitor.
 */
#include "shared/player/tutorial/TutorialEvents.h"

EventType<std::shared_ptr<TutorialEventMonitor> const &> const & TutorialEventOccurredEvent::get()
{
	static EventType<std::shared_ptr<TutorialEventMonitor> const &> const s_event("TutorialEventOccurredEvent");
	return s_event;
}

void TutorialEventOccurredEvent::fire(EventContextOwner & owner, std::shared_ptr<TutorialEventMonitor> const & monitor)
{
	get().fire(owner, monitor);
}
