// State templates read in every version and saved in the newest; state appearances switch
// their child as the transitions out of the current state come to hold.
#include "AppearanceTestKit.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationProperty.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/appearance/StateAppearance.h"
#include "shared/appearance/StateAppearanceTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/extent/Extent.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectNotification.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/property/Property.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <memory>
#include <string>
#include <vector>

using namespace AppearanceTestKit;

namespace StateAppearanceTestNamespace
{
	// One client effect on a transition; `isChild` reaches the file only when the version is
	// "0002", and older versions hold the name alone.
	struct EffectLine
	{
		std::string name;
		bool isChild;
	};

	// One STAT chunk: the state name, its appearance file (empty for none), then its effect names
	// in order, empty ones included.
	struct StateLine
	{
		std::string name;
		std::string appearance;
		std::vector<std::string> effects;
	};

	// One TRAN form; source and destination are written as given, so indices outside the states
	// can be built on purpose to test dropping.
	struct TransitionLine
	{
		int32 source;
		int32 destination;
		// Empty: no prerequisite; else ASOP of this modifier with the value.
		std::string modifier;
		// The modifier value the ASOP checks; it has no effect when `modifier` is empty, since
		// then no OPRQ is written at all.
		bool value = true;
		std::vector<EffectLine> effects;
		// Old action forms left after the prerequisite.
		int actions = 0;
		// With a modifier: "NOTP" negates its check, "F_OP" never holds instead.
		std::string kind = std::string();
	};

	// Writes ASOP > 0000 > DATA with the modifier text and the value as one byte, closes all
	// three, and returns the builder so the caller can go on closing its own outer forms.
	DataFileBuilder & asop(DataFileBuilder & file, std::string const & modifier, bool const value)
	{
		return file.form("ASOP").form("0000").chunk("DATA").str(modifier, "animationStateModifier").i8(value ? 1 : 0, "value").end().end().end();
	}

	// States come first, then transitions; each transition is its DATA chunk, then at most one
	// OPRQ, then its ACTN forms, all inside one TRAN form.
	DataFileBuilder stateFile(std::string const & version, std::vector<StateLine> const & states, std::vector<TransitionLine> const & transitions)
	{
		DataFileBuilder file;
		file.form("STAA").form(version);
		for (StateLine const & state : states)
		{
			file.chunk("STAT").str(state.name, "state name").str(state.appearance, "appearance");
			for (std::string const & effect : state.effects)
				file.str(effect, "cef");
			file.end();
		}
		for (TransitionLine const & transition : transitions)
		{
			file.form("TRAN").chunk("DATA").i32(transition.source, "source state index").i32(transition.destination, "destination state index");
			for (EffectLine const & effect : transition.effects)
			{
				file.str(effect.name, "cef");
				// The first test expects the name-only effects of a "0001" file to read back with
				// `isChild` true.
				if (version == "0002")
					file.i8(effect.isChild ? 1 : 0, "is child");
			}
			file.end();
			// No modifier means no OPRQ, and the template then holds a null prerequisite for that
			// transition.
			if (!transition.modifier.empty())
			{
				file.form("OPRQ");
				// The F_OP form is empty; the modifier text is not written and only selects this
				// branch by being non-empty.
				if (transition.kind == "F_OP")
					file.form("F_OP").chunk("0000").end().end();
				else if (transition.kind == "NOTP")
				{
					// NOTP > 0000 > OPRQ wraps the ASOP; after `asop` closes its own three levels,
					// the three `end()` calls close OPRQ, 0000 and NOTP in that order.
					file.form("NOTP").form("0000").form("OPRQ");
					asop(file, transition.modifier, transition.value).end().end().end();
				}
				else
					asop(file, transition.modifier, transition.value);
				// Closes the outer OPRQ opened for this transition.
				file.end();
			}
			// Each ACTN carries only its index; these forms exist to check that "0000" and "0001"
			// skip them with a warning while "0002" fails.
			for (int i = 0; i < transition.actions; ++i)
				file.form("ACTN").chunk("0000").i32(i).end().end();
			// Closes TRAN.
			file.end();
		}
		// Closes the version form and then STAA.
		file.end().end();
		return file;
	}

