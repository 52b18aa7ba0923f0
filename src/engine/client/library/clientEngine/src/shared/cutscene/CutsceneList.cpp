/*
 * Wraps a single FileResourceList of cutscenes, which install creates and its ExitChain step
 * deletes. fetch is fatal without the list. describeCycle returns an empty string and
 * releaseCachedResources does nothing when there is no list, so clips can ask about cycles before
 * install.
 */
#include "shared/cutscene/CutsceneList.h"

#include "shared/cutscene/Cutscene.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace CutsceneListNamespace
{
	// A plain pointer: see FileResourceList.
	FileResourceList<Cutscene> * ms_cutsceneList = nullptr;
}

using namespace CutsceneListNamespace;

char const * const CutsceneList::cms_defaultFileName = "cutscene/default.cut";

void CutsceneList::install()
{
	// A second install is fatal rather than replacing the list.
	FATAL(ms_cutsceneList, ("CutsceneList::install: already installed"));
	ms_cutsceneList = new FileResourceList<Cutscene>("CutsceneList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "CutsceneList");
}

bool CutsceneList::isInstalled()
{
	return ms_cutsceneList != nullptr;
}

void CutsceneList::remove()
{
	delete ms_cutsceneList;
	ms_cutsceneList = nullptr;
}

std::shared_ptr<Cutscene const> CutsceneList::fetch(CrcString const & fileName)
{
	FATAL(!ms_cutsceneList, ("CutsceneList::fetch: not installed"));
	return ms_cutsceneList->fetch(fileName);
}

std::string CutsceneList::describeCycle(CrcString const & fileName)
{
	// Without a list no load can be under way, so no cycle is reported.
	return ms_cutsceneList ? ResourceList::AutoFetch::describeCycle(fileName, ms_cutsceneList) : std::string();
}

void CutsceneList::releaseCachedResources()
{
	if (ms_cutsceneList)
		ms_cutsceneList->releaseCachedResources();
}
