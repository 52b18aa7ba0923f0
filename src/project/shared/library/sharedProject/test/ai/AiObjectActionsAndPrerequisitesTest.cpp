// The five AI actions and four AI prerequisites: their forms laid out by hand and written
// back, the has-target test over the squared distance, their validation against a graph's
// counters and timers, and their editor fields.
#include "AiBehaviorGraphTestKit.h"

#include "shared/ai/GetTargetQuery.h"
#include "shared/ai/objectPrerequisite/AiBehaviorStatusObjectPrerequisite.h"
#include "shared/ai/objectPrerequisite/AiHasTargetObjectPrerequisite.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "testSupport/DataEncoderText.h"

// This file is compiled together with others of its folder: its names stay apart.
namespace AiObjectActionsAndPrerequisitesTestScope
{

using namespace AiBehaviorGraphTestKit;

namespace AiObjectActionsAndPrerequisitesTestNamespace
{
	// Gives these tests their own fixture name over the shared fixture.
	typedef AiBehaviorGraphTest AiObjectActionsAndPrerequisitesTest;

	// Returns with the form and its version chunk both still open; each caller adds values and
	// then closes both with end().end().
	DataFileBuilder chunkForm(char const * const tag, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form(tag).chunk(version);
		return tree;
	}

	DataFileBuilder allow(bool const value) { return chunkForm("AAAO").i8(value ? 1 : 0, "Allow").end().end(); }
	DataFileBuilder modify(std::string const & counter, int32 const modifier) { return chunkForm("MCOA").str(counter, "counterName").i32(modifier, "modifier").end().end(); }
	DataFileBuilder resetTimer(std::string const & timer) { return chunkForm("RTOA").str(timer, "timerName").end().end(); }
	DataFileBuilder setCounter(std::string const & counter, int32 const value) { return chunkForm("SCOA").str(counter, "counterName").i32(value, "newValue").end().end(); }
	// The home action carries no values, only an empty version chunk.
	DataFileBuilder home() { return chunkForm("SHPA").end().end(); }

	// Unlike the other kinds, "BSOP" nests a version form around a "DATA" chunk; the version
	// parameter lets the fatal test lay out "0001".
	DataFileBuilder statuses(Texts const & names, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("BSOP").form(version).chunk("DATA");
		for (std::string const & name : names)
			tree.str(name, "Status");
		tree.end().end().end();
		return tree;
	}

	// The comparison is written by name, such as "less"; describe and the editor show it as a
	// symbol, such as "<".
	DataFileBuilder counterValue(std::string const & counter, char const * const comparison, int32 const value)
	{
		return chunkForm("ACOP").str(counter, "counterName").str(comparison, "comparisonType").i32(value, "targetValue").end().end();
	}

	// Always version "0002"; a comparison of "false" is the form of having no comparison.
	DataFileBuilder hasTarget(char const * const comparison, float const range) { return chunkForm("HTOP", "0002").str(comparison, "Range Comparison Operator").f32(range, "Range").end().end(); }
	DataFileBuilder timerExpired(std::string const & timer) { return chunkForm("ATOP").str(timer, "timerName").end().end(); }

	// Goes by text: any of the five action tags appearing anywhere in the tree's description, as a
	// tag or inside a value, makes the tree count as an action.
	bool isAction(DataFileBuilder const & tree)
	{
		std::string const text = tree.describe();
		for (char const * const tag : {"AAAO", "MCOA", "RTOA", "SCOA", "SHPA"})
			if (text.find(tag) != std::string::npos)
				return true;
		return false;
	}

	std::shared_ptr<DataFileReadInterface> open(DataFileBuilder const & tree, bool const xml)
	{
		// The string is static, so the buffer whose address goes to the reader still exists after
		// this function returns.
		static std::string bytes;
		bytes = xml ? tree.toXml() : tree.toIff();
		return DataFileReadInterface::openFromMemory("aibehaviorgraph/kinds.abg", bytes.data(), static_cast<int32>(bytes.size()));
	}

