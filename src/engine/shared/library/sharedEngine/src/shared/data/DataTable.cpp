/*
 * Loads a tab-separated text table in full at construction, as a vector of rows of trimmed cell
 * strings, and answers lookups by index or by heading. A lookup by heading finds the column in row
 * 0 and then takes the index path, so the range checks in getString apply to every lookup. getInt
 * and getFloat convert the cell text on each call.
 */
#include "shared/data/DataTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

DataTable::DataTable(CrcString const & fileName) :
	FileResource(fileName),
	m_rows()
{
	std::shared_ptr<File> const file = FileSystem::open(fileName, false, true, true);
	FileContents const contents = file->readEntireFileAndClose();
	// A negative length is treated as zero, which gives empty text and so a table with no rows.
	std::string const text(reinterpret_cast<char const *>(contents.data.get()), static_cast<size_t>(contents.length > 0 ? contents.length : 0));

	std::vector<std::string> lines;
	StringUtilities::split(text, "\n", lines);

	// Line 0 fixes the column count, even when it is empty and so makes no row.
	size_t numberOfColumns = 0;
	for (size_t i = 0; i < lines.size(); ++i)
	{
		std::string const & line = lines[i];
		if (line.empty())
			continue;

		std::vector<std::string> cells;
		StringUtilities::split(line, "\t", cells);
		for (std::string & cell : cells)
			StringUtilities::trim(cell);

		if (i == 0)
			numberOfColumns = cells.size();
		else
			FATAL(cells.size() != numberOfColumns, ("%s: Row %zd should have %zd columns (found %zd) [%s]", getName().getString(), i, numberOfColumns, cells.size(), line.c_str()));
		// Row 0 is stored like any other row, so a heading row is counted by getNumberOfRows and
		// returned by getString(0, column).
		m_rows.push_back(std::move(cells));
	}
}

DataTable::~DataTable() = default;

int32 DataTable::getNumberOfRows() const
{
	return static_cast<int32>(m_rows.size());
}

int32 DataTable::getNumberOfColumns() const
{
	// Every stored row has the width of the first stored row, because the constructor checks each
	// line against it.
	return m_rows.empty() ? 0 : static_cast<int32>(m_rows.front().size());
}

std::string const & DataTable::getString(int32 const row, int32 const column) const
{
	FATAL(row < 0 || row >= getNumberOfRows(), ("%s: row %d out of range (%d)", getName().getString(), static_cast<int>(row), static_cast<int>(getNumberOfRows())));
	FATAL(column < 0 || column >= getNumberOfColumns(), ("%s: column %d out of range (%d)", getName().getString(), static_cast<int>(column), static_cast<int>(getNumberOfColumns())));
	return m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

int32 DataTable::getInt(int32 const row, int32 const column) const
{
	return StringUtilities::toInt(getString(row, column).c_str());
}

float DataTable::getFloat(int32 const row, int32 const column) const
{
	return StringUtilities::toFloat(getString(row, column).c_str());
}

int32 DataTable::findColumn(std::string const & heading) const
{
	if (m_rows.empty())
		return -1;
	std::vector<std::string> const & headings = m_rows.front();
	// A linear scan with exact, case-sensitive comparison; when headings repeat, the leftmost one
	// wins.
	for (size_t column = 0; column < headings.size(); ++column)
		if (headings[column] == heading)
			return static_cast<int32>(column);
	return -1;
}

int32 DataTable::getColumnOrFatal(std::string const & heading) const
{
	int32 const column = findColumn(heading);
	FATAL(column < 0, ("%s: no column is headed '%s'", getName().getString(), heading.c_str()));
	return column;
}

std::string const & DataTable::getString(int32 const row, std::string const & heading) const
{
	return getString(row, getColumnOrFatal(heading));
}

int32 DataTable::getInt(int32 const row, std::string const & heading) const
{
	return getInt(row, getColumnOrFatal(heading));
}

float DataTable::getFloat(int32 const row, std::string const & heading) const
{
	return getFloat(row, getColumnOrFatal(heading));
}
