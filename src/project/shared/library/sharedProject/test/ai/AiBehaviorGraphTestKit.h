/*
 * Builds the data-file trees of AI behaviour graphs and their parts by hand, and provides a gtest
 * fixture that writes such a tree into a test data kit and reads the graph back through
 * AiBehaviorGraphTemplateList. The free builders return a fresh DataFileBuilder, while appendState
 * and appendTransition write into a tree the caller already holds. Graph::tree uses both to put
 * states, transitions, timers, counters and action lists inside "AIBG" > "0000". saved goes the
 * other way, turning a loaded graph back into a tree so a test can compare it with what it laid
 * out. SetUp must run before any fetch, and TearDown runs the exit chain after each test.
 */
#ifndef INCLUDED_AiBehaviorGraphTestKit_H
#define INCLUDED_AiBehaviorGraphTestKit_H

#include "shared/ai/AiBehaviorGraphTemplate.h"
#include "shared/ai/AiBehaviorGraphTemplateList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SetupSharedProject.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the tests of AI behaviour graphs share: graph files, states, transitions and behaviour
// forms laid out by hand with the value names the program writes, and the game library set
// up over a data kit so that graphs are fetched through their list.
namespace AiBehaviorGraphTestKit
{
	typedef std::vector<std::string> Texts;

	// FORM "IDLE" > FORM "0000", empty.
	inline DataFileBuilder idleForm()
	{
		DataFileBuilder tree;
		tree.form("IDLE").form("0000").end().end();
		return tree;
	}

	// FORM "WAND" > FORM "0000" > CHUNK "DATA".
	inline DataFileBuilder wanderForm(float const radius, float const time)
	{
		DataFileBuilder tree;
		// Each form or chunk call opens a level that one end closes, so the two forms and the
		// chunk here need three ends; the second argument of each value call is the name the value
		// is written under.
		tree.form("WAND").form("0000").chunk("DATA").f32(radius, "Wander Radius").f32(time, "Wander Time").end().end().end();
		return tree;
	}

	// FORM "ATAK" in the newest version.
	inline DataFileBuilder attackForm(std::string const & ability, std::string const & timer, float const chance, float const preCastWait = 0.0f, float const postCastWait = 0.0f)
	{
		DataFileBuilder tree;
		// The waits default to zero, which is what an older "0000" attack form is expected to be
		// written back with.
		tree.form("ATAK").form("0001").chunk("DATA").str(ability, "Ability").str(timer, "Attack Timer").f32(chance, "Attack Chance").f32(preCastWait, "Pre-Cast Wait").f32(postCastWait, "Post-Cast Wait").end().end().end();
		return tree;
	}

	// A list form ("ACTL" or "PRQL") holding the forms; none for no forms.
	inline DataFileBuilder listOf(char const * const tag, std::vector<DataFileBuilder> const & forms)
	{
		DataFileBuilder tree;
		// An empty list gives an empty tree, so appending it leaves the enclosing form ("SAEN",
		// "SPRE", "TPRE", "SACT", "ENTA", "EXTA") with no child at all rather than holding an
		// empty list form.
		if (forms.empty())
			return tree;
		tree.form(tag);
		for (DataFileBuilder const & form : forms)
			tree.append(form);
		tree.end();
		return tree;
	}

	// The defaults describe one idle state with id 1, which is the state Graph's default
	// initialStateId points at.
	struct State
	{
		int32 id = 1;
		std::string name = "Idle";
		bool canLeash = true;
		// The behaviour form inside "BHVR"; an empty tree leaves "BHVR" empty.
		DataFileBuilder behavior = idleForm();
		// The self-enter actions' forms.
		std::vector<DataFileBuilder> selfEnterActions;
		float x = 0.0f;
		float y = 0.0f;
	};

	inline void appendState(DataFileBuilder & tree, State const & state)
	{
		// The "DATA" chunk is closed at once, but "STAT" and "0001" stay open for the subforms
		// below until the final end().end().
		tree.form("STAT").form("0001").chunk("DATA").i8(state.canLeash ? 1 : 0, "Can Leash").end();
		tree.form("BHVR").append(state.behavior).end();
		tree.form("SAEN").append(listOf("ACTL", state.selfEnterActions)).end();
		// The self-exit form and both target action forms are always written empty, because State
		// has no members for them.
		for (char const * const tag : {"SAEX", "TAEN", "TAEX"})
			tree.form(tag).end();
		// The state's id is written only in this editor chunk, together with its position.
		tree.form("EDIT").chunk("0000").i32(state.id, "stateId").str(state.name, "stateName").f32(state.x, "positionX").f32(state.y, "positionY").end().end();
		tree.end().end();
	}

	// The tag and version are members so a test can lay out older or unknown transition forms; by
	// default, source and destination are both state 1, so the transition leads from the default
	// state to itself.
	struct Transition
	{
		std::string tag = "TRAN";
		std::string version = "0002";
		int32 source = 1;
		int32 destination = 1;
		int32 priority = 0;
		float interval = 0.0f;
		bool canInterrupt = false;
		std::vector<DataFileBuilder> selfPrerequisites;
		std::vector<DataFileBuilder> targetPrerequisites;
		std::vector<DataFileBuilder> actions;
		int32 id = 1;
		float x = 0.0f;
		float y = 0.0f;
	};