	// A file of the test kind with a sphere collision extent of the radius.
	std::string collisionFile(float const radius)
	{
		DataFileBuilder file;
		file.form("TAPP");
		sharedFormHead(file);
		// The sphere takes the second of the three extent slots; a state template whose state
		// shows this file reports it as its collision extent, with no render extent.
		nullExtent(file);
		sphereExtent(file, Vector(0.0f, 0.0f, 0.0f), radius);
		nullExtent(file);
		return file.end().end().end().toIff();
	}

	// Counts `extentChanged` notifications on the root; the tests expect one when the child
	// changes or goes away, and none when no switch happens or the child is kept.
	class ExtentCounter : public ObjectNotification
	{
	public:
		void extentChanged(std::shared_ptr<Object> const &) override { ++changes; }
		int changes = 0;
	};

	// Counts the appearance-modified event for the root; the tests expect it on a transition to a
	// different non-null child, but not on the step taken by `addToWorld`, not on a drop to an
	// empty state, and not when the template is shared.
	class ModifiedCounter
	{
	public:
		void onModified() { ++modified; }
		int modified = 0;
	};

	// Records each transition taken through the hook.
	class HookedStateAppearance : public StateAppearance
	{
	public:
		using StateAppearance::StateAppearance;
		// Runs for each transition taken in `alter`, including one from a state to itself; the
		// tests expect no call for the step taken inside `addToWorld`.
		void onTransition(StateAppearanceTemplate::Transition const & transition) override
		{
			hooks.push_back(std::to_string(transition.sourceState) + ">" + std::to_string(transition.destinationState));
		}
		std::vector<std::string> hooks;
	};

	class StateAppearanceTest : public AppearanceTest
	{
	protected:
		// The three sphere radii, 1, 2 and 3, let tests tell the children apart by extent; red.apt
		// is the file on which the tests find the hardpoint "red".
		void SetUp() override
		{
			install();
			write("appearance/red.apt", sphereFile(1.0f, "red"));
			write("appearance/green.apt", sphereFile(2.0f, "green"));
			write("appearance/blue.apt", sphereFile(3.0f));
			root = std::make_shared<Object>();
			// The animation property is what answers modifier checks; one test removes it and
			// expects the root to read as not stunned.
			root->addProperty(AnimationPropertyTemplate::create()->createProperty(*root));
			root->addNotification(&extents, false);
			// Subscribed on the root, so `modified` counts events from every appearance the root
			// owns, including those made for child objects.
			StateAppearance::getAppearanceModifiedEvent().subscribe(*root, &modified, &ModifiedCounter::onModified);
		}

		// Undoes SetUp in reverse order; unsubscribing and removing the notification come before
		// `root.reset()` because both take the root object.
		void TearDown() override
		{
			StateAppearance::getAppearanceModifiedEvent().unsubscribe(*root, &modified, &ModifiedCounter::onModified);
			root->removeNotification(&extents, false);
			root.reset();
			AppearanceTest::TearDown();
		}

		// Writes the bytes under `name`, then fetches through the template list; the result is
		// null if the fetched template is not a state template, and each test that loads several
		// files gives each a distinct name.
		std::shared_ptr<StateAppearanceTemplate const> load(DataFileBuilder const & file, char const * const name = "appearance/state.apt")
		{
			write(name, file.toIff());
			std::shared_ptr<AppearanceTemplate const> const loaded = AppearanceTemplateList::fetch(CrcString(name));
			return std::dynamic_pointer_cast<StateAppearanceTemplate const>(loaded);
		}

		// With no owner given, the appearance belongs to the root; the child-object test passes
		// another owner.
		std::shared_ptr<HookedStateAppearance> make(std::shared_ptr<StateAppearanceTemplate const> const & stateTemplate, Object * owner = nullptr)
		{
			return std::make_shared<HookedStateAppearance>(owner ? owner : root.get(), stateTemplate);
		}

		// Gives "-" when the current state has no child, so lists of frames can record that case
		// too.
		static std::string childName(StateAppearance const & appearance)
		{
			std::shared_ptr<Appearance> const & child = appearance.getCurrentAppearance();
			return child ? child->getAppearanceTemplateName().getStdString() : std::string("-");
		}

		// Both helpers fire on the root with the modifier's CRC, which is the object whose
		// modifiers the transitions test even for appearances owned by a child object.
		void add(char const * const modifier) { AddAnimationStateModifierEvent::fire(*root, Crc::calculate(modifier)); }
		void removeModifier(char const * const modifier) { RemoveAnimationStateModifierEvent::fire(*root, Crc::calculate(modifier)); }

