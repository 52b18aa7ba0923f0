// The roll simulation of a loot table written to a file in a temporary directory, with the
// number of rolls configured: the lines it writes, no progress for few rolls, only the headings
// for none, a file that cannot be opened, and the progress figures of very many rolls.
#include "LootTestKit.h"

#include "testSupport/ScopedWorkingDirectory.h"
#include "testSupport/TemporaryDirectory.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace LootTestKit;

namespace LootSimulationTestNamespace
{
	std::string readText(std::string const & path)
	{
		std::ifstream in(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	class LootSimulationTest : public LootTest
	{
	protected:
		explicit LootSimulationTest(int const rolls) :
			m_rolls(rolls)
		{
		}

		std::string extraConfiguration() const override
		{
			return "[SharedProject/LootTable]\nsimulateNumberOfRolls=" + std::to_string(m_rolls) + "\n";
		}

		void SetUp() override
		{
			LootTest::SetUp();
			writeItem("item/sword.itm", "rare");
			LootTableFile file;
			file.lists = {{0.5f, {"item/sword.itm"}}};
			m_table = readTable("loot/simulated.ltb", file);
			m_errors.clear();
		}

		// Into "rolls.txt" of the temporary directory: names are lowercased when written, so the
		// name is given relative to it.
		std::string simulate()
		{
			ScopedWorkingDirectory const inside(m_directory.getPath());
			m_table->simulateLootRolls(CrcString("rolls.txt"));
			return readText("rolls.txt");
		}

		int m_rolls;
		std::shared_ptr<LootTable> m_table;
		TemporaryDirectory m_directory;
	};

	class LootSimulationFiveRollsTest : public LootSimulationTest
	{
	protected:
		LootSimulationFiveRollsTest() : LootSimulationTest(5) {}
	};

	class LootSimulationNoRollsTest : public LootSimulationTest
	{
	protected:
		LootSimulationNoRollsTest() : LootSimulationTest(0) {}
	};
}

using namespace LootSimulationTestNamespace;

TEST_F(LootSimulationFiveRollsTest, countsEveryRollByRarityAndItemWithoutProgressLines)
{
	EXPECT_EQ(simulate(), "LootTable\tloot/simulated.ltb\nRolls\t5\n\nRarity\tCount\tPercentage\nrare\t5\t100.00\n\nItem\tCount\tPercentage\nitem/sword.itm\t5\t100.00\n");
	EXPECT_TRUE(m_errors.informations().empty());
	EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>());
}

TEST_F(LootSimulationFiveRollsTest, aFileThatCannotBeOpenedWarnsAndWritesNothing)
{
	ScopedWorkingDirectory const inside(m_directory.getPath());
	m_table->simulateLootRolls(CrcString("missing/rolls.txt"));
	EXPECT_EQ(m_errors.takeWarnings(), (std::vector<std::string>{"Error: cannot open missing/rolls.txt for writing"}));
	struct stat status;
	EXPECT_NE(stat("missing", &status), 0);
}

TEST_F(LootSimulationNoRollsTest, writesOnlyTheHeadings)
{
	EXPECT_EQ(simulate(), "LootTable\tloot/simulated.ltb\nRolls\t0\n\nRarity\tCount\tPercentage\n\nItem\tCount\tPercentage\n");
}

TEST(LootSimulationProgress, isTenTimesTheRollOverATenthOfTheRollsInSixtyFourBits)
{
	struct Case
	{
		int roll, rolls, expected;
	};
	// Ten times the roll leaves 32 bits from 214,748,365 on.
	Case const cases[] = {{0, 5, 0}, {4, 5, 0}, {0, 100, 0}, {9, 100, 9}, {10, 100, 10}, {99, 100, 99}, {99999, 100000, 99},
		{214748365, 400000000, 53}, {2147483646, 2147483647, 100}};
	for (Case const & test : cases)
		EXPECT_EQ(LootTable::getSimulationProgress(test.roll, test.rolls), test.expected) << test.roll << " of " << test.rolls;
}
