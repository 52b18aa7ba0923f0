/*
 * Tests the event and query machinery behind the session events. It covers a subscriber that
 * unsubscribes while the event fires, queries that fall back to the asker's default, and event ids
 * derived from the event names.
 */
#include "shared/game/SessionEvents.h"

#include "shared/event/EventContext.h"

#include <gtest/gtest.h>

namespace SessionEventsTestNamespace
{
	// Takes itself off when it hears the event.
	class LeavingListener
	{
	public:
		explicit LeavingListener(LocalEventContext & context) : m_context(context) {}
		void onPlayerChanged(std::shared_ptr<Object> const &)
		{
			++heard;
			// Unsubscribes from inside its own callback while the event is firing.
			PlayerChangedEvent::get().unsubscribe(m_context, this, &LeavingListener::onPlayerChanged);
		}
		int heard = 0;

	private:
		LocalEventContext & m_context;
	};

	class NameAnswer
	{
	public:
		// Returns the address of its own member, so a test can check by address that a query
		// handed back this very string.
		std::string const * answer() { return &name; }
		std::string name = "Mira";
	};
}

using namespace SessionEventsTestNamespace;

TEST(SessionEventsTest, aSubscriberLeavingDuringTheFiringDoesNotDisturbTheOthers)
{
	LocalEventContext context;
	LeavingListener first(context);
	LeavingListener second(context);
	PlayerChangedEvent::get().subscribe(context, &first, &LeavingListener::onPlayerChanged);
	PlayerChangedEvent::get().subscribe(context, &second, &LeavingListener::onPlayerChanged);
	PlayerChangedEvent::fire(context, std::shared_ptr<Object>());
	EXPECT_EQ(first.heard, 1);
	// Both subscribers hear the first firing, even though the first one leaves during it.
	EXPECT_EQ(second.heard, 1);
	PlayerChangedEvent::fire(context, std::shared_ptr<Object>());
	// Neither subscriber hears the second firing, so the count stays at two.
	EXPECT_EQ(first.heard + second.heard, 2);
}

TEST(SessionEventsTest, referenceAnswersFallBackOnTheAskersDefault)
{
	LocalEventContext context;
	std::string const fallback = "nobody";
	// With no subscriber, the query returns the default it was given, by reference, so the
	// addresses match.
	EXPECT_EQ(&GetNameQuery::query(context, fallback), &fallback);
	EXPECT_EQ(GetCollisionRadiusQuery::query(context, 2.5f), 2.5f);
	EXPECT_EQ(&GetCharacterIdQuery::query(context, UniqueId::cms_invalid), &UniqueId::cms_invalid);

	NameAnswer answer;
	GetNameQuery::get().subscribe(context, &answer, &NameAnswer::answer);
	EXPECT_EQ(&GetNameQuery::query(context, fallback), &answer.name);
	GetNameQuery::get().unsubscribe(context, &answer, &NameAnswer::answer);
	// Once the answer is unsubscribed, the query falls back to the default again.
	EXPECT_EQ(GetNameQuery::query(context, fallback), "nobody");

	// Ids are the CRC-32C of the names.
	EXPECT_EQ(PlayerChangedEvent::get().getId(), calculateEventId("PlayerChangedEvent"));
	EXPECT_EQ(GetObjectByIdQuery::get().getId(), calculateEventId("GetObjectByIdQuery"));
}
