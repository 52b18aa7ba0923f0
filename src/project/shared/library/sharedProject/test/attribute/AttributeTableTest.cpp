/*
 * Checks tables read from tab-separated attribute files through AttributeTableList. Every table
 * starts with an all-zero record, followed by one row per line after the header, and column four
 * is a float. SetUp installs the engine and the list; TearDown runs the exit chain, which leaves
 * the list unable to answer, as the last test shows by running it early. A name with no file,
 * fetched through the list, gets the default table's rows under the requested name and one
 * warning. A table constructed directly from such a name holds only the zero record and warns
 * nothing.
 */
#include "shared/attribute/AttributeTable.h"
#include "shared/attribute/AttributeTableList.h"

#include "shared/core/CallChain.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AttributeTableTestNamespace
{
	// std::to_string prints the float column with six decimals, so 2.5 reads "2.500000" and 0
	// reads "0.000000", while the integer columns print no decimals.
	std::string describe(AttributeTable::Row const & row)
	{
		return std::to_string(row.value0) + " " + std::to_string(row.value1) + " " + std::to_string(row.value2) + " " + std::to_string(row.value3) + " "
			+ std::to_string(row.value4) + " " + std::to_string(row.value5) + " " + std::to_string(row.value6) + " " + std::to_string(row.value7);
	}

	std::vector<std::string> describe(AttributeTable const & table)
	{
		std::vector<std::string> rows;
		for (AttributeTable::Row const & row : table.getRows())
			rows.push_back(describe(row));
		return rows;
	}

	class AttributeTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			AttributeTableList::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Collects the warnings that the tests read through warnings() and
		// countWarningsContaining().
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace AttributeTableTestNamespace;

TEST_F(AttributeTableTest, aZeroRecordComesFirstThenEveryDataRowWithColumnFourAFloat)
{
	// A header line of eight names, then two data lines. The second line's -1 shows negatives are
	// kept, and its 0.25 shows fractions survive in column four.
	m_kit.writeFile("attribute/test.atr", "a\tb\tc\td\te\tf\tg\th\n1\t2\t3\t4\t2.5\t6\t7\t8\n-1\t0\t0\t0\t0.25\t0\t0\t9\n");
	std::shared_ptr<AttributeTable const> const table = AttributeTableList::fetch(CrcString("attribute/test.atr"));
	EXPECT_EQ(describe(*table), (std::vector<std::string>{
		"0 0 0 0 0.000000 0 0 0",
		"1 2 3 4 2.500000 6 7 8",
		"-1 0 0 0 0.250000 0 0 9",
	}));
	EXPECT_TRUE(m_errors.warnings().empty());

	// A header alone, an empty file or none: the zero record only.
	m_kit.writeFile("attribute/header.atr", "a\tb\tc\td\te\tf\tg\th\n");
	m_kit.writeFile("attribute/empty.atr", "");
	for (char const * const name : {"attribute/header.atr", "attribute/empty.atr"})
		EXPECT_EQ(describe(*AttributeTableList::fetch(CrcString(name))), std::vector<std::string>{"0 0 0 0 0.000000 0 0 0"}) << name;
	// Constructed directly rather than fetched, a missing file yields the zero record with no
	// warning and no fallback to the default.
	EXPECT_EQ(describe(*std::make_shared<AttributeTable>(CrcString("attribute/nowhere.atr"))), std::vector<std::string>{"0 0 0 0 0.000000 0 0 0"});
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(AttributeTableTest, aMissingTableIsTheDefaultOneWithAWarning)
{
	std::shared_ptr<AttributeTable const> const missing = AttributeTableList::fetch(CrcString("attribute/missing.atr"));
	std::shared_ptr<AttributeTable const> const fallback = std::make_shared<AttributeTable>(CrcString(AttributeTableList::cms_defaultFileName));
	EXPECT_EQ(describe(*missing), describe(*fallback));
	// Two rows means the default file holds a single data line beneath the zero record.
	EXPECT_EQ(missing->getRows().size(), 2u);
	EXPECT_EQ(missing->getName().getStdString(), "attribute/missing.atr");
	EXPECT_EQ(m_errors.countWarningsContaining("attribute/missing.atr"), 1u);
}

TEST_F(AttributeTableTest, theListAnswersOnlyWhileInstalled)
{
	// Running the exit chain here means fetch is called after the list is gone, so it must be
	// fatal with "not installed".
	ExitChain::run();
	EXPECT_FATAL(AttributeTableList::fetch(CrcString("attribute/test.atr")), "not installed");
}
