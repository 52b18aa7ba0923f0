// Hierarchy templates written by hand load in every encoding, answer their mood lookups with
// the "default" fallback, save in their layout and validate their events and transitions.
#include "AnimationStateHierarchyTestKit.h"

#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilderWriter.h"

using namespace AnimationStateHierarchyTestKit;

namespace AnimationStateHierarchyTemplateTestNamespace
{
	typedef AnimationStateHierarchyTemplate::State State;

	// Turns CrcString lists into std::string lists so gtest can compare them and print them
	// readably.
	std::vector<std::string> texts(std::vector<CrcString> const & names)
	{
		std::vector<std::string> result;
		for (CrcString const & name : names)
			result.push_back(name.getStdString());
		return result;
	}

	// One state of each loop kind: "stand" (idle, with mood fidgets, a guarded transition,
	// events, fidgets and two mood transitions), "walk" (eight names) and "swim" (ten).
	std::vector<StateEntry> threeStates()
	{
		StateEntry stand;
		stand.name = "stand";
		stand.positionX = 1.5f;
		stand.positionY = -2.0f;
		// Each outer element is one loop entry; inside it each mood lists its loop names and then
		// its fidgets; a single name makes this the idle kind.
		stand.loops = {{{"default", {"stand_idle"}, {"stand_scratch", "stand_yawn"}}, {"combat", {"stand_ready"}, {}}}};
		TransitionEntry toWalk;
		toWalk.destination = "walk";
		toWalk.moods = {{"combat", "draw"}, {"default", "start_walk"}};
		// Both kinds of prerequisite are used, so the load test can check each one's reported type
		// name in file order.
		toWalk.prerequisites = {modifierPrerequisite("combat", 0), velocityPrerequisite(3, "greater", 0.5f)};
		toWalk.positionX = 4.0f;
		stand.transitions = {toWalk};
		// "swing" appears twice on purpose; loading keeps only the first mapping, so the state
		// ends up with two events.
		stand.events = {{"swing", "stand_swing"}, {"footstep", "stand_step"}, {"swing", "ignored"}};
		stand.minimumTimeBeforeFidget = 3.0f;
		stand.fidgetChancePerSecond = 25.0f;
		stand.stateFidgets = {"stand_look"};
		stand.moodTransitions = {{"default", "combat", "to_combat"}, {"combat", "default", "to_calm"}};

		StateEntry walk;
		walk.name = "walk";
		// directions yields indexed names such as walk_0 up to walk_7; the swim state's ten names
		// end in swim_9.
		walk.loops = {{{"default", directions("walk_", 8), {}}}};
		StateEntry swim;
		swim.name = "swim";
		swim.loops = {{{"default", directions("swim_", 10), {}}}};
		return {stand, walk, swim};
	}

	// Inherits the kit's HierarchyTest fixture unchanged, giving access to kit, errors, write and
	// loadHierarchy.
	class HierarchyTemplateTest : public HierarchyTest
	{
	};
}

using namespace AnimationStateHierarchyTemplateTestNamespace;

