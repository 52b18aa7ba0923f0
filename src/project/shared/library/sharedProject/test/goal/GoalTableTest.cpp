// The goal table over hand-written table and sequence files: data sequences by the CRC of
// their names, generated ones beside them, look-ups that find nothing, a load that fails
// part-way; and the shared goal property template.
#include "GoalTestKit.h"

#include "shared/goal/FileResourceGoalSequence.h"
#include "shared/goal/GoalId.h"
#include "shared/goal/GoalPropertyTemplate.h"
#include "shared/goal/GoalTable.h"
#include "shared/goal/GoalTemplate.h"
#include "shared/player/PlayerPropertyTemplate.h"

#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

using namespace GoalTestKit;

namespace GoalTableTestNamespace
{
	// A generated sequence of one goal of the given id.
	class GeneratedSequence : public GoalSequence
	{
	public:
		// Holds one goal with the id "made" and the name "Made", with no icon, no prerequisites
		// and the completion message off.
		explicit GeneratedSequence(char const * const name) :
			m_name(name),
			m_goals{std::make_shared<GoalTemplate const>(CrcString("made"), "Made", CrcString(), false, ObjectPrerequisite::List(), nullptr, nullptr)}
		{
		}

		CrcString const & getName() const override { return m_name; }
		GoalTemplates const & getGoalTemplates() const override { return m_goals; }
		std::shared_ptr<GoalTemplate const> getGoalTemplate(uint32 const goalId) const override
		{
			// Only the CRC of "made" finds the goal; any other id, 0 included, gives nullptr.
			return goalId == m_goals[0]->getId().getCrc() ? m_goals[0] : nullptr;
		}

	private:
		CrcString m_name;
		GoalTemplates m_goals;
	};

	// The table and sequences are keyed by the CRC of a name, so the tests build every id from
	// names.
	uint32 crc(char const * const text)
	{
		return CrcString(text).getCrc();
	}

	class GoalTableTest : public GoalTest
	{
	protected:
		void SetUp() override
		{
			// Both sequence files are written before GoalTest::SetUp runs, so they exist for the
			// base set-up and for every test body: a.gol has two goals, b.gol one.
			m_kit.writeFile("goal/a.gol", sequenceFile({{"first", "First"}, {"second", "Second"}}).toIff());
			m_kit.writeFile("goal/b.gol", sequenceFile({{"third", "Third"}}).toIff());
			GoalTest::SetUp();
		}

		void loadTable(std::vector<std::string> const & sequences)
		{
			// Writes the table file as XML under the name GoalTable reads, then loads it,
			// replacing what the table held.
			m_kit.writeFile(GoalTable::cms_fileName, goalTableFile(sequences).toXml());
			GoalTable::load();
		}
	};
}

using namespace GoalTableTestNamespace;

