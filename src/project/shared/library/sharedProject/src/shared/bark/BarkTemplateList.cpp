/*
 * Keeps one process-wide FileResourceList of bark templates behind static install, fetch and
 * remove, built like the attribute table list. install runs once, creates the list with the
 * default bark file and puts remove on the exit chain.
 */
#include "shared/bark/BarkTemplateList.h"

#include "shared/bark/BarkTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace BarkTemplateListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<BarkTemplate> * ms_barkTemplateList = nullptr;
}

using namespace BarkTemplateListNamespace;

char const * const BarkTemplateList::cms_defaultFileName = "bark/default.brk";

void BarkTemplateList::install()
{
	// A second install is fatal rather than replacing the live list.
	FATAL(ms_barkTemplateList, ("BarkTemplateList already installed"));
	ms_barkTemplateList = new FileResourceList<BarkTemplate>("BarkTemplateList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "BarkTemplateList");
}

void BarkTemplateList::remove()
{
	delete ms_barkTemplateList;
	// Resetting the pointer lets a later install pass the check above and makes fetch fatal until
	// then.
	ms_barkTemplateList = nullptr;
}

std::shared_ptr<BarkTemplate const> BarkTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_barkTemplateList, ("not installed"));
	return ms_barkTemplateList->fetch(fileName);
}