TEST_F(HierarchyTemplateTest, aHierarchyLoadsInEveryEncoding)
{
	// The movement threshold 0.75 is passed separately from the states and is read back by
	// getMovementThreshold.
	DataFileBuilder const file = hierarchyFile(threeStates(), 0.75f);
	for (std::string const & bytes : {file.toIff(), file.toXml()})
	{
		kit.writeFile("animationstatehierarchy/three.ash", bytes);
		// A fresh read each time: nothing else holds the template.
		std::shared_ptr<AnimationStateHierarchyTemplate const> const hierarchy = AnimationStateHierarchyTemplateList::fetch(CrcString("animationstatehierarchy/three.ash"));
		ASSERT_NE(hierarchy, nullptr);
		EXPECT_FLOAT_EQ(hierarchy->getMovementThreshold(), 0.75f);
		EXPECT_EQ(hierarchy->getStates().size(), 3u);
		EXPECT_EQ(hierarchy->getInitialStateName().getStdString(), "stand");

		std::shared_ptr<State const> const stand = hierarchy->findState(CrcString("stand"));
		ASSERT_NE(stand, nullptr);
		EXPECT_FLOAT_EQ(stand->positionX, 1.5f);
		EXPECT_FLOAT_EQ(stand->positionY, -2.0f);
		// A mood the state defines returns its own names, with no fallback to "default".
		EXPECT_EQ(texts(stand->getLoopAnimations(CrcString("combat"))), std::vector<std::string>{"stand_ready"});
		EXPECT_EQ(texts(stand->getMoodFidgets(CrcString("default"))), (std::vector<std::string>{"stand_scratch", "stand_yawn"}));
		// "combat" exists but has no fidgets, and the result stays empty instead of falling back
		// to the default mood's fidgets.
		EXPECT_TRUE(stand->getMoodFidgets(CrcString("combat")).empty());
		ASSERT_EQ(stand->transitions.size(), 1u);
		AnimationStateHierarchyTemplate::Transition const & transition = *stand->transitions.front();
		EXPECT_EQ(transition.destinationStateName.getStdString(), "walk");
		EXPECT_FLOAT_EQ(transition.positionX, 4.0f);
		ASSERT_EQ(transition.moodEntries.size(), 2u);
		// Mood entries keep file order, so "combat" stays before "default".
		EXPECT_EQ(transition.moodEntries[0].first.getStdString(), "combat");
		EXPECT_EQ(transition.moodEntries[0].second.getStdString(), "draw");
		ASSERT_EQ(transition.prerequisites.size(), 2u);
		EXPECT_EQ(std::string(transition.prerequisites[0]->getName()), "CheckAnimationStateModifierObjectPrerequisite");
		EXPECT_EQ(std::string(transition.prerequisites[1]->getName()), "ObjectLinearVelocityObjectPrerequisite");
		// A repeated event keeps its first mapping.
		EXPECT_EQ(stand->events.size(), 2u);
		EXPECT_EQ(stand->getEventAnimation(CrcString("swing")).getStdString(), "stand_swing");
		EXPECT_TRUE(stand->handlesEvent(CrcString("footstep")));
		EXPECT_FALSE(stand->handlesEvent(CrcString("jump")));
		// An event the state does not handle yields an empty animation name.
		EXPECT_TRUE(stand->getEventAnimation(CrcString("jump")).isEmpty());
		EXPECT_FLOAT_EQ(stand->minimumTimeBeforeFidget, 3.0f);
		EXPECT_FLOAT_EQ(stand->fidgetChancePerSecond, 25.0f);
		EXPECT_EQ(texts(stand->stateFidgets), std::vector<std::string>{"stand_look"});
		ASSERT_NE(stand->findMoodTransition(CrcString("combat"), CrcString("default")), nullptr);
		EXPECT_EQ(stand->findMoodTransition(CrcString("combat"), CrcString("default"))->transitionAnimationName.getStdString(), "to_calm");
		// A pair of moods with no entry returns null.
		EXPECT_EQ(stand->findMoodTransition(CrcString("combat"), CrcString("stunned")), nullptr);

		std::shared_ptr<State const> const swim = hierarchy->findState(CrcString("swim"));
		ASSERT_NE(swim, nullptr);
		// With ten names, D_down selects the last one, swim_9.
		EXPECT_EQ(AnimationStateHierarchyTemplate::getLoopAnimationName(*swim, AnimationStateHierarchyTemplate::D_down, CrcString("default")).getStdString(), "swim_9");
		EXPECT_EQ(hierarchy->findState(CrcString("run")), nullptr);
	}
}

TEST_F(HierarchyTemplateTest, theFirstStateReadIsInitialAndAStateNamedTwiceKeepsTheFirst)
{
	StateEntry first;
	first.name = "zeta";
	first.loops = {{{"default", {"first"}, {}}}};
	StateEntry other;
	other.name = "alpha";
	StateEntry again = first;
	again.loops = {{{"default", {"second"}, {}}}};
	std::shared_ptr<AnimationStateHierarchyTemplate const> const hierarchy = loadHierarchy(hierarchyFile({first, other, again}));
	// "zeta" is initial because it is read first, although "alpha" sorts before it.
	EXPECT_EQ(hierarchy->getInitialStateName().getStdString(), "zeta");
	// The second "zeta" is dropped, leaving two states.
	EXPECT_EQ(hierarchy->getStates().size(), 2u);
	// Direction 0 returns "first", showing the first definition of the name survives.
	EXPECT_EQ(AnimationStateHierarchyTemplate::getLoopAnimationName(*hierarchy->findState(CrcString("zeta")), 0, CrcString("default")).getStdString(), "first");

	// An empty file has no initial state.
	EXPECT_TRUE(loadHierarchy(hierarchyFile({}), "animationstatehierarchy/empty.ash")->getInitialStateName().isEmpty());
}

