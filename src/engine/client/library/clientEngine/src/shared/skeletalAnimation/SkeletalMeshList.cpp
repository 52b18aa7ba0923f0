/*
 * Keeps one process-wide cached list of skeletal meshes behind static calls. install creates the
 * list and queues its removal on the exit chain. fetch forwards to the list, and remove deletes
 * it. install must run before any fetch, and a second install is fatal.
 */
#include "shared/skeletalAnimation/SkeletalMeshList.h"

#include "shared/skeletalAnimation/SkeletalMesh.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace SkeletalMeshListNamespace
{
	char const * const cms_skeletalMeshListName = "SkeletalMeshList";

	// A plain pointer: only the exit chain ends the list.
	FileResourceList<SkeletalMesh> * ms_skeletalMeshList = nullptr;
}

using namespace SkeletalMeshListNamespace;

char const * const SkeletalMeshList::cms_defaultFileName = "skeletalmesh/defaultskeletalmesh.skm";

void SkeletalMeshList::install()
{
	FATAL(ms_skeletalMeshList, ("SkeletalMeshList::install: already installed"));
	ms_skeletalMeshList = new FileResourceList<SkeletalMesh>(cms_skeletalMeshListName, CrcString(cms_defaultFileName), true);
	ExitChain::add(&SkeletalMeshList::remove, cms_skeletalMeshListName);
}

void SkeletalMeshList::remove()
{
	delete ms_skeletalMeshList;
	// Resetting to null makes a later fetch hit the "not installed" fatal instead of reaching a
	// deleted list, and lets install run again.
	ms_skeletalMeshList = nullptr;
}

CrcString const & SkeletalMeshList::getDefaultFileName()
{
	// Built on the first call and kept for the life of the program, so callers may hold the
	// returned reference.
	static CrcString const defaultFileName(cms_defaultFileName);
	return defaultFileName;
}

std::shared_ptr<SkeletalMesh const> SkeletalMeshList::fetch(CrcString const & fileName)
{
	FATAL(!ms_skeletalMeshList, ("not installed"));
	return ms_skeletalMeshList->fetch(fileName);
}
