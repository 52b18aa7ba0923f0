// Performing the game library's action kinds in the client: the free elixir timer's reset
// fires its event on the object's own context, to its subscribers there only; every other
// kind leaves the object alone.
#include "GameObjectActionTestKit.h"

#include "shared/player/PlayerEvents.h"

#include "shared/event/Event.h"

using namespace GameObjectActionTestKit;

namespace GameObjectActionPerformTestNamespace
{
	typedef GameObjectActionTest GameObjectActionPerformTest;

	struct ResetCounter
	{
		void onReset() { ++resets; }

		int resets = 0;
	};
}

using namespace GameObjectActionPerformTestNamespace;

TEST_F(GameObjectActionPerformTest, theResetFiresItsEventOnTheObjectAndEveryOtherKindDoesNothing)
{
	loadActionTables();
	EXPECT_EQ(ResetFreeElixirTimerEvent::get().getId(), calculateEventId("ResetFreeElixirTimerEvent"));

	Object listened;
	ResetCounter counter;
	ResetFreeElixirTimerEvent::get().subscribe(listened, &counter, &ResetCounter::onReset);
	Object quiet;

	for (KindCase const & c : makeKindCases())
	{
		std::shared_ptr<ObjectAction const> const action = read(c.sample);
		ASSERT_TRUE(action) << c.tag;
		bool const isReset = std::string(c.tag) == "RETA";
		int const before = counter.resets;
		action->perform(listened);
		EXPECT_EQ(counter.resets, before + (isReset ? 1 : 0)) << c.tag;
		// Without a subscriber nothing is called, and no kind gives the object a context.
		action->perform(quiet);
		EXPECT_EQ(counter.resets, before + (isReset ? 1 : 0)) << c.tag;
		EXPECT_FALSE(quiet.getEventContext()) << c.tag;
	}
	EXPECT_EQ(counter.resets, 1);
	EXPECT_TRUE(m_errors.warnings().empty());

	ResetFreeElixirTimerEvent::get().unsubscribe(listened, &counter, &ResetCounter::onReset);
	read(emptyForm("RETA"))->perform(listened);
	EXPECT_EQ(counter.resets, 1);
}
