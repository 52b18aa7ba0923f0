/*
 * Holds one process-wide cache of logical animation tables, created by install and deleted by its
 * ExitChain entry. fetch forwards to that cache, and calling it before install is fatal.
 */
#include "shared/skeletalAnimation/LogicalAnimationTableList.h"

#include "shared/skeletalAnimation/LogicalAnimationTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace LogicalAnimationTableListNamespace
{
	char const * const cms_logicalAnimationTableListName = "LogicalAnimationTableList";

	// A plain pointer: only the exit chain ends the list.
	FileResourceList<LogicalAnimationTable> * ms_logicalAnimationTableList = nullptr;
}

using namespace LogicalAnimationTableListNamespace;

char const * const LogicalAnimationTableList::cms_defaultFileName = "logicalanimationtable/defaultlat.lat";

void LogicalAnimationTableList::install()
{
	// A second install is fatal rather than leaking the first list.
	FATAL(ms_logicalAnimationTableList, ("LogicalAnimationTableList::install: already installed"));
	// The list's default is the table file named by cms_defaultFileName.
	ms_logicalAnimationTableList = new FileResourceList<LogicalAnimationTable>(cms_logicalAnimationTableListName, CrcString(cms_defaultFileName), true);
	ExitChain::add(&LogicalAnimationTableList::remove, cms_logicalAnimationTableListName);
}

void LogicalAnimationTableList::remove()
{
	delete ms_logicalAnimationTableList;
	// Clearing the pointer makes later fetches hit the "not installed" fatal instead of a deleted
	// list, and lets install run again.
	ms_logicalAnimationTableList = nullptr;
}

std::shared_ptr<LogicalAnimationTable const> LogicalAnimationTableList::fetch(CrcString const & fileName)
{
	FATAL(!ms_logicalAnimationTableList, ("not installed"));
	return ms_logicalAnimationTableList->fetch(fileName);
}
