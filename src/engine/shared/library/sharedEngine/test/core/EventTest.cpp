#include "shared/event/Event.h"

#include "testSupport/AllocationCounter.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

namespace EventTestNamespace
{
	// Two events of one signature: a class subscribing to both is called for each through
	// the same code, so only the id tells the two runs apart.
	EventType<int> const s_firstNumber("FirstNumberEvent");
	EventType<int> const s_secondNumber("SecondNumberEvent");

	template <char Name>
	class NumberListener
	{
	public:
		explicit NumberListener(int const index, std::string & log) : m_index(index), m_log(log) {}
		void onNumber(int const value) { m_log += std::string(1, Name) + std::to_string(m_index) + ":" + std::to_string(value) + " "; }

	private:
		int m_index;
		std::string & m_log;
	};
}

TEST(Event, aFiringCallsOnlyItsOwnIdWhateverTheSubscribersClasses)
{
	LocalEventContext owner;
	std::string log;
	NumberListener<'A'> a1(1, log);
	NumberListener<'A'> a2(2, log);
	NumberListener<'B'> b1(1, log);
	s_firstNumber.subscribe(owner, &a1, &NumberListener<'A'>::onNumber);
	s_secondNumber.subscribe(owner, &a1, &NumberListener<'A'>::onNumber);
	s_firstNumber.subscribe(owner, &b1, &NumberListener<'B'>::onNumber);
	s_firstNumber.subscribe(owner, &a2, &NumberListener<'A'>::onNumber);
	s_secondNumber.subscribe(owner, &a2, &NumberListener<'A'>::onNumber);
	s_firstNumber.subscribe(owner, &b1, &NumberListener<'B'>::onNumber);

	s_firstNumber.fire(owner, 5);
	EXPECT_EQ(log, "A1:5 B1:5 A2:5 B1:5 ");
	log.clear();
	s_secondNumber.fire(owner, 6);
	EXPECT_EQ(log, "A1:6 A2:6 ");
}

namespace EventTestNamespace
{
	EventType<int> const s_numberEvent("NumberEvent");
	QueryType<std::string, int> const s_describeQuery("DescribeQuery");

	// A base that subscribes its virtual handler while it is being built: the firing must
	// reach the override of the class the object has by then.
	class Announcer
	{
	public:
		Announcer(EventContextOwner & owner, std::string & log) : m_log(log) { s_numberEvent.subscribe(owner, this, &Announcer::onNumber); }
		virtual ~Announcer() = default;
		virtual void onNumber(int const value) { m_log += "announcer" + std::to_string(value) + " "; }

	protected:
		std::string & m_log;
	};

	// A second base: its members reach it through an adjusted object.
	class Recorder
	{
	public:
		explicit Recorder(std::string name) : m_name(std::move(name)) {}
		virtual ~Recorder() = default;
		void onPlain(int const value) { m_recorded += m_name + std::to_string(value) + " "; }
		virtual void onVirtual(int const value) { m_recorded += "recorder" + std::to_string(value) + " "; }
		virtual std::string describe(int const value) { return "recorder" + std::to_string(value); }

		std::string m_name;
		std::string m_recorded;
	};

	class Both : public Announcer, public Recorder
	{
	public:
		Both(EventContextOwner & owner, std::string & log) : Announcer(owner, log), Recorder("both") {}
		void onNumber(int const value) override { m_log += "both" + std::to_string(value) + " "; }
		void onVirtual(int const value) override { m_recorded += "override" + std::to_string(value) + " "; }
		std::string describe(int const value) override { return m_name + std::to_string(value); }
	};
}

