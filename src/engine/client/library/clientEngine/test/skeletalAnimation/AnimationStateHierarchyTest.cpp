// The running hierarchy against a recording appearance, with a real animation property on the
// owner: directions from control flags and velocity, transitions, moods, fidgets and events.
#include "AnimationStateHierarchyTestKit.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"
#include "shared/random/Random.h"

#include "testSupport/MovementVelocitySource.h"

#include <cmath>
#include <limits>

using namespace AnimationStateHierarchyTestKit;

namespace AnimationStateHierarchyTestNamespace
{
	typedef AnimationStateHierarchyTemplate Template;
	typedef std::vector<std::string> Plays;

	// Builds a state with exactly one "LOOP" form holding the given entries. With no entries the
	// loop gets a single "default" entry naming "<name>_idle" (e.g. "stand" loops "stand_idle").
	// That entry is written as an "IDLE" chunk. The state keeps a "FIDG" form whose minimum time
	// is 0.
	StateEntry idleState(std::string const & name, std::vector<LoopEntry> const & loops = {})
	{
		StateEntry state;
		state.name = name;
		// The outer braces make the whole entry list one inner vector, which is one "LOOP" form.
		state.loops = {loops.empty() ? std::vector<LoopEntry>{{"default", {name + "_idle"}, {}}} : loops};
		return state;
	}

	// Each test holds an owner Object with an animation property, a recording appearance over that
	// owner and a hierarchy made over the appearance. start() rebuilds all three together.
	class RunningHierarchyTest : public HierarchyTest
	{
	protected:
		// An owner exists before any start(), so tests that build their own appearance and
		// hierarchy on the fixture's object can run.
		void SetUp() override
		{
			HierarchyTest::SetUp();
			object = std::make_shared<Object>();
			object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
		}

		// Released in reverse of construction. The appearance is handed the owner's raw pointer
		// and the hierarchy is made over the appearance, so each is dropped before what it refers
		// to.
		void TearDown() override
		{
			hierarchy.reset();
			appearance.reset();
			object.reset();
			HierarchyTest::TearDown();
		}

		// The hierarchy of the states over a table of the names, reset into its initial state;
		// the plays of the reset are taken.
		void start(std::vector<StateEntry> const & states, std::vector<std::string> const & names, float const movementThreshold = 0.5f)
		{
			// Same order as TearDown, for the same reason.
			hierarchy.reset();
			appearance.reset();
			// A fresh owner: no modifier of an earlier start.
			object = std::make_shared<Object>();
			object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
			// The counter gives each start its own file names, e.g. the second call writes
			// "run2.ash" and "run2.lat", so no start loads files an earlier one wrote.
			std::string const hierarchyName = "animationstatehierarchy/run" + std::to_string(++files) + ".ash";
			write(hierarchyName, hierarchyFile(states, movementThreshold));
			std::shared_ptr<LogicalAnimationTable const> const table = loadTableOf(names, hierarchyName, "logicalanimationtable/run" + std::to_string(files) + ".lat");
			appearance = std::make_unique<RecordingHierarchyAppearance>(table, object.get());
			hierarchy = table->getAnimationStateHierarchyTemplate()->createHierarchy(*appearance);
			hierarchy->reset();
			appearance->take();
		}

		// Modifiers reach the owner as events keyed by the CRC of the name.
		void add(char const * const modifier)
		{
			AddAnimationStateModifierEvent::fire(*object, Crc::calculate(modifier));
		}

		void remove(char const * const modifier)
		{
			RemoveAnimationStateModifierEvent::fire(*object, Crc::calculate(modifier));
		}

		std::shared_ptr<Object> object;
		std::unique_ptr<RecordingHierarchyAppearance> appearance;
		std::shared_ptr<AnimationStateHierarchy> hierarchy;
		// Counts the calls to start(), numbering their files.
		int files = 0;
	};

