/*
 * Holds an event context for a global source; it stays null until the first subscription creates
 * it, and is deleted with this owner.
 */
#include "shared/event/EventContext.h"

LocalEventContext::LocalEventContext() :
	m_eventContext(nullptr)
{
}

LocalEventContext::~LocalEventContext()
{
	delete m_eventContext;
}

EventContext *& LocalEventContext::getEventContext()
{
	return m_eventContext;
}
