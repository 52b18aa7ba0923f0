#ifndef INCLUDED_TutorialGameEventTutorialEventMonitor_H
#define INCLUDED_TutorialGameEventTutorialEventMonitor_H

#include "shared/player/tutorial/TutorialEventMonitor.h"

#include "shared/core/CrcString.h"

class TutorialGameEventTutorialEventMonitorTemplate;

// Reports each "TutorialGameEvent" on its owner whose name is the template's context, the
// same text in the same case. Subscribed from construction to destruction.
class TutorialGameEventTutorialEventMonitor : public TutorialEventMonitor
{
public:
	TutorialGameEventTutorialEventMonitor(std::shared_ptr<TutorialGameEventTutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner);
	~TutorialGameEventTutorialEventMonitor() override;

private:
	void onTutorialGameEvent(CrcString const & name);

	CrcString const m_context;
};

#endif