	// Answers "HasAnimationStateModifierQuery" on an owner, true for one modifier, noting what
	// it is asked. Its first answer can hand the query over to another answerer, and subscribe
	// to another event of the owner beside.
	class MoodAnswerer
	{
	public:
		// The held modifier is kept as its CRC so answer() compares it directly with what the
		// query asks.
		MoodAnswerer(Object & owner, char const * const held) :
			owner(owner),
			held(Crc::calculate(held))
		{
		}

		void subscribe()
		{
			HasAnimationStateModifierQuery::get().subscribe(owner, this, &MoodAnswerer::answer);
		}

		// Records every asked modifier, even after handing over. The answer is still this
		// answerer's own, so the query that triggers a hand-over gets one reply from the old
		// answerer.
		bool answer(uint32 const modifier)
		{
			asked.push_back(modifier);
			if (MoodAnswerer * const next = handOverTo)
			{
				// Cleared before subscribing the next one, so only the first answer hands over.
				handOverTo = nullptr;
				HasAnimationStateModifierQuery::get().unsubscribe(owner, this, &MoodAnswerer::answer);
				next->subscribe();
				// The extra subscription grows the owner's subscriptions while the query is being
				// answered.
				if (subscribeBeside)
					besideEvent().subscribe(owner, this, &MoodAnswerer::onBeside);
			}
			return modifier == held;
		}

		void onBeside(int)
		{
		}

		// A function-local static gives one event type for the whole run, built on first use.
		static EventType<int> const & besideEvent()
		{
			static EventType<int> const event("MoodAnswererBesideEvent");
			return event;
		}

		Object & owner;
		uint32 const held;
		std::vector<uint32> asked;
		MoodAnswerer * handOverTo = nullptr;
		bool subscribeBeside = false;
	};

	// A state moving in ten directions, "m0" ... "m9".
	std::vector<StateEntry> tenDirections()
	{
		// The ten names are written as one "DC10" entry. Index i is the direction i of
		// directionNames: 0 forward, 2 left, 6 right, 8 up, 9 down.
		return {idleState("move", {{"default", directions("m", 10), {}}})};
	}
}

using namespace AnimationStateHierarchyTestNamespace;

TEST_F(RunningHierarchyTest, resetEntersTheInitialStateAndPlaysItsLoop)
{
	StateEntry stand = idleState("stand");
	TransitionEntry toWalk;
	toWalk.destination = "walk";
	toWalk.prerequisites = {modifierPrerequisite("combat")};
	stand.transitions = {toWalk};
	std::vector<std::string> const names{"stand_idle", "walk_idle"};
	write("animationstatehierarchy/reset.ash", hierarchyFile({stand, idleState("walk")}));
	std::shared_ptr<LogicalAnimationTable const> const table = loadTableOf(names, "animationstatehierarchy/reset.ash");
	RecordingHierarchyAppearance recording(table, object.get());
	std::shared_ptr<AnimationStateHierarchy> const running = table->getAnimationStateHierarchyTemplate()->createHierarchy(recording);

	// Without a state nothing runs.
	running->alter(1.0f);
	running->handleAnimationEvent(CrcString("swing"));
	EXPECT_EQ(running->getCurrentState(), nullptr);
	EXPECT_EQ(running->getInputResponseType(), 2);
	EXPECT_TRUE(recording.take().empty());

	running->reset();
	ASSERT_NE(running->getCurrentState(), nullptr);
	EXPECT_EQ(running->getCurrentState()->name.getStdString(), "stand");
	EXPECT_EQ(recording.take(), Plays{"state stand_idle"});
	// "combat" satisfies stand's only transition. The transition has no mood entries, so walk's
	// loop plays as a plain state play.
	add("combat");
	running->alter(0.1f);
	EXPECT_EQ(running->getCurrentState()->name.getStdString(), "walk");
	EXPECT_EQ(recording.take(), Plays{"state walk_idle"});
	running->reset();
	EXPECT_EQ(running->getCurrentState()->name.getStdString(), "stand");
	EXPECT_EQ(recording.take(), Plays{"state stand_idle"});
	// The state it is in already plays nothing again.
	running->reset();
	EXPECT_TRUE(recording.take().empty());

	// Callers holding only the object reach the reset through what the appearance installs.
	class Reset : public AnimationStateHierarchy::Implementation
	{
	public:
		explicit Reset(AnimationStateHierarchy & hierarchy) : hierarchy(hierarchy) {}
		void resetToDefault(Object &) override { hierarchy.reset(); }
		AnimationStateHierarchy & hierarchy;
	};
	// Back in "walk", so that a reset has something to undo.
	running->alter(0.1f);
	ASSERT_EQ(running->getCurrentState()->name.getStdString(), "walk");
	recording.take();
	// With no implementation installed, resetToDefault on the object leaves the state as it is.
	AnimationStateHierarchy::resetToDefault(*object);
	EXPECT_EQ(running->getCurrentState()->name.getStdString(), "walk");
	Reset reset(*running);
	// Uninstalled before the checks, so no implementation refers to the local Reset after it goes
	// out of scope.
	AnimationStateHierarchy::install(&reset);
	AnimationStateHierarchy::resetToDefault(*object);
	AnimationStateHierarchy::install(nullptr);
	EXPECT_EQ(running->getCurrentState()->name.getStdString(), "stand");
	EXPECT_EQ(recording.take(), Plays{"state stand_idle"});
}