		std::shared_ptr<Object> root;
		ExtentCounter extents;
		ModifiedCounter modified;
	};
}

using namespace StateAppearanceTestNamespace;

// ======================================================================

TEST_F(StateAppearanceTest, version0001ReadsChildEffectsAndSavesAs0002)
{
	// The first state lists an empty effect name between two real ones; the expected states show
	// that it is dropped on reading.
	std::shared_ptr<StateAppearanceTemplate const> const stateTemplate = load(stateFile("0001",
		{{"idle", "appearance/red.apt", {"clienteffect/glow.cef", "", "clienteffect/hum.cef"}}, {"stunned", "appearance/green.apt", {}}},
		{{0, 1, "stunned", true, {{"clienteffect/flash.cef", true}}}, {1, 0, "stunned", false, {}}}));
	ASSERT_NE(stateTemplate, nullptr);
	ASSERT_EQ(stateTemplate->getStates().size(), 2u);
	EXPECT_EQ(stateTemplate->getStates()[0].clientEffects, (std::vector<CrcString>{CrcString("clienteffect/glow.cef"), CrcString("clienteffect/hum.cef")}));
	ASSERT_NE(stateTemplate->getStates()[1].appearanceTemplate, nullptr);
	EXPECT_EQ(stateTemplate->getStates()[1].appearanceTemplate->getName().getStdString(), "appearance/green.apt");
	ASSERT_EQ(stateTemplate->getTransitions().size(), 2u);
	ASSERT_EQ(stateTemplate->getTransitions()[0].effects.size(), 1u);
	EXPECT_TRUE(stateTemplate->getTransitions()[0].effects[0].isChild);
	// The second transition checks "stunned" with value false, and that value survives the "0001"
	// reading.
	EXPECT_EQ(stateTemplate->getTransitions()[1].prerequisite->describe(), "CheckAnimationStateModifierObjectPrerequisite (\"stunned\" is false)");
	EXPECT_EQ(stateTemplate->getTag(), makeTag("STAA"));

	DataFileBuilderWriter writer;
	stateTemplate->save(writer);
	// The expected save is version "0002" with the empty effect gone and an is-child byte after
	// each transition effect.
	DataFileBuilder const expected = stateFile("0002",
		{{"idle", "appearance/red.apt", {"clienteffect/glow.cef", "clienteffect/hum.cef"}}, {"stunned", "appearance/green.apt", {}}},
		{{0, 1, "stunned", true, {{"clienteffect/flash.cef", true}}}, {1, 0, "stunned", false, {}}});
	EXPECT_EQ(writer.getTree().toIff(), expected.toIff());

	// The "0002" bytes read back to the same template, "is child" false included.
	std::shared_ptr<StateAppearanceTemplate const> const again = load(stateFile("0002", {{"a", "", {}}}, {{0, 0, "", true, {{"clienteffect/spark.cef", false}, {"clienteffect/flash.cef", true}}}}), "appearance/again.apt");
	ASSERT_EQ(again->getTransitions().size(), 1u);
	ASSERT_EQ(again->getTransitions()[0].effects.size(), 2u);
	EXPECT_FALSE(again->getTransitions()[0].effects[0].isChild);
	EXPECT_TRUE(again->getTransitions()[0].effects[1].isChild);
	EXPECT_EQ(again->getTransitions()[0].prerequisite, nullptr);
	EXPECT_EQ(again->getStates()[0].appearanceTemplate, nullptr);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(StateAppearanceTest, oldTransitionActionsAreSkippedWithOneWarningEach)
{
	// The same two ACTN forms on the first transition give exactly one warning per file, and the
	// prerequisite written before them is still read.
	for (char const * const version : {"0000", "0001"})
	{
		SCOPED_TRACE(version);
		// Cleared on each pass so that each version's warning list stands alone.
		m_errors.clear();
		std::string const name = std::string("appearance/actions") + version + ".apt";
		std::shared_ptr<StateAppearanceTemplate const> const stateTemplate = load(stateFile(version, {{"a", "appearance/red.apt", {}}, {"b", "", {}}}, {{0, 1, "stunned", true, {}, 2}, {1, 0, "", true, {}, 0}}), name.c_str());
		ASSERT_EQ(stateTemplate->getTransitions().size(), 2u);
		EXPECT_NE(stateTemplate->getTransitions()[0].prerequisite, nullptr);
		EXPECT_EQ(warningTexts(m_errors), (std::vector<std::string>{name + " uses actions on transition, which are no longer supported"}));
	}

	// "0002" has no such tolerance.
	write("appearance/actions0002.apt", stateFile("0002", {{"a", "", {}}}, {{0, 0, "", true, {}, 1}}).toIff());
	// In "0002" an ACTN form after the TRAN data fails the fetch rather than warning.
	EXPECT_ANY_THROW(AppearanceTemplateList::fetch(CrcString("appearance/actions0002.apt")));
}

TEST_F(StateAppearanceTest, transitionsNamingNoStateAreDroppedAndNotSaved)
{
	// With two states, 0 to 2 and -1 to 0 each name a missing state; only 1 to 0 is kept, and the
	// warnings come in file order with the bad index and the state count.
	std::shared_ptr<StateAppearanceTemplate const> const stateTemplate = load(stateFile("0002", {{"a", "", {}}, {"b", "", {}}},
		{{0, 2, "", true, {}}, {-1, 0, "", true, {}}, {1, 0, "", true, {}}}));
	ASSERT_EQ(stateTemplate->getTransitions().size(), 1u);
	EXPECT_EQ(stateTemplate->getTransitions()[0].sourceState, 1);
	EXPECT_EQ(warningTexts(m_errors), (std::vector<std::string>{
		"StateAppearanceTemplate(appearance/state.apt): transition from 0 to 2 names state 2 of 2; dropped",
		"StateAppearanceTemplate(appearance/state.apt): transition from -1 to 0 names state -1 of 2; dropped"}));

	DataFileBuilderWriter writer;
	stateTemplate->save(writer);
	// The dropped transitions are not written back either.
	EXPECT_EQ(writer.getTree().toIff(), stateFile("0002", {{"a", "", {}}, {"b", "", {}}}, {{1, 0, "", true, {}}}).toIff());

	// Switching never reads past the states.
	std::shared_ptr<HookedStateAppearance> const appearance = make(stateTemplate);
	// State 0 has no transitions after the drop, so neither `addToWorld` nor `alter` moves it and
	// no out-of-range state is ever read.
	appearance->addToWorld();
	EXPECT_EQ(appearance->getCurrentState(), 0);
	EXPECT_EQ(appearance->alter(0.1f), 0.0f);
	EXPECT_EQ(appearance->getCurrentState(), 0);
	appearance->removeFromWorld();
}

TEST_F(StateAppearanceTest, validationHardpointsExtentsAndVersions)
{
	write("appearance/solid.apt", collisionFile(4.0f));
	// The collision extent comes from state "a", the first state, whose file is solid.apt with
	// radius 4; "b" and "c" contribute none, and the template has no render extent.
	std::shared_ptr<StateAppearanceTemplate const> const stateTemplate = load(stateFile("0002", {{"a", "appearance/solid.apt", {}}, {"b", "appearance/red.apt", {}}, {"c", "", {}}}, {}));
	ASSERT_NE(stateTemplate->getCollisionExtent(), nullptr);
	EXPECT_FLOAT_EQ(stateTemplate->getCollisionExtent()->getSphere().getRadius(), 4.0f);
	EXPECT_EQ(stateTemplate->getRenderExtent(), nullptr);
	stateTemplate->validate();
	EXPECT_TRUE(m_errors.warnings().empty());
	// The template has no current state, so a hardpoint lookup on it is fatal; only the appearance
	// can answer.
	EXPECT_FATAL(stateTemplate->findHardpoint(CrcString("red")), "Tried to get hardpoint from StateAppearanceTemplate, which does not know current state.");

	// Two states naming one file, or two naming none.
	struct Case
	{
		char const * name;
		std::vector<StateLine> states;
	};
	// Two states on red.apt, or two states on no file, each give exactly one duplicate warning
	// from `validate`.
	for (Case const & c : {Case{"appearance/twice.apt", {{"a", "appearance/red.apt", {}}, {"b", "appearance/red.apt", {}}}}, Case{"appearance/none.apt", {{"a", "", {}}, {"b", "", {}}}}})
	{
		m_errors.clear();
		load(stateFile("0002", c.states, {}), c.name)->validate();
		EXPECT_EQ(warningTexts(m_errors), (std::vector<std::string>{std::string("StateAppearanceTemplate(") + c.name + "): Duplicate file name entries found"}));
	}

	// Neither zero states nor a single state without a file yields a collision extent.
	EXPECT_EQ(load(stateFile("0002", {}, {}), "appearance/empty.apt")->getCollisionExtent(), nullptr);
	EXPECT_EQ(load(stateFile("0002", {{"a", "", {}}}, {}), "appearance/blank.apt")->getCollisionExtent(), nullptr);

	// A state showing the very file it is in is a loop, reported instead of followed.
	write("appearance/itself.apt", stateFile("0002", {{"a", "appearance/itself.apt", {}}}, {}).toIff());
	EXPECT_ANY_THROW(AppearanceTemplateList::fetch(CrcString("appearance/itself.apt")));

	write("appearance/later.apt", stateFile("0003", {}, {}).toIff());
	// Only "0000" to "0002" are read; any other version tag is fatal.
	EXPECT_FATAL(AppearanceTemplateList::fetch(CrcString("appearance/later.apt")), "unknown version tag 0003");
}

TEST_F(StateAppearanceTest, withoutStatesNothingIsCreatedAndEveryQueryIsEmpty)
{
	// With no states there is no child, so each query answers empty, null or false and no modified
	// event is ever fired.
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002", {}, {})));
	appearance->addToWorld();
	EXPECT_EQ(appearance->getCurrentAppearance(), nullptr);
	EXPECT_EQ(appearance->alter(0.1f), 0.0f);
	EXPECT_EQ(appearance->getRenderExtent(), nullptr);
	EXPECT_EQ(appearance->getCollisionExtent(), nullptr);
	EXPECT_EQ(appearance->asSkeletalAppearance(), nullptr);
	Transform transform;
	bool dynamic = false;
	EXPECT_FALSE(appearance->findHardpoint(CrcString("red"), transform, dynamic));
	std::vector<CrcString> names;
	appearance->getHardpointNames(names);
	EXPECT_TRUE(names.empty());
	EXPECT_FALSE(appearance->collide(Vector(0.0f, 0.0f, -5.0f), Vector(0.0f, 0.0f, 5.0f)));
	appearance->removeFromWorld();
	EXPECT_EQ(modified.modified, 0);
}

TEST_F(StateAppearanceTest, theStatesChildAnswersAndAnEmptyStateDropsItWithoutTheEvent)
{
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002", {{"a", "appearance/red.apt", {}}, {"b", "", {}}}, {{0, 1, "stunned", true, {}}})));
	appearance->addToWorld();
	EXPECT_EQ(childName(*appearance), "appearance/red.apt");
	EXPECT_FLOAT_EQ(appearance->getRenderExtent()->getSphere().getRadius(), 1.0f);
	Transform transform;
	bool dynamic = true;
	EXPECT_TRUE(appearance->findHardpoint(CrcString("red"), transform, dynamic));
	std::vector<CrcString> names;
	appearance->getHardpointNames(names);
	EXPECT_EQ(names, (std::vector<CrcString>{CrcString("red")}));

	// Without "stunned" the transition from 0 does not hold: the state stays 0 and no extent
	// change is sent.
	EXPECT_EQ(appearance->alter(0.1f), 0.0f);
	EXPECT_EQ(extents.changes, 0);
	// After the modifier, the next `alter` moves to the empty state "b": the child goes away with
	// one extent change but no modified event.
	add("stunned");
	EXPECT_EQ(appearance->alter(0.1f), 0.0f);
	EXPECT_EQ(appearance->getCurrentState(), 1);
	EXPECT_EQ(appearance->getCurrentAppearance(), nullptr);
	EXPECT_EQ(modified.modified, 0);
	EXPECT_EQ(extents.changes, 1);
	EXPECT_EQ(appearance->getRenderExtent(), nullptr);
	appearance->removeFromWorld();
}

TEST_F(StateAppearanceTest, theEarlierOfTwoSatisfiedTransitionsIsTaken)
{
	// Both transitions leave state 0 on "stunned"; the one earlier in the file, 0 to 2, is taken,
	// and state 2 has none of its own to go on with.
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002",
		{{"a", "appearance/red.apt", {}}, {"b", "appearance/green.apt", {}}, {"c", "appearance/blue.apt", {}}},
		{{0, 2, "stunned", true, {}}, {0, 1, "stunned", true, {}}})));
	appearance->addToWorld();
	add("stunned");
	appearance->alter(0.1f);
	EXPECT_EQ(appearance->getCurrentState(), 2);
	EXPECT_EQ(childName(*appearance), "appearance/blue.apt");
	EXPECT_EQ(appearance->hooks, (std::vector<std::string>{"0>2"}));
	EXPECT_EQ(modified.modified, 1);
	EXPECT_EQ(extents.changes, 1);
	appearance->removeFromWorld();
}

