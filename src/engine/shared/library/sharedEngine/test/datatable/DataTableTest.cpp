#include "shared/core/CallChain.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DataTableTestNamespace
{
	class DataTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			m_errors.clear();
		}

		void TearDown() override
		{
			SetupSharedEngine::remove();
		}

		std::shared_ptr<DataTable const> load(std::string const & contents)
		{
			m_kit.writeFile("system/test.tab", contents);
			return DataTableList::fetch(CrcString("system/test.tab"));
		}

		// Every cell, rows joined by "|" and cells by ",".
		static std::string dump(DataTable const & table)
		{
			std::string text;
			for (int32 row = 0; row < table.getNumberOfRows(); ++row)
			{
				if (row > 0)
					text += "|";
				for (int32 column = 0; column < table.getNumberOfColumns(); ++column)
					text += (column > 0 ? "," : "") + table.getString(row, column);
			}
			return text;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace DataTableTestNamespace;

TEST_F(DataTableTest, layoutsReadAsTheirCells)
{
	struct Case
	{
		char const * contents;
		int32 rows;
		int32 columns;
		char const * cells;
	};
	Case const cases[] = {
		{"a\tb\n1\t2\n", 2, 2, "a,b|1,2"},
		// Windows line ends: the carriage return is trimmed off each line's last cell.
		{"a\tb\r\n1\t2\r\n", 2, 2, "a,b|1,2"},
		// No line feed at the end.
		{"a\tb\n1\t2", 2, 2, "a,b|1,2"},
		// Empty lines are skipped; a line of a carriage return alone is a row.
		{"a\tb\n\n\n1\t2\n", 2, 2, "a,b|1,2"},
		{"a\n\r\nb\n", 3, 1, "a||b"},
		// Two tabs make an empty cell, a trailing tab an empty last cell.
		{"a\t\tc\t\n1\t2\t3\t4\n", 2, 4, "a,,c,|1,2,3,4"},
		// Blanks around cells go.
		{" a \t  b\n 1\t2  \n", 2, 2, "a,b|1,2"},
		{"", 0, 0, ""},
		{"\n", 0, 0, ""},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(entry.contents);
		std::shared_ptr<DataTable const> const table = load(entry.contents);
		EXPECT_EQ(table->getNumberOfRows(), entry.rows);
		EXPECT_EQ(table->getNumberOfColumns(), entry.columns);
		EXPECT_EQ(dump(*table), entry.cells);
	}
}

TEST_F(DataTableTest, aRowWithAnotherCellCountIsFatalWithItsLineIndex)
{
	// CRLF ends and empty lines: the index counts every line, the skipped ones too, and the
	// report shows the line as read.
	EXPECT_FATAL(load("name\tlevel\r\n\n\nsword\t3\r\n\nbroken\r\nshield\t1\r\n"), "system/test.tab: Row 5 should have 2 columns (found 1) [broken\r]");
	// A blank line with a CRLF end is not empty: it is a row of one empty cell.
	EXPECT_FATAL(load("name\tlevel\r\n\r\nsword\t3\r\n"), "system/test.tab: Row 1 should have 2 columns (found 1) [\r]");
	EXPECT_FATAL(load("a\tb\n\na\tb\tc\n"), "system/test.tab: Row 2 should have 2 columns (found 3) [a\tb\tc]");
	// An empty first line fixes the column count at 0.
	EXPECT_FATAL(load("\na\tb\n"), "system/test.tab: Row 1 should have 0 columns (found 2) [a\tb]");
}

TEST_F(DataTableTest, cellsReadAsTextIntegersAndFloatsByIndexOrHeading)
{
	std::shared_ptr<DataTable const> const table = load("name\tcount\tscale\r\nsword\t 42 \t4.5e2\r\nshield\t-7x\t-0.25\r\nbow\tmany\t.5\r\n");
	ASSERT_EQ(table->getNumberOfRows(), 4);
	ASSERT_EQ(table->getNumberOfColumns(), 3);

	EXPECT_EQ(table->findColumn("name"), 0);
	EXPECT_EQ(table->findColumn("scale"), 2);
	EXPECT_EQ(table->findColumn("weight"), -1);

	struct Case
	{
		int32 row;
		char const * heading;
		char const * text;
		int32 integer;
		float value;
	};
	Case const cases[] = {
		{1, "name", "sword", 0, 0.0f},
		{1, "count", "42", 42, 42.0f},
		// No exponent form: the float stops at the "e".
		{1, "scale", "4.5e2", 4, 4.5f},
		{2, "count", "-7x", -7, -7.0f},
		{2, "scale", "-0.25", 0, -0.25f},
		{3, "count", "many", 0, 0.0f},
		{3, "scale", ".5", 0, 0.5f},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(std::string(entry.heading) + " of row " + std::to_string(entry.row));
		int32 const column = table->findColumn(entry.heading);
		EXPECT_EQ(table->getString(entry.row, column), entry.text);
		EXPECT_EQ(table->getString(entry.row, entry.heading), entry.text);
		EXPECT_EQ(table->getInt(entry.row, column), entry.integer);
		EXPECT_EQ(table->getInt(entry.row, entry.heading), entry.integer);
		EXPECT_FLOAT_EQ(table->getFloat(entry.row, column), entry.value);
		EXPECT_FLOAT_EQ(table->getFloat(entry.row, entry.heading), entry.value);
	}

	EXPECT_FATAL(table->getString(4, 0), "system/test.tab: row 4 out of range (4)");
	EXPECT_FATAL(table->getInt(-1, 0), "system/test.tab: row -1 out of range (4)");
	EXPECT_FATAL(table->getFloat(0, 3), "system/test.tab: column 3 out of range (3)");
	EXPECT_FATAL(table->getString(0, -1), "system/test.tab: column -1 out of range (3)");
	EXPECT_FATAL(table->getInt(1, "weight"), "system/test.tab: no column is headed 'weight'");
}

TEST_F(DataTableTest, anEmptyTableHasNoCellToRead)
{
	std::shared_ptr<DataTable const> const table = load("");
	EXPECT_FATAL(table->getString(0, 0), "system/test.tab: row 0 out of range (0)");
	EXPECT_EQ(table->findColumn(""), -1);
}

TEST_F(DataTableTest, theListSharesTablesAndHasNoDefaultFile)
{
	std::shared_ptr<DataTable const> const first = load("a\n");
	EXPECT_EQ(DataTableList::fetch(CrcString("system/test.tab")).get(), first.get());
	EXPECT_FATAL(DataTableList::fetch(CrcString("system/missing.tab")), "DataTableList::fetch: file resource system/missing.tab does not exist, and the default file resource name is not specified");
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST(DataTableListTest, fetchingBeforeTheInstallIsFatal)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FALSE(DataTableList::isInstalled());
	EXPECT_FATAL(DataTableList::fetch(CrcString("system/test.tab")), "not installed");
}