TEST_F(RunningHierarchyTest, controlFlagsChooseTheDirection)
{
	struct Row
	{
		uint32 flags;
		int direction;
	};
	// Bits: 1 forward, 2 backward, 4 left, 8 right, 0x10 up, 0x20 down.
	Row const rows[] = {
		{0x01, 0}, {0x05, 1}, {0x09, 7}, {0x03, 0}, {0x0b, 7}, {0x02, 4}, {0x06, 3}, {0x0a, 5},
		{0x04, 2}, {0x08, 6}, {0x0c, 2}, {0x10, 8}, {0x13, 8}, {0x30, 8}, {0x20, 9}, {0x25, 9}, {0x40, 0},
	};
	for (Row const & row : rows)
	{
		start(tenDirections(), directions("m", 10));
		// From Left, so that every row but Left itself changes the direction.
		appearance->stateInterface.setControlFlags(0x04);
		hierarchy->alter(0.0f);
		appearance->take();
		appearance->stateInterface.setControlFlags(row.flags);
		hierarchy->alter(0.0f);
		EXPECT_EQ(hierarchy->getDirection(), row.direction) << row.flags;
		// Direction 2 is left, already current, so only that row plays nothing.
		EXPECT_EQ(appearance->take(), row.direction == 2 ? Plays{} : Plays{"state m" + std::to_string(row.direction)}) << row.flags;
	}
	// No flag keeps the direction.
	appearance->stateInterface.setControlFlags(0x04);
	hierarchy->alter(0.0f);
	appearance->take();
	appearance->stateInterface.setControlFlags(0);
	hierarchy->alter(0.0f);
	EXPECT_EQ(hierarchy->getDirection(), 2);
	EXPECT_TRUE(appearance->take().empty());
}

