// AI behaviour graphs read from ".abg" files laid out by hand (IFF and XML) in both graph
// versions, saved in the newest and read back, their queries, their validation, the
// transitions inside them, and the list with its default graph from the starter kit.
#include "AiBehaviorGraphTestKit.h"

#include "shared/ai/behavior/AiBehaviorTemplate.h"
#include "shared/ai/behavior/WanderAiBehaviorTemplate.h"
#include "shared/ai/transition/AiTransitionTemplate.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/AbilityTemplateFile.h"

#include <climits>

using namespace AiBehaviorGraphTestKit;

namespace AiBehaviorGraphTemplateTestNamespace
{
	// The name most tests read; every warning about that graph starts with it.
	char const * const cs_graphName = "aibehaviorgraph/test.abg";

	typedef AiBehaviorGraphTest AiBehaviorGraphTemplateTest;

	// Builds a counter action: an MCOA form with a 0000 chunk holding the counter name and a
	// signed modifier. It reads back as, for example, "ModifyAiCounterObjectAction hits 2".
	DataFileBuilder modifyCounterForm(std::string const & counter, int32 const modifier)
	{
		DataFileBuilder tree;
		tree.form("MCOA").chunk("0000").str(counter, "counterName").i32(modifier, "modifier").end().end();
		return tree;
	}

	// Builds a timer-expired prerequisite, an ATOP form with the timer's name. It reads back as
	// "AiTimerExpiredObjectPrerequisite cooldown".
	DataFileBuilder timerExpiredForm(std::string const & timer)
	{
		DataFileBuilder tree;
		tree.form("ATOP").chunk("0000").str(timer, "timerName").end().end();
		return tree;
	}

	// A graph with something in every place.
	Graph fullGraph()
	{
		// The ids leave gaps (states 2, 3 and 5, transitions 4 and 7) so the next ids come out as
		// largest plus one: 6 and 8. The timers are listed with cooldown first so the save-order
		// check below depends on their CRCs.
		Graph graph;
		graph.abilities = {"ability/bite.abt", "ability/claw.abt"};
		graph.initialStateId = 2;
		graph.initialLeashStateId = 3;
		State idle;
		idle.id = 2;
		idle.name = "Rest";
		// Only this state turns leashing off; the wander state keeps the default, true.
		idle.canLeash = false;
		idle.x = 1.5f;
		idle.y = -2.0f;
		idle.selfEnterActions = {modifyCounterForm("hits", 2)};
		State wander;
		wander.id = 3;
		wander.name = "Roam";
		wander.behavior = wanderForm(4.0f, 6.0f);
		State attack;
		attack.id = 5;
		attack.name = "Bite";
		attack.behavior = attackForm("ability/bite.abt", "cooldown", 0.5f, 0.25f, 1.0f);
		graph.states = {idle, wander, attack};
		Transition toAttack;
		toAttack.source = 2;
		toAttack.destination = 5;
		toAttack.priority = -3;
		toAttack.interval = 0.75f;
		toAttack.canInterrupt = true;
		toAttack.selfPrerequisites = {timerExpiredForm("cooldown")};
		toAttack.actions = {modifyCounterForm("hits", -1)};
		toAttack.id = 4;
		toAttack.x = 9.0f;
		Transition back;
		back.source = 5;
		back.destination = 3;
		back.id = 7;
		graph.transitions = {toAttack, back};
		graph.timers = {{"cooldown", 2.5f}, {"alarm", 10.0f}};
		graph.counters = {"hits", "rounds"};
		graph.enterActions = {modifyCounterForm("rounds", 1)};
		graph.exitActions = {modifyCounterForm("rounds", 3)};
		return graph;
	}

	// One line per state, in the map's order by id: the id, the state name, and the behaviour's
	// type name, or "none" when the state has no behaviour.
	std::vector<std::string> describeStates(AiBehaviorGraphTemplate const & graph)
	{
		std::vector<std::string> lines;
		for (auto const & [id, state] : graph.getStates())
			lines.push_back(std::to_string(id) + " " + state->getStateName().getStdString() + " " + (state->getBehavior() ? state->getBehavior()->getTypeName() : "none"));
		return lines;
	}
}

using namespace AiBehaviorGraphTemplateTestNamespace;

