// Writes the seeds of the graphs' fuzz target into QM_WRITE_AI_BEHAVIOR_GRAPH_CORPUS: graph
// files of the tests' shapes, each the one file of a FuzzFileSet.
#include "AiBehaviorGraphTestKit.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

using namespace AiBehaviorGraphTestKit;

TEST(AiBehaviorGraphFuzzCorpus, writeSeeds)
{
	// Without the variable the test skips, so ordinary runs write no files.
	char const * const directory = getenv("QM_WRITE_AI_BEHAVIOR_GRAPH_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_AI_BEHAVIOR_GRAPH_CORPUS not set";

	// Reaches cases the tests read separately: a repeated ability and an empty ability name, a
	// timer name given twice, a second transition under the old BAST tag at version 0001, and
	// actions on states, on transitions and on the graph.
	Graph full;
	full.abilities = {"ability/default.abt", "ability/default.abt", ""};
	full.initialLeashStateId = 2;
	State wander;
	wander.id = 2;
	wander.name = "Roam";
	wander.behavior = wanderForm(3.0f, 0.0f);
	DataFileBuilder counter;
	counter.form("MCOA").chunk("0000").str("hits", "counterName").i32(0, "modifier").end().end();
	wander.selfEnterActions = {counter};
	State attack;
	attack.id = 3;
	attack.name = "Bite";
	attack.behavior = attackForm("ability/default.abt", "alarm", 0.5f);
	full.states.push_back(wander);
	full.states.push_back(attack);
	Transition transition;
	transition.destination = 2;
	DataFileBuilder target;
	target.form("HTOP").chunk("0002").str("less", "Range Comparison Operator").f32(2.5f, "Range").end().end();
	DataFileBuilder statuses;
	statuses.form("BSOP").form("0000").chunk("DATA").str("Running", "Status").end().end().end();
	transition.selfPrerequisites = {target};
	transition.targetPrerequisites = {statuses};
	transition.actions = {counter};
	Transition old = transition;
	old.tag = "BAST";
	old.version = "0001";
	old.id = 2;
	full.transitions = {transition, old};
	full.timers = {{"alarm", 2.0f}, {"alarm", 3.0f}};
	full.counters = {"hits"};
	full.enterActions = {counter};
	Graph old0001;
	old0001.version = "0001";
	old0001.initialStateId = 0;
	// Two default-made states share one id. The second has an empty behaviour form, and the
	// first's id is INT32_MAX, which no next id can follow.
	Graph repeated;
	repeated.states = {State(), State()};
	repeated.states[1].behavior = DataFileBuilder();
	repeated.states[0].id = INT32_MAX;
	// Each seed is one file joined into a FuzzFileSet. The full graph appears in IFF, XML and
	// IFF2, and "graph-missing" is an empty file.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"graph-full", FuzzFileSet::join({full.tree().toIff()})},
		{"graph-full-xml", FuzzFileSet::join({full.tree().toXml()})},
		{"graph-full-iff2", FuzzFileSet::join({full.tree().toIff2()})},
		{"graph-0001", FuzzFileSet::join({old0001.tree().toIff()})},
		{"graph-repeated-ids", FuzzFileSet::join({repeated.tree().toIff()})},
		{"graph-kit-default", FuzzFileSet::join({SharedGameKitFiles::makeDefaultAiBehaviorGraph()})},
		{"graph-missing", FuzzFileSet::join({""})},
	};
	// When a write fails, failedPath holds the path that could not be written and is shown with
	// the failure.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
