/*
 * Keeps the single DataFileResourceList of sound templates. install creates it with the default
 * file name, and the exit chain deletes it. fetch and assignBinding are fatal before install,
 * while removeBinding does nothing then. Because of that, an unbinding that runs after the list
 * has been removed is harmless.
 */
#include "shared/audio/SoundTemplateList.h"

#include "shared/audio/SoundTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/DataFileResourceList.h"

namespace SoundTemplateListNamespace
{
	// A plain pointer: see FileResourceList.
	DataFileResourceList<SoundTemplate> * ms_soundTemplateList = nullptr;
}

using namespace SoundTemplateListNamespace;

char const * const SoundTemplateList::cms_defaultFileName = "sound/defaultsound.snd";

void SoundTemplateList::install()
{
	// A second install is fatal.
	FATAL(ms_soundTemplateList, ("SoundTemplateList::install: already installed"));
	ms_soundTemplateList = new DataFileResourceList<SoundTemplate>("SoundTemplateList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "SoundTemplateList");
}

void SoundTemplateList::remove()
{
	delete ms_soundTemplateList;
	// Clearing the pointer makes isInstalled false and allows a later install.
	ms_soundTemplateList = nullptr;
}

bool SoundTemplateList::isInstalled()
{
	return ms_soundTemplateList != nullptr;
}

std::shared_ptr<SoundTemplate const> SoundTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_soundTemplateList, ("SoundTemplateList::fetch: not installed"));
	return ms_soundTemplateList->fetch(fileName);
}

void SoundTemplateList::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	FATAL(!ms_soundTemplateList, ("SoundTemplateList::assignBinding: not installed"));
	ms_soundTemplateList->assignBinding(tag, createFunction);
}

void SoundTemplateList::removeBinding(Tag const tag)
{
	if (ms_soundTemplateList)
		ms_soundTemplateList->removeBinding(tag);
}