TEST_F(HierarchyTemplateTest, aMoodTheStateLacksFallsBackToTheLastDefaultEntryAndAShortEntryToItsFirstName)
{
	StateEntry fallback;
	fallback.name = "fallback";
	fallback.loops = {{{"default", {"early"}, {"early_fidget"}}, {"combat", directions("combat_", 8), {}}}, {{"default", {"late"}, {"late_fidget"}}}};
	StateEntry moodOnly;
	moodOnly.name = "moodOnly";
	moodOnly.loops = {{{"combat", {"ready"}, {}}}};
	std::shared_ptr<AnimationStateHierarchyTemplate const> const hierarchy = loadHierarchy(hierarchyFile({fallback, moodOnly}));

	State const & state = *hierarchy->findState(CrcString("fallback"));
	// "stunned" is absent, so lookup falls back to the default mood of the last loop entry that
	// has one: "late", not "early".
	EXPECT_EQ(AnimationStateHierarchyTemplate::getLoopAnimationName(state, 0, CrcString("stunned")).getStdString(), "late");
	EXPECT_EQ(texts(state.getMoodFidgets(CrcString("stunned"))), std::vector<std::string>{"late_fidget"});
	EXPECT_EQ(AnimationStateHierarchyTemplate::getLoopAnimationName(state, 3, CrcString("combat")).getStdString(), "combat_3");
	// Eight names asked for Down give Forward; one name gives itself at every direction; asked
	// for by name, "default" is the first entry of that mood.
	EXPECT_EQ(AnimationStateHierarchyTemplate::getLoopAnimationName(state, AnimationStateHierarchyTemplate::D_down, CrcString("combat")).getStdString(), "combat_0");
	EXPECT_EQ(AnimationStateHierarchyTemplate::getLoopAnimationName(state, AnimationStateHierarchyTemplate::D_left, CrcString("default")).getStdString(), "early");

	State const & noDefault = *hierarchy->findState(CrcString("moodOnly"));
	// With no "default" mood anywhere, an unknown mood yields an empty name and an empty fidget
	// list.
	EXPECT_TRUE(AnimationStateHierarchyTemplate::getLoopAnimationName(noDefault, 0, CrcString("stunned")).isEmpty());
	EXPECT_TRUE(noDefault.getLoopAnimations(CrcString("default")).empty());
	EXPECT_TRUE(noDefault.getMoodFidgets(CrcString("stunned")).empty());
}

TEST_F(HierarchyTemplateTest, unknownVersionsAreFatal)
{
	StateEntry state;
	state.name = "stand";
	TransitionEntry transition;
	transition.destination = "stand";
	// Version 0001 on a transition is not accepted, even inside a hierarchy whose own version is.
	transition.version = "0001";
	state.transitions = {transition};
	write("animationstatehierarchy/old.ash", hierarchyFile({state}));
	EXPECT_FATAL(AnimationStateHierarchyTemplateList::fetch(CrcString("animationstatehierarchy/old.ash")), "unknown version tag 0001");

	DataFileBuilder later;
	// A hierarchy form whose version tag is 0001 fails the same way.
	later.form("ASH ").form("0001").chunk("DATA").f32(0.0f).end().end().end();
	write("animationstatehierarchy/later.ash", later);
	EXPECT_FATAL(AnimationStateHierarchyTemplateList::fetch(CrcString("animationstatehierarchy/later.ash")), "unknown version tag 0001");
}

