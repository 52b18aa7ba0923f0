/*
 * Exercises the object-prerequisite factory: which kinds the engine registers by tag and name, how
 * lists and combinator operands read, write and skip kinds nobody registered, how editor encodings
 * show and decode operands and lists, and how deep nesting is refused. Every fixture test runs
 * with the engine installed and the test constant kind registered, so the factory's names include
 * "ConstantObjectPrerequisite" beside the engine's own. Trees are built with DataFileBuilder,
 * serialised to IFF or XML, and reopened from memory before the factory reads them. A last test
 * writes fuzz seeds only when an environment variable names a directory.
 */
#include "ObjectPrerequisiteTestKit.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/Exception.h"
#include "shared/objectPrerequisite/AndObjectPrerequisite.h"
#include "shared/objectPrerequisite/NotObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "shared/objectPrerequisite/OrObjectPrerequisite.h"
#include "shared/objectPrerequisite/XorObjectPrerequisite.h"

#include "testSupport/DataEncoderText.h"

using namespace ObjectPrerequisiteTestKitNamespace;

namespace ObjectPrerequisiteFactoryTestNamespace
{
	// Empty entries show as "(empty)", so a null slot in a list stays visible when the result is
	// compared with an expected vector.
	std::vector<std::string> describeAll(ObjectPrerequisite::List const & prerequisites)
	{
		std::vector<std::string> texts;
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : prerequisites)
			texts.push_back(prerequisite ? prerequisite->describe() : std::string("(empty)"));
		return texts;
	}

	std::vector<std::string> names()
	{
		std::vector<std::string> texts;
		for (CrcString const & name : ObjectPrerequisiteFactory::getNames())
			texts.push_back(name.getStdString());
		return texts;
	}

	// A form of a kind nobody registered, with contents of its own.
	DataFileBuilder & unknownForm(DataFileBuilder & tree)
	{
		// The inner chunk's contents give the reader bytes to step over whole, so the test can
		// show that the entry after it still reads.
		return tree.form("ZZZZ").form("0003").chunk("DATA").i32(12).str("hidden").end().end().end();
	}
}

using namespace ObjectPrerequisiteFactoryTestNamespace;

// ======================================================================

TEST_F(ObjectPrerequisiteTest, theEngineRegistersItsNineKindsUnderTheirNames)
{
	// Ten names in name order; the constant kind comes from the fixture's registration, not from
	// the engine.
	std::vector<std::string> const engineNames{
		"AndObjectPrerequisite",
		"CheckAnimationStateModifierObjectPrerequisite",
		"ConstantObjectPrerequisite",
		"FalseObjectPrerequisite (DO NOT USE)",
		"NotObjectPrerequisite",
		"ObjectLinearVelocityObjectPrerequisite",
		"ObjectTemplateObjectPrerequisite",
		"OrObjectPrerequisite",
		"RandomObjectPrerequisite",
		"XorObjectPrerequisite"};
	EXPECT_EQ(names(), engineNames);
	// Nine tags for nine engine kinds; the fixture's "TCON" is not checked here.
	for (char const * const tag : {"ANDP", "ASOP", "OR_P", "XORP", "NOTP", "F_OP", "OBTP", "RNDP", "OVOP"})
		EXPECT_TRUE(ObjectPrerequisiteFactory::isRegistered(tagFromText(tag))) << tag;
	ASSERT_NE(ObjectPrerequisiteFactory::createByName("OrObjectPrerequisite"), nullptr);
	// A fresh combinator has no operands, so each side describes as "(null)".
	EXPECT_EQ(ObjectPrerequisiteFactory::createByName("OrObjectPrerequisite")->describe(), "(null) or (null)");
	// Lookup by name needs the full registered name; a prefix finds nothing.
	EXPECT_EQ(ObjectPrerequisiteFactory::createByName("Or"), nullptr);
	EXPECT_EQ(ObjectPrerequisiteFactory::createByTag(makeTag("F_OP"))->describe(), "FalseObjectPrerequisite (DO NOT USE)");
	EXPECT_FATAL(ObjectPrerequisiteFactory::createByTag(makeTag("ZZZZ")), "ObjectPrerequisiteFactory: unknown tag binding ZZZZ");
	EXPECT_FATAL(ObjectPrerequisiteFactory::registerObjectPrerequisite(makeTag("NOTP"), "Again", ConstantPrerequisite::create, ConstantPrerequisite::create), "ObjectPrerequisiteFactory: Tag NOTP is already bound");

	// A kind registered between two others leaves only its own name when it goes.
	ObjectPrerequisiteFactory::registerObjectPrerequisite(makeTag("TAB1"), "NotAtAll", ConstantPrerequisite::create, ConstantPrerequisite::create);
	std::vector<std::string> withIt = engineNames;
	// Names come back in sorted order: "NotAtAll" sorts after "FalseObjectPrerequisite (DO NOT
	// USE)" and before "NotObjectPrerequisite", so it lands at index 4.
	withIt.insert(withIt.begin() + 4, "NotAtAll");
	EXPECT_EQ(names(), withIt);
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(makeTag("TAB1"));
	EXPECT_EQ(names(), engineNames);
	EXPECT_FALSE(ObjectPrerequisiteFactory::isRegistered(makeTag("TAB1")));

	// Each kind leaves the factory when the engine goes.
	SetupSharedEngine::remove();
	EXPECT_TRUE(ObjectPrerequisiteFactory::getNames().empty());
	EXPECT_FALSE(ObjectPrerequisiteFactory::isRegistered(makeTag("ANDP")));
	// Removing the engine also dropped the fixture's constant kind, so it is registered again
	// below; otherwise TearDown would unregister a tag that is no longer bound.
	m_kit.installEngine(SetupSharedEngine::Data{.reinstall = true});
	ObjectPrerequisiteFactory::registerObjectPrerequisite(ConstantPrerequisite::cms_tag, "ConstantObjectPrerequisite", ConstantPrerequisite::create, ConstantPrerequisite::create);
}

