#ifndef INCLUDED_DataTableList_H
#define INCLUDED_DataTableList_H

#include <memory>

class CrcString;
class DataTable;

// The one list of data tables, "DataTableList". It has no default file: fetching a table
// that does not exist is fatal.
class DataTableList
{
public:
	static void install();
	static void remove();
	static bool isInstalled();

	static std::shared_ptr<DataTable const> fetch(CrcString const & fileName);
};

#endif
