// Reads any bytes as a data table fetched through the data table list, then reads every cell
// of the first rows as text, integer and float, by column and by the heading of row 0.
// Malformed tables may raise fatal reports (a row of another width is one); nothing may touch
// memory it should not.
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace DataTableFuzzNamespace
{
	char const * const cms_fileName = "system/fuzz.tab";
	int32 const cms_rowsRead = 64;

	void readCells(DataTable const & table)
	{
		int32 const rows = std::min(table.getNumberOfRows(), cms_rowsRead);
		for (int32 row = 0; row < rows; ++row)
		{
			for (int32 column = 0; column < table.getNumberOfColumns(); ++column)
			{
				std::string const & heading = table.getString(0, column);
				static_cast<void>(table.getString(row, column));
				static_cast<void>(table.getInt(row, column));
				static_cast<void>(table.getFloat(row, column));
				static_cast<void>(table.findColumn(heading));
				static_cast<void>(table.getInt(row, heading));
				static_cast<void>(table.getFloat(row, heading));
			}
		}
		static_cast<void>(table.findColumn("missing heading"));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace DataTableFuzzNamespace;
	TestDataKit & kit = FuzzDataKit::get();
	if (size > 1024 * 1024)
		return 0;
	kit.writeFile(cms_fileName, std::string(reinterpret_cast<char const *>(data), size));

	try
	{
		std::shared_ptr<DataTable const> const table = DataTableList::fetch(CrcString(cms_fileName));
		if (table)
			readCells(*table);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