TEST_F(StateAppearanceTest, eachStateTakesItsOwnTransitionsInFileOrderWhateverTheKindOfPrerequisite)
{
	// The states' transitions are interleaved in the file; state 0's are tried in the order
	// never, stunned, always.
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002",
		{{"a", "appearance/red.apt", {}}, {"b", "appearance/green.apt", {}}, {"c", "appearance/blue.apt", {}}},
		{{2, 0, "stunned", true, {}, 0, "NOTP"}, {0, 2, "stunned", true, {}, 0, "F_OP"}, {1, 2, "dazed", true, {}},
			{0, 1, "stunned", true, {}}, {1, 0, "stunned", false, {}}, {0, 2, "", true, {}}})));
	appearance->addToWorld();
	EXPECT_EQ(appearance->getCurrentState(), 2);

	std::vector<int32> states;
	auto const frame = [&] { appearance->alter(0.1f); states.push_back(appearance->getCurrentState()); };
	add("stunned");
	frame();
	removeModifier("stunned");
	frame();
	add("stunned");
	frame();
	add("dazed");
	frame();
	removeModifier("stunned");
	frame();
	frame();
	// Trace: stunned keeps 2; unstunned 2 to 0; stunned 0 to 1; dazed 1 to 2; unstunned 2 to 0;
	// then, with nothing set, 0 falls through to the always transition and goes to 2. Each frame
	// takes at most one step.
	EXPECT_EQ(states, (std::vector<int32>{2, 0, 1, 2, 0, 2}));
	EXPECT_EQ(appearance->hooks, (std::vector<std::string>{"2>0", "0>1", "1>2", "2>0", "0>2"}));
	EXPECT_EQ(childName(*appearance), "appearance/blue.apt");
	appearance->removeFromWorld();
}