TEST_F(AiBehaviorGraphTemplateTest, theNewestGraphReadsEveryMemberAndSavesBackToTheSameBytesInBothEncodings)
{
	// Both abilities must exist as files; otherwise validation would report them as non-existent
	// and the empty-warnings check would fail.
	for (char const * const ability : {"ability/bite.abt", "ability/claw.abt"})
		m_kit.writeFile(ability, AbilityTemplateFile().tree().toIff());
	Graph const graph = fullGraph();
	// The same graph is read once from each encoding, each written under its own file name.
	for (bool const xml : {false, true})
	{
		SCOPED_TRACE(xml ? "xml" : "iff");
		std::shared_ptr<AiBehaviorGraphTemplate const> const read = fetch(xml ? "aibehaviorgraph/full.abg" : "aibehaviorgraph/full_iff.abg", graph, xml);
		EXPECT_EQ(read->getAllowedAbilities(), (AiBehaviorGraphQueries::Names{CrcString("ability/bite.abt"), CrcString("ability/claw.abt")}));
		EXPECT_EQ(read->getInitialStateId(), 2);
		EXPECT_EQ(read->getInitialLeashStateId(), 3);
		// 6 is the largest state id, 5, plus one; 8 is the largest transition id, 7, plus one.
		EXPECT_EQ(read->getNextStateId(), 6);
		EXPECT_EQ(read->getNextTransitionId(), 8);
		EXPECT_EQ(describeStates(*read), (std::vector<std::string>{"2 Rest IdleAiBehaviorTemplate", "3 Roam WanderAiBehaviorTemplate", "5 Bite AttackAiBehaviorTemplate"}));
		std::shared_ptr<AiBehaviorGraphTemplate::StateTemplate> const rest = read->getState(2);
		ASSERT_TRUE(rest);
		EXPECT_FALSE(rest->getCanLeash());
		EXPECT_EQ(rest->getPosition().x, 1.5f);
		EXPECT_EQ(rest->getPosition().y, -2.0f);
		ASSERT_EQ(rest->getSelfEnterActions().size(), 1u);
		EXPECT_EQ(rest->getSelfEnterActions()[0]->describe(), "ModifyAiCounterObjectAction hits 2");
		EXPECT_TRUE(read->getState(3)->getCanLeash());
		// 4 is a transition id, not a state id, so no state is found.
		EXPECT_FALSE(read->getState(4));
		auto const wander = std::dynamic_pointer_cast<WanderAiBehaviorTemplate const>(read->getState(3)->getBehavior());
		ASSERT_TRUE(wander);
		EXPECT_EQ(wander->getWanderRadius(), 4.0f);

		ASSERT_EQ(read->getTransitions().size(), 2u);
		// Transitions are kept in a map keyed by their own ids; at() throws if 4 is absent.
		AiTransitionTemplate const & toAttack = *read->getTransitions().at(4);
		EXPECT_EQ(toAttack.getSourceStateId(), 2);
		EXPECT_EQ(toAttack.getDestinationStateId(), 5);
		EXPECT_EQ(toAttack.getPriority(), -3);
		EXPECT_EQ(toAttack.getTransitionInterval(), 0.75f);
		EXPECT_TRUE(toAttack.getCanInterruptBehavior());
		ASSERT_EQ(toAttack.getSelfPrerequisites().size(), 1u);
		EXPECT_EQ(toAttack.getSelfPrerequisites()[0]->describe(), "AiTimerExpiredObjectPrerequisite cooldown");
		EXPECT_TRUE(toAttack.getTargetPrerequisites().empty());
		EXPECT_EQ(toAttack.getTransitionActions().size(), 1u);
		EXPECT_EQ(toAttack.getPosition().x, 9.0f);
		// The back transition was written with the default and cannot interrupt.
		EXPECT_FALSE(read->getTransitions().at(7)->getCanInterruptBehavior());

		// Timers in the order of their names' CRCs, then texts.
		AiBehaviorGraphQueries::Timers const expectedTimers{{CrcString("cooldown"), 2.5f}, {CrcString("alarm"), 10.0f}};
		EXPECT_EQ(read->getTimers(), expectedTimers);
		EXPECT_EQ(read->getCounters(), (AiBehaviorGraphQueries::Names{CrcString("hits"), CrcString("rounds")}));
		ASSERT_EQ(read->getEnterGraphActions().size(), 1u);
		EXPECT_EQ(read->getEnterGraphActions()[0]->describe(), "ModifyAiCounterObjectAction rounds 1");
		ASSERT_EQ(read->getExitGraphActions().size(), 1u);
		EXPECT_EQ(read->getExitGraphActions()[0]->describe(), "ModifyAiCounterObjectAction rounds 3");

		// The hand-written layout is the newest: saved back byte for byte. Timers are written
		// in map order, which puts "alarm" and "cooldown" as their CRCs order them.
		Graph expected = graph;
		if (CrcString("alarm") < CrcString("cooldown"))
			std::swap(expected.timers[0], expected.timers[1]);
		EXPECT_EQ(saved(*read).toIff(), expected.tree().toIff());
		EXPECT_EQ(saved(*read).toXml(), expected.tree().toXml());
		// Every ability file exists, the prerequisite's timer and the attack's timer are declared,
		// and both counters are declared, so validation has nothing to report.
		read->validate();
		EXPECT_EQ(warnings(), Texts{});

		// Saved, read back and saved again, nothing changes.
		std::shared_ptr<AiBehaviorGraphTemplate const> const again = fetch("aibehaviorgraph/again.abg", saved(*read), xml);
		EXPECT_EQ(saved(*again).toIff(), saved(*read).toIff());
		EXPECT_EQ(describeStates(*again), describeStates(*read));
		EXPECT_EQ(again->getNextStateId(), read->getNextStateId());
		EXPECT_EQ(again->getNextTransitionId(), read->getNextTransitionId());
		EXPECT_EQ(again->getTimers(), read->getTimers());
		EXPECT_EQ(again->getCounters(), read->getCounters());
	}
}

