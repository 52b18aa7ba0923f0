#include "shared/icon/IconList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/icon/Icon.h"
#include "shared/resource/FileResourceList.h"

namespace IconListNamespace
{
	CrcString const cms_defaultFileName("icon/default.icn");

	// A plain pointer: see FileResourceList.
	FileResourceList<Icon> * ms_list = nullptr;
}

using namespace IconListNamespace;

void IconList::install()
{
	FATAL(ms_list, ("IconList::install: already installed"));
	ms_list = new FileResourceList<Icon>("IconList", cms_defaultFileName, true);
	ExitChain::add(remove, "IconList");
}

void IconList::remove()
{
	delete ms_list;
	ms_list = nullptr;
}

std::shared_ptr<Icon const> IconList::fetch(CrcString const & fileName)
{
	FATAL(!ms_list, ("IconList::fetch: not installed"));
	return ms_list->fetch(fileName);
}

CrcString const & IconList::getDefaultFileName()
{
	return cms_defaultFileName;
}