	std::shared_ptr<ObjectAction const> readAction(DataFileBuilder const & tree, bool const xml = false)
	{
		return ObjectActionFactory::create(*open(tree, xml));
	}

	std::shared_ptr<ObjectPrerequisite const> readPrerequisite(DataFileBuilder const & tree, bool const xml = false)
	{
		return ObjectPrerequisiteFactory::create(*open(tree, xml));
	}

	// Serves actions and prerequisites alike through their write.
	template <typename T>
	DataFileBuilder written(T const & kind)
	{
		DataFileBuilderWriter writer;
		kind.write(writer);
		return writer.getTree();
	}

	// Answers "GetTargetQuery" on an object with a target of its own.
	struct TargetAnswer
	{
		std::shared_ptr<Object> target;

		// Gives back whatever target is held at the time, which is null until the test sets one.
		std::shared_ptr<Object> answer()
		{
			return target;
		}
	};

	Graph ownerGraph()
	{
		Graph graph;
		// The timers are listed sorted as "[alpha,zeta]", but the counters keep their given order,
		// "[rounds,hits]".
		graph.timers = {{"zeta", 1.0f}, {"alpha", 1.0f}};
		graph.counters = {"rounds", "hits"};
		return graph;
	}
}

using namespace AiObjectActionsAndPrerequisitesTestNamespace;

TEST_F(AiObjectActionsAndPrerequisitesTest, everyKindIsMadeWithItsDefaultsAndReadsAndWritesItsFormsAsLaidOut)
{
	struct Case
	{
		char const * tag;
		char const * className;
		DataFileBuilder defaults;
		std::string defaultDescription;
		DataFileBuilder sample;
		std::string sampleDescription;
	};
	// Allow defaults to true and modify to a modifier of 1. The has-target prerequisite describes
	// itself with no members, which is why its default and sample describe the same way.
	Case const cases[] = {
		{"AAAO", "AllowAiAttackObjectAction", allow(true), "AllowAiAttackObjectAction true", allow(false), "AllowAiAttackObjectAction false"},
		{"MCOA", "ModifyAiCounterObjectAction", modify("", 1), "ModifyAiCounterObjectAction  1", modify("hits", -2), "ModifyAiCounterObjectAction hits -2"},
		{"RTOA", "ResetAiTimerObjectAction", resetTimer(""), "ResetAiTimerObjectAction ", resetTimer("alpha"), "ResetAiTimerObjectAction alpha"},
		{"SCOA", "SetAiCounterObjectAction", setCounter("", 0), "SetAiCounterObjectAction  0", setCounter("hits", 7), "SetAiCounterObjectAction hits 7"},
		{"SHPA", "SetHomePositionToCurrentPositionObjectAction", home(), "SetHomePositionToCurrentPositionObjectAction", home(), "SetHomePositionToCurrentPositionObjectAction"},
		{"BSOP", "AiBehaviorStatusObjectPrerequisite", statuses({}), "AiBehaviorStatusObjectPrerequisite", statuses({"Running", "Failed"}), "AiBehaviorStatusObjectPrerequisite Running Failed"},
		{"ACOP", "AiCounterValueObjectPrerequisite", counterValue("", "less", 1), "AiCounterValueObjectPrerequisite  < 1", counterValue("hits", "greaterEqual", 3), "AiCounterValueObjectPrerequisite hits >= 3"},
		{"HTOP", "AiHasTargetObjectPrerequisite", hasTarget("false", 0.0f), "AiHasTargetObjectPrerequisite", hasTarget("lessEqual", 2.5f), "AiHasTargetObjectPrerequisite"},
		{"ATOP", "AiTimerExpiredObjectPrerequisite", timerExpired(""), "AiTimerExpiredObjectPrerequisite ", timerExpired("zeta"), "AiTimerExpiredObjectPrerequisite zeta"},
	};
	Object object;
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.tag);
		// Whether a case is an action is decided from its defaults tree; the tag is checked only
		// for actions.
		if (isAction(c.defaults))
		{
			std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByName(c.className);
			ASSERT_TRUE(made);
			EXPECT_EQ(made->getTag(), tagFromText(c.tag));
			EXPECT_EQ(made->describe(), c.defaultDescription);
			// A default-made kind must write exactly the laid-out defaults, in both encodings.
			EXPECT_EQ(written(*made).toIff(), c.defaults.toIff());
			EXPECT_EQ(written(*made).toXml(), c.defaults.toXml());
			for (bool const xml : {false, true})
			{
				std::shared_ptr<ObjectAction const> const read = readAction(c.sample, xml);
				ASSERT_TRUE(read);
				EXPECT_STREQ(read->getName(), c.className);
				EXPECT_EQ(read->describe(), c.sampleDescription);
				EXPECT_EQ(written(*read).toIff(), c.sample.toIff());
				// Performing does nothing, and changes nothing.
				read->perform(object);
				EXPECT_EQ(read->describe(), c.sampleDescription);
			}
		}
		else
		{
			std::shared_ptr<ObjectPrerequisite> const made = ObjectPrerequisiteFactory::createByName(c.className);
			ASSERT_TRUE(made);
			EXPECT_EQ(made->describe(), c.defaultDescription);
			EXPECT_EQ(written(*made).toIff(), c.defaults.toIff());
			EXPECT_EQ(written(*made).toXml(), c.defaults.toXml());
			for (bool const xml : {false, true})
			{
				std::shared_ptr<ObjectPrerequisite const> const read = readPrerequisite(c.sample, xml);
				ASSERT_TRUE(read);
				EXPECT_STREQ(read->getName(), c.className);
				EXPECT_EQ(read->describe(), c.sampleDescription);
				EXPECT_EQ(written(*read).toIff(), c.sample.toIff());
				// Without anything running graphs, nothing is satisfied here.
				EXPECT_FALSE(read->isSatisfied(object));
			}
		}
	}
}