TEST_F(RunningHierarchyTest, velocityChoosesTheDirectionOnceTheInputResponseTypeIsOne)
{
	// Forward exactly 0.75 of the speed.
	Vector threeQuarters(0.6614378f, 0.0f, 0.75f);
	// Steps x up one float at a time, at most 64 steps, until z / magnitude is exactly 0.75. The
	// rows then hit the boundary itself rather than a value beside it.
	for (int i = 0; i < 64 && threeQuarters.z / threeQuarters.magnitude() != 0.75f; ++i)
		threeQuarters.x = std::nextafter(threeQuarters.x, 1.0f);
	ASSERT_EQ(threeQuarters.z / threeQuarters.magnitude(), 0.75f);
	Vector threeQuartersLeft = threeQuarters;
	threeQuartersLeft.x = -threeQuartersLeft.x;

	struct Row
	{
		char const * what;
		int names;
		Vector velocity;
		int direction;
	};
	// A forward share of exactly 0.75 still counts as a diagonal (7 or 1). -0.4 is under the 0.5
	// threshold, so Left stays. With eight names an upward velocity gives 6, and with one name any
	// velocity gives 0.
	Row const rows[] = {
		{"along +x", 10, Vector(1.0f, 0.0f, 0.0f), 6},
		{"along -x", 10, Vector(-1.0f, 0.0f, 0.0f), 2},
		{"forward", 10, Vector(0.0f, 0.0f, 2.0f), 0},
		{"backward", 10, Vector(0.1f, 0.0f, -2.0f), 4},
		{"backward right", 10, Vector(1.0f, 0.0f, -1.0f), 5},
		{"backward left", 10, Vector(-1.0f, 0.0f, -1.0f), 3},
		{"f 0.75 right", 10, threeQuarters, 7},
		{"f 0.75 left", 10, threeQuartersLeft, 1},
		{"below the threshold", 10, Vector(0.0f, 0.0f, -0.4f), 2},
		{"up, ten names", 10, Vector(0.0f, 1.0f, 0.1f), 8},
		{"down, ten names", 10, Vector(0.0f, -1.0f, 0.1f), 9},
		{"up, eight names", 8, Vector(0.0f, 1.0f, 0.1f), 6},
		{"one name", 1, Vector(1.0f, 0.0f, 0.0f), 0},
	};
	for (Row const & row : rows)
	{
		start({idleState("move", {{"default", directions("m", row.names), {}}})}, directions("m", row.names));
		// In these rows, source.velocity is the velocity the hierarchy reads for the owner.
		MovementVelocitySource source(*object);
		EXPECT_EQ(hierarchy->getInputResponseType(), 2);
		// The control flags set Left; then the event switches to velocity.
		appearance->stateInterface.setControlFlags(0x04);
		hierarchy->alter(0.0f);
		// The event fired on the owner switches the hierarchy to velocity. The forward flag set
		// afterwards no longer chooses the direction.
		AnimationStateHierarchy::getInputResponseTypeSetEvent().fire(*object, 1);
		EXPECT_EQ(hierarchy->getInputResponseType(), 1);
		appearance->stateInterface.setControlFlags(0x01);
		source.velocity = row.velocity;
		hierarchy->alter(0.0f);
		EXPECT_EQ(hierarchy->getDirection(), row.direction) << row.what;
	}
}

TEST_F(RunningHierarchyTest, aStandingOrUnmeasurableVelocityKeepsTheDirectionWhateverTheThreshold)
{
	float const infinity = std::numeric_limits<float>::infinity();
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	// Zero, NaN and infinite velocities are tried with a threshold of 0. None of them may move the
	// direction away from Left, and none plays anything.
	for (Vector const & velocity : {Vector(0.0f, 0.0f, 0.0f), Vector(notANumber, 0.0f, 0.0f), Vector(0.0f, 0.0f, infinity)})
	{
		start(tenDirections(), directions("m", 10), 0.0f);
		MovementVelocitySource source(*object);
		appearance->stateInterface.setControlFlags(0x04);
		hierarchy->alter(0.0f);
		// Sets directly the same type the event sets in the previous test.
		hierarchy->setInputResponseType(1);
		appearance->take();
		source.velocity = velocity;
		hierarchy->alter(0.0f);
		EXPECT_EQ(hierarchy->getDirection(), 2) << velocity.x << " " << velocity.z;
		EXPECT_TRUE(appearance->take().empty());
	}
}