TEST(ObjectPrerequisiteFactoryNotInstalled, creatingIsFatal)
{
	// No fixture here, so no engine is installed, and every creation path must fail with the same
	// fatal message.
	ScopedThrowingErrorHandler errors;
	DataFileBuilder tree;
	tree.form("F_OP").chunk("0000").end().end();
	std::shared_ptr<DataFileReadInterface> const reader = open(tree.toIff());
	EXPECT_FATAL(ObjectPrerequisiteFactory::create(*reader), "not installed");
	EXPECT_FATAL(ObjectPrerequisiteFactory::createByTag(makeTag("F_OP")), "not installed");
	EXPECT_FATAL(ObjectPrerequisiteFactory::createByName("AndObjectPrerequisite"), "not installed");
}

TEST_F(ObjectPrerequisiteTest, aListWhoseMiddleKindIsUnregisteredReadsOnWithoutIt)
{
	DataFileBuilder tree;
	tree.form("PRQL");
	constantForm(tree, true, "first");
	unknownForm(tree);
	constantForm(tree, true, "last");
	tree.end();

	// One tree in three encodings must give the same result, so skipping an unknown form cannot
	// depend on the file format.
	for (std::string const & bytes : {tree.toIff(), tree.toIff2(), tree.toXml()})
	{
		ObjectPrerequisite::List prerequisites;
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
		ObjectPrerequisiteFactory::readObjectPrerequisites(prerequisites, *reader);

		// Both registered entries are read, in order; the unknown one is dropped silently.
		EXPECT_EQ(describeAll(prerequisites), (std::vector<std::string>{"first=yes", "last=yes"}));
		evaluations().clear();
		EXPECT_TRUE(ObjectPrerequisite::isSatisfied(prerequisites, *m_object));
		// Both answers are true, so the log shows that each entry is evaluated in list order.
		EXPECT_EQ(evaluations(), (std::vector<std::string>{"first", "last"}));
		EXPECT_TRUE(m_errors.warnings().empty());
	}
}

