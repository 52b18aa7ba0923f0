#ifndef INCLUDED_Event_H
#define INCLUDED_Event_H

#include "shared/event/EventContext.h"

#include <cstring>

#include <tuple>
#include <type_traits>
#include <utility>

// Handlers are called as members of this class, whatever their subscriber's class: with the
// C++ ABI of GCC and Clang on Linux, a member-function pointer is the same two words for
// every class (the function, or its place in the virtual table, and the adjustment of the
// object), so the call reaches the subscriber's own function, virtual or not, with the
// subscriber's object. A firing then costs one indirect call per subscriber, as a virtual
// call would, whatever the mix of classes among the subscribers.
class AnyEventSubscriber
{
};

// Named notifications: any number of subscribers receive an event through the member
// function they registered. Ids are the CRC-32C of the event's name.
class Event
{
public:
	// Calls the firing's subscriptions, from its next one on while they have its id, with
	// the event's arguments (one runner per signature, whatever the subscribers' classes).
	typedef void (*Runner)(EventFiring & firing, void * arguments);

	static void addSubscription(EventContext *& context, uint32 id, EventSubscription const & subscription);
	static void removeSubscription(EventContext * context, uint32 id, void const * subscriber, void const * handler);
	static bool hasSubscription(EventContext const * context, uint32 id);

	// Calls the subscriptions of the id in order, where the context keeps them; nothing is
	// copied or allocated unless a handler changes the context during the firing. Even then,
	// subscriptions added or removed by a handler take effect from the next firing.
	static void fire(EventContext const * context, uint32 id, Runner runner, void * arguments);

	template <typename Subscriber, typename Handler>
	static EventSubscription makeSubscription(uint32 id, Subscriber * subscriber, Handler handler)
	{
		static_assert(sizeof(Handler) == EventSubscription::cms_handlerSize, "unexpected member-function pointer size");
		EventSubscription subscription;
		subscription.id = id;
		subscription.subscriber = subscriber;
		memcpy(subscription.handler, &handler, sizeof(handler));
		return subscription;
	}
};

// Queries: a named request answered by at most one subscriber; without one, the asker's
// default answer stands.
class Query
{
public:
	static void addSubscription(EventContext *& context, uint32 id, EventSubscription const & subscription);
	static void removeSubscription(EventContext * context, uint32 id, void const * subscriber, void const * handler);
	static EventSubscription const * findSubscription(EventContext const * context, uint32 id);
	// Whether the id's subscription is this subscriber's handler.
	static bool isSubscribed(EventContext const * context, uint32 id, void const * subscriber, void const * handler);
};

// The declaration of one event: its name and argument types.
//   static EventType<FileResource const &> const s_changed("FileResourceChangedEvent");
//   s_changed.subscribe(owner, this, &Listener::onChanged);
//   s_changed.fire(owner, resource);
template <typename... Arguments>
class EventType
{
public:
	explicit EventType(char const * name);

	uint32 getId() const { return m_id; }

	template <typename Subscriber>
	void subscribe(EventContextOwner & owner, Subscriber * subscriber, void (Subscriber::*handler)(Arguments...)) const
	{
		Event::addSubscription(owner.getEventContext(), m_id, Event::makeSubscription(m_id, subscriber, handler));
	}

	template <typename Subscriber>
	void unsubscribe(EventContextOwner & owner, Subscriber * subscriber, void (Subscriber::*handler)(Arguments...)) const
	{
		Event::removeSubscription(owner.getEventContext(), m_id, subscriber, &handler);
	}

	bool hasSubscription(EventContextOwner & owner) const
	{
		return Event::hasSubscription(owner.getEventContext(), m_id);
	}

	void fire(EventContextOwner & owner, Arguments... arguments) const
	{
		EventContext const * const context = owner.getEventContext();
		if (!context || !context->mayHold(m_id))
			return;
		std::tuple<Arguments &...> packed(arguments...);
		Event::fire(context, m_id, &run, &packed);
	}

private:
	// Everything a call needs is taken from the subscription before the handler runs; a
	// handler that changes the subscriptions gives the firing a copy, read from then on.
	static void run(EventFiring & firing, void * const arguments)
	{
		auto & packed = *static_cast<std::tuple<Arguments &...> *>(arguments);
		// The id and the end change only when the firing takes its copy, so they stay in
		// registers until then.
		uint32 const id = firing.id;
		EventSubscription const * next = firing.next;
		EventSubscription const * end = firing.end;
		do
		{
			void (AnyEventSubscriber::*handler)(Arguments...);
			memcpy(&handler, next->handler, sizeof(handler));
			AnyEventSubscriber * const subscriber = static_cast<AnyEventSubscriber *>(next->subscriber);
			firing.next = ++next;
			std::apply([&](auto &... values) { (subscriber->*handler)(static_cast<Arguments>(values)...); }, packed);
			if (firing.copy)
			{
				next = firing.next;
				end = firing.end;
			}
		}
		while (next != end && next->id == id);
	}