TEST_F(RunningHierarchyTest, onlyGuardedTransitionsAreTakenTheFirstSatisfiedOnePerAlter)
{
	StateEntry a = idleState("a");
	// No "OPRE" form at all; the first alter with no modifiers shows it is never taken.
	TransitionEntry unguarded;
	unguarded.destination = "c";
	TransitionEntry stunned;
	stunned.destination = "c";
	stunned.prerequisites = {modifierPrerequisite("stunned")};
	TransitionEntry combat;
	combat.destination = "b";
	// A value of 0 requires "swimming" to be absent.
	combat.prerequisites = {modifierPrerequisite("combat"), modifierPrerequisite("swimming", 0)};
	a.transitions = {unguarded, stunned, combat};
	StateEntry b = idleState("b");
	TransitionEntry back;
	back.destination = "a";
	back.prerequisites = {modifierPrerequisite("combat")};
	b.transitions = {back};
	std::vector<StateEntry> const states{a, b, idleState("c")};
	std::vector<std::string> const names{"a_idle", "b_idle", "c_idle"};

	start(states, names);
	hierarchy->alter(0.1f);
	EXPECT_EQ(hierarchy->getCurrentState()->name.getStdString(), "a");
	// Not all of its prerequisites hold.
	add("combat");
	add("swimming");
	hierarchy->alter(0.1f);
	EXPECT_EQ(hierarchy->getCurrentState()->name.getStdString(), "a");
	EXPECT_TRUE(appearance->take().empty());
	// Now they do; the two states lead to each other and flip once per alter.
	remove("swimming");
	for (char const * const expected : {"b", "a", "b", "a"})
	{
		hierarchy->alter(0.1f);
		EXPECT_EQ(hierarchy->getCurrentState()->name.getStdString(), expected);
		EXPECT_EQ(appearance->take(), Plays{std::string("state ") + expected + "_idle"});
	}
	// The first satisfied transition wins.
	add("stunned");
	hierarchy->alter(0.1f);
	EXPECT_EQ(hierarchy->getCurrentState()->name.getStdString(), "c");
}

TEST_F(RunningHierarchyTest, aModifierOfAMoodPlaysItsLoopAtTheNextAlterAfterItsMoodTransition)
{
	StateEntry plain = idleState("plain", {{"default", {"calm"}, {}}, {"combat", {"ready"}, {}}});
	StateEntry moody = idleState("moody", {{"default", {"calm"}, {}}, {"combat", {"ready"}, {}}});
	moody.moodTransitions = {{"default", "combat", "draw"}, {"combat", "default", "sheathe"}};
	std::vector<std::string> const names{"calm", "ready", "draw", "sheathe"};

	start({plain}, names);
	// Adding the modifier plays nothing by itself; the combat loop starts at the next alter.
	add("combat");
	EXPECT_TRUE(appearance->take().empty());
	hierarchy->alter(0.1f);
	EXPECT_EQ(hierarchy->getMood().getStdString(), "combat");
	EXPECT_EQ(appearance->take(), Plays{"state ready"});
	remove("combat");
	hierarchy->alter(0.1f);
	EXPECT_EQ(appearance->take(), Plays{"state calm"});

	start({moody}, names);
	// In the default mood already, so the first alter plays nothing.
	hierarchy->alter(0.1f);
	EXPECT_TRUE(appearance->take().empty());
	add("combat");
	hierarchy->alter(0.1f);
	EXPECT_EQ(appearance->take(), Plays{"transition draw then ready"});
	// After the mood transition's alter the previous mood has already caught up to "combat".
	EXPECT_EQ(hierarchy->getPreviousMood().getStdString(), "combat");
	remove("combat");
	hierarchy->alter(0.1f);
	EXPECT_EQ(appearance->take(), Plays{"transition sheathe then calm"});
}

