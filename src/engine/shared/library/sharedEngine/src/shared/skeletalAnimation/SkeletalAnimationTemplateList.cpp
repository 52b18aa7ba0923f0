/*
 * Wraps one process-wide DataFileResourceList of animation templates behind static calls. install
 * creates the list and registers remove on the exit chain. Every other call goes through getList,
 * which is fatal until install has run. After remove the pointer is null again, so isInstalled
 * reads false.
 */
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"

#include "shared/skeletalAnimation/SkeletalAnimationTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/DataFileResourceList.h"

namespace SkeletalAnimationTemplateListNamespace
{
	// The list's name, also used as the name of the exit-chain entry.
	char const * const cms_skeletalAnimationTemplateListName = "SkeletalAnimationTemplateList";

	// A plain pointer: only the exit chain ends the list.
	DataFileResourceList<SkeletalAnimationTemplate> * ms_skeletalAnimationTemplateList = nullptr;

	DataFileResourceList<SkeletalAnimationTemplate> & getList()
	{
		// Catches binding and fetch calls made before install or after remove.
		FATAL(!ms_skeletalAnimationTemplateList, ("not installed"));
		return *ms_skeletalAnimationTemplateList;
	}
}

using namespace SkeletalAnimationTemplateListNamespace;

char const * const SkeletalAnimationTemplateList::cms_defaultFileName = "animation/defaultanimation.ans";

void SkeletalAnimationTemplateList::install()
{
	// A second install would leak the first list and register remove twice.
	FATAL(ms_skeletalAnimationTemplateList, ("SkeletalAnimationTemplateList::install: already installed"));
	ms_skeletalAnimationTemplateList = new DataFileResourceList<SkeletalAnimationTemplate>(cms_skeletalAnimationTemplateListName, getDefaultFileName(), true);
	ExitChain::add(&SkeletalAnimationTemplateList::remove, cms_skeletalAnimationTemplateListName);
}

void SkeletalAnimationTemplateList::remove()
{
	delete ms_skeletalAnimationTemplateList;
	ms_skeletalAnimationTemplateList = nullptr;
}

bool SkeletalAnimationTemplateList::isInstalled()
{
	return ms_skeletalAnimationTemplateList != nullptr;
}

CrcString const & SkeletalAnimationTemplateList::getDefaultFileName()
{
	// Built on first call, so it does not depend on static initialization order.
	static CrcString const defaultFileName(cms_defaultFileName);
	return defaultFileName;
}

void SkeletalAnimationTemplateList::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	getList().assignBinding(tag, createFunction);
}

void SkeletalAnimationTemplateList::removeBinding(Tag const tag)
{
	getList().removeBinding(tag);
}

std::shared_ptr<SkeletalAnimationTemplate const> SkeletalAnimationTemplateList::fetch(CrcString const & fileName)
{
	return getList().fetch(fileName);
}