TEST(Event, handlersReachTheirOwnObjectAndOverrideWhateverTheirClass)
{
	LocalEventContext owner;
	std::string log;
	Both both(owner, log);
	Recorder & recorder = both;
	Recorder alone("alone");
	// A base's member through the derived class, so the handler adjusts the object.
	s_numberEvent.subscribe<Both>(owner, &both, &Recorder::onPlain);
	// A virtual member of the second base, through that base.
	s_numberEvent.subscribe(owner, &recorder, &Recorder::onVirtual);
	s_numberEvent.subscribe(owner, &alone, &Recorder::onVirtual);
	s_numberEvent.subscribe(owner, &alone, &Recorder::onPlain);
	s_numberEvent.fire(owner, 3);
	EXPECT_EQ(log, "both3 ");
	EXPECT_EQ(both.m_recorded, "both3 override3 ");
	EXPECT_EQ(alone.m_recorded, "recorder3 alone3 ");

	s_describeQuery.subscribe(owner, &recorder, &Recorder::describe);
	EXPECT_EQ(s_describeQuery.ask(owner, "none", 4), "both4");
	s_describeQuery.unsubscribe(owner, &recorder, &Recorder::describe);
	s_describeQuery.subscribe<Both>(owner, &both, &Recorder::describe);
	EXPECT_EQ(s_describeQuery.ask(owner, "none", 5), "both5");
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

	// Not even the first firing of the process: nothing is copied unless a handler changes
	// the subscriptions.
	AllocationCounter counter;
	s_otherEvent.fire(owner);
	s_otherEvent.fire(owner);
	EXPECT_EQ(counter.getAllocations(), 0u);
	EXPECT_EQ(log, "A:other B:other C:other A:other B:other C:other ");
}

namespace EventTestNamespace
{
	// Subscribers whose handlers change the subscriptions of the event they receive.
	class Changer
	{
	public:
		Changer(char const * name, std::string & log, LocalEventContext *& owner) : m_name(name), m_log(log), m_owner(owner) {}

		void onEvent()
		{
			m_log += m_name;
			if (m_action)
			{
				auto const action = m_action;
				m_action = nullptr;
				action(*this);
			}
		}

		void subscribe() { s_otherEvent.subscribe(*m_owner, this, &Changer::onEvent); }
		void unsubscribe() { s_otherEvent.unsubscribe(*m_owner, this, &Changer::onEvent); }

		void (*m_action)(Changer & self) = nullptr;
		Changer * m_other = nullptr;
		std::string m_name;
		std::string & m_log;
		LocalEventContext *& m_owner;
	};

	// Fires the event once, as the log of the handlers that were called.
	std::string fireOnce(LocalEventContext & owner, std::string & log)
	{
		log.clear();
		s_otherEvent.fire(owner);
		return log;
	}
}

TEST(Event, handlersThatChangeTheSubscriptionsChangeOnlyLaterFirings)
{
	struct Case
	{
		char const * name;
		void (*action)(Changer & self);
		// The subscriber the action concerns.
		char other;
		char const * thisFiring;
		char const * nextFiring;
	};
	// B acts during the first firing; A, B and C are subscribed in that order.
	Case const cases[] =
	{
		// Removing itself shifts the later ones down: C must still be called once.
		{"B removes itself", [](Changer & self) { self.unsubscribe(); }, 'B', "ABC", "AC"},
		{"B removes the one before it", [](Changer & self) { self.m_other->unsubscribe(); }, 'A', "ABC", "BC"},
		{"B removes the one after it", [](Changer & self) { self.m_other->unsubscribe(); }, 'C', "ABC", "AB"},
		{"B adds D", [](Changer & self) { self.m_other->subscribe(); }, 'D', "ABC", "ABCD"},
		{"B fires the event again after removing C", [](Changer & self) { self.m_other->unsubscribe(); s_otherEvent.fire(*self.m_owner); }, 'C', "ABABC", "AB"},
		// The owner goes; those not yet called are still called, from their copy.
		{"B destroys the owner", [](Changer & self) { delete self.m_owner; self.m_owner = nullptr; }, 'C', "ABC", ""},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		LocalEventContext * owner = new LocalEventContext;
		std::string log;
		Changer a("A", log, owner);
		Changer b("B", log, owner);
		Changer c("C", log, owner);
		Changer d("D", log, owner);
		a.subscribe();
		b.subscribe();
		c.subscribe();
		b.m_action = row.action;
		Changer * const all[] = {&a, &b, &c, &d};
		b.m_other = all[row.other - 'A'];

		EXPECT_EQ(fireOnce(*owner, log), row.thisFiring);
		if (owner)
		{
			EXPECT_EQ(fireOnce(*owner, log), row.nextFiring);
		}
		delete owner;
	}
}

