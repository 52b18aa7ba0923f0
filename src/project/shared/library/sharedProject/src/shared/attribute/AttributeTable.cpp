/*
 * Loads an attribute table's rows into Row records at construction and hands them out read-only.
 * m_rows starts with one zeroed record, so data-table row r becomes record r.
 */
#include "shared/attribute/AttributeTable.h"

#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/file/FileSystem.h"

AttributeTable::AttributeTable(CrcString const & fileName) :
	FileResource(fileName),
	m_rows(1)
{
	// The data table list has no default: only a file that is there may be asked of it.
	if (!FileSystem::exists(fileName, true))
		return;
	std::shared_ptr<DataTable const> const table = DataTableList::fetch(fileName);
	// Starting at 1 skips the header row; a table holding only the header leaves just the zeroed
	// record.
	for (int32 row = 1; row < table->getNumberOfRows(); ++row)
	{
		// Columns 0 to 3 and 5 to 7 are read as integers, column 4 as a float.
		Row & record = m_rows.emplace_back();
		record.value0 = table->getInt(row, 0);
		record.value1 = table->getInt(row, 1);
		record.value2 = table->getInt(row, 2);
		record.value3 = table->getInt(row, 3);
		record.value4 = table->getFloat(row, 4);
		record.value5 = table->getInt(row, 5);
		record.value6 = table->getInt(row, 6);
		record.value7 = table->getInt(row, 7);
	}
}

AttributeTable::~AttributeTable() = default;

std::vector<AttributeTable::Row> const & AttributeTable::getRows() const
{
	return m_rows;
}
