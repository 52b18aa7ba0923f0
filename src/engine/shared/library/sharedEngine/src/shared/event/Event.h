#ifndef INCLUDED_Event_H
#define INCLUDED_Event_H

#include "shared/event/EventContext.h"

#include <tuple>
#include <type_traits>
#include <utility>

// Named notifications: any number of subscribers receive an event through the member
// function they registered. Ids are the CRC-32C of the event's name.
class Event
{
public:
	static void addSubscription(EventContext *& context, uint32 id, EventSubscription const & subscription);
	static void removeSubscription(EventContext * context, uint32 id, void const * subscriber, void const * handler);
	static bool hasSubscription(EventContext const * context, uint32 id);

	// Calls the subscriptions of the id in order, where the context keeps them; nothing is
	// copied or allocated unless a handler changes the context during the firing. Even then,
	// subscriptions added or removed by a handler take effect from the next firing.
	static void fire(EventContext const * context, uint32 id, void * arguments);

	template <typename Subscriber, typename Handler>
	static EventSubscription makeSubscription(uint32 id, Subscriber * subscriber, Handler handler)
	{
		static_assert(sizeof(Handler) == EventSubscription::cms_handlerSize, "unexpected member-function pointer size");
		EventSubscription subscription;
		subscription.id = id;
		subscription.subscriber = subscriber;
		memcpy(subscription.handler, &handler, sizeof(handler));
		subscription.thunk = nullptr;
		subscription.runner = nullptr;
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
		EventSubscription subscription = Event::makeSubscription(m_id, subscriber, handler);
		subscription.runner = &run<Subscriber>;
		Event::addSubscription(owner.getEventContext(), m_id, subscription);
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
		if (!context)
			return;
		std::tuple<Arguments &...> packed(arguments...);
		Event::fire(context, m_id, &packed);
	}

private:
	// Everything a call needs is taken from the subscription before the handler runs; a
	// handler that changes the subscriptions gives the firing a copy, read from then on.
	template <typename Subscriber>
	static EventSubscription const * run(EventFiring & firing, EventSubscription const * next, void * const arguments)
	{
		auto & packed = *static_cast<std::tuple<Arguments &...> *>(arguments);
		// The id and the end change only when the firing takes its copy, so they stay in
		// registers until then.
		uint32 const id = firing.id;
		EventSubscription const * end = firing.end;
		do
		{
			void (Subscriber::*handler)(Arguments...);
			memcpy(&handler, next->handler, sizeof(handler));
			Subscriber * const subscriber = static_cast<Subscriber *>(next->subscriber);
			firing.next = ++next;
			std::apply([&](auto &... values) { (subscriber->*handler)(static_cast<Arguments>(values)...); }, packed);
			if (firing.copy)
			{
				next = firing.next;
				end = firing.end;
			}
			if (next == end || next->id != id)
				return nullptr;
		}
		while (next->runner == &run<Subscriber>);
		return next;
	}

	uint32 m_id;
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
		EventSubscription subscription = Event::makeSubscription(m_id, subscriber, handler);
		subscription.thunk = &thunk<Subscriber>;
		Query::addSubscription(owner.getEventContext(), m_id, subscription);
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
		EventSubscription const * const subscription = Query::findSubscription(owner.getEventContext(), m_id);
		if (!subscription)
			return defaultAnswer;
		std::tuple<Arguments &...> packed(arguments...);
		Answer answer = std::move(defaultAnswer);
		subscription->thunk(subscription->subscriber, subscription->handler, &packed, &answer);
		return answer;
	}

private:
	template <typename Subscriber>
	static void thunk(void * const subscriber, void const * const handlerBytes, void * const arguments, void * const answer)
	{
		Answer (Subscriber::*handler)(Arguments...);
		memcpy(&handler, handlerBytes, sizeof(handler));
		auto & packed = *static_cast<std::tuple<Arguments &...> *>(arguments);
		*static_cast<Answer *>(answer) = std::apply([&](auto &... values) { return (static_cast<Subscriber *>(subscriber)->*handler)(static_cast<Arguments>(values)...); }, packed);
	}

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
