/*
 * Owns a single process-wide cache of bone masks behind a plain pointer. install creates the cache
 * with the default file name and registers remove on the exit chain. fetch forwards to the cache,
 * and remove deletes it and clears the pointer.
 */
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"

#include "shared/skeletalAnimation/SkeletalBoneMask.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace SkeletalBoneMaskListNamespace
{
	char const * const cms_boneMaskListName = "SkeletalBoneMaskList";

	// A plain pointer: only the exit chain ends the list.
	FileResourceList<SkeletalBoneMask> * ms_boneMaskList = nullptr;
}

using namespace SkeletalBoneMaskListNamespace;

char const * const SkeletalBoneMaskList::cms_defaultFileName = "skeletalmask/defaultskeletalbonemask.msk";

void SkeletalBoneMaskList::install()
{
	// A second install is fatal, so the cache exists once until remove clears the pointer.
	FATAL(ms_boneMaskList, ("SkeletalBoneMaskList::install: already installed"));
	ms_boneMaskList = new FileResourceList<SkeletalBoneMask>(cms_boneMaskListName, CrcString(cms_defaultFileName), true);
	ExitChain::add(&SkeletalBoneMaskList::remove, cms_boneMaskListName);
}

void SkeletalBoneMaskList::remove()
{
	delete ms_boneMaskList;
	ms_boneMaskList = nullptr;
}

CrcString const & SkeletalBoneMaskList::getDefaultFileName()
{
	// Built on the first call from the same string the list was given, so callers compare against
	// the exact default name.
	static CrcString const defaultFileName(cms_defaultFileName);
	return defaultFileName;
}

std::shared_ptr<SkeletalBoneMask const> SkeletalBoneMaskList::fetch(CrcString const & fileName)
{
	FATAL(!ms_boneMaskList, ("not installed"));
	return ms_boneMaskList->fetch(fileName);
}