TEST_F(AiBehaviorGraphTemplateTest, aVersion0001GraphReadsWithoutALeashStateAndSavesAs0002)
{
	Graph old;
	old.version = "0001";
	old.initialLeashStateId = 8;
	// A 0001 graph has no leash state, so the 8 set here does not survive the read: the leash
	// state comes back as 0. The save then matches a newest-version graph with 0 in that place.
	std::shared_ptr<AiBehaviorGraphTemplate const> const read = fetch(cs_graphName, old);
	EXPECT_EQ(read->getInitialLeashStateId(), 0);
	EXPECT_EQ(read->getInitialStateId(), 1);
	Graph newest;
	newest.initialLeashStateId = 0;
	EXPECT_EQ(saved(*read).toIff(), newest.tree().toIff());
	EXPECT_EQ(saved(*read).toXml(), newest.tree().toXml());
}

TEST_F(AiBehaviorGraphTemplateTest, theFirstStateAndTimerOfAnIdWinAndAGraphWithoutInitialStateStartsInItsFirst)
{
	Graph graph;
	graph.initialStateId = 0;
	State first;
	first.id = 4;
	first.name = "first";
	State second = first;
	second.name = "second";
	second.behavior = wanderForm(1.0f, 1.0f);
	State third;
	third.id = 2;
	third.name = "third";
	// Traced: the two states with id 4 keep the first, an idle state, so the second one's wander
	// behaviour is dropped. Initial state 0 means the graph starts in the first state read, which
	// is 4 and not the smaller 2. The next id is 4 + 1 = 5. Of the two timers named t, the first
	// (1.0) is kept.
	graph.states = {first, second, third};
	graph.timers = {{"t", 1.0f}, {"t", 9.0f}};
	std::shared_ptr<AiBehaviorGraphTemplate const> const read = fetch(cs_graphName, graph);
	EXPECT_EQ(describeStates(*read), (std::vector<std::string>{"2 third IdleAiBehaviorTemplate", "4 first IdleAiBehaviorTemplate"}));
	EXPECT_EQ(read->getInitialStateId(), 4);
	EXPECT_EQ(read->getNextStateId(), 5);
	EXPECT_EQ(read->getTimers(), (AiBehaviorGraphQueries::Timers{{CrcString("t"), 1.0f}}));
	read->validate();
	// Only the repeated state is reported; the repeated timer draws no warning.
	EXPECT_EQ(warnings(), Texts{"aibehaviorgraph/test.abg has more than one state with ID 4; the first is kept"});
}

