#ifndef INCLUDED_AmountTutorialEventMonitor_H
#define INCLUDED_AmountTutorialEventMonitor_H

#include "shared/player/tutorial/TutorialEventMonitor.h"

#include "shared/event/Event.h"

// Sums the sizes of the movements an event of its owner tells (a turn, a zoom; either way
// counts) and reports each time the sum passes the required amount, starting again from 0.
// Subscribed from construction to destruction.
class AmountTutorialEventMonitor : public TutorialEventMonitor
{
public:
	~AmountTutorialEventMonitor() override;

protected:
	AmountTutorialEventMonitor(std::shared_ptr<TutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner, EventType<float> const & event, float required);

private:
	void onMovement(float change);

	EventType<float> const & m_event;
	float const m_required;
	float m_total;
};

#endif