TEST_F(ObjectPrerequisiteTest, anUnknownKindInsideACombinatorLeavesItsOperandEmpty)
{
	// Reads one prerequisite from the top of the IFF bytes through the factory's tag dispatch.
	auto const readOne = [](DataFileBuilder const & tree) {
		std::shared_ptr<DataFileReadInterface> const reader = open(tree.toIff());
		return ObjectPrerequisiteFactory::create(*reader);
	};

	// An empty operand counts as satisfied.
	DataFileBuilder notTree;
	notTree.form("NOTP").form("0000").form("OPRQ");
	unknownForm(notTree).end().end().end();
	std::shared_ptr<ObjectPrerequisite const> const negated = readOne(notTree);
	EXPECT_EQ(negated->describe(), "not (null)");
	// A negation of an empty operand still passes, which shows the empty operand counts as
	// satisfied.
	EXPECT_TRUE(satisfied(negated));

	for (bool const answer : {true, false})
	{
		DataFileBuilder xorTree;
		xorTree.form("XORP").form("0000").form("OPRQ");
		unknownForm(xorTree).end().form("OPRQ");
		constantForm(xorTree, answer, "other").end().end().end();
		// The empty side counts as true, so XOR gives the other side's answer inverted: true xor
		// true is false, and true xor false is true.
		EXPECT_EQ(satisfied(readOne(xorTree)), !answer) << answer;

		DataFileBuilder andTree;
		andTree.form("ANDP").form("0000").form("OPRQ");
		constantForm(andTree, answer, "known").end().form("OPRQ");
		unknownForm(andTree).end().end().end();
		std::shared_ptr<ObjectPrerequisite const> const both = readOne(andTree);
		// An empty operand is also kept in describe output as "(null)"; with it counting as true,
		// AND reduces to the known answer.
		EXPECT_EQ(both->describe(), std::string(answer ? "known=yes" : "known=no") + " and (null)");
		EXPECT_EQ(satisfied(both), answer) << answer;
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ObjectPrerequisiteTest, anUnknownKindIsNotWrittenBack)
{
	DataFileBuilder tree;
	tree.form("PRQL");
	unknownForm(tree);
	constantForm(tree, false, "known");
	tree.end();

	ObjectPrerequisite::List prerequisites;
	std::shared_ptr<DataFileReadInterface> const reader = open(tree.toXml());
	ObjectPrerequisiteFactory::readObjectPrerequisites(prerequisites, *reader);
	// Only the known entry survives the XML read; nothing stands in for the unknown one.
	ASSERT_EQ(prerequisites.size(), 1u);

	DataFileBuilderWriter writer;
	ObjectPrerequisiteFactory::writeObjectPrerequisites(prerequisites, writer);
	DataFileBuilder expected;
	expected.form("PRQL");
	constantForm(expected, false, "known").end();
	// The rewritten tree holds just the known entry, so an unreadable kind is lost on a
	// read-and-write round trip.
	EXPECT_EQ(writer.getTree().describe(), expected.describe());
}
TEST_F(ObjectPrerequisiteTest, listsAreOptionalFormsAppendedToAndEmptyListsWriteNothing)
{
	ObjectPrerequisite::List const empty;
	EXPECT_TRUE(ObjectPrerequisite::isSatisfied(empty, *m_object));
	// A list holding one null entry also passes, matching how an empty operand is treated.
	EXPECT_TRUE(ObjectPrerequisite::isSatisfied(ObjectPrerequisite::List{std::shared_ptr<ObjectPrerequisite const>()}, *m_object));

	DataFileBuilderWriter writer;
	writer.insertForm(makeTag("TMPL"));
	ObjectPrerequisiteFactory::writeObjectPrerequisites(empty, writer);
	writer.exitForm();
	// The TMPL form stays empty: no PRQL form is written for an empty list.
	EXPECT_EQ(writer.getTree().describe(), DataFileBuilder().form("TMPL").end().describe());

	DataFileBuilder tree;
	tree.form("TMPL").form("PRQL");
	constantForm(tree, true, "b");
	tree.end().end();
	ObjectPrerequisite::List prerequisites{yes("a")};
	std::shared_ptr<DataFileReadInterface> const reader = open(tree.toIff());
	reader->enterForm(makeTag("TMPL"));
	// The read appends "b" after the existing "a" instead of replacing the list.
	ObjectPrerequisiteFactory::readObjectPrerequisites(prerequisites, *reader);
	// A second read finds no list and leaves the prerequisites alone.
	ObjectPrerequisiteFactory::readObjectPrerequisites(prerequisites, *reader);
	// The second read left the reader positioned so that TMPL can still be exited cleanly.
	reader->exitForm();
	EXPECT_EQ(describeAll(prerequisites), (std::vector<std::string>{"a=yes", "b=yes"}));
	EXPECT_TRUE(ObjectPrerequisite::isSatisfied(prerequisites, *m_object));
	EXPECT_EQ(evaluations(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ObjectPrerequisiteTest, editorEncodingsShowRequiredOperandsAsTheFalseKindAndOptionalOnesAsNone)
{
	std::string const choices = "AndObjectPrerequisite,CheckAnimationStateModifierObjectPrerequisite,ConstantObjectPrerequisite,FalseObjectPrerequisite (DO NOT USE),NotObjectPrerequisite,"
		"ObjectLinearVelocityObjectPrerequisite,ObjectTemplateObjectPrerequisite,OrObjectPrerequisite,RandomObjectPrerequisite,XorObjectPrerequisite";

	std::shared_ptr<AndObjectPrerequisite> const both = std::make_shared<AndObjectPrerequisite>();
	both->setSecond(yes("b"));
	DataEncoder encoder;
	// The empty first operand is encoded as the False kind, while the set second operand shows its
	// own kind and answer.
	both->encodeData(encoder, nullptr);
	EXPECT_EQ(DataEncoderText::describe(encoder),
		"prerequisite 1=sub-encoder\n"
		"  ObjectPrerequisite=selection[" + choices + "]=FalseObjectPrerequisite (DO NOT USE)\n"
		"prerequisite 2=sub-encoder\n"
		"  ObjectPrerequisite=selection[" + choices + "]=ConstantObjectPrerequisite\n"
		"  answer=boolean true\n");
	// The stand-in is only shown: the operand stays empty.
	EXPECT_EQ(both->getFirst(), nullptr);

	DataEncoder optional;
	// Passing true marks the operand optional, so an empty entry is added at the front of the
	// choices and is the selected value.
	ObjectPrerequisiteFactory::encodeObjectPrerequisite("condition", std::shared_ptr<ObjectPrerequisite const>(), optional, true, nullptr);
	EXPECT_EQ(DataEncoderText::describe(optional),
		"condition=sub-encoder\n"
		"  ObjectPrerequisite=selection[," + choices + "]=\n");

	// Decoded, the shown stand-in becomes a real false operand.
	std::shared_ptr<ObjectPrerequisite> const decoded = ObjectPrerequisiteFactory::createByName("AndObjectPrerequisite");
	decoded->decodeData(encoder, nullptr);
	// Decoding turns the shown False selection into a real operand, and the second side is rebuilt
	// with create(), so it carries the default label "c" and only the decoded answer.
	EXPECT_EQ(decoded->describe(), "FalseObjectPrerequisite (DO NOT USE) and c=yes");

	std::shared_ptr<ObjectPrerequisite const> none = yes();
	ObjectPrerequisiteFactory::decodeObjectPrerequisite("condition", none, optional, nullptr);
	// An empty optional selection decodes to null and replaces the value that was there.
	EXPECT_EQ(none, nullptr);
}

TEST_F(ObjectPrerequisiteTest, velocityEditorFieldsDecodeOnlyWhenPresentAndMatched)
{
	std::shared_ptr<ObjectLinearVelocityObjectPrerequisite> const prerequisite = std::make_shared<ObjectLinearVelocityObjectPrerequisite>();
	prerequisite->set(2, ObjectPrerequisite::CT_less, 0.5f);
	DataEncoder encoder;
	prerequisite->encodeData(encoder, nullptr);
	// Component 2 is the third name, "z", and CT_less shows as "<".
	EXPECT_EQ(DataEncoderText::describe(encoder),
		"component=selection[x,y,z,magnitude]=z\n"
		"comparisonType=selection[(null),==,!=,<,<=,>,>=]=<\n"
		"linearVelocityThreshold=float 0.5\n");

	std::shared_ptr<ObjectLinearVelocityObjectPrerequisite> const target = std::make_shared<ObjectLinearVelocityObjectPrerequisite>();
	target->set(1, ObjectPrerequisite::CT_equal, 9.0f);
	DataEncoder partial;
	partial.setStringSelection("component", {CrcString("w")}, CrcString("w"));
	// "w" matches no component name and the other fields are absent, so all three values stay as
	// set.
	target->decodeData(partial, nullptr);
	EXPECT_EQ(target->getComponent(), 1);
	EXPECT_EQ(target->getComparisonType(), ObjectPrerequisite::CT_equal);
	EXPECT_EQ(target->getThreshold(), 9.0f);

	partial.setStringSelection("comparisonType", {CrcString("=>")}, CrcString("=>"));
	target->decodeData(partial, nullptr);
	// An unmatched comparison name does not leave the old value: it becomes CT_false.
	EXPECT_EQ(target->getComparisonType(), ObjectPrerequisite::CT_false);

	// The complete encoder restores every field written at the top of the test.
	target->decodeData(encoder, nullptr);
	EXPECT_EQ(target->getComponent(), 2);
	EXPECT_EQ(target->getComparisonType(), ObjectPrerequisite::CT_less);
	EXPECT_EQ(target->getThreshold(), 0.5f);

	// A component outside the four names selects none.
	std::shared_ptr<ObjectLinearVelocityObjectPrerequisite> const odd = std::make_shared<ObjectLinearVelocityObjectPrerequisite>();
	odd->set(9, ObjectPrerequisite::CT_greater, 1.0f);
	DataEncoder oddEncoder;
	odd->encodeData(oddEncoder, nullptr);
	// Only the component line is checked, so the comparison and threshold encodings do not matter
	// here.
	EXPECT_NE(DataEncoderText::describe(oddEncoder).find("component=selection[x,y,z,magnitude]=<none>"), std::string::npos);
}

TEST_F(ObjectPrerequisiteTest, editorListsReplaceThePrerequisitesOnlyWhenTheirEntryIsThere)
{
	ObjectPrerequisite::List const prerequisites{yes("a"), no("b")};
	DataEncoder encoder;
	ObjectPrerequisiteFactory::encodeObjectPrerequisites("condition", prerequisites, encoder, nullptr);
	std::string const text = DataEncoderText::describe(encoder);
	EXPECT_EQ(text.substr(0, text.find("  element:")),
		"condition(s)=list 2\n"
		"  template:\n"
		"    condition=selection[AndObjectPrerequisite,CheckAnimationStateModifierObjectPrerequisite,ConstantObjectPrerequisite,FalseObjectPrerequisite (DO NOT USE),NotObjectPrerequisite,"
		"ObjectLinearVelocityObjectPrerequisite,ObjectTemplateObjectPrerequisite,OrObjectPrerequisite,RandomObjectPrerequisite,XorObjectPrerequisite]=<none>\n");

	ObjectPrerequisite::List kept{yes("k")};
	// The name does not match the encoded entry, so the list is left untouched.
	ObjectPrerequisiteFactory::decodeObjectPrerequisites("other", kept, encoder, nullptr);
	EXPECT_EQ(describeAll(kept), std::vector<std::string>{"k=yes"});

	ObjectPrerequisiteFactory::decodeObjectPrerequisites("condition", kept, encoder, nullptr);
	// The test kind keeps no label through the editor, only its answer.
	EXPECT_EQ(describeAll(kept), (std::vector<std::string>{"c=yes", "c=no"}));
}

TEST_F(ObjectPrerequisiteTest, combinatorsNestedBeyondAnyConditionsNeedAreRefusedBeforeTheStackRunsOut)
{
	// depth counts the constant as one level, so depth n wraps it in n-1 NOTP forms, each needing
	// three matching ends.
	auto const nested = [](int const depth) {
		DataFileBuilder tree;
		for (int i = 1; i < depth; ++i)
			tree.form("NOTP").form("0000").form("OPRQ");
		constantForm(tree, true, "innermost");
		for (int i = 1; i < depth; ++i)
			tree.end().end().end();
		return tree.toIff();
	};

	// Sixty-four levels read: sixty-three negations of a passing condition fail.
	std::shared_ptr<DataFileReadInterface> const deepEnough = open(nested(64));
	std::shared_ptr<ObjectPrerequisite const> const prerequisite = ObjectPrerequisiteFactory::create(*deepEnough);
	// Sixty-three is odd, so the true constant ends up negated to false.
	EXPECT_FALSE(satisfied(prerequisite));

	std::shared_ptr<DataFileReadInterface> const tooDeep = open(nested(65));
	try
	{
		ObjectPrerequisiteFactory::create(*tooDeep);
		ADD_FAILURE() << "no exception";
	}
	catch (FormatErrorException const & exception)
	{
		// Only the message text is checked, so the test passes whatever else the exception
		// carries.
		EXPECT_NE(std::string(exception.what()).find("prerequisites nested deeper than 64 levels"), std::string::npos) << exception.what();
	}

	// The depth is counted afresh after a refused file.
	std::shared_ptr<DataFileReadInterface> const again = open(nested(64));
	// A refused read must not leave a depth count behind, or this read of the allowed depth would
	// fail too.
	EXPECT_NE(ObjectPrerequisiteFactory::create(*again), nullptr);
}

// Writes the seed corpus of the prerequisite fuzz target into QM_WRITE_PREREQUISITE_CORPUS.
TEST(ObjectPrerequisiteFuzzCorpus, write)
{
	// Without the variable the test skips, so normal runs write no files.
	char const * const directory = getenv("QM_WRITE_PREREQUISITE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_PREREQUISITE_CORPUS not set";

	std::vector<std::pair<std::string, DataFileBuilder>> seeds;
	{
		DataFileBuilder tree;
		// The list mixes nested combinators, an empty XORP, OVOP forms of two versions and an
		// unregistered ZZZZ, so the seeds reach several reader branches.
		tree.form("PRQL")
			.form("ANDP").form("0000")
				.form("OPRQ").form("RNDP").chunk("0000").f32(0.5f).end().end().end()
				.form("OPRQ").form("NOTP").form("0000").form("OPRQ").form("F_OP").chunk("0000").end().end().end().end().end().end()
			.end().end()
			.form("OR_P").form("0000").form("OPRQ").form("OBTP").chunk("0000").str("object/a.obt").end().end().end().end().end()
			.form("XORP").form("0000").end().end()
			.form("OVOP").form("0001").chunk("DATA").i8(3).str("greaterEqual").f32(0.0f).end().end().end()
			.form("OVOP").form("0000").chunk("DATA").f32(1.0f).str("less").end().end().end()
			.form("ZZZZ").form("0000").end().end()
		.end();
		seeds.push_back({"list.iff", tree});
	}
	{
		DataFileBuilder tree;
		tree.form("ACTL").form("ZZZZ").chunk("0000").i32(1).end().end().end();
		seeds.push_back({"actions.iff", tree});
	}
	{
		DataFileBuilder tree;
		tree.form("HPMP").form("0002").chunk("DATA").i32(1).i8(0).str("muzzle");
		for (int i = 0; i < 12; ++i)
			tree.f32(i % 4 == 3 ? 1.0f : 0.0f);
		tree.end().end().end();
		seeds.push_back({"hardpoints.iff", tree});
	}
	for (auto const & seed : seeds)
	{
		for (auto const & encoding : {std::make_pair(std::string(".iff"), seed.second.toIff()), std::make_pair(std::string(".xml"), seed.second.toXml())})
		{
			// Each seed name ends in ".iff", so the last four characters are swapped for the
			// encoding's extension; "list.iff" gives "list.iff" and "list.xml".
			std::string const path = std::string(directory) + "/" + seed.first.substr(0, seed.first.size() - 4) + encoding.first;
			FILE * const file = fopen(path.c_str(), "wb");
			ASSERT_TRUE(file) << path;
			// The write result is not checked; only a failed open fails the test.
			fwrite(encoding.second.data(), 1, encoding.second.size(), file);
			fclose(file);
		}
	}
}