TEST_F(AiBehaviorGraphTemplateTest, anEmptyBehaviorFormLeavesTheStateWithoutBehaviorAndValidationSaysSo)
{
	Graph graph;
	graph.states[0].name = "Dazed";
	// An empty builder writes an empty behaviour form. It reads as no behaviour and saves back as
	// the same empty form, byte for byte.
	graph.states[0].behavior = DataFileBuilder();
	std::shared_ptr<AiBehaviorGraphTemplate const> const read = fetch(cs_graphName, graph);
	EXPECT_FALSE(read->getState(1)->getBehavior());
	read->validate();
	EXPECT_EQ(warnings(), Texts{"aibehaviorgraph/test.abg: State Dazed has no behavior"});
	EXPECT_EQ(saved(*read).toIff(), graph.tree().toIff());
}

TEST_F(AiBehaviorGraphTemplateTest, theGraphAnswersItsQueriesWithItsOwnMembersRepeatedAbilitiesIncluded)
{
	Graph graph;
	graph.abilities = {"ability/bite.abt", "ability/bite.abt"};
	graph.timers = {{"alarm", 3.0f}};
	graph.counters = {"hits"};
	std::shared_ptr<AiBehaviorGraphTemplate const> const read = fetch(cs_graphName, graph);
	// The queries take the graph as a FileResource pointer. A null pointer stands for no owner,
	// and then they give false or empty results.
	FileResource const * const owner = read.get();
	EXPECT_TRUE(AiBehaviorGraphQueries::hasAbility(owner, CrcString("ability/bite.abt")));
	EXPECT_FALSE(AiBehaviorGraphQueries::hasAbility(owner, CrcString("ability/claw.abt")));
	// An empty CrcString is not among the abilities.
	EXPECT_FALSE(AiBehaviorGraphQueries::hasAbility(owner, CrcString()));
	EXPECT_TRUE(AiBehaviorGraphQueries::hasTimer(owner, CrcString("alarm")));
	// Names are checked per kind: "hits" is a counter, so it is not a timer.
	EXPECT_FALSE(AiBehaviorGraphQueries::hasTimer(owner, CrcString("hits")));
	EXPECT_TRUE(AiBehaviorGraphQueries::hasCounter(owner, CrcString("hits")));
	EXPECT_FALSE(AiBehaviorGraphQueries::hasCounter(owner, CrcString("alarm")));
	// The answers are the graph's own members, not copies.
	EXPECT_EQ(&AiBehaviorGraphQueries::getAllowedAbilityNames(owner), &read->getAllowedAbilities());
	// The repeated ability is kept twice, not merged.
	EXPECT_EQ(AiBehaviorGraphQueries::getAllowedAbilityNames(owner).size(), 2u);
	EXPECT_EQ(&AiBehaviorGraphQueries::getTimers(owner), &read->getTimers());
	EXPECT_EQ(&AiBehaviorGraphQueries::getCounters(owner), &read->getCounters());
	// Without an owner the defaults stand.
	EXPECT_FALSE(AiBehaviorGraphQueries::hasAbility(nullptr, CrcString("ability/bite.abt")));
	EXPECT_TRUE(AiBehaviorGraphQueries::getAllowedAbilityNames(nullptr).empty());
	EXPECT_TRUE(AiBehaviorGraphQueries::getTimers(nullptr).empty());
	EXPECT_TRUE(AiBehaviorGraphQueries::getCounters(nullptr).empty());
}

TEST_F(AiBehaviorGraphTemplateTest, emptyActionFormsReadAsNoActionsAndSaveBackEmpty)
{
	Graph graph;
	std::shared_ptr<AiBehaviorGraphTemplate const> const read = fetch(cs_graphName, graph);
	EXPECT_TRUE(read->getEnterGraphActions().empty());
	EXPECT_TRUE(read->getExitGraphActions().empty());
	// The layout written by hand holds every form, empty ones included.
	EXPECT_EQ(saved(*read).toIff(), graph.tree().toIff());
	EXPECT_EQ(saved(*read).toXml(), graph.tree().toXml());
}

