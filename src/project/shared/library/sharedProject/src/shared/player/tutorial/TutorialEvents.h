#ifndef INCLUDED_TutorialEvents_H
#define INCLUDED_TutorialEvents_H

#include "shared/event/Event.h"

#include <memory>

class TutorialEventMonitor;

// "TutorialEventOccurredEvent": a tutorial event monitor saw its event happen, fired on its
// owner's event context with the monitor.
struct TutorialEventOccurredEvent
{
	static EventType<std::shared_ptr<TutorialEventMonitor> const &> const & get();
	static void fire(EventContextOwner & owner, std::shared_ptr<TutorialEventMonitor> const & monitor);
};

#endif