TEST_F(AiObjectActionsAndPrerequisitesTest, theHasTargetTestComparesSquaredDistancesAndOlderVersionsAreWrittenAs0002)
{
	// Version "0001" holds only an unnamed range, which reads as the comparison "less" with that
	// range.
	DataFileBuilder const version1 = chunkForm("HTOP", "0001").f32(2.5f).end().end();
	// A range of 0 in "0001" reads as no comparison, written as "false" with range 0.
	DataFileBuilder const version1Zero = chunkForm("HTOP", "0001").f32(0.0f).end().end();
	// Version "0000" holds nothing, and reads as no comparison with range 0.
	DataFileBuilder const version0 = chunkForm("HTOP", "0000").end().end();
	auto const withinRange = std::dynamic_pointer_cast<AiHasTargetObjectPrerequisite const>(readPrerequisite(version1));
	ASSERT_TRUE(withinRange);
	EXPECT_EQ(withinRange->getRangeComparisonType(), ObjectPrerequisite::CT_less);
	EXPECT_EQ(withinRange->getRange(), 2.5f);
	// Every older version is written back as "0002".
	EXPECT_EQ(written(*withinRange).toIff(), hasTarget("less", 2.5f).toIff());
	auto const anyRange = readPrerequisite(version1Zero);
	EXPECT_EQ(written(*anyRange).toIff(), hasTarget("false", 0.0f).toIff());
	EXPECT_EQ(written(*readPrerequisite(version0)).toIff(), hasTarget("false", 0.0f).toIff());

	std::shared_ptr<Object> const object = std::make_shared<Object>();
	object->setPosition_p(Vector(1.0f, 0.0f, 1.0f));
	TargetAnswer answer;
	// No target: false, whatever the range.
	EXPECT_FALSE(withinRange->isSatisfied(*object));
	EXPECT_FALSE(anyRange->isSatisfied(*object));
	// Once subscribed, answer supplies the query's result for this object; its target is still
	// null, so even anyRange stays false.
	GetTargetQuery::get().subscribe(*object, &answer, &TargetAnswer::answer);
	EXPECT_FALSE(anyRange->isSatisfied(*object));
	answer.target = std::make_shared<Object>();
	// (1, 0, 1) to (1, 2.4, 1): 5.76 < 6.25; to (1, 2.6, 1): 6.76.
	answer.target->setPosition_p(Vector(1.0f, 2.4f, 1.0f));
	EXPECT_TRUE(withinRange->isSatisfied(*object));
	// With no comparison, any target is enough, whatever its distance.
	EXPECT_TRUE(anyRange->isSatisfied(*object));
	answer.target->setPosition_p(Vector(1.0f, 2.6f, 1.0f));
	// A squared distance of 6.76 is not less than 2.5 squared, 6.25.
	EXPECT_FALSE(withinRange->isSatisfied(*object));
	EXPECT_TRUE(anyRange->isSatisfied(*object));

	// Each comparison, at a squared distance of 9 against squared ranges of 9 and 16.
	answer.target->setPosition_p(Vector(1.0f, 3.0f, 1.0f));
	struct Case
	{
		char const * comparison;
		bool atThree;
		bool atFour;
	};
	// From (1, 0, 1) to (1, 3, 1) the squared distance is 9. Against range 3 (9), equal, lessEqual
	// and greaterEqual hold; against range 4 (16), notEqual, less and lessEqual hold; greater
	// holds for neither.
	Case const cases[] = {
		{"equal", true, false}, {"notEqual", false, true}, {"less", false, true}, {"lessEqual", true, true}, {"greater", false, false}, {"greaterEqual", true, false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.comparison);
		EXPECT_EQ(readPrerequisite(hasTarget(c.comparison, 3.0f))->isSatisfied(*object), c.atThree);
		EXPECT_EQ(readPrerequisite(hasTarget(c.comparison, 4.0f))->isSatisfied(*object), c.atFour);
	}
	GetTargetQuery::get().unsubscribe(*object, &answer, &TargetAnswer::answer);
	// After unsubscribing, the object has no target again.
	EXPECT_FALSE(anyRange->isSatisfied(*object));
}

