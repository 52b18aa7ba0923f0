/*
 * Keeps one FileResourceList of AI behaviour graphs behind three static calls: install creates it
 * with the default graph file and queues remove on the ExitChain, fetch hands each request to it,
 * and remove deletes it and clears the pointer.
 */
#include "shared/ai/AiBehaviorGraphTemplateList.h"

#include "shared/ai/AiBehaviorGraphTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace AiBehaviorGraphTemplateListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<AiBehaviorGraphTemplate> * ms_graphList = nullptr;
}

using namespace AiBehaviorGraphTemplateListNamespace;

char const * const AiBehaviorGraphTemplateList::cms_defaultFileName = "aibehaviorgraph/default.abg";

void AiBehaviorGraphTemplateList::install()
{
	// A second install is fatal, so only one list exists until remove clears the pointer.
	FATAL(ms_graphList, ("AiBehaviorGraphTemplateList already installed"));
	ms_graphList = new FileResourceList<AiBehaviorGraphTemplate>("AiBehaviorGraphTemplateList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "AiBehaviorGraphTemplateList");
}

void AiBehaviorGraphTemplateList::remove()
{
	delete ms_graphList;
	ms_graphList = nullptr;
}

std::shared_ptr<AiBehaviorGraphTemplate const> AiBehaviorGraphTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_graphList, ("not installed"));
	return ms_graphList->fetch(fileName);
}
