/*
 * Wraps one process-wide data-file resource list of skeleton templates behind static calls.
 * install creates the list and queues its removal on the exit chain. The binding calls register
 * the create function used for a file's first tag, and fetch returns cached templates. The binding
 * and fetch calls go through skeletonTemplateList, so using them before install is fatal.
 */
#include "shared/skeletalAnimation/SkeletonTemplateList.h"

#include "shared/skeletalAnimation/SkeletonTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/DataFileResourceList.h"

namespace SkeletonTemplateListNamespace
{
	char const * const cms_skeletonTemplateListName = "SkeletonTemplateList";

	// A plain pointer: only the exit chain ends the list.
	DataFileResourceList<SkeletonTemplate> * ms_skeletonTemplateList = nullptr;

	DataFileResourceList<SkeletonTemplate> & skeletonTemplateList()
	{
		// Checked on every access, so a binding or fetch before install fails with a clear
		// message.
		FATAL(!ms_skeletonTemplateList, ("not installed"));
		return *ms_skeletonTemplateList;
	}
}

using namespace SkeletonTemplateListNamespace;

char const * const SkeletonTemplateList::cms_defaultFileName = "skeleton/defaultskeleton.skt";

void SkeletonTemplateList::install()
{
	FATAL(ms_skeletonTemplateList, ("SkeletonTemplateList::install: already installed"));
	ms_skeletonTemplateList = new DataFileResourceList<SkeletonTemplate>(cms_skeletonTemplateListName, CrcString(cms_defaultFileName), true);
	ExitChain::add(&SkeletonTemplateList::remove, cms_skeletonTemplateListName);
}

void SkeletonTemplateList::remove()
{
	delete ms_skeletonTemplateList;
	// Resetting to null lets isInstalled report false after the exit chain removes the list, and
	// allows a new install.
	ms_skeletonTemplateList = nullptr;
}

bool SkeletonTemplateList::isInstalled()
{
	return ms_skeletonTemplateList != nullptr;
}

CrcString const & SkeletonTemplateList::getDefaultFileName()
{
	// A function-local static built on the first call, so the returned reference stays valid for
	// the life of the program.
	static CrcString const defaultFileName(cms_defaultFileName);
	return defaultFileName;
}

void SkeletonTemplateList::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	skeletonTemplateList().assignBinding(tag, createFunction);
}

void SkeletonTemplateList::removeBinding(Tag const tag)
{
	skeletonTemplateList().removeBinding(tag);
}

std::shared_ptr<SkeletonTemplate const> SkeletonTemplateList::fetch(CrcString const & fileName)
{
	return skeletonTemplateList().fetch(fileName);
}