TEST_F(StateAppearanceTest, addToWorldTakesOneStepWithoutTheHookAndEachAlterOneWithIt)
{
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002",
		{{"a", "appearance/red.apt", {}}, {"b", "appearance/green.apt", {}}, {"c", "appearance/blue.apt", {}}},
		{{0, 1, "", true, {}}, {1, 2, "", true, {}}})));
	// `addToWorld` takes the first step, from 0 to 1, without the hook or the modified event; it
	// does not chain on to 2.
	appearance->addToWorld();
	EXPECT_EQ(appearance->getCurrentState(), 1);
	EXPECT_EQ(childName(*appearance), "appearance/green.apt");
	EXPECT_TRUE(appearance->hooks.empty());
	EXPECT_EQ(modified.modified, 0);

	appearance->alter(0.1f);
	EXPECT_EQ(appearance->getCurrentState(), 2);
	EXPECT_EQ(childName(*appearance), "appearance/blue.apt");
	EXPECT_EQ(appearance->hooks, (std::vector<std::string>{"1>2"}));
	EXPECT_EQ(modified.modified, 1);

	// Leaving the world keeps the state; coming back goes on from there.
	appearance->removeFromWorld();
	EXPECT_EQ(appearance->getCurrentAppearance(), nullptr);
	EXPECT_EQ(appearance->getCurrentState(), 2);
	appearance->addToWorld();
	EXPECT_EQ(appearance->getCurrentState(), 2);
	EXPECT_EQ(childName(*appearance), "appearance/blue.apt");
	appearance->removeFromWorld();
}