TEST_F(AiBehaviorGraphTemplateTest, validationReportsMissingStatesAbilitiesAndTheActionsAndBehavioursFindings)
{
	// mover has both an automove range and auto attack, yet it draws only the automove warning;
	// auto draws the auto-attack one.
	AbilityTemplateFile mover;
	mover.autoMoveRange = 3.0f;
	mover.autoAttackWhenCast = true;
	AbilityTemplateFile autoAttack;
	autoAttack.autoAttackWhenCast = true;
	m_kit.writeFile("ability/mover.abt", mover.tree().toIff());
	m_kit.writeFile("ability/auto.abt", autoAttack.tree().toIff());
	m_kit.writeFile("ability/plain.abt", AbilityTemplateFile().tree().toIff());

	Graph graph;
	graph.abilities = {"ability/missing.abt", "ability/mover.abt", "ability/auto.abt", "ability/plain.abt"};
	graph.initialStateId = 7;
	graph.initialLeashStateId = 9;
	State wander;
	wander.id = 2;
	wander.name = "Roam";
	wander.behavior = wanderForm(0.0f, -1.0f);
	graph.states.push_back(wander);
	Transition toMissing;
	// The source is left at the default, so only the missing destination, 5, is reported.
	// fromMissing, below, reports only its missing source, 6.
	toMissing.destination = 5;
	toMissing.id = 1;
	Transition fromMissing;
	fromMissing.source = 6;
	fromMissing.id = 2;
	graph.transitions = {toMissing, fromMissing};
	graph.enterActions = {modifyCounterForm("ghost", 1)};
	std::shared_ptr<AiBehaviorGraphTemplate const> const read = fetch(cs_graphName, graph);
	read->validate();
	std::vector<std::string> graphWarnings;
	// rfind with position 0 tests for a prefix, so only warnings that start with the graph's name
	// are compared.
	for (std::string const & warning : warnings())
		if (warning.rfind(cs_graphName, 0) == 0)
			graphWarnings.push_back(warning);
	// Expected order: abilities, then the initial and leash states, then behaviours, then
	// transitions, then actions.
	EXPECT_EQ(graphWarnings, (Texts{
		"aibehaviorgraph/test.abg has non-existent ability template: ability/missing.abt",
		"aibehaviorgraph/test.abg has ability ability/mover.abt, which has an automove range",
		"aibehaviorgraph/test.abg has ability ability/auto.abt, which has auto attack enabled",
		"aibehaviorgraph/test.abg has non-existent initial state with ID 7",
		"aibehaviorgraph/test.abg has non-existent initial leash state state with ID 9",
		"aibehaviorgraph/test.abg has a non-positive wander radius",
		"aibehaviorgraph/test.abg has a negative wander time",
		"aibehaviorgraph/test.abg has transition to non-existent state with ID 5",
		"aibehaviorgraph/test.abg has transition from non-existent state with ID 6",
		"aibehaviorgraph/test.abg contains ModifyAiCounterObjectAction for counter [ghost], which does not exist in this context",
	}));

	Graph empty;
	empty.initialStateId = 0;
	empty.states.clear();
	// A graph with no states and initial state 0 draws exactly one warning.
	fetch("aibehaviorgraph/empty.abg", empty)->validate();
	EXPECT_EQ(warnings(), Texts{"aibehaviorgraph/empty.abg has no initial state"});
}

