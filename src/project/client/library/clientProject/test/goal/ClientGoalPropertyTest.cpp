// The client's goal property: the goals of the baselines (a count bounded by the bytes
// there), the zone server's selections and completions, and the live list that
// "GetCurrentGoalsQuery" answers.
#include "../player/PlayerRecordsTestKit.h"

#include "shared/goal/ClientGoalProperty.h"
#include "shared/goal/GetCurrentGoalsQuery.h"

#include "shared/message/MessageReader.h"

using namespace PlayerRecordsTestKitNamespace;

namespace ClientGoalPropertyTestNamespace
{
	// Wraps ZoneFrames::objectValue so a row can name the wire message ("GoalSelected" or
	// "GoalCompleted") together with the sequence and goal it carries.
	ZoneFrame goalFrame(char const * const wireName, uint32 const sequence, uint32 const goal)
	{
		return ZoneFrames::objectValue(wireName, sequence, goal);
	}

	// Renders the goals in list order as space-separated "sequence:goal" pairs, and as an empty
	// string when there are none; the goals (5,6) and (5,0xFFFFFFFF) give "5:6 5:4294967295".
	std::string goalsText(GetCurrentGoalsQuery::Goals const & goals)
	{
		std::string text;
		for (GoalId const & goal : goals)
			text += (text.empty() ? "" : " ") + std::to_string(goal.getSequenceId()) + ":" + std::to_string(goal.getGoalId());
		return text;
	}
}

using namespace ClientGoalPropertyTestNamespace;

TEST_F(PlayerRecordsFixture, goalBaselinesAppendTheirGoalsWhenTheBytesHoldThem)
{
	Object & hero = createHero();
	ClientGoalProperty const & goals = *ClientGoalProperty::find(hero);
	EXPECT_EQ(goalsText(goals.getCurrentGoals()), "");
	struct Row
	{
		char const * what;
		std::string block;
		std::string goals;
		bool failed;
	};
	// As these rows read the block, a leading byte of 0 yields no goals and no failure, whatever
	// bytes follow. With a nonzero leading byte, a u32 count follows and then that many
	// sequence/goal pairs. A count larger than the bytes that remain fails the reader and adds no
	// goal at all, even when some whole pairs are present.
	Row const rows[] = {
		{"no goals follow, whatever comes after", WireBuilder().u8(0).u32(1).u32(5).u32(6).bytes(), "", false},
		{"two goals", WireBuilder().u8(1).u32(2).u32(5).u32(6).u32(5).u32(0xFFFFFFFFu).bytes(), "5:6 5:4294967295", false},
		{"three goals promised, two there", WireBuilder().u8(1).u32(3).u32(5).u32(6).u32(7).u32(8).bytes(), "", true},
		{"a count far past the bytes", WireBuilder().u8(2).u32(0x20000000u).u32(5).u32(6).bytes(), "", true},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		// On an object of its own: a query has one answerer per object.
		Object owner;
		// The fresh property shares the hero's template, so only its owner differs from the
		// hero's.
		ClientGoalProperty fresh(owner, goals.getPropertyTemplate());
		MessageReader reader("test", row.block.data(), row.block.size());
		static_cast<void>(heard([&] { fresh.unpackBaselines(reader); }));
		// Whether the reader failed must match the row exactly, so a block that reads cleanly but
		// holds no goals is told apart from a short one.
		EXPECT_EQ(reader.hasFailed(), row.failed);
		EXPECT_EQ(goalsText(fresh.getCurrentGoals()), row.goals);
	}

	// A second block adds to the list.
	Object owner;
	ClientGoalProperty twice(owner, goals.getPropertyTemplate());
	// Two blocks, each with the single goal (5,block). The result "5:0 5:1" shows that unpacking
	// appends to the list rather than replacing it.
	for (int block = 0; block < 2; ++block)
	{
		std::string const bytes = WireBuilder().u8(1).u32(1).u32(5).u32(block).bytes();
		MessageReader reader("test", bytes.data(), bytes.size());
		twice.unpackBaselines(reader);
	}
	EXPECT_EQ(goalsText(twice.getCurrentGoals()), "5:0 5:1");
}

TEST_F(PlayerRecordsFixture, goalsFollowTheServerAndTheListAnsweredIsTheLiveOne)
{
	HeroBaselines baselines;
	baselines.goals = WireBuilder().u8(1).u32(1).u32(7).u32(1).bytes();
	Object & hero = createHero(baselines);
	// The query hands back a pointer to the property's own list rather than a copy, so the loop
	// below reads this one pointer after every change.
	GetCurrentGoalsQuery::Goals const * const kept = GetCurrentGoalsQuery::ask(hero);
	ASSERT_TRUE(kept);
	EXPECT_EQ(goalsText(*kept), "7:1");

	struct Row
	{
		char const * what;
		std::vector<ZoneFrame> frames;
		std::string goals;
	};
	// The rows run in turn on the same hero, each starting from the list the previous row left.
	// "7:1" becomes "7:1 3:2 3:2", and the completion of 3:1 matches no held goal. Completing 3:2
	// removes both copies, and 8:8 is ignored. Completing 7:1 and then selecting 9:0 leaves "9:0".
	Row const rows[] = {
		{"the same goal selected twice is kept twice", {goalFrame("GoalSelected", 3, 2), goalFrame("GoalSelected", 3, 2)}, "7:1 3:2 3:2"},
		{"another goal of the sequence completed", {goalFrame("GoalCompleted", 3, 1)}, "7:1 3:2 3:2"},
		{"one completion takes both", {goalFrame("GoalCompleted", 3, 2)}, "7:1"},
		{"a goal not held completed", {goalFrame("GoalCompleted", 8, 8)}, "7:1"},
		{"the baselines' goal completed", {goalFrame("GoalCompleted", 7, 1), goalFrame("GoalSelected", 9, 0)}, "9:0"},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		static_cast<void>(exchange(row.frames));
		// The pointer answered at first follows every change.
		EXPECT_EQ(goalsText(*kept), row.goals);
		EXPECT_EQ(GetCurrentGoalsQuery::ask(hero), kept);
	}

	// An object that has no goal property gets a null answer from the query rather than an empty
	// list.
	Object nobody;
	EXPECT_EQ(GetCurrentGoalsQuery::ask(nobody), nullptr);
}
