#ifndef INCLUDED_EventContext_H
#define INCLUDED_EventContext_H

#include "shared/core/Types.h"

#include <cstring>
#include <vector>

// One subscription of an event context: the id of the event or query, the subscriber and
// its handler. The handler, a member-function pointer of the subscriber's class, is kept as
// its bytes together with a thunk that knows its real type.
struct EventSubscription
{
	// Member-function pointers are two words on this platform, whatever the class.
	static size_t const cms_handlerSize = 2 * sizeof(void *);
	typedef void (*Thunk)(void * subscriber, void const * handler, void * arguments, void * answer);

	uint32 id;
	void * subscriber;
	unsigned char handler[cms_handlerSize];
	Thunk thunk;

	bool matches(void const * otherSubscriber, void const * otherHandler) const
	{
		return subscriber == otherSubscriber && memcmp(handler, otherHandler, cms_handlerSize) == 0;
	}
};

// An event context: subscriptions kept sorted by id, equal ids in the order they were added.
// Firings read it in place; whatever changes it, its destruction included, first lets the
// firings running over it copy the subscriptions they have still to call (Event.cpp).
class EventContext
{
public:
	EventContext() = default;
	~EventContext();
	EventContext(EventContext const &) = delete;
	EventContext & operator=(EventContext const &) = delete;

	std::vector<EventSubscription> subscriptions;
};

// The base of everything that has an event context. The context is created on the first
// subscription, so the pointer stays null for owners nobody listens to.
class EventContextOwner
{
public:
	virtual ~EventContextOwner() = default;
	virtual EventContext *& getEventContext() = 0;
};

// A stand-alone context for global sources.
class LocalEventContext : public EventContextOwner
{
public:
	LocalEventContext();
	~LocalEventContext() override;
	LocalEventContext(LocalEventContext const &) = delete;
	LocalEventContext & operator=(LocalEventContext const &) = delete;

	EventContext *& getEventContext() override;

private:
	EventContext * m_eventContext;
};

#endif