	uint32 m_id;
};

// Where one query's answerer was last found among a context's subscriptions, for asking it
// again and again of one owner: the search is made again only when the subscriptions may have
// changed. A query has at most one answerer, so a remembered entry that still lies in the same
// array of the same length and still carries the query's id is the one a search would find,
// whatever happened in between: the array looked at is always the context's current one. A
// search that found nothing is not remembered, as an answerer added since may have taken the
// place of another entry.
class RememberedAnswerer
{
public:
	EventSubscription const * find(EventContext const * const context, uint32 const id)
	{
		if (!context)
			return nullptr;
		std::vector<EventSubscription> const & subscriptions = context->subscriptions;
		if (!m_answerer || subscriptions.data() != m_subscriptions || subscriptions.size() != m_count || m_answerer->id != id)
		{
			m_answerer = Query::findSubscription(context, id);
			m_subscriptions = subscriptions.data();
			m_count = subscriptions.size();
		}
		return m_answerer;
	}

private:
	EventSubscription const * m_subscriptions = nullptr;
	size_t m_count = 0;
	EventSubscription const * m_answerer = nullptr;
};

// The declaration of one query: its name, answer and argument types.
template <typename Answer, typename... Arguments>
class QueryType
{
public:
	explicit QueryType(char const * name);

	uint32 getId() const { return m_id; }

	template <typename Subscriber>
	void subscribe(EventContextOwner & owner, Subscriber * subscriber, Answer (Subscriber::*handler)(Arguments...)) const
	{
		Query::addSubscription(owner.getEventContext(), m_id, Event::makeSubscription(m_id, subscriber, handler));
	}

	template <typename Subscriber>
	void unsubscribe(EventContextOwner & owner, Subscriber * subscriber, Answer (Subscriber::*handler)(Arguments...)) const
	{
		Query::removeSubscription(owner.getEventContext(), m_id, subscriber, &handler);
	}

	bool hasSubscription(EventContextOwner & owner) const
	{
		return Query::findSubscription(owner.getEventContext(), m_id) != nullptr;
	}

	// Whether the owner's answerer is this subscriber's handler.
	template <typename Subscriber>
	bool isSubscribed(EventContextOwner & owner, Subscriber const * subscriber, Answer (Subscriber::*handler)(Arguments...)) const
	{
		return Query::isSubscribed(owner.getEventContext(), m_id, subscriber, &handler);
	}

	Answer ask(EventContextOwner & owner, Answer defaultAnswer, Arguments... arguments) const
	{
		return ask(owner.getEventContext(), defaultAnswer, std::forward<Arguments>(arguments)...);
	}

	// The same asked of an owner's context, for callers that hold it without a virtual call.
	Answer ask(EventContext const * const context, Answer defaultAnswer, Arguments... arguments) const
	{
		EventSubscription const * const subscription = Query::findSubscription(context, m_id);
		if (!subscription)
			return defaultAnswer;
		return answer(*subscription, std::forward<Arguments>(arguments)...);
	}

	// The same, the answerer found where it was found last time when nothing moved it.
	Answer ask(EventContext const * const context, RememberedAnswerer & answerer, Answer defaultAnswer, Arguments... arguments) const
	{
		EventSubscription const * const subscription = answerer.find(context, m_id);
		if (!subscription)
			return defaultAnswer;
		return answer(*subscription, std::forward<Arguments>(arguments)...);
	}

	// The answerer's handler, called on its subscriber.
	static Answer answer(EventSubscription const & answerer, Arguments... arguments)
	{
		Answer (AnyEventSubscriber::*handler)(Arguments...);
		memcpy(&handler, answerer.handler, sizeof(handler));
		return (static_cast<AnyEventSubscriber *>(answerer.subscriber)->*handler)(std::forward<Arguments>(arguments)...);
	}

private:
	uint32 m_id;
};

uint32 calculateEventId(char const * name);

template <typename... Arguments>
EventType<Arguments...>::EventType(char const * const name) :
	m_id(calculateEventId(name))
{
}

template <typename Answer, typename... Arguments>
QueryType<Answer, Arguments...>::QueryType(char const * const name) :
	m_id(calculateEventId(name))
{
}

#endif
