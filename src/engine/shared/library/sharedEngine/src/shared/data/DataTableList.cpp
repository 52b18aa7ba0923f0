#include "shared/data/DataTableList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataTable.h"
#include "shared/resource/FileResourceList.h"

namespace DataTableListNamespace
{
	// A plain pointer: a list left installed at exit must not be destroyed after the
	// services it unregisters from.
	FileResourceList<DataTable> * ms_dataTableList = nullptr;
}

using namespace DataTableListNamespace;

void DataTableList::install()
{
	FATAL(ms_dataTableList, ("DataTableList already installed"));
	ms_dataTableList = new FileResourceList<DataTable>("DataTableList", CrcString(), false);
	ExitChain::add(DataTableList::remove, "DataTableList");
}

void DataTableList::remove()
{
	delete ms_dataTableList;
	ms_dataTableList = nullptr;
}

bool DataTableList::isInstalled()
{
	return ms_dataTableList != nullptr;
}

std::shared_ptr<DataTable const> DataTableList::fetch(CrcString const & fileName)
{
	FATAL(!ms_dataTableList, ("not installed"));
	return ms_dataTableList->fetch(fileName);
}
