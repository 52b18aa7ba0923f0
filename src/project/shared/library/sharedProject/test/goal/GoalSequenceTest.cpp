// Goal sequences read from hand-written ".gol" files: look-up by the CRC of a goal's id, the
// default file under a missing name, the editing form, saving, and a reload that fails
// part-way; and the goal id's operations.
#include "GoalTestKit.h"

#include "shared/goal/FileResourceGoalSequence.h"
#include "shared/goal/FileResourceGoalSequenceList.h"
#include "shared/goal/GoalId.h"
#include "shared/goal/GoalTemplate.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"

#include "testSupport/DataFileBuilderWriter.h"

using namespace GoalTestKit;

namespace GoalSequenceTestNamespace
{
	// Builds "id/name" strings in the sequence's order, so a goal with an empty id shows as
	// "/name" and duplicates stay visible.
	std::vector<std::string> goalNames(GoalSequence const & sequence)
	{
		std::vector<std::string> names;
		for (std::shared_ptr<GoalTemplate const> const & goal : sequence.getGoalTemplates())
			names.push_back(goal->getId().getStdString() + "/" + goal->getName());
		return names;
	}

	class GoalSequenceTest : public GoalTest
	{
	protected:
		// Writes the IFF bytes into the kit under the name and then fetches by the CRC of that
		// same name, so the file must be in place before the fetch.
		std::shared_ptr<FileResourceGoalSequence const> fetchWritten(char const * const name, DataFileBuilder const & file)
		{
			m_kit.writeFile(name, file.toIff());
			return FileResourceGoalSequenceList::fetch(CrcString(name));
		}
	};
}

using namespace GoalSequenceTestNamespace;

// Equality compares both numbers, so each EXPECT_NE changes just one of them; a default id and a
// cleared one both equal {0, 0}.
TEST(GoalIdOperations, setClearAndEqualityCoverBothValues)
{
	GoalId id;
	EXPECT_EQ(id, (GoalId{0, 0}));
	id.set(3, 4);
	EXPECT_EQ(id.getSequenceId(), 3u);
	EXPECT_EQ(id.getGoalId(), 4u);
	EXPECT_NE(id, (GoalId{3, 5}));
	EXPECT_NE(id, (GoalId{2, 4}));
	id.clear();
	EXPECT_EQ(id, GoalId());
}

TEST_F(GoalSequenceTest, anEmptyFormHasNoGoalsAndFindsNothing)
{
	// An empty goal list still gives a sequence, named by the requested path rather than by any
	// content.
	std::shared_ptr<FileResourceGoalSequence const> const sequence = fetchWritten("goal/empty.gol", sequenceFile({}));
	EXPECT_TRUE(sequence->getGoalTemplates().empty());
	// Neither goal id 0 nor the CRC of a real id matches anything when there are no goals.
	for (uint32 const goalId : {0u, CrcString("a").getCrc()})
		EXPECT_FALSE(sequence->getGoalTemplate(goalId));
	EXPECT_EQ(sequence->getName(), CrcString("goal/empty.gol"));
}

TEST_F(GoalSequenceTest, theFirstGoalOfAnIdAnswersAndAnEmptyIdHasGoalIdZero)
{
	std::shared_ptr<FileResourceGoalSequence const> const sequence =
		fetchWritten("goal/twice.gol", sequenceFile({{"kill", "Earlier"}, {"", "Unnamed"}, {"kill", "Later"}}));
	EXPECT_EQ(goalNames(*sequence), (std::vector<std::string>{"kill/Earlier", "/Unnamed", "kill/Later"}));
	ASSERT_TRUE(sequence->getGoalTemplate(CrcString("kill").getCrc()));
	// When an id repeats, the look-up returns the earlier goal, "Earlier", while getGoalTemplates
	// still lists all three.
	EXPECT_EQ(sequence->getGoalTemplate(CrcString("kill").getCrc())->getName(), "Earlier");
	ASSERT_TRUE(sequence->getGoalTemplate(0));
	EXPECT_EQ(sequence->getGoalTemplate(0)->getName(), "Unnamed");
	EXPECT_FALSE(sequence->getGoalTemplate(CrcString("other").getCrc()));
	// Reached through the sequence interface as well.
	GoalSequence const & asSequence = *sequence;
	EXPECT_EQ(asSequence.getName(), CrcString("goal/twice.gol"));
}

TEST_F(GoalSequenceTest, aMissingFileGivesTheDefaultGoalsUnderTheRequestedName)
{
	// Nothing was written under this name, so the list falls back to the default file: it keeps
	// the requested name but reports the default's file name.
	std::shared_ptr<FileResourceGoalSequence const> const sequence = FileResourceGoalSequenceList::fetch(CrcString("goal/lost.gol"));
	EXPECT_EQ(goalNames(*sequence), (std::vector<std::string>{"default/Goal"}));
	EXPECT_EQ(sequence->getName().getCrc(), CrcString("goal/lost.gol").getCrc());
	EXPECT_EQ(sequence->getFileName(), CrcString(FileResourceGoalSequenceList::cms_defaultFileName));
	// Exactly one warning is raised by the fallback, and it names both the missing and the default
	// file.
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining("specifies file resource goal/lost.gol which does not exist, fetching default file resource goal/default.gol"));
}

