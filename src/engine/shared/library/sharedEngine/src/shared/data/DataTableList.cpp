#include "shared/data/DataTableList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataTable.h"
#include "shared/resource/FileResourceList.h"

namespace DataTableListNamespace
{
	std::shared_ptr<FileResourceList<DataTable>> ms_dataTableList;
}

using namespace DataTableListNamespace;

void DataTableList::install()
{
	ms_dataTableList = std::make_shared<FileResourceList<DataTable>>("DataTableList", CrcString(), false);
	ExitChain::add(DataTableList::remove, "DataTableList");
}

void DataTableList::remove()
{
	ms_dataTableList.reset();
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
