#include "shared/event/Event.h"

#include "testSupport/AllocationCounter.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace EventTestNamespace
{
	EventType<int, std::string const &> const s_thingHappened("ThingHappenedEvent");
	EventType<> const s_otherEvent("OtherEvent");
	QueryType<int, int> const s_doubleQuery("DoubleQuery");

	class Listener
	{
	public:
		explicit Listener(std::string name, std::string & log) : m_name(std::move(name)), m_log(log) {}

		void onThing(int value, std::string const & text)
		{
			m_log += m_name + ":" + std::to_string(value) + text + " ";
			if (victim)
			{
				s_thingHappened.unsubscribe(*owner, victim, &Listener::onThing);
				victim = nullptr;
			}
		}

		void onOther() { m_log += m_name + ":other "; }
		int doubled(int value) { return value * 2; }
		int tripled(int value) { return value * 3; }

		Listener * victim = nullptr;
		EventContextOwner * owner = nullptr;

	private:
		std::string m_name;
		std::string & m_log;
	};
}

using namespace EventTestNamespace;

TEST(Event, firingWithoutSubscribersCreatesNothing)
{
	LocalEventContext owner;
	s_thingHappened.fire(owner, 1, "x");
	EXPECT_EQ(owner.getEventContext(), nullptr);
	EXPECT_FALSE(s_thingHappened.hasSubscription(owner));
}

TEST(Event, subscribersOfOneIdKeepTheirOrder)
{
	LocalEventContext owner;
	std::string log;
	Listener a("A", log);
	Listener b("B", log);
	Listener c("C", log);
	s_thingHappened.subscribe(owner, &a, &Listener::onThing);
	s_otherEvent.subscribe(owner, &c, &Listener::onOther);
	s_thingHappened.subscribe(owner, &b, &Listener::onThing);
	s_thingHappened.fire(owner, 7, "!");
	EXPECT_EQ(log, "A:7! B:7! ");
	log.clear();
	s_otherEvent.fire(owner);
	EXPECT_EQ(log, "C:other ");

	// The same subscriber twice receives the event twice.
	log.clear();
	s_otherEvent.subscribe(owner, &c, &Listener::onOther);
	s_otherEvent.fire(owner);
	EXPECT_EQ(log, "C:other C:other ");
}

TEST(Event, unsubscribingTheNextDuringAFiringTakesEffectNextTime)
{
	ScopedThrowingErrorHandler errors;
	LocalEventContext owner;
	std::string log;
	Listener a("A", log);
	Listener b("B", log);
	a.victim = &b;
	a.owner = &owner;
	s_thingHappened.subscribe(owner, &a, &Listener::onThing);
	s_thingHappened.subscribe(owner, &b, &Listener::onThing);
	s_thingHappened.fire(owner, 1, "");
	EXPECT_EQ(log, "A:1 B:1 ");
	log.clear();
	s_thingHappened.fire(owner, 2, "");
	EXPECT_EQ(log, "A:2 ");
}

TEST(Event, removalFailuresAreFatal)
{
	ScopedThrowingErrorHandler errors;
	LocalEventContext owner;
	std::string log;
	Listener a("A", log);
	Listener b("B", log);
	char expected[128];
	snprintf(expected, sizeof(expected), "Event::removeSubscription: null event context (eventId=0x%08x)", s_otherEvent.getId());
	EXPECT_FATAL(s_otherEvent.unsubscribe(owner, &a, &Listener::onOther), expected);
	s_thingHappened.subscribe(owner, &a, &Listener::onThing);
	snprintf(expected, sizeof(expected), "Event::removeSubscription: no subscriptions (eventId=0x%08x)", s_otherEvent.getId());
	EXPECT_FATAL(s_otherEvent.unsubscribe(owner, &a, &Listener::onOther), expected);
	// A matching id without a matching subscriber removes nothing.
	s_thingHappened.unsubscribe(owner, &b, &Listener::onThing);
	EXPECT_TRUE(s_thingHappened.hasSubscription(owner));
	s_thingHappened.unsubscribe(owner, &a, &Listener::onThing);
	EXPECT_FALSE(s_thingHappened.hasSubscription(owner));
}

TEST(Event, firingAllocatesNothing)
{
	LocalEventContext owner;
	std::string log;
	log.reserve(4096);
	Listener listeners[] = {Listener("A", log), Listener("B", log), Listener("C", log)};
	for (Listener & listener : listeners)
		s_otherEvent.subscribe(owner, &listener, &Listener::onOther);
	s_otherEvent.fire(owner);
	log.clear();

	AllocationCounter counter;
	s_otherEvent.fire(owner);
	EXPECT_EQ(counter.getAllocations(), 0u);
	EXPECT_EQ(log, "A:other B:other C:other ");
}

TEST(Query, answerOrDefault)
{
	ScopedThrowingErrorHandler errors;
	LocalEventContext owner;
	std::string log;
	Listener a("A", log);
	Listener b("B", log);
	EXPECT_EQ(s_doubleQuery.ask(owner, -1, 21), -1);
	s_doubleQuery.subscribe(owner, &a, &Listener::doubled);
	EXPECT_EQ(s_doubleQuery.ask(owner, -1, 21), 42);

	char expected[128];
	snprintf(expected, sizeof(expected), "Query::addSubscription: more than one subscriber (eventId=0x%08x)", s_doubleQuery.getId());
	EXPECT_FATAL(s_doubleQuery.subscribe(owner, &b, &Listener::doubled), expected);

	// A mismatched removal is reported and still removes the subscription.
	snprintf(expected, sizeof(expected), "Query::removeSubscription: query subscriber mismatch (eventId=0x%08x)", s_doubleQuery.getId());
	EXPECT_FATAL(s_doubleQuery.unsubscribe(owner, &a, &Listener::tripled), expected);
	EXPECT_FALSE(s_doubleQuery.hasSubscription(owner));
	EXPECT_EQ(s_doubleQuery.ask(owner, 5, 21), 5);

	snprintf(expected, sizeof(expected), "Query::removeSubscription: not subscribed (eventId=0x%08x)", s_doubleQuery.getId());
	EXPECT_FATAL(s_doubleQuery.unsubscribe(owner, &a, &Listener::doubled), expected);

	LocalEventContext empty;
	snprintf(expected, sizeof(expected), "Query::removeSubscription: null event context (eventId=0x%08x)", s_doubleQuery.getId());
	EXPECT_FATAL(s_doubleQuery.unsubscribe(empty, &a, &Listener::doubled), expected);
}
