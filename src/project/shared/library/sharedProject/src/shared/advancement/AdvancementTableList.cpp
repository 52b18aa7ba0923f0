/*
 * Keeps one process-wide list of advancement tables behind a plain pointer. install creates the
 * list with the default file name and registers remove on the exit chain. fetch forwards to the
 * list. remove deletes it and clears the pointer, so fetch becomes fatal again and a later install
 * can run.
 */
#include "shared/advancement/AdvancementTableList.h"

#include "shared/advancement/AdvancementTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace AdvancementTableListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<AdvancementTable> * ms_advancementTableList = nullptr;
}

using namespace AdvancementTableListNamespace;

char const * const AdvancementTableList::cms_defaultFileName = "advancement/default.adv";

void AdvancementTableList::install()
{
	// Installing twice is fatal instead of silently replacing the first list.
	FATAL(ms_advancementTableList, ("AdvancementTableList already installed"));
	ms_advancementTableList = new FileResourceList<AdvancementTable>("AdvancementTableList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "AdvancementTableList");
}

void AdvancementTableList::remove()
{
	delete ms_advancementTableList;
	ms_advancementTableList = nullptr;
}

std::shared_ptr<AdvancementTable const> AdvancementTableList::fetch(CrcString const & fileName)
{
	FATAL(!ms_advancementTableList, ("not installed"));
	return ms_advancementTableList->fetch(fileName);
}