TEST_F(AiBehaviorGraphTemplateTest, idsAreKeptAsReadAndTheOnesNoIdCanFollowOrThatRepeatAreReported)
{
	Graph graph;
	graph.initialStateId = 3;
	State top;
	top.id = INT32_MAX;
	top.name = "top";
	State zero;
	zero.id = 0;
	zero.name = "zero";
	State three;
	three.id = 3;
	three.name = "three";
	// Traced: the two states with id 3 collapse to one, leaving three states (top, zero, three).
	// Transitions 0, 2, 2 and INT32_MAX leave three. Zero is kept but reported as an invalid id.
	graph.states = {top, zero, three, three};
	Transition invalid;
	invalid.source = 3;
	invalid.destination = 3;
	invalid.id = 0;
	Transition two = invalid;
	two.id = 2;
	Transition last = invalid;
	last.id = INT32_MAX;
	graph.transitions = {invalid, two, two, last};
	std::shared_ptr<AiBehaviorGraphTemplate const> const read = fetch(cs_graphName, graph);
	EXPECT_EQ(read->getStates().size(), 3u);
	EXPECT_EQ(read->getTransitions().size(), 3u);
	// With INT32_MAX already taken, the next id stays at INT32_MAX instead of overflowing. The
	// single "too large to follow" warning covers both states and transitions.
	EXPECT_EQ(read->getNextStateId(), INT32_MAX);
	EXPECT_EQ(read->getNextTransitionId(), INT32_MAX);
	read->validate();
	EXPECT_EQ(warnings(), (Texts{
		"aibehaviorgraph/test.abg: state named zero has invalid ID",
		"aibehaviorgraph/test.abg has more than one state with ID 3; the first is kept",
		"aibehaviorgraph/test.abg has transition with invalid ID 0",
		"aibehaviorgraph/test.abg has more than one transition with ID 2; the first is kept",
		"aibehaviorgraph/test.abg has a state or transition id too large to follow",
	}));

	// One below the largest id still has a follower, and nothing is reported.
	graph.states = {top};
	// INT32_MAX - 1 plus one is INT32_MAX, which still fits, so nothing is reported.
	graph.states[0].id = INT32_MAX - 1;
	graph.initialStateId = INT32_MAX - 1;
	graph.transitions.clear();
	std::shared_ptr<AiBehaviorGraphTemplate const> const below = fetch("aibehaviorgraph/below.abg", graph);
	EXPECT_EQ(below->getNextStateId(), INT32_MAX);
	below->validate();
	EXPECT_EQ(warnings(), Texts{});
}

TEST_F(AiBehaviorGraphTemplateTest, transitionsOfVersion0001MayInterruptAndOldTagsAreWrittenAsTran)
{
	Transition old;
	old.version = "0001";
	old.tag = "BAST";
	old.id = 3;
	old.priority = 2;
	Graph graph;
	graph.transitions = {old};
	for (bool const xml : {false, true})
	{
		std::shared_ptr<AiBehaviorGraphTemplate const> const read = fetch(cs_graphName, graph, xml);
		ASSERT_EQ(read->getTransitions().count(3), 1u);
		AiTransitionTemplate const & transition = *read->getTransitions().at(3);
		// A 0001 transition reads as able to interrupt.
		EXPECT_TRUE(transition.getCanInterruptBehavior());
		EXPECT_EQ(transition.getPriority(), 2);
		DataFileBuilderWriter writer;
		// Written alone, the transition takes the newest form: tag TRAN, version 0002, with the
		// interrupt flag stored under "Can Interrupt Behavior".
		transition.write(writer);
		Transition newest = old;
		newest.version = "0002";
		newest.tag = "TRAN";
		newest.canInterrupt = true;
		EXPECT_EQ(writer.getTree().toIff(), transitionTree(newest).toIff());
		EXPECT_EQ(writer.getTree().toXml(), transitionTree(newest).toXml());
		EXPECT_NE(writer.getTree().toXml().find("name=\"Can Interrupt Behavior\""), std::string::npos);
		// The transition's empty lists validate without a word.
		transition.validate(read->getName(), read);
		EXPECT_EQ(warnings(), Texts{});
	}

	Transition other;
	other.tag = "TRAX";
	std::string const wrongTag = transitionTree(other).toIff();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("aibehaviorgraph/tran.abg", wrongTag.data(), static_cast<int32>(wrongTag.size()));
	// Reading a transition directly from memory accepts only TRAN or BAST as its tag, and the
	// fatal names the file and the tag found.
	EXPECT_FATAL(AiTransitionTemplate{*reader}, "When reading file [aibehaviorgraph/tran.abg], expected tag [TRAN] or [BAST], but found [TRAX]");
}

