/*
 * Keeps one process-wide FileResourceList of UiPage, created by install and deleted by the remove
 * step on the ExitChain. fetch, fetchConst and getList are fatal before install. fetch strips the
 * const from the shared cached page, so callers modify the one instance that every holder of the
 * file sees.
 */
#include "shared/userInterface/UiPageList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"
#include "shared/userInterface/UiPage.h"

namespace UiPageListNamespace
{
	FileResourceList<UiPage> * ms_pageList = nullptr;
}

using namespace UiPageListNamespace;

void UiPageList::install()
{
	// A second install is fatal rather than replacing the existing list.
	FATAL(ms_pageList, ("UiPageList installed twice"));
	ms_pageList = new FileResourceList<UiPage>("UiPageList", CrcString(UiPage::cms_defaultFileName), false);
	ExitChain::add(remove, "UiPageList");
}

void UiPageList::remove()
{
	delete ms_pageList;
	// Resetting the pointer makes isInstalled report false, and the other accessors fatal, after
	// the exit step.
	ms_pageList = nullptr;
}

bool UiPageList::isInstalled()
{
	return ms_pageList != nullptr;
}

// The list keeps pages as made, not const: every holder of a file gets the cached page itself.
std::shared_ptr<UiPage> UiPageList::fetch(CrcString const & fileName)
{
	return std::const_pointer_cast<UiPage>(fetchConst(fileName));
}

std::shared_ptr<UiPage const> UiPageList::fetchConst(CrcString const & fileName)
{
	FATAL(!ms_pageList, ("not installed"));
	return ms_pageList->fetch(fileName);
}

ResourceList & UiPageList::getList()
{
	FATAL(!ms_pageList, ("not installed"));
	return *ms_pageList;
}