TEST_F(GoalTableTest, theKitsTableHoldsTheDefaultSequence)
{
	// Without loadTable the table comes from the kit's own file, which lists one data sequence.
	ASSERT_EQ(GoalTable::getDataSequences().size(), 1u);
	// A goal is found by the pair of the sequence file's CRC and the goal id's CRC.
	std::shared_ptr<GoalTemplate const> const goal = GoalTable::getGoalTemplate(GoalId{crc("goal/default.gol"), crc("default")});
	ASSERT_TRUE(goal);
	EXPECT_EQ(goal->getName(), "Goal");
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(GoalTableTest, aFileNamedTwiceIsListedTwiceAndMappedOnce)
{
	// Naming a.gol twice gives three entries in the data list, but both a.gol entries point to the
	// same sequence, and look-up by name finds that one.
	loadTable({"goal/a.gol", "goal/b.gol", "goal/a.gol"});
	ASSERT_EQ(GoalTable::getDataSequences().size(), 3u);
	EXPECT_EQ(GoalTable::getDataSequences()[0], GoalTable::getDataSequences()[2]);
	EXPECT_EQ(GoalTable::getGoalSequence(crc("goal/a.gol")), GoalTable::getDataSequences()[0]);
	EXPECT_EQ(GoalTable::getGoalTemplate(GoalId{crc("goal/a.gol"), crc("second")})->getName(), "Second");
	EXPECT_EQ(GoalTable::getGoalTemplate(GoalId{crc("goal/b.gol"), crc("third")})->getName(), "Third");

	struct Case
	{
		char const * what;
		GoalId id;
	};
	// Each case fails differently: an unknown sequence, a goal that is in b.gol but looked up in
	// a.gol, and the default id {0, 0}.
	for (Case const & c : {Case{"an unknown sequence", GoalId{crc("goal/c.gol"), crc("first")}}, Case{"an unknown goal", GoalId{crc("goal/a.gol"), crc("third")}},
			Case{"nothing", GoalId()}})
	{
		SCOPED_TRACE(c.what);
		EXPECT_FALSE(GoalTable::getGoalTemplate(c.id));
	}
	EXPECT_FALSE(GoalTable::getGoalSequence(crc("goal/c.gol")));
}

TEST_F(GoalTableTest, generatedSequencesStandBesideTheDataOnesAndNeverShareAnId)
{
	// An empty table leaves no data sequences, so the generated one is the only sequence to look
	// up.
	loadTable({});
	EXPECT_TRUE(GoalTable::getDataSequences().empty());
	std::shared_ptr<GoalSequence const> const generated = std::make_shared<GeneratedSequence>("mission/hunt.mis");
	GoalTable::addGeneratedGoalSequence(generated);
	EXPECT_EQ(GoalTable::getGoalSequence(crc("mission/hunt.mis")), generated);
	EXPECT_EQ(GoalTable::getGoalTemplate(GoalId{crc("mission/hunt.mis"), crc("made")})->getName(), "Made");
	// Adding a second generated sequence under the same name is fatal, and the message gives the
	// name's CRC.
	EXPECT_FATAL(GoalTable::addGeneratedGoalSequence(std::make_shared<GeneratedSequence>("mission/hunt.mis")),
		"Attempted to add goal sequence " + std::to_string(crc("mission/hunt.mis")) + " that has already been added as a generated sequence.");

	// Each load starts the generated sequences afresh.
	loadTable({"goal/a.gol"});
	EXPECT_TRUE(GoalTable::getGeneratedSequences().empty());
	EXPECT_FALSE(GoalTable::getGoalSequence(crc("mission/hunt.mis")));
	// A generated sequence named like a data sequence is fatal, and nothing is added.
	EXPECT_FATAL(GoalTable::addGeneratedGoalSequence(std::make_shared<GeneratedSequence>("goal/a.gol")),
		"Attempted to add goal sequence " + std::to_string(crc("goal/a.gol")) + " that already exists in data.");
	EXPECT_TRUE(GoalTable::getGeneratedSequences().empty());
}

TEST_F(GoalTableTest, aLoadThatFailsPartWayLeavesTheTableAsItWas)
{
	loadTable({"goal/a.gol"});
	std::shared_ptr<GoalSequence const> const generated = std::make_shared<GeneratedSequence>("mission/hunt.mis");
	GoalTable::addGeneratedGoalSequence(generated);
	// broken.gol holds a goal at version "0009"; the table lists b.gol before it, so b.gol is read
	// before the failure.
	m_kit.writeFile("goal/broken.gol", sequenceFile({{"x", "X", "", "0009"}}).toIff());
	m_kit.writeFile(GoalTable::cms_fileName, goalTableFile({"goal/b.gol", "goal/broken.gol"}).toXml());
	// After the fatal load, a.gol is still there, b.gol is not, and the generated sequence added
	// before it is kept.
	EXPECT_FATAL(GoalTable::load(), "unknown version tag 0009");
	EXPECT_TRUE(GoalTable::getGoalSequence(crc("goal/a.gol")));
	EXPECT_FALSE(GoalTable::getGoalSequence(crc("goal/b.gol")));
	EXPECT_EQ(GoalTable::getGoalSequence(crc("mission/hunt.mis")), generated);

	DataFileBuilder otherVersion;
	// A table file at version "0001" is fatal as well, and the earlier table again stays.
	otherVersion.form("GOLT").chunk("0001").end().end();
	m_kit.writeFile(GoalTable::cms_fileName, otherVersion.toXml());
	EXPECT_FATAL(GoalTable::load(), "unknown version tag 0001");
	EXPECT_TRUE(GoalTable::getGoalSequence(crc("goal/a.gol")));
}

TEST_F(GoalTableTest, theGoalPropertyTemplateWantsThePlayerPropertyAndMakesNoProperty)
{
	std::shared_ptr<GoalPropertyTemplate> const goalProperty = std::make_shared<GoalPropertyTemplate>(CrcString("object/player.obt"));
	// The template's own tag and its base-property tag are both "GOLP".
	EXPECT_EQ(goalProperty->getTag(), makeTag("GOLP"));
	EXPECT_EQ(goalProperty->getBasePropertyTag(), makeTag("GOLP"));
	std::shared_ptr<ObjectTemplate> const objectTemplate = std::make_shared<ObjectTemplate>(CrcString("object/player.obt"));
	objectTemplate->addBasePropertyTemplate(goalProperty, false);
	// An object made from a template holding only the goal property has no properties.
	EXPECT_EQ(objectTemplate->createObject()->getNumberOfProperties(), 0);

	m_errors.clear();
	// Validation warns once while the object template has no player property.
	goalProperty->validateForObjectTemplate(*objectTemplate);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("GoalPropertyTemplate should only be added to objects that have a PlayerProperty"), std::string::npos);

	// Once a PlayerPropertyTemplate is added, the same validation gives no warning.
	objectTemplate->addBasePropertyTemplate(std::make_shared<PlayerPropertyTemplate>(CrcString("object/player.obt")), false);
	m_errors.clear();
	goalProperty->validateForObjectTemplate(*objectTemplate);
	EXPECT_TRUE(m_errors.warnings().empty());
}