TEST_F(GoalSequenceTest, theEditingFormReplacesTheGoalsOnlyWhenItHoldsTheList)
{
	// fetch gives a const sequence; the cast is needed to call decodeData, which changes the goals
	// in place.
	std::shared_ptr<FileResourceGoalSequence> const sequence =
		std::const_pointer_cast<FileResourceGoalSequence>(fetchWritten("goal/edit.gol", sequenceFile({{"a", "First"}, {"b", "Second"}})));
	DataEncoder encoder;
	// The encoder holds one "Goals" list element per goal, in order, so elements[1] is the goal
	// "b".
	sequence->encodeData(encoder);
	std::vector<DataEncoder> elements;
	ASSERT_TRUE(encoder.getList("Goals", elements));
	ASSERT_EQ(elements.size(), 2u);
	CrcString id;
	EXPECT_TRUE(elements[1].getString("id", id));
	EXPECT_EQ(id, CrcString("b"));

	// An encoder without a "Goals" list leaves the goals unchanged.
	sequence->decodeData(DataEncoder());
	EXPECT_EQ(goalNames(*sequence), (std::vector<std::string>{"a/First", "b/Second"}));

	DataEncoder reordered;
	// A list with the elements swapped reorders the goals, and an empty list below removes them
	// all.
	reordered.setList("Goals", DataEncoder(), {elements[1], elements[0]});
	sequence->decodeData(reordered);
	EXPECT_EQ(goalNames(*sequence), (std::vector<std::string>{"b/Second", "a/First"}));

	DataEncoder emptied;
	emptied.setList("Goals", DataEncoder(), {});
	sequence->decodeData(emptied);
	EXPECT_TRUE(sequence->getGoalTemplates().empty());
}

TEST_F(GoalSequenceTest, aSavedSequenceReadsBackEqualAndIsLaidOutByHand)
{
	std::vector<Goal> const goals = {{"a", "First", "icon/a.icn", "0003", 1, true}, {"b", "Second", "icon/b.icn", "0000"}};
	std::shared_ptr<FileResourceGoalSequence const> const sequence = fetchWritten("goal/saved.gol", sequenceFile(goals));

	// Written by hand, the older goal comes back as "0003" with the action it lacked.
	DataFileBuilderWriter recorded;
	// Saving writes every goal at version "0003", so the goal read as "0000" is expected back as
	// "0003" with the fields of that version.
	sequence->save(recorded);
	std::vector<Goal> written = goals;
	written[1].version = "0003";
	EXPECT_EQ(recorded.getTree().describe(), sequenceFile(written).describe());

	// The second save goes as XML into the kit's directory, and the sequence fetched from there
	// must match the original's ids, names, completion-message flag and prerequisites.
	XmlDataFileWriter writer((m_kit.getPath() + "/goal/resaved.gol").c_str());
	sequence->save(writer);
	std::shared_ptr<FileResourceGoalSequence const> const reread = FileResourceGoalSequenceList::fetch(CrcString("goal/resaved.gol"));
	EXPECT_EQ(goalNames(*reread), goalNames(*sequence));
	EXPECT_TRUE(reread->getGoalTemplates()[0]->getSystemMessageOnCompletion());
	EXPECT_EQ(reread->getGoalTemplates()[0]->getPrerequisites().size(), 1u);
	EXPECT_TRUE(reread->getGoalTemplates()[1]->getPrerequisites().empty());
}

TEST_F(GoalSequenceTest, aReloadThatFailsPartWayKeepsTheGoalsItHad)
{
	std::shared_ptr<FileResourceGoalSequence> const sequence =
		std::const_pointer_cast<FileResourceGoalSequence>(fetchWritten("goal/reload.gol", sequenceFile({{"a", "First"}})));
	// The new file has a good first goal and a bad second one; the reload is fatal at the bad
	// goal, and the sequence still holds only "a/First", not the partly read "b/Second".
	m_kit.writeFile("goal/reload.gol", sequenceFile({{"b", "Second"}, {"c", "Broken", "", "0009"}}).toIff());
	EXPECT_FATAL(sequence->reload(), "unknown version tag 0009");
	EXPECT_EQ(goalNames(*sequence), (std::vector<std::string>{"a/First"}));

	m_kit.writeFile("goal/reload.gol", sequenceFile({{"b", "Second"}}).toIff());
	sequence->reload();
	EXPECT_EQ(goalNames(*sequence), (std::vector<std::string>{"b/Second"}));
	// A whole sequence file at version "0001" is fatal too, not only a bad goal inside one.
	m_kit.writeFile("goal/reload.gol", sequenceFile({}, "0001").toIff());
	EXPECT_FATAL(sequence->reload(), "unknown version tag 0001");
}

TEST_F(GoalSequenceTest, validationNamesTheSequenceInEachGoalsWarnings)
{
	std::shared_ptr<FileResourceGoalSequence const> const sequence = fetchWritten("goal/check.gol", sequenceFile({{"a", ""}}));
	// Clearing drops any warnings raised while fetching, so only what validate reports is checked.
	m_errors.clear();
	sequence->validate();
	// A goal with an empty name warns, and the warning names both the goal's id and the sequence's
	// file.
	EXPECT_TRUE(m_errors.hasWarningContaining("GoalTemplate (a) in sequence (goal/check.gol) has no name."));
}
