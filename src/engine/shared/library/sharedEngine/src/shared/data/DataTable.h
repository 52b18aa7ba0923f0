#ifndef INCLUDED_DataTable_H
#define INCLUDED_DataTable_H

#include "shared/resource/FileResource.h"

#include <string>
#include <vector>

// A table that designers edit in a spreadsheet: plain text, one row per line, cells split
// at single tabs and trimmed. The first line fixes the number of columns; empty lines are
// skipped; a line with another number of cells is fatal. Fetched through DataTableList.
class DataTable : public FileResource
{
public:
	// Loads at once; a missing file is the file system's fatal report.
	explicit DataTable(CrcString const & fileName);
	~DataTable() override;

	int32 getNumberOfRows() const;
	// The cell count of row 0, or 0 without rows.
	int32 getNumberOfColumns() const;

	// Out-of-range rows and columns are fatal.
	std::string const & getString(int32 row, int32 column) const;
	int32 getInt(int32 row, int32 column) const;
	float getFloat(int32 row, int32 column) const;

	// Tables whose row 0 holds column headings: the index of the heading, -1 when none is
	// equal; the lookups by heading are fatal for an unknown one.
	int32 findColumn(std::string const & heading) const;
	std::string const & getString(int32 row, std::string const & heading) const;
	int32 getInt(int32 row, std::string const & heading) const;
	float getFloat(int32 row, std::string const & heading) const;

private:
	int32 getColumnOrFatal(std::string const & heading) const;

	std::vector<std::vector<std::string>> m_rows;
};

#endif