TEST_F(HierarchyTest, eachMoodIsAskedOfWhoeverAnswersWhenItIsAskedAlsoWhenAnAnswerHandsTheQueryOver)
{
	// The loops are listed swim, combat, default, and the moods are asked in that order. "swim"
	// goes to the first answerer, whose answer hands over. "combat" then goes to the second, which
	// holds it, so asking stops before "default".
	StateEntry moody = idleState("moody", {{"swim", {"stroke"}, {}}, {"combat", {"ready"}, {}}, {"default", {"calm"}, {}}});
	write("animationstatehierarchy/handover.ash", hierarchyFile({moody}));
	std::shared_ptr<LogicalAnimationTable const> const table = loadTableOf({"stroke", "ready", "calm"}, "animationstatehierarchy/handover.ash", "logicalanimationtable/handover.lat");
	uint32 const swim = Crc::calculate("swim");
	uint32 const combat = Crc::calculate("combat");

	// Handed over in place, and handed over with another subscription added beside.
	for (bool const beside : {false, true})
	{
		SCOPED_TRACE(beside);
		std::shared_ptr<Object> const owner = std::make_shared<Object>();
		MoodAnswerer first(*owner, "combat");
		MoodAnswerer second(*owner, "combat");
		first.subscribe();
		RecordingHierarchyAppearance recording(table, owner.get());
		std::shared_ptr<AnimationStateHierarchy> const running = table->getAnimationStateHierarchyTemplate()->createHierarchy(recording);
		running->reset();
		EXPECT_EQ(recording.take(), Plays{"state calm"});
		// Drops the questions asked during reset.
		first.asked.clear();

		first.handOverTo = &second;
		first.subscribeBeside = beside;
		running->alter(0.1f);
		EXPECT_EQ(first.asked, std::vector<uint32>{swim});
		EXPECT_EQ(second.asked, std::vector<uint32>{combat});
		EXPECT_EQ(running->getMood().getStdString(), "combat");
		EXPECT_EQ(recording.take(), Plays{"state ready"});
	}

	// Between frames the answerer gives its place to another: the next frame asks the new one.
	std::shared_ptr<Object> const owner = std::make_shared<Object>();
	MoodAnswerer fighter(*owner, "combat");
	MoodAnswerer swimmer(*owner, "swim");
	fighter.subscribe();
	RecordingHierarchyAppearance recording(table, owner.get());
	std::shared_ptr<AnimationStateHierarchy> const running = table->getAnimationStateHierarchyTemplate()->createHierarchy(recording);
	running->reset();
	running->alter(0.1f);
	EXPECT_EQ(running->getMood().getStdString(), "combat");
	// The storage address before the swap.
	EventSubscription const * const before = owner->getEventContext()->subscriptions.data();
	HasAnimationStateModifierQuery::get().unsubscribe(*owner, &fighter, &MoodAnswerer::answer);
	swimmer.subscribe();
	// The test stops unless the unsubscribe and subscribe left the subscription array in the same
	// storage, the case where only the entry in place changed.
	ASSERT_EQ(owner->getEventContext()->subscriptions.data(), before);
	fighter.asked.clear();
	running->alter(0.1f);
	EXPECT_TRUE(fighter.asked.empty());
	EXPECT_EQ(swimmer.asked, std::vector<uint32>{swim});
	EXPECT_EQ(running->getMood().getStdString(), "swim");
}