TEST_F(AiBehaviorGraphTemplateTest, unknownVersionsAndBehaviourKindsAreFatal)
{
	Graph graph;
	// The description taken here is compared at the end, which confirms that editing the copies
	// left this graph's tree as it was.
	std::string const good = graph.tree().describe();
	struct Case
	{
		char const * what;
		DataFileBuilder tree;
		char const * fatal;
	};
	Graph grph = graph;
	grph.version = "0003";
	Graph stateBehavior = graph;
	DataFileBuilder unknownKind;
	unknownKind.form("ZZZZ").form("0000").end().end();
	stateBehavior.states[0].behavior = unknownKind;
	Graph chaseVersion = graph;
	DataFileBuilder chase;
	// A chase behaviour at version 0002, which the reader does not accept.
	chase.form("CHAS").chunk("0002").f32(1.0f).f32(1.0f).f32(1.0f).end().end();
	chaseVersion.states[0].behavior = chase;
	Graph transitionVersion = graph;
	transitionVersion.transitions.push_back(Transition());
	transitionVersion.transitions[0].version = "0000";
	std::vector<Case> const cases = {
		{"graph", grph.tree(), "unknown version tag 0003"},
		{"behaviour kind", stateBehavior.tree(), "AiBehaviorTemplateFactory: found file aibehaviorgraph/bad.abg with unknown tag binding ZZZZ"},
		{"behaviour version", chaseVersion.tree(), "unknown version tag 0002"},
		{"transition version", transitionVersion.tree(), "unknown version tag 0000"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		m_kit.writeFile("aibehaviorgraph/bad.abg", c.tree.toIff());
		// Each case builds the template straight from the file, without the list, so the fatal
		// comes from reading the file.
		EXPECT_FATAL(std::make_shared<AiBehaviorGraphTemplate>(CrcString("aibehaviorgraph/bad.abg")), c.fatal);
	}
	EXPECT_EQ(graph.tree().describe(), good);
}

TEST(AiBehaviorGraphTemplateList, fetchingBeforeInstallIsFatal)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(AiBehaviorGraphTemplateList::fetch(CrcString("aibehaviorgraph/a.abg")), "not installed");
}

TEST_F(AiBehaviorGraphTemplateTest, aMissingGraphIsTheKitsDefaultWhichSavesAsTheKitWroteIt)
{
	std::shared_ptr<AiBehaviorGraphTemplate const> const missing = AiBehaviorGraphTemplateList::fetch(CrcString("aibehaviorgraph/missing.abg"));
	ASSERT_TRUE(missing);
	// A missing graph stands in for itself with the default file's contents: its file name is the
	// default's, while its name stays the one asked for.
	EXPECT_EQ(missing->getFileName().getStdString(), AiBehaviorGraphTemplateList::cms_defaultFileName);
	EXPECT_EQ(missing->getName().getStdString(), "aibehaviorgraph/missing.abg");
	EXPECT_TRUE(missing->getAllowedAbilities().empty());
	EXPECT_EQ(missing->getInitialStateId(), 1);
	EXPECT_EQ(describeStates(*missing), (std::vector<std::string>{"1 Idle IdleAiBehaviorTemplate"}));
	// Takes what fetching the missing file reported, so the last check sees only the kit graph's
	// validation.
	warnings();

	// The kit's file is what the graph's own save writes through the engine's writer, and the
	// layout written by hand here.
	std::shared_ptr<AiBehaviorGraphTemplate const> const kit = AiBehaviorGraphTemplateList::fetch(CrcString(SharedGameKitFiles::cms_defaultAiBehaviorGraphName));
	// The kit graph is saved through the engine's XML writer, and the printed text must equal the
	// kit's own file.
	XmlDataFileWriter writer((m_kit.getPath() + "/written.abg").c_str());
	kit->save(writer);
	EXPECT_TRUE(writer.write());
	std::string text;
	writer.print(text);
	EXPECT_EQ(text, SharedGameKitFiles::makeDefaultAiBehaviorGraph());
	EXPECT_EQ(saved(*kit).toIff(), Graph().tree().toIff());
	kit->validate();
	EXPECT_EQ(warnings(), Texts{});
}

TEST(AiBehaviorGraphTemplateList, theListCannotBeMadeWithoutItsDefaultGraph)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	// The default graph is removed before the engine is installed, so installing the list must
	// fail on it.
	kit.removeFile(AiBehaviorGraphTemplateList::cms_defaultFileName);
	kit.installEngine();
	EXPECT_FATAL(AiBehaviorGraphTemplateList::install(), "AiBehaviorGraphTemplateList: aibehaviorgraph/default.abg must exist as a fallback resource, but could not be found");
	ExitChain::run();
}
