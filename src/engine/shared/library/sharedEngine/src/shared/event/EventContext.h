#ifndef INCLUDED_EventContext_H
#define INCLUDED_EventContext_H

#include "shared/core/Types.h"

#include <cstring>
#include <vector>

// One subscription of an event context: the id of the event or query, the subscriber and
// its handler, a member-function pointer of the subscriber's class kept as its bytes.
struct EventSubscription
{
	// Member-function pointers are two words on this platform, whatever the class.
	static size_t const cms_handlerSize = 2 * sizeof(void *);

	uint32 id;
	void * subscriber;
	unsigned char handler[cms_handlerSize];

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

	// False when no subscription has the id. Many firings and asks find nobody (a property
	// telling whoever listens), and this lets them end without a search.
	bool mayHold(uint32 const id) const { return (idBits[(id >> 6) % cms_idWords] >> (id & 63)) & 1; }

	static size_t const cms_idWords = 4;

	std::vector<EventSubscription> subscriptions;
	// One bit for each value of an id's low eight bits, set where a subscription's id has
	// it (Event.cpp keeps them as the subscriptions change).
	uint64 idBits[cms_idWords] = {};
};

// A firing of an event in progress (Event.cpp starts and ends it; the event's runner calls
// the subscribers). It reads the subscriptions of its id where the context keeps them; when
// the context is about to change, the ones still to be called are copied aside and the
// firing reads the copy.
struct EventFiring
{
	EventContext const * context;
	uint32 id;
	// The next subscription to call and the end of what the firing reads; the firing goes
	// on while the subscriptions have its id. The runner keeps its place in a register and
	// stores it here before each call; it reads it back only once the firing has a copy.
	EventSubscription const * next;
	EventSubscription const * end;
	// The copy it reads once the context changed, or null.
	std::vector<EventSubscription> * copy;
	EventFiring * outer;

	bool isNext(EventSubscription const * const subscription) const { return subscription != end && subscription->id == id; }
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