TEST_F(HierarchyTemplateTest, saveWritesTheInitialStateFirstAndDropsLoopEntriesOfNoLayout)
{
	std::vector<StateEntry> states = threeStates();
	// The initial state sorts after the others, so saving in map order alone would move it.
	states.front().name = "zstand";
	// Duplicate events are removed here because the saved file holds only one mapping per event.
	states[0].events = {{"swing", "stand_swing"}, {"footstep", "stand_step"}};
	for (StateEntry & state : states)
		state.fidget = true;
	std::shared_ptr<AnimationStateHierarchyTemplate const> const hierarchy = loadHierarchy(hierarchyFile(states, 0.25f));

	// Editing tools change entries in place; here the walk's eight names become three.
	State & walk = const_cast<State &>(*hierarchy->findState(CrcString("walk")));
	// Three names match none of the one-, eight- or ten-name layouts, so save drops this loop
	// entry.
	walk.loopAnimations.front().second.resize(3);
	// The replaced fidget list belongs to the dropped mood entry, so it does not appear in the
	// saved file.
	walk.moodFidgets.front().second = {CrcString("walk_fidget")};

	DataFileBuilderWriter writer;
	hierarchy->save(writer);

	// Expected: the initial state, then the rest in the map's order; the walk without its entry.
	std::vector<StateEntry> expected{states[0]};
	// The initial state is skipped by pointer identity, since it was already written first.
	std::shared_ptr<State const> const initial = hierarchy->findState(CrcString("zstand"));
	for (auto const & entry : hierarchy->getStates())
	{
		if (entry.second == initial)
			continue;
		// Only "walk" and "swim" remain after the initial state, so this picks the matching
		// hand-written entry.
		StateEntry state = entry.first.getStdString() == "walk" ? states[1] : states[2];
		// One loop entry with no moods is what remains once the walk's mood is dropped.
		if (state.name == "walk")
			state.loops = {{}};
		expected.push_back(state);
	}
	// The events come out in the map's order.
	std::vector<std::pair<std::string, std::string>> events;
	// The template stores events in a map, so they are written back in the map's order rather than
	// the order they were read in.
	for (auto const & event : initial->events)
		events.emplace_back(event.first.getStdString(), event.second.getStdString());
	expected[0].events = events;
	DataFileBuilder const expectedFile = hierarchyFile(expected, 0.25f);
	// The saved tree must match byte for byte in both IFF and XML.
	EXPECT_EQ(writer.getTree().toIff(), expectedFile.toIff());
	EXPECT_EQ(writer.getTree().toXml(), expectedFile.toXml());
}

TEST_F(HierarchyTemplateTest, validateWarnsAboutEventsWithoutAnimationUnknownEventsAndUnguardedTransitions)
{
	StateEntry state;
	state.name = "stand";
	// "swing" has no animation, "jump" is not in the event table the fixture loads, and "footstep"
	// is valid and known.
	state.events = {{"swing", ""}, {"jump", "stand_jump"}, {"footstep", "stand_step"}};
	TransitionEntry unguarded;
	unguarded.destination = "walk";
	TransitionEntry guarded;
	guarded.destination = "run";
	// Giving the second transition a prerequisite limits the no-prerequisites warning to the
	// transition to walk.
	guarded.prerequisites = {modifierPrerequisite("dazed")};
	state.transitions = {unguarded, guarded};
	std::shared_ptr<AnimationStateHierarchyTemplate const> const hierarchy = loadHierarchy(hierarchyFile({state}), "animationstatehierarchy/v.ash");
	// Clears warnings raised while loading, so only validate's output is counted.
	errors.clear();
	hierarchy->validate();
	EXPECT_TRUE(errors.hasWarningContaining("animationstatehierarchy/v.ash state stand handles animation event 'swing' with no logical animation specified."));
	EXPECT_TRUE(errors.hasWarningContaining("animationstatehierarchy/v.ash: unknown animation event 'jump'"));
	EXPECT_TRUE(errors.hasWarningContaining("animationstatehierarchy/v.ash: Transition to walk has no prerequisites"));
	// The prerequisite validates itself against the modifier table.
	EXPECT_TRUE(errors.hasWarningContaining("animationstatehierarchy/v.ash: unknown animation state modifier 'dazed'"));
	// Exactly four warnings: the valid "footstep" event and the guarded transition to run add
	// none.
	EXPECT_EQ(errors.warnings().size(), 4u);
}