TEST_F(StateAppearanceTest, statesSharingATemplateKeepTheRunningChild)
{
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002",
		{{"a", "appearance/red.apt", {}}, {"b", "appearance/red.apt", {}}},
		{{0, 1, "stunned", true, {}}})));
	appearance->addToWorld();
	// Kept as a raw pointer only to compare identity after the switch.
	Appearance const * const child = appearance->getCurrentAppearance().get();
	add("stunned");
	appearance->alter(0.1f);
	EXPECT_EQ(appearance->getCurrentState(), 1);
	// Both states use red.apt, so the running child object is kept and neither the modified event
	// nor an extent change is sent.
	EXPECT_EQ(appearance->getCurrentAppearance().get(), child);
	EXPECT_EQ(modified.modified, 0);
	EXPECT_EQ(extents.changes, 0);
	appearance->removeFromWorld();
}

TEST_F(StateAppearanceTest, aChildObjectsTransitionsTestTheRootObject)
{
	std::shared_ptr<Object> const child = std::make_shared<Object>();
	child->addProperty(AnimationPropertyTemplate::create()->createProperty(*child));
	root->addChildObject(child, CrcString());
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002",
		{{"a", "appearance/red.apt", {}}, {"b", "appearance/green.apt", {}}},
		{{0, 1, "stunned", true, {}}})), child.get());
	appearance->addToWorld();
	// A modifier on the owning child object does not count; only the one fired on the root moves
	// the state.
	AddAnimationStateModifierEvent::fire(*child, Crc::calculate("stunned"));
	appearance->alter(0.1f);
	EXPECT_EQ(appearance->getCurrentState(), 0);
	add("stunned");
	appearance->alter(0.1f);
	EXPECT_EQ(appearance->getCurrentState(), 1);
	appearance->removeFromWorld();
	root->removeChildObject(child);
}