TEST_F(RunningHierarchyTest, aTransitionPlaysTheEntryOfTheCurrentMoodElseTheLastDefaultOneAndResetsTheMoods)
{
	StateEntry a = idleState("a", {{"default", {"a_calm"}, {}}, {"combat", {"a_ready"}, {}}, {"swimming", {"a_swim"}, {}}});
	TransitionEntry toB;
	toB.destination = "b";
	// Two "default" entries around a "combat" one, to tell the first default from the last.
	toB.moods = {{"default", "first_default"}, {"combat", "draw"}, {"default", "last_default"}};
	toB.prerequisites = {modifierPrerequisite("stunned")};
	a.transitions = {toB};
	StateEntry b = idleState("b", {{"default", {"b_calm"}, {}}, {"combat", {"b_ready"}, {}}});
	TransitionEntry toA;
	toA.destination = "a";
	// "unknown_name" is not in the table's names.
	toA.moods = {{"combat", "unknown_name"}};
	toA.prerequisites = {modifierPrerequisite("stunned", 0)};
	b.transitions = {toA};
	std::vector<std::string> const names{"a_calm", "a_ready", "a_swim", "b_calm", "b_ready", "first_default", "draw", "last_default"};

	// The current mood's entry: in the default mood the first "default" one.
	start({a, b}, names);
	add("stunned");
	hierarchy->alter(0.1f);
	EXPECT_EQ(appearance->take(), Plays{"transition first_default then b_calm"});

	// A mood the transition lacks takes its last "default" entry.
	start({a, b}, names);
	// a has a swimming loop, but toB has no swimming entry.
	add("swimming");
	hierarchy->alter(0.1f);
	EXPECT_EQ(appearance->take(), Plays{"state a_swim"});
	add("stunned");
	hierarchy->alter(0.1f);
	EXPECT_EQ(appearance->take(), Plays{"transition last_default then b_calm"});

	// In combat the combat entry plays; it sets both moods to "default", so the transition
	// leads into the default loop, and the mood comes back at the same alter.
	start({a, b}, names);
	add("combat");
	hierarchy->alter(0.1f);
	EXPECT_EQ(appearance->take(), Plays{"state a_ready"});
	add("stunned");
	hierarchy->alter(0.1f);
	// Two plays in one alter: the transition into b's default loop, then the returning combat
	// mood's loop.
	EXPECT_EQ(appearance->take(), (Plays{"transition draw then b_calm", "state b_ready"}));
	EXPECT_EQ(hierarchy->getMood().getStdString(), "combat");

	// An entry the table lacks plays the default animation: no transition, the moods stay.
	std::shared_ptr<Template::Transition const> const back = hierarchy->getCurrentState()->transitions.front();
	// setState ignores the prerequisites: toA needs "stunned" absent, yet "stunned" is still
	// present here.
	hierarchy->setState(CrcString("a"), back);
	EXPECT_EQ(appearance->take(), Plays{"state a_ready"});
	EXPECT_EQ(hierarchy->getMood().getStdString(), "combat");
	EXPECT_EQ(hierarchy->getPreviousMood().getStdString(), "combat");

	// Set directly, a transition with an animation leaves both moods at "default".
	hierarchy->setState(CrcString("b"), hierarchy->getCurrentState()->transitions.front());
	EXPECT_EQ(appearance->take(), Plays{"transition draw then b_calm"});
	EXPECT_EQ(hierarchy->getMood().getStdString(), "default");
	EXPECT_EQ(hierarchy->getPreviousMood().getStdString(), "default");
}

TEST_F(RunningHierarchyTest, fidgetsFollowTheChanceFormulaAndAMinimumTimeOfZeroNeverFidgets)
{
	StateEntry fidgety = idleState("fidgety", {{"default", {"idle"}, {"mood_a", "mood_b"}}});
	fidgety.minimumTimeBeforeFidget = 2.0f;
	fidgety.fidgetChancePerSecond = 30.0f;
	fidgety.stateFidgets = {"state_a"};
	std::vector<std::string> const names{"idle", "mood_a", "mood_b", "state_a"};
	start({fidgety}, names);

	// The same draws, by the formula: due when the timer exceeds m and
	// random(0, 100) + chance * (timer - m) >= 100; then one of the three names.
	int32 const seed = 1234;
	Plays expected;
	{
		Random::setSeed(seed);
		float timer = 0.0f;
		// State fidgets come before the loop's fidgets in the candidate list the index picks from.
		std::vector<std::string> const fidgets{"state_a", "mood_a", "mood_b"};
		for (int frame = 0; frame < 400; ++frame)
		{
			timer += 0.25f;
			// With m = 2 and chance 30, the first eligible frame is at timer 2.25 and needs a draw
			// of at least 92.5. From timer 5.5 on, 30 * 3.5 = 105, so every draw succeeds. The
			// hierarchy must consume the same draws in the same order after the reseed.
			if (timer > 2.0f && Random::random(0.0f, 100.0f) + 30.0f * (timer - 2.0f) >= 100.0f)
			{
				timer = 0.0f;
				expected.push_back("once " + fidgets[static_cast<size_t>(Random::random(0, 2))]);
			}
		}
	}
	// More than ten fidgets, so the comparison spans many draws.
	ASSERT_GT(expected.size(), 10u);
	Random::setSeed(seed);
	for (int frame = 0; frame < 400; ++frame)
		hierarchy->alter(0.25f);
	EXPECT_EQ(appearance->take(), expected);

	// A minimum time of 0 never fidgets even at 1000 per second. The timer simply grows: 100
	// frames of 0.5 make 50.
	fidgety.minimumTimeBeforeFidget = 0.0f;
	fidgety.fidgetChancePerSecond = 1000.0f;
	// Rebuilt from the changed state.
	start({fidgety}, names);
	for (int frame = 0; frame < 100; ++frame)
		hierarchy->alter(0.5f);
	EXPECT_TRUE(appearance->take().empty());
	EXPECT_FLOAT_EQ(hierarchy->getFidgetTimer(), 50.0f);
}

