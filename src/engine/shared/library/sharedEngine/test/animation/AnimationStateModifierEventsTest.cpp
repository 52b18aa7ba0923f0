// The animation-state modifier events carry their id to the object's subscribers, and the
// query answers the asker's default until something on the object answers.
#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/core/Crc.h"
#include "shared/event/EventContext.h"

#include <gtest/gtest.h>

#include <map>

namespace AnimationStateModifierEventsTestNamespace
{
	// Counts each modifier as the animation property does.
	class Counter
	{
	public:
		// Subscribes on this one object for both events and the query; the destructor must undo
		// each subscription before the counter goes away.
		explicit Counter(EventContextOwner & object) : m_object(object)
		{
			AddAnimationStateModifierEvent::get().subscribe(m_object, this, &Counter::onAdd);
			RemoveAnimationStateModifierEvent::get().subscribe(m_object, this, &Counter::onRemove);
			HasAnimationStateModifierQuery::get().subscribe(m_object, this, &Counter::has);
		}

		~Counter()
		{
			AddAnimationStateModifierEvent::get().unsubscribe(m_object, this, &Counter::onAdd);
			RemoveAnimationStateModifierEvent::get().unsubscribe(m_object, this, &Counter::onRemove);
			HasAnimationStateModifierQuery::get().unsubscribe(m_object, this, &Counter::has);
		}

		Counter(Counter const &) = delete;
		Counter & operator=(Counter const &) = delete;

		void onAdd(uint32 const id) { ++m_counts[id]; }
		// An id never added is ignored, and the entry is erased when its count reaches zero.
		void onRemove(uint32 const id)
		{
			std::map<uint32, int>::iterator const found = m_counts.find(id);
			if (found != m_counts.end() && --found->second == 0)
				m_counts.erase(found);
		}
		// Answers from the counts alone, whatever the caller's default.
		bool has(uint32 const id) { return m_counts.count(id) != 0; }

	private:
		EventContextOwner & m_object;
		std::map<uint32, int> m_counts;
	};
}

using namespace AnimationStateModifierEventsTestNamespace;

TEST(AnimationStateModifierEventsTest, theIdsReachTheObjectAndTheQueryAnswersTheDefaultWithNobodyToAsk)
{
	uint32 const noMove = Crc::calculate("nomove");
	LocalEventContext object;
	// With no subscriber on the object, the query returns what the caller passes, as the true
	// default on the next line shows.
	EXPECT_FALSE(HasAnimationStateModifierQuery::query(object, noMove));
	EXPECT_TRUE(HasAnimationStateModifierQuery::query(object, noMove, true));
	{
		Counter counter(object);
		AddAnimationStateModifierEvent::fire(object, noMove);
		AddAnimationStateModifierEvent::fire(object, noMove);
		RemoveAnimationStateModifierEvent::fire(object, noMove);
		// Two adds and one remove leave a count of one.
		EXPECT_TRUE(HasAnimationStateModifierQuery::query(object, noMove));
		RemoveAnimationStateModifierEvent::fire(object, noMove);
		// The last remove erased the id, so the subscriber's false overrides the default of true.
		EXPECT_FALSE(HasAnimationStateModifierQuery::query(object, noMove, true));
	}
	// Each event's id is the CRC of its class name.
	EXPECT_EQ(AddAnimationStateModifierEvent::get().getId(), Crc::calculate("AddAnimationStateModifierEvent"));
	EXPECT_EQ(RemoveAnimationStateModifierEvent::get().getId(), Crc::calculate("RemoveAnimationStateModifierEvent"));
	EXPECT_EQ(HasAnimationStateModifierQuery::get().getId(), Crc::calculate("HasAnimationStateModifierQuery"));
}