	inline void appendTransition(DataFileBuilder & tree, Transition const & transition)
	{
		// Unlike in appendState, the chunk stays open across two statements, so the values on the
		// next line go into it.
		tree.form(transition.tag).form(transition.version).chunk("DATA");
		tree.i32(transition.source, "sourceStateId").i32(transition.destination, "destinationStateId").i32(transition.priority, "priority").f32(transition.interval, "transitionInterval");
		// Only version "0002" carries the interrupt flag; for any other version it is left out,
		// whatever canInterrupt holds.
		if (transition.version == "0002")
			tree.i8(transition.canInterrupt ? 1 : 0, "Can Interrupt Behavior");
		tree.end();
		tree.form("SPRE").append(listOf("PRQL", transition.selfPrerequisites)).end();
		tree.form("TPRE").append(listOf("PRQL", transition.targetPrerequisites)).end();
		tree.form("SACT").append(listOf("ACTL", transition.actions)).end();
		tree.form("EDIT").chunk("0000").i32(transition.id, "id").f32(transition.x, "x").f32(transition.y, "y").end().end();
		// Closes the version form and the transition's tag form.
		tree.end().end();
	}

	inline DataFileBuilder transitionTree(Transition const & transition)
	{
		DataFileBuilder tree;
		appendTransition(tree, transition);
		return tree;
	}

	// By default the graph has a single idle state (id 1) as its initial state, a leash state of 0
	// and every list empty.
	struct Graph
	{
		Texts abilities;
		std::string version = "0002";
		int32 initialStateId = 1;
		int32 initialLeashStateId = 0;
		std::vector<State> states{State()};
		std::vector<Transition> transitions;
		std::vector<std::pair<std::string, float>> timers;
		Texts counters;
		std::vector<DataFileBuilder> enterActions;
		std::vector<DataFileBuilder> exitActions;

		DataFileBuilder tree() const
		{
			DataFileBuilder tree;
			// The "ABIL" chunk holds the abilities in the given order and is written even when
			// there are none.
			tree.form("AIBG").form("0000").chunk("ABIL");
			for (std::string const & ability : abilities)
				tree.str(ability, "ability");
			// The end closes "ABIL"; "GRPH", the version form and its "DATA" chunk open next.
			tree.end().form("GRPH").form(version).chunk("DATA").i32(initialStateId, "initialStateId");
			// Only version "0002" carries the leash state id.
			if (version == "0002")
				tree.i32(initialLeashStateId, "initialLeashStateId");
			tree.end().form("STTS");
			for (State const & state : states)
				appendState(tree, state);
			tree.end().form("TRNS");
			for (Transition const & transition : transitions)
				appendTransition(tree, transition);
			tree.end().form("TMRS");
			// Each timer is written as its own "TIMR" chunk, in the order given.
			for (auto const & [name, duration] : timers)
				tree.chunk("TIMR").str(name, "timer").f32(duration, "duration").end();
			tree.end().chunk("CNTR");
			for (std::string const & counter : counters)
				tree.str(counter, "name");
			tree.end();
			tree.form("ENTA").append(listOf("ACTL", enterActions)).end();
			tree.form("EXTA").append(listOf("ACTL", exitActions)).end();
			// The four ends close the version form, "GRPH", "0000" and "AIBG", in that order.
			tree.end().end().end().end();
			return tree;
		}
	};

	// Lets the graph write itself through its own save, so a loaded graph can be compared with a
	// laid-out Graph::tree().
	inline DataFileBuilder saved(AiBehaviorGraphTemplate const & graph)
	{
		DataFileBuilderWriter writer;
		graph.save(writer);
		return writer.getTree();
	}

	// The game library set up over a kit, the project chain run, and graphs fetched through
	// their list; warnings are kept.
	class AiBehaviorGraphTest : public ::testing::Test
	{
	protected:
		// The engine goes onto the kit before the shared project is installed, and then each
		// project initialize entry runs in index order. Clearing m_errors last keeps warnings
		// raised during setup out of a test's warnings().
		void SetUp() override
		{
			m_kit.installEngine();
			SetupSharedProject::install();
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
			m_errors.clear();
		}

		void TearDown() override
		{
			// As the factory test shows, running the exit chain makes installed kinds forgotten
			// before the next SetUp.
			ExitChain::run();
		}

		// The tree is written under name as XML text when xml is set and as IFF bytes otherwise,
		// then fetched by the CrcString of the same name.
		std::shared_ptr<AiBehaviorGraphTemplate const> fetch(char const * const name, DataFileBuilder const & tree, bool const xml = false)
		{
			m_kit.writeFile(name, xml ? tree.toXml() : tree.toIff());
			return AiBehaviorGraphTemplateList::fetch(CrcString(name));
		}

		std::shared_ptr<AiBehaviorGraphTemplate const> fetch(char const * const name, Graph const & graph, bool const xml = false)
		{
			return fetch(name, graph.tree(), xml);
		}

		// The warnings since the last call, without the reporter's place.
		Texts warnings()
		{
			return m_errors.takeWarnings();
		}

		// Declared before m_kit, so it is built first and destroyed last.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