TEST_F(RunningHierarchyTest, anEventPlaysItsOneShotAndEveryEventRestartsTheFidgetTimer)
{
	StateEntry stand = idleState("stand");
	stand.events = {{"swing", "stand_swing"}};
	start({stand}, {"stand_idle", "stand_swing"});
	// The fidget timer adds each alter's time.
	hierarchy->alter(1.5f);
	EXPECT_FLOAT_EQ(hierarchy->getFidgetTimer(), 1.5f);
	hierarchy->handleAnimationEvent(CrcString("swing"));
	EXPECT_EQ(appearance->take(), Plays{"once stand_swing"});
	EXPECT_FLOAT_EQ(hierarchy->getFidgetTimer(), 0.0f);
	hierarchy->alter(1.0f);
	// "jump" is not one of the state's events and plays nothing, yet it still zeroes the 1.0 the
	// timer had gathered.
	hierarchy->handleAnimationEvent(CrcString("jump"));
	EXPECT_TRUE(appearance->take().empty());
	EXPECT_FLOAT_EQ(hierarchy->getFidgetTimer(), 0.0f);
}

namespace AnimationStateHierarchyTestNamespace
{
	// Before the InitializeChain the default entry has no animation.
	class UninitializedHierarchyTest : public RunningHierarchyTest
	{
	protected:
		UninitializedHierarchyTest()
		{
			// Set in the constructor because HierarchyTest::SetUp reads it, and the fixture is
			// constructed before SetUp runs.
			runInitializeChain = false;
		}
	};
}

TEST_F(UninitializedHierarchyTest, aTableWithoutAnAnimationForAnEventIsWarnedAtConstructionAndFatalWhenItArrives)
{
	StateEntry stand = idleState("stand");
	stand.events = {{"swing", "missing_swing"}};
	write("animationstatehierarchy/unmapped.ash", hierarchyFile({stand}));
	std::shared_ptr<LogicalAnimationTable const> const table = loadTableOf({"stand_idle"}, "animationstatehierarchy/unmapped.ash", "logicalanimationtable/unmapped.lat");
	RecordingHierarchyAppearance recording(table, object.get());
	// Cleared so the single warning counted comes from the construction.
	errors.clear();
	std::shared_ptr<AnimationStateHierarchy> const running = table->getAnimationStateHierarchyTemplate()->createHierarchy(recording);
	EXPECT_TRUE(errors.hasWarningContaining("Appearance [appearance/recording.sat] used ASH [animationstatehierarchy/unmapped.ash] which referenced logicalAnimationName [missing_swing], but LAT [logicalanimationtable/unmapped.lat] does not define [missing_swing]"));
	EXPECT_EQ(errors.warnings().size(), 1u);
	running->reset();
	EXPECT_EQ(recording.take(), Plays{"state stand_idle"});
	// The missing mapping, only warned about before, is fatal once its event arrives.
	EXPECT_FATAL(running->handleAnimationEvent(CrcString("swing")), "missing logical animation mapping [missing_swing]");

	// The shared entry made by that miss gets the default animation once the chain runs.
	InitializeChain::run();
	running->handleAnimationEvent(CrcString("swing"));
	EXPECT_EQ(recording.take(), Plays{"once defaultanimation"});
}
