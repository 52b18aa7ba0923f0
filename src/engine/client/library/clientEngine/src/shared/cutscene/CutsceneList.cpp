#include "shared/cutscene/CutsceneList.h"

#include "shared/cutscene/Cutscene.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

namespace CutsceneListNamespace
{
	bool ms_listInstalled = false;
	CutsceneList::CreateFunction ms_createFunction = nullptr;
}

using namespace CutsceneListNamespace;

void CutsceneList::install(CreateFunction const createFunction)
{
	FATAL(ms_listInstalled, ("CutsceneList::install: already installed"));
	ms_listInstalled = true;
	ms_createFunction = createFunction;
	ExitChain::add(remove, "CutsceneList");
}

void CutsceneList::remove()
{
	ms_listInstalled = false;
	ms_createFunction = nullptr;
}

std::shared_ptr<Cutscene const> CutsceneList::fetch(CrcString const & fileName)
{
	FATAL(!ms_listInstalled, ("CutsceneList::fetch: not installed"));
	if (!ms_createFunction)
	{
		WARNING(true, ("CutsceneList::fetch: no cutscene support for %s", fileName.getString()));
		return std::shared_ptr<Cutscene const>();
	}
	return ms_createFunction(fileName);
}
