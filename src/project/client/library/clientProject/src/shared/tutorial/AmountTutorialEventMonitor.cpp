/*
 * Adds up the movement that one float event on the owner reports and calls report whenever the sum
 * exceeds the required amount. The subscription lasts from construction to destruction; the
 * destructor passes the same event, owner and member so that exactly this subscription is removed.
 */
#include "shared/tutorial/AmountTutorialEventMonitor.h"

#include "shared/event/EventContext.h"

#include <cmath>

AmountTutorialEventMonitor::AmountTutorialEventMonitor(std::shared_ptr<TutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner, EventType<float> const & event, float const required) :
	TutorialEventMonitor(monitorTemplate, owner),
	m_event(event),
	m_required(required),
	m_total(0.0f)
{
	m_event.subscribe(*getOwner(), this, &AmountTutorialEventMonitor::onMovement);
}

AmountTutorialEventMonitor::~AmountTutorialEventMonitor()
{
	m_event.unsubscribe(*getOwner(), this, &AmountTutorialEventMonitor::onMovement);
}

void AmountTutorialEventMonitor::onMovement(float const change)
{
	// fabs makes both directions count: +0.3 then -0.3 sums to 0.6, not 0.
	m_total += std::fabs(change);
	// Strictly past: a movement of exactly the amount is not enough.
	if (m_total > m_required)
	{
		// The sum restarts at 0 rather than keeping the overshoot: with 1.0 required, a total of
		// 1.4 starts again at 0, not 0.4, and one large change reports only once.
		m_total = 0.0f;
		report();
	}
}
