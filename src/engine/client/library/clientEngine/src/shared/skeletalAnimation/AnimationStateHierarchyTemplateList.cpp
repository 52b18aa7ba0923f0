/*
 * Keeps one process-wide DataFileResourceList of animation state hierarchy templates behind static
 * functions. install creates it with the default file name and puts remove on the exit chain.
 * Every other call reaches it through getList, so binding, unbinding or fetching before install or
 * after remove is fatal.
 */
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplateList.h"

#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/DataFileResourceList.h"

namespace AnimationStateHierarchyTemplateListNamespace
{
	char const * const cms_hierarchyTemplateListName = "AnimationStateHierarchyTemplateList";

	// A plain pointer: only the exit chain ends the list.
	DataFileResourceList<AnimationStateHierarchyTemplate> * ms_hierarchyTemplateList = nullptr;

	DataFileResourceList<AnimationStateHierarchyTemplate> & getList()
	{
		FATAL(!ms_hierarchyTemplateList, ("not installed"));
		return *ms_hierarchyTemplateList;
	}
}

using namespace AnimationStateHierarchyTemplateListNamespace;

char const * const AnimationStateHierarchyTemplateList::cms_defaultFileName = "animationstatehierarchy/defaultash.ash";

void AnimationStateHierarchyTemplateList::install()
{
	// Fatal on a second install, so the one list and its exit-chain entry are made only once.
	FATAL(ms_hierarchyTemplateList, ("AnimationStateHierarchyTemplateList::install: already installed"));
	ms_hierarchyTemplateList = new DataFileResourceList<AnimationStateHierarchyTemplate>(cms_hierarchyTemplateListName, CrcString(cms_defaultFileName), true);
	ExitChain::add(&AnimationStateHierarchyTemplateList::remove, cms_hierarchyTemplateListName);
}

void AnimationStateHierarchyTemplateList::remove()
{
	delete ms_hierarchyTemplateList;
	// Cleared so that getList fails fatally after removal and install can run again.
	ms_hierarchyTemplateList = nullptr;
}

void AnimationStateHierarchyTemplateList::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	getList().assignBinding(tag, createFunction);
}

void AnimationStateHierarchyTemplateList::removeBinding(Tag const tag)
{
	getList().removeBinding(tag);
}

std::shared_ptr<AnimationStateHierarchyTemplate const> AnimationStateHierarchyTemplateList::fetch(CrcString const & fileName)
{
	return getList().fetch(fileName);
}
