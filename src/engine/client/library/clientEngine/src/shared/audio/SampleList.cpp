/*
 * SampleList keeps one global FileResourceList of samples, created by install with the default
 * file name and removed through the ExitChain. A second install, or a fetch before install, is
 * fatal.
 */
#include "shared/audio/SampleList.h"

#include "shared/audio/Sample.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace SampleListNamespace
{
	// A plain pointer: see FileResourceList.
	FileResourceList<Sample> * ms_sampleList = nullptr;
}

using namespace SampleListNamespace;

char const * const SampleList::cms_defaultFileName = "sample/defaultsample.ogg";

void SampleList::install()
{
	FATAL(ms_sampleList, ("SampleList::install: already installed"));
	ms_sampleList = new FileResourceList<Sample>("SampleList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "SampleList");
}

void SampleList::remove()
{
	// Setting the pointer back to null makes isInstalled false and lets install run again.
	delete ms_sampleList;
	ms_sampleList = nullptr;
}

bool SampleList::isInstalled()
{
	return ms_sampleList != nullptr;
}

std::shared_ptr<Sample const> SampleList::fetch(CrcString const & fileName)
{
	FATAL(!ms_sampleList, ("SampleList::fetch: not installed"));
	return ms_sampleList->fetch(fileName);
}

void SampleList::reloadAll()
{
	if (ms_sampleList)
		ms_sampleList->reloadAll();
}