TEST_F(StateAppearanceTest, statesLeadingToEachOtherFlipOncePerAlter)
{
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002",
		{{"a", "appearance/red.apt", {}}, {"b", "appearance/green.apt", {}}},
		{{0, 1, "", true, {}}, {1, 0, "", true, {}}})));
	appearance->addToWorld();
	// `addToWorld` already took 0 to 1, so the first `alter` goes back to 0, and each later call
	// flips once, firing the modified event each time.
	EXPECT_EQ(appearance->getCurrentState(), 1);
	for (int32 const expected : {0, 1, 0})
	{
		appearance->alter(0.1f);
		EXPECT_EQ(appearance->getCurrentState(), expected);
	}
	EXPECT_EQ(appearance->hooks, (std::vector<std::string>{"1>0", "0>1", "1>0"}));
	EXPECT_EQ(modified.modified, 3);
	appearance->removeFromWorld();
}

TEST_F(StateAppearanceTest, modifiersGuardTheWayThereAndBack)
{
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002",
		{{"a", "appearance/red.apt", {}}, {"b", "appearance/green.apt", {}}},
		{{0, 1, "stunned", true, {}}, {1, 0, "stunned", false, {}}})));
	appearance->addToWorld();
	std::vector<std::string> shown;
	auto frame = [&] { appearance->alter(0.1f); shown.push_back(childName(*appearance)); };
	frame();
	add("stunned");
	frame();
	frame();
	removeModifier("stunned");
	frame();
	// Frames: not stunned, so still red; stunned, so green; still stunned, so green stays;
	// unstunned, so back to red. That is two switches and two events.
	EXPECT_EQ(shown, (std::vector<std::string>{"appearance/red.apt", "appearance/green.apt", "appearance/green.apt", "appearance/red.apt"}));
	EXPECT_EQ(modified.modified, 2);
	appearance->removeFromWorld();
}

TEST_F(StateAppearanceTest, eachFrameAsksWhoeverAnswersForTheRootThen)
{
	std::shared_ptr<HookedStateAppearance> const appearance = make(load(stateFile("0002",
		{{"a", "appearance/red.apt", {}}, {"b", "appearance/green.apt", {}}},
		{{0, 1, "stunned", true, {}}, {1, 0, "stunned", false, {}}})));
	appearance->addToWorld();
	auto const replaceProperty = [this](bool const withAnother)
	{
		// Takes the root's current animation property off; only the re-added property below
		// receives the next modifier.
		root->removeProperty(root->getProperty(AnimationProperty::getClassPropertyId()));
		if (withAnother)
			root->addProperty(AnimationPropertyTemplate::create()->createProperty(*root));
	};
	std::vector<int32> states;
	auto const frame = [&] { appearance->alter(0.1f); states.push_back(appearance->getCurrentState()); };
	frame();
	// A new property subscribes where the old one was; it is the one asked.
	replaceProperty(true);
	add("stunned");
	frame();
	// Nothing answers: not stunned.
	replaceProperty(false);
	frame();
	// Answered again.
	root->addProperty(AnimationPropertyTemplate::create()->createProperty(*root));
	add("stunned");
	frame();
	// 0 at first; 1 with the new property stunned; 0 once no property answers, so the check for
	// not stunned holds; 1 once a fresh property is stunned again.
	EXPECT_EQ(states, (std::vector<int32>{0, 1, 0, 1}));
	appearance->removeFromWorld();
}

