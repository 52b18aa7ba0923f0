/*
 * Keeps one process-wide cache of user-interface scene templates behind static calls. install
 * creates the list with its default file name and registers remove on the ExitChain, and fetch
 * forwards to that list. install must run before any fetch, and only once until remove has run.
 */
#include "shared/ui/scene/UiSceneTemplateList.h"

#include "shared/ui/scene/UiSceneTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace UiSceneTemplateListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<UiSceneTemplate> * ms_uiSceneTemplateList = nullptr;
}

using namespace UiSceneTemplateListNamespace;

char const * const UiSceneTemplateList::cms_defaultFileName = "uiscene/default.ust";

void UiSceneTemplateList::install()
{
	FATAL(ms_uiSceneTemplateList, ("UiSceneTemplateList already installed"));
	ms_uiSceneTemplateList = new FileResourceList<UiSceneTemplate>("UiSceneTemplateList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "UiSceneTemplateList");
}

void UiSceneTemplateList::remove()
{
	// Deleting a null pointer does nothing, so a second remove is harmless; clearing the pointer
	// lets install run again.
	delete ms_uiSceneTemplateList;
	ms_uiSceneTemplateList = nullptr;
}

std::shared_ptr<UiSceneTemplate const> UiSceneTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_uiSceneTemplateList, ("not installed"));
	return ms_uiSceneTemplateList->fetch(fileName);
}