TEST(Event, aChangeDuringNestedFiringsLeavesEachItsOwnSubscribers)
{
	// The inner firing of another event removes a subscriber of the outer event: the outer
	// firing still calls it; the inner one calls only its own subscribers.
	LocalEventContext * owner = new LocalEventContext;
	std::string log;
	Changer a("A", log, owner);
	Changer b("B", log, owner);
	Changer c("C", log, owner);
	Listener inner("I", log);
	s_thingHappened.subscribe(*owner, &inner, &Listener::onThing);
	a.subscribe();
	b.subscribe();
	c.subscribe();
	a.m_other = &b;
	a.m_action = [](Changer & self)
	{
		s_thingHappened.fire(*self.m_owner, 1, "");
		self.m_other->unsubscribe();
		s_thingHappened.fire(*self.m_owner, 2, "");
	};
	EXPECT_EQ(fireOnce(*owner, log), "AI:1 I:2 BC");
	EXPECT_EQ(fireOnce(*owner, log), "AC");
	delete owner;
}

TEST(Query, answerOrDefault)
{
	ScopedThrowingErrorHandler errors;
	LocalEventContext owner;
	std::string log;
	Listener a("A", log);
	Listener b("B", log);
	EXPECT_EQ(s_doubleQuery.ask(owner, -1, 21), -1);
	EXPECT_EQ(s_doubleQuery.ask(owner.getEventContext(), -1, 21), -1);
	s_doubleQuery.subscribe(owner, &a, &Listener::doubled);
	EXPECT_EQ(s_doubleQuery.ask(owner, -1, 21), 42);
	// Asked of the owner's context, the same answer.
	EXPECT_EQ(s_doubleQuery.ask(owner.getEventContext(), -1, 21), 42);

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

TEST(Query, eachQueryOfACrowdedContextFindsItsOwnAnswerer)
{
	// More queries than a context walks through, so lookups go through the search; every
	// third one is left without a subscriber and keeps the default.
	LocalEventContext owner;
	std::string log;
	Listener doubler("D", log);
	Listener tripler("T", log);
	std::vector<QueryType<int, int>> queries;
	for (int i = 0; i < 40; ++i)
		queries.emplace_back(("CrowdQuery" + std::to_string(i)).c_str());
	for (size_t i = 0; i < queries.size(); ++i)
		if (i % 3 != 2)
			queries[i].subscribe(owner, i % 3 == 0 ? &doubler : &tripler, i % 3 == 0 ? &Listener::doubled : &Listener::tripled);
	for (size_t i = 0; i < queries.size(); ++i)
		EXPECT_EQ(queries[i].ask(owner, -1, 7), i % 3 == 0 ? 14 : i % 3 == 1 ? 21 : -1) << i;
}

TEST(Query, eventsAndQueriesAreFoundExactlyWhileSubscribedAmongManyIds)
{
	// Far more ids than a context tells apart without searching, taken away one by one: an id
	// whose last subscription went is found no more, and every other one still is, whatever
	// it shares with the one that went.
	LocalEventContext owner;
	std::string log;
	Listener listener("L", log);
	size_t const count = 300;
	std::vector<EventType<>> events;
	std::vector<QueryType<int, int>> queries;
	for (size_t i = 0; i < count; ++i)
	{
		events.emplace_back(("ManyIdsEvent" + std::to_string(i)).c_str());
		queries.emplace_back(("ManyIdsQuery" + std::to_string(i)).c_str());
		events[i].subscribe(owner, &listener, &Listener::onOther);
		queries[i].subscribe(owner, &listener, &Listener::doubled);
	}
	// The first events and queries so many are gone.
	auto const firstMismatch = [&](size_t const removedEvents, size_t const removedQueries) -> std::string
	{
		for (size_t i = 0; i < count; ++i)
		{
			bool const eventSubscribed = i >= removedEvents;
			log.clear();
			events[i].fire(owner);
			if (log != (eventSubscribed ? "L:other " : "") || events[i].hasSubscription(owner) != eventSubscribed)
				return "event " + std::to_string(i);
			bool const querySubscribed = i >= removedQueries;
			if (queries[i].ask(owner, -1, 7) != (querySubscribed ? 14 : -1) || queries[i].hasSubscription(owner) != querySubscribed)
				return "query " + std::to_string(i);
		}
		return "";
	};
	for (size_t removed = 0; removed < count; ++removed)
	{
		events[removed].unsubscribe(owner, &listener, &Listener::onOther);
		ASSERT_EQ(firstMismatch(removed + 1, removed), "") << "event " << removed << " removed";
		queries[removed].unsubscribe(owner, &listener, &Listener::doubled);
		ASSERT_EQ(firstMismatch(removed + 1, removed + 1), "") << "query " << removed << " removed";
	}

	// Subscribed again, found again.
	events[7].subscribe(owner, &listener, &Listener::onOther);
	queries[7].subscribe(owner, &listener, &Listener::doubled);
	log.clear();
	events[7].fire(owner);
	EXPECT_EQ(log, "L:other ");
	EXPECT_EQ(queries[7].ask(owner, -1, 7), 14);
}

namespace EventTestNamespace
{
	// Answers the doubling query; an answer can first change the owner's subscriptions.
	class ChangingAnswerer
	{
	public:
		enum Change { none, handOver, leave, crowd, replaceContext };

		ChangingAnswerer(LocalEventContext & owner, int factor) : owner(owner), factor(factor) {}

		void subscribe() { s_doubleQuery.subscribe(owner, this, &ChangingAnswerer::answer); }

		int answer(int value)
		{
			Change const now = change;
			change = none;
			if (now == handOver || now == leave)
			{
				s_doubleQuery.unsubscribe(owner, this, &ChangingAnswerer::answer);
				if (now == handOver)
					next->subscribe();
			}
			else if (now == crowd)
			{
				// Enough other subscriptions to move the array.
				for (int i = 0; i < 64; ++i)
					s_otherEvent.subscribe(owner, this, &ChangingAnswerer::onOther);
			}
			else if (now == replaceContext)
			{
				delete owner.getEventContext();
				owner.getEventContext() = nullptr;
				next->subscribe();
			}
			return value * factor;
		}

		void onOther() {}

		LocalEventContext & owner;
		int const factor;
		Change change = none;
		ChangingAnswerer * next = nullptr;
	};
}

TEST(Query, aRememberedAnswererAnswersAsEachAskWouldWhateverAnAnswerChanges)
{
	using Change = ChangingAnswerer::Change;
	struct Case
	{
		char const * name;
		Change change;
		std::vector<int> answers;
	};
	// The first ask's answer makes the change; the later asks must see its result.
	Case const cases[] = {
		{"nothing changes", Change::none, {2, 2, 2}},
		{"handed over in place", Change::handOver, {2, 3, 3}},
		{"answerer gone", Change::leave, {2, -1, -1}},
		{"array moved, same answerer", Change::crowd, {2, 2, 2}},
		{"context replaced", Change::replaceContext, {2, 3, 3}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		LocalEventContext owner;
		ChangingAnswerer first(owner, 2);
		ChangingAnswerer second(owner, 3);
		first.next = &second;
		first.subscribe();
		first.change = c.change;
		RememberedAnswerer remembered;
		std::vector<int> answers;
		for (size_t i = 0; i < c.answers.size(); ++i)
			answers.push_back(s_doubleQuery.ask(owner.getEventContext(), remembered, -1, 1));
		EXPECT_EQ(answers, c.answers);
		// Each later ask agrees with a plain one.
		EXPECT_EQ(s_doubleQuery.ask(owner.getEventContext(), remembered, -1, 5), s_doubleQuery.ask(owner, -1, 5));
	}

	// An owner without a context when the asking begins: subscribed between asks, it is seen.
	LocalEventContext owner;
	ChangingAnswerer late(owner, 4);
	RememberedAnswerer remembered;
	EXPECT_EQ(s_doubleQuery.ask(owner.getEventContext(), remembered, -1, 1), -1);
	late.subscribe();
	EXPECT_EQ(s_doubleQuery.ask(owner.getEventContext(), remembered, -1, 1), 4);
}

TEST(Query, aRememberedAnswererAnswersAsAPlainAskWhateverChangesBetweenAsks)
{
	// Each change is made between two asks; those that keep the array where it was and as
	// long put another subscription where the remembered one was.
	struct Case
	{
		char const * name;
		bool subscribedFirst;
		std::function<void(LocalEventContext &, Listener &, Listener &)> change;
		int answer;
		// The array stays where it was, as long.
		bool inPlace;
	};
	Case const cases[] = {
		{"nothing changes", true, [](LocalEventContext &, Listener &, Listener &) {}, 14, true},
		{"another answerer in the answerer's place", true, [](LocalEventContext & owner, Listener & doubler, Listener & tripler)
			{
				s_doubleQuery.unsubscribe(owner, &doubler, &Listener::doubled);
				s_doubleQuery.subscribe(owner, &tripler, &Listener::tripled);
			}, 21, true},
		{"an event in the answerer's place", true, [](LocalEventContext & owner, Listener & doubler, Listener & tripler)
			{
				s_doubleQuery.unsubscribe(owner, &doubler, &Listener::doubled);
				s_otherEvent.subscribe(owner, &tripler, &Listener::onOther);
			}, -1, true},
		{"an answerer where there was none", false, [](LocalEventContext & owner, Listener & doubler, Listener & tripler)
			{
				s_otherEvent.unsubscribe(owner, &tripler, &Listener::onOther);
				s_doubleQuery.subscribe(owner, &doubler, &Listener::doubled);
			}, 14, true},
		{"the array moved", true, [](LocalEventContext & owner, Listener &, Listener & tripler)
			{
				for (int i = 0; i < 64; ++i)
					s_otherEvent.subscribe(owner, &tripler, &Listener::onOther);
			}, 14, false},
		{"the context replaced", true, [](LocalEventContext & owner, Listener &, Listener & tripler)
			{
				delete owner.getEventContext();
				owner.getEventContext() = nullptr;
				s_doubleQuery.subscribe(owner, &tripler, &Listener::tripled);
			}, 21, false},
		{"the context gone", true, [](LocalEventContext & owner, Listener &, Listener &)
			{
				delete owner.getEventContext();
				owner.getEventContext() = nullptr;
			}, -1, false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		LocalEventContext owner;
		std::string log;
		Listener doubler("D", log);
		Listener tripler("T", log);
		if (c.subscribedFirst)
			s_doubleQuery.subscribe(owner, &doubler, &Listener::doubled);
		else
			s_otherEvent.subscribe(owner, &tripler, &Listener::onOther);
		RememberedAnswerer remembered;
		EXPECT_EQ(s_doubleQuery.ask(owner.getEventContext(), remembered, -1, 7), c.subscribedFirst ? 14 : -1);
		EventSubscription const * const before = owner.getEventContext()->subscriptions.data();
		c.change(owner, doubler, tripler);
		if (c.inPlace)
		{
			ASSERT_EQ(owner.getEventContext()->subscriptions.data(), before);
		}
		EXPECT_EQ(s_doubleQuery.ask(owner.getEventContext(), remembered, -1, 7), c.answer);
		EXPECT_EQ(s_doubleQuery.ask(owner, -1, 7), c.answer);
	}
}

