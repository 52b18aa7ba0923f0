/*
 * Keeps the one process-wide list of icons: install creates it with icon/default.icn as the
 * fallback, fetch forwards to it, and the exit chain's remove deletes it, so fetch is fatal before
 * install and after exit.
 */
#include "shared/icon/IconList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/icon/Icon.h"
#include "shared/resource/FileResourceList.h"

namespace IconListNamespace
{
	CrcString const cms_iconDefaultFileName("icon/default.icn");

	// A plain pointer: see FileResourceList.
	FileResourceList<Icon> * ms_iconList = nullptr;
}

using namespace IconListNamespace;

void IconList::install()
{
	FATAL(ms_iconList, ("IconList::install: already installed"));
	ms_iconList = new FileResourceList<Icon>("IconList", cms_iconDefaultFileName, true);
	ExitChain::add(remove, "IconList");
}

void IconList::remove()
{
	delete ms_iconList;
	// Cleared so that a later install is allowed again rather than fatal.
	ms_iconList = nullptr;
}

std::shared_ptr<Icon const> IconList::fetch(CrcString const & fileName)
{
	FATAL(!ms_iconList, ("IconList::fetch: not installed"));
	return ms_iconList->fetch(fileName);
}

CrcString const & IconList::getDefaultFileName()
{
	return cms_iconDefaultFileName;
}