TEST_F(AiObjectActionsAndPrerequisitesTest, validationChecksNamesAgainstTheOwningGraphThroughItsQueries)
{
	std::shared_ptr<AiBehaviorGraphTemplate const> const graph = fetch("aibehaviorgraph/owner.abg", ownerGraph());
	// Wraps the graph into the opaque context that validate and the editor use to look up the
	// graph's names.
	void * const context = AiBehaviorGraphQueries::makeContext(graph.get());
	struct Case
	{
		char const * what;
		DataFileBuilder form;
		bool withOwner;
		Texts warnings;
	};
	// Names are checked against their own list only, so a timer name used as a counter ("alpha")
	// and a counter name used as a timer ("hits") both warn. Modifying by 0 warns even with an
	// owner. The range prints with six decimals and is checked only when there is a comparison.
	// Allow and home never warn, even without an owner.
	Case const cases[] = {
		{"modify, a known counter", modify("hits", 1), true, {}},
		{"modify by 0", modify("hits", 0), true, {"G contains ModifyAiCounterObjectAction that modifies counter [hits] by 0"}},
		{"modify an unknown counter", modify("ghost", -1), true, {"G contains ModifyAiCounterObjectAction for counter [ghost], which does not exist in this context"}},
		{"modify without owner", modify("hits", 0), false,
			{"G contains ModifyAiCounterObjectAction that modifies counter [hits] by 0", "G contains ModifyAiCounterObjectAction for counter [hits], which does not exist in this context"}},
		{"set, a known counter", setCounter("rounds", 0), true, {}},
		{"set an unknown counter", setCounter("alpha", 0), true, {"G contains SetAiCounterObjectAction for counter [alpha], which does not exist in this context"}},
		{"reset a known timer", resetTimer("alpha"), true, {}},
		{"reset an unknown timer", resetTimer("hits"), true, {"G contains ResetAiTimerObjectAction for timer [hits], which does not exist in this context"}},
		{"timer expired, unknown", timerExpired("ghost"), true, {"G contains AiTimerExpiredObjectPrerequisite for timer [ghost], which does not exist in this context"}},
		{"timer expired, known", timerExpired("zeta"), true, {}},
		{"counter value, unknown", counterValue("ghost", "less", 1), true, {"G contains AiCounterValueObjectPrerequisite for counter [ghost], which does not exist in this context"}},
		{"counter value, without owner", counterValue("hits", "less", 1), false, {"G contains AiCounterValueObjectPrerequisite for counter [hits], which does not exist in this context"}},
		{"statuses, none", statuses({}), true, {"G contains AiBehaviorStatusObjectPrerequisite with no allowed statuses"}},
		{"statuses", statuses({"Running"}), true, {}},
		{"has target, range 0 with a comparison", hasTarget("less", 0.0f), true, {"G: AiHasTargetObjectPrerequisite has non-positive Range (0.000000)"}},
		{"has target, negative range", hasTarget("greater", -1.5f), true, {"G: AiHasTargetObjectPrerequisite has non-positive Range (-1.500000)"}},
		{"has target, no comparison", hasTarget("false", 0.0f), true, {}},
		{"allow", allow(false), false, {}},
		{"home", home(), false, {}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		// Without an owner no name can be found, which is what the "without owner" cases expect.
		void * const given = c.withOwner ? context : nullptr;
		if (isAction(c.form))
			ObjectAction::callValidate(readAction(c.form), CrcString("G"), given);
		else
			ObjectPrerequisite::callValidate(readPrerequisite(c.form), CrcString("G"), given);
		EXPECT_EQ(warnings(), c.warnings);
	}

	// The graph hands itself to the actions and prerequisites of its transitions.
	Graph withTransition = ownerGraph();
	Transition transition;
	// "alpha" is a known timer and raises nothing; "ghost" is no counter, and "omega" below is no
	// timer.
	transition.selfPrerequisites = {timerExpired("alpha"), counterValue("ghost", "equal", 2)};
	transition.targetPrerequisites = {statuses({})};
	transition.actions = {resetTimer("omega"), setCounter("hits", 2)};
	withTransition.transitions = {transition};
	// Called with no arguments, validate heads each warning with the file name; warnings come for
	// the self prerequisites, then the target prerequisites, then the actions, and setting "hits"
	// raises nothing.
	fetch("aibehaviorgraph/transition.abg", withTransition)->validate();
	EXPECT_EQ(warnings(), (Texts{
		"aibehaviorgraph/transition.abg contains AiCounterValueObjectPrerequisite for counter [ghost], which does not exist in this context",
		"aibehaviorgraph/transition.abg contains AiBehaviorStatusObjectPrerequisite with no allowed statuses",
		"aibehaviorgraph/transition.abg contains ResetAiTimerObjectAction for timer [omega], which does not exist in this context",
	}));
}

TEST_F(AiObjectActionsAndPrerequisitesTest, theEditorFieldsOfferTheGraphsNamesAndDecodeBackToTheSameForms)
{
	std::shared_ptr<AiBehaviorGraphTemplate const> const graph = fetch("aibehaviorgraph/owner.abg", ownerGraph());
	void * const context = AiBehaviorGraphQueries::makeContext(graph.get());
	struct Case
	{
		DataFileBuilder form;
		std::string withOwner;
		std::string withoutOwner;
	};
	// With an owner, counter and timer names become selections from the graph's lists; without
	// one, they are plain strings. Comparisons are always a selection that starts with "(null)"
	// followed by the symbols.
	Case const cases[] = {
		{allow(false), "Allow=boolean false\n", "Allow=boolean false\n"},
		{modify("hits", 2), "counterName=selection[rounds,hits]=hits\nmodifier=integer 2\n", "counterName=string hits\nmodifier=integer 2\n"},
		{resetTimer("zeta"), "timerName=selection[alpha,zeta]=zeta\n", "timerName=string zeta\n"},
		{setCounter("rounds", -4), "counterName=selection[rounds,hits]=rounds\nnewValue=integer -4\n", "counterName=string rounds\nnewValue=integer -4\n"},
		{home(), "", ""},
		{counterValue("hits", "notEqual", 5), "counterName=selection[rounds,hits]=hits\ncomparisonType=selection[(null),==,!=,<,<=,>,>=]=!=\ntargetValue=integer 5\n",
			"counterName=string hits\ncomparisonType=selection[(null),==,!=,<,<=,>,>=]=!=\ntargetValue=integer 5\n"},
		{hasTarget("greater", 2.0f), "Range Comparison Operator=selection[(null),==,!=,<,<=,>,>=]=>\nRange=float 2\n", "Range Comparison Operator=selection[(null),==,!=,<,<=,>,>=]=>\nRange=float 2\n"},
		{hasTarget("false", 0.0f), "Range Comparison Operator=selection[(null),==,!=,<,<=,>,>=]=(null)\n", "Range Comparison Operator=selection[(null),==,!=,<,<=,>,>=]=(null)\n"},
		{timerExpired("alpha"), "timerName=selection[alpha,zeta]=alpha\n", "timerName=string alpha\n"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.form.describe());
		DataEncoder withOwner;
		DataEncoder withoutOwner;
		if (isAction(c.form))
		{
			std::shared_ptr<ObjectAction const> const read = readAction(c.form);
			read->encodeData(withOwner, context);
			read->encodeData(withoutOwner, nullptr);
			for (DataEncoder const * const encoder : {&withOwner, &withoutOwner})
			{
				std::shared_ptr<ObjectAction> const decoded = ObjectActionFactory::createByTag(read->getTag());
				// Both encoders are decoded with the context, so a plain-string field and a
				// selection field must give back the same name and the exact form.
				decoded->decodeData(*encoder, context);
				EXPECT_EQ(written(*decoded).toIff(), c.form.toIff());
			}
		}
		else
		{
			std::shared_ptr<ObjectPrerequisite const> const read = readPrerequisite(c.form);
			read->encodeData(withOwner, context);
			read->encodeData(withoutOwner, nullptr);
			for (DataEncoder const * const encoder : {&withOwner, &withoutOwner})
			{
				// Actions are remade by tag and prerequisites by name; either way, each starts
				// from its defaults.
				std::shared_ptr<ObjectPrerequisite> const decoded = ObjectPrerequisiteFactory::createByName(read->getName());
				decoded->decodeData(*encoder, context);
				EXPECT_EQ(written(*decoded).toIff(), c.form.toIff());
			}
		}
		EXPECT_EQ(DataEncoderText::describe(withOwner), c.withOwner);
		EXPECT_EQ(DataEncoderText::describe(withoutOwner), c.withoutOwner);
	}
}

TEST_F(AiObjectActionsAndPrerequisitesTest, editingStatusesDropsRepeatsAndEditingTheTargetTestSetsItsRangeAsTheEditorDid)
{
	std::shared_ptr<ObjectPrerequisite const> const read = readPrerequisite(statuses({"Running", "Inactive"}));
	DataEncoder encoder;
	read->encodeData(encoder, nullptr);
	// Every status but "Invalid" to choose from.
	EXPECT_EQ(DataEncoderText::describe(encoder), "Allowed Statuses=list 2\n  template:\n    Status=selection[Running,Failed,Succeeded,Inactive]=<none>\n"
		"  element:\n    Status=selection[Running,Failed,Succeeded,Inactive]=Running\n    organize=selection[<none>,<move down>]=<none>\n"
		"  element:\n    Status=selection[Running,Failed,Succeeded,Inactive]=Inactive\n    organize=selection[<none>,<move up>]=<none>\n");
	DataEncoder repeated;
	// The list offers "Running" and "Failed" and selects "Failed", "Running", "Failed"; decoding
	// keeps the first occurrence of each, in order.
	repeated.setStringSelectionList("Allowed Statuses", "Status", {CrcString("Running"), CrcString("Failed")}, {CrcString("Failed"), CrcString("Running"), CrcString("Failed")});
	std::shared_ptr<ObjectPrerequisite> const decoded = ObjectPrerequisiteFactory::createByName("AiBehaviorStatusObjectPrerequisite");
	decoded->decodeData(repeated, nullptr);
	EXPECT_EQ(decoded->describe(), "AiBehaviorStatusObjectPrerequisite Failed Running");
	// Without the list the statuses stay.
	std::shared_ptr<ObjectPrerequisite> const kept = std::const_pointer_cast<ObjectPrerequisite>(readPrerequisite(statuses({"Running"})));
	kept->decodeData(DataEncoder(), nullptr);
	EXPECT_EQ(kept->describe(), "AiBehaviorStatusObjectPrerequisite Running");

	// A comparison without "Range" becomes range 1; no comparison, or an unknown symbol, range 0.
	struct Case
	{
		char const * symbol;
		bool withRange;
		DataFileBuilder expected;
	};
	// Each case starts from "greater" with range 3. A comparison with no "Range" field gets range
	// 1, replacing the 3. "(null)", "~" (which is no symbol in the list) and a missing comparison
	// field each give "false" with range 0, even when a range of 7 is supplied, so unlike the
	// statuses, a missing field does not keep the old comparison.
	Case const cases[] = {
		{"<", false, hasTarget("less", 1.0f)},
		{"<", true, hasTarget("less", 7.0f)},
		{"(null)", true, hasTarget("false", 0.0f)},
		{"~", true, hasTarget("false", 0.0f)},
		{nullptr, true, hasTarget("false", 0.0f)},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.symbol ? c.symbol : "no symbol");
		DataEncoder fields;
		if (c.symbol)
			fields.setStringSelection("Range Comparison Operator", ObjectPrerequisite::getComparisonSymbols(), CrcString(c.symbol));
		if (c.withRange)
			fields.setFloat("Range", 7.0f);
		// The prerequisite is read afresh for each case, so decoding in one case cannot carry over
		// into the next.
		std::shared_ptr<ObjectPrerequisite> const target = std::const_pointer_cast<ObjectPrerequisite>(readPrerequisite(hasTarget("greater", 3.0f)));
		target->decodeData(fields, nullptr);
		EXPECT_EQ(written(*target).toIff(), c.expected.toIff());
	}
}

// An unknown comparison name is reported after the file name and a colon; an unknown version names
// its tag after the file name in brackets and then gives the path.
TEST_F(AiObjectActionsAndPrerequisitesTest, unknownComparisonNamesAndVersionsAreFatal)
{
	EXPECT_FATAL(readPrerequisite(counterValue("hits", "around", 1)), "aibehaviorgraph/kinds.abg: unknown compare function");
	EXPECT_FATAL(readPrerequisite(hasTarget("around", 1.0f)), "aibehaviorgraph/kinds.abg: unknown compare function");
	// "0002" is the newest has-target version, so "0003" is unknown.
	EXPECT_FATAL(readPrerequisite(chunkForm("HTOP", "0003").f32(1.0f).end().end()), "[aibehaviorgraph/kinds.abg] unknown version tag 0003, path=[");
	EXPECT_FATAL(readPrerequisite(statuses({"Running"}, "0001")), "[aibehaviorgraph/kinds.abg] unknown version tag 0001, path=[");
	// "MCOA" knows only "0000".
	EXPECT_FATAL(readAction(chunkForm("MCOA", "0001").str("hits").i32(1).end().end()), "[aibehaviorgraph/kinds.abg] unknown version tag 0001, path=[");
}
}
