/*
 * Holds one process-wide cache of shader effects. Install creates it with the default file, the
 * exit chain deletes it, and fetch hands each request to it.
 */
#include "shared/graphics/ShaderEffectList.h"

#include "shared/graphics/ShaderEffect.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace ShaderEffectListNamespace
{
	char const * const cms_effectListName = "ShaderEffectList";

	// A plain pointer: only the exit chain ends the list.
	FileResourceList<ShaderEffect> * ms_effectList = nullptr;
}

using namespace ShaderEffectListNamespace;

char const * const ShaderEffectList::cms_defaultFileName = "effect/default.eft";

void ShaderEffectList::install()
{
	// A second install is fatal.
	FATAL(ms_effectList, ("ShaderEffectList::install: already installed"));
	ms_effectList = new FileResourceList<ShaderEffect>(cms_effectListName, CrcString(cms_defaultFileName), true);
	ExitChain::add(&ShaderEffectList::remove, cms_effectListName);
}

void ShaderEffectList::remove()
{
	delete ms_effectList;
	// Reset so that a fetch after removal fails as not installed instead of using a deleted list.
	ms_effectList = nullptr;
}

std::shared_ptr<ShaderEffect const> ShaderEffectList::fetch(CrcString const & fileName)
{
	FATAL(!ms_effectList, ("not installed"));
	return ms_effectList->fetch(fileName);
}
