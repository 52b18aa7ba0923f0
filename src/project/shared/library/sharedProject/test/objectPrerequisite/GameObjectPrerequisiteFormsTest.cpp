// The forms of the game library's prerequisite kinds: every kind's defaults written in its
// shape, its forms written by hand read in both encodings and written back as written, and
// the reading failures the kinds share.
#include "GameObjectPrerequisiteTestKit.h"

#include "shared/objectPrerequisite/ComparisonObjectPrerequisite.h"

#include <algorithm>

using namespace GameObjectPrerequisiteTestKit;

namespace GameObjectPrerequisiteFormsTestNamespace
{
	// The alias names this file's suite while sharing the fixture's set-up.
	typedef GameObjectPrerequisiteTest GameObjectPrerequisiteFormsTest;
}

using namespace GameObjectPrerequisiteFormsTestNamespace;

TEST_F(GameObjectPrerequisiteFormsTest, everyKindIsMadeWithItsDefaultsWritesThemInItsShapeAndReadsThemBackInBothEncodings)
{
	std::vector<KindCase> const cases = makeKindCases();
	// 32 is the number of entries makeKindCases builds; the ASSERT stops the test before the loop
	// if that list grows or shrinks.
	ASSERT_EQ(cases.size(), 32u);
	for (KindCase const & c : cases)
	{
		SCOPED_TRACE(c.tag);
		std::shared_ptr<ObjectPrerequisite> const made = ObjectPrerequisiteFactory::createByTag(tagFromText(c.tag));
		ASSERT_TRUE(made);
		EXPECT_STREQ(made->getName(), c.className);
		EXPECT_EQ(made->describe(), c.defaultDescription);
		EXPECT_EQ(written(*made).toXml(), c.defaults.toXml());
		// The game library's set-up installs it under its class name, by which the editor makes it.
		EXPECT_TRUE(std::any_of(SetupSharedProject::getSteps().begin(), SetupSharedProject::getSteps().end(), [&c](SetupSharedProject::Step const & step) {
			return step.install && std::string(step.className) == c.className;
		}));
		// Made by class name rather than tag, it must write the same defaults as the one made by
		// tag.
		std::shared_ptr<ObjectPrerequisite> const byName = ObjectPrerequisiteFactory::createByName(c.className);
		ASSERT_TRUE(byName);
		EXPECT_EQ(written(*byName).toXml(), c.defaults.toXml());

		// Defaults are read in all three encodings, while the samples below are read only in Iff
		// and Xml; each read must describe as the made default does.
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			std::shared_ptr<ObjectPrerequisite const> const read = GameObjectPrerequisiteTestKit::read(c.defaults, encoding);
			ASSERT_TRUE(read);
			EXPECT_EQ(read->describe(), c.defaultDescription);
		}
		// throughXmlWriter reads the text of the engine's own XML writer, not the builder's XML,
		// so a second writing path is checked.
		EXPECT_EQ(throughXmlWriter(*made)->describe(), c.defaultDescription);
	}
}

TEST_F(GameObjectPrerequisiteFormsTest, everyKindReadsItsValuesWrittenByHandAndWritesThemBackAsWritten)
{
	for (KindCase const & c : makeKindCases())
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			SCOPED_TRACE(c.tag);
			std::shared_ptr<ObjectPrerequisite const> const read = GameObjectPrerequisiteTestKit::read(c.sample, encoding);
			ASSERT_TRUE(read);
			EXPECT_EQ(read->describe(), c.sampleDescription);
			// Writing back must reproduce the hand-written tree exactly, field names and order
			// included, not just its meaning.
			EXPECT_EQ(written(*read).toXml(), c.sample.toXml());
			EXPECT_EQ(throughXmlWriter(*read)->describe(), c.sampleDescription);
		}
}

TEST_F(GameObjectPrerequisiteFormsTest, comparisonWordsReadWithoutRegardToCaseButWholeAndTheOtherFailuresAreFatal)
{
	// word, code
	std::pair<char const *, int32> const words[] = {
		{"false", 0}, {"EQUAL", 1}, {"NotEqual", 2}, {"less", 3}, {"LESS", 3}, {"lessequal", 4}, {"LessEqual", 4},
		{"Greater", 5}, {"greaterEQUAL", 6},
	};
	// Both layouts read the word the same way: LEVP's form holds rhs then word, and UGOP's chunk
	// holds word then rhs. Case is ignored, so "LESS" gives 3, and "false" gives code 0.
	for (auto const & [word, code] : words)
	{
		std::shared_ptr<ComparisonObjectPrerequisite<int32> const> const level = std::dynamic_pointer_cast<ComparisonObjectPrerequisite<int32> const>(read(comparisonForm("LEVP", 3, word)));
		ASSERT_TRUE(level) << word;
		EXPECT_EQ(level->getComparisonType(), code) << word;
		std::shared_ptr<ComparisonObjectPrerequisite<int32> const> const gold = std::dynamic_pointer_cast<ComparisonObjectPrerequisite<int32> const>(read(comparisonChunk("UGOP", word, 3)));
		ASSERT_TRUE(gold) << word;
		EXPECT_EQ(gold->getComparisonType(), code) << word;
	}

	// Only whole words match: "lessEq", "less than" and the empty word each end the read with a
	// fatal message naming the file and the text.
	EXPECT_FATAL(read(comparisonForm("LEVP", 3, "lessEq")), "object/conditions.iff: unknown compare function lessEq");
	EXPECT_FATAL(read(comparisonChunk("UPLO", "less than", 3)), "object/conditions.iff: unknown compare function less than");
	EXPECT_FATAL(read(ratioForm(0.5f, "")), "object/conditions.iff: unknown compare function ");

	// Every shape refuses another version.
	DataFileBuilder comparison;
	// The six trees cover a comparison form, a comparison chunk, an empty chunk, a name chunk, a
	// name form and a range form, each at version 0001. The expected fatal text is only a prefix,
	// with the path following it.
	comparison.form("KILP").form("0001").chunk("DATA").i32(1).str("less").end().end().end();
	DataFileBuilder chunk;
	chunk.form("UGOP").chunk("0001").str("less").i32(1).end().end();
	DataFileBuilder empty;
	empty.form("EFEO").chunk("0001").end().end();
	DataFileBuilder name;
	name.form("HZFO").chunk("0001").str("gate_open").end().end();
	DataFileBuilder nameForm;
	nameForm.form("HACP").form("0001").chunk("DATA").str("first_blood").end().end().end();
	DataFileBuilder range;
	range.form("OEWR").form("0001").end().end();
	for (DataFileBuilder const * const tree : {&comparison, &chunk, &empty, &name, &nameForm, &range})
		EXPECT_FATAL(read(*tree), "[object/conditions.iff] unknown version tag 0001, path=[");

	// A form cut short throws rather than reading past its end.
	DataFileBuilder cut;
	// The DATA chunk holds rhs 5 but no word, so reading the word would run past the chunk's end.
	cut.form("DPVP").form("0000").chunk("DATA").i32(5).end().end().end();
	EXPECT_ANY_THROW(read(cut));
}
