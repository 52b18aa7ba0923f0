/*
 * Keeps one process-wide FileResourceList of quest templates behind the static install, fetch and
 * remove calls. install must run first: it creates the list around the default file name and puts
 * remove on the exit chain. fetch is fatal until then.
 */
#include "shared/quest/QuestTemplateList.h"

#include "shared/quest/QuestTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace QuestTemplateListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<QuestTemplate> * ms_questTemplateList = nullptr;
}

using namespace QuestTemplateListNamespace;

char const * const QuestTemplateList::cms_defaultFileName = "quest/default.qst";

void QuestTemplateList::install()
{
	// A second install is fatal, so an existing list is never overwritten and leaked.
	FATAL(ms_questTemplateList, ("QuestTemplateList already installed"));
	ms_questTemplateList = new FileResourceList<QuestTemplate>("QuestTemplateList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "QuestTemplateList");
}

void QuestTemplateList::remove()
{
	delete ms_questTemplateList;
	// Cleared so that fetch reports "not installed" again and a later install passes its check.
	ms_questTemplateList = nullptr;
}

std::shared_ptr<QuestTemplate const> QuestTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_questTemplateList, ("not installed"));
	return ms_questTemplateList->fetch(fileName);
}