TEST_F(StateAppearanceTest, theEditorKeepsARenamedStatesTransitionsAndTakesStateZeroForAnUnknownName)
{
	// The prerequisite offers the names of the kit's modifier table.
	InitializeChain::run();
	std::string const bytes = stateFile("0002", {{"a", "appearance/red.apt", {}}, {"b", "", {"clienteffect/x.cef"}}, {"c", "appearance/blue.apt", {}}},
		{{2, 1, "stunned", true, {{"clienteffect/flash.cef", false}}}}).toIff();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("appearance/edited.apt", bytes.data(), static_cast<int32>(bytes.size()));
	// Built straight from a memory reader, not through the template list, so the test holds a
	// non-const template it can decode into.
	std::shared_ptr<StateAppearanceTemplate> const edited = std::make_shared<StateAppearanceTemplate>(CrcString("appearance/edited.apt"), *reader);

	DataEncoder encoder;
	edited->encodeData(encoder);
	std::string const text = DataEncoderText::describe(encoder);
	// The encoder shows transition ends as a selection among the state names, here c to b, rather
	// than as indices.
	EXPECT_NE(text.find("source state=selection[a,b,c]=c"), std::string::npos) << text;
	EXPECT_NE(text.find("destination state=selection[a,b,c]=b"), std::string::npos) << text;

	// "b" becomes "bee": its transition still leads to it.
	std::vector<DataEncoder> states;
	ASSERT_TRUE(encoder.getList("states", states));
	ASSERT_EQ(states.size(), 3u);
	// Only the name of the middle state changes; after decoding, the transition still runs from
	// index 2 to index 1 and the state keeps its effects.
	states[1].setString("state name", CrcString("bee"));
	DataEncoder stateTemplate;
	encoder.setList("states", stateTemplate, states);
	edited->decodeData(encoder);
	ASSERT_EQ(edited->getStates().size(), 3u);
	EXPECT_EQ(edited->getStates()[1].name.getStdString(), "bee");
	EXPECT_EQ(edited->getStates()[1].clientEffects, (std::vector<CrcString>{CrcString("clienteffect/x.cef")}));
	ASSERT_EQ(edited->getTransitions().size(), 1u);
	EXPECT_EQ(edited->getTransitions()[0].sourceState, 2);
	EXPECT_EQ(edited->getTransitions()[0].destinationState, 1);
	ASSERT_EQ(edited->getTransitions()[0].effects.size(), 1u);
	EXPECT_FALSE(edited->getTransitions()[0].effects[0].isChild);
	ASSERT_NE(edited->getTransitions()[0].prerequisite, nullptr);
	EXPECT_EQ(edited->getTransitions()[0].prerequisite->describe(), "CheckAnimationStateModifierObjectPrerequisite (\"stunned\" is true)");

	// One state fewer: an old name no longer counts, and the unknown name is state 0.
	states.pop_back();
	encoder.setList("states", stateTemplate, states);
	edited->decodeData(encoder);
	ASSERT_EQ(edited->getTransitions().size(), 1u);
	EXPECT_EQ(edited->getTransitions()[0].sourceState, 0);
	EXPECT_EQ(edited->getTransitions()[0].destinationState, 0);

	// Appearances take the decoded transitions.
	std::shared_ptr<HookedStateAppearance> const appearance = make(edited);
	appearance->addToWorld();
	add("stunned");
	appearance->alter(0.1f);
	// The decoded 0 to 0 transition holds on "stunned" and is taken as a step to the same state,
	// so the hook records it.
	EXPECT_EQ(appearance->hooks, (std::vector<std::string>{"0>0"}));
	appearance->removeFromWorld();
}
