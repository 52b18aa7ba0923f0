/*
 * Keeps one process-wide FileResourceList of ability effect templates behind static install, fetch
 * and remove calls. install must run once before any fetch, and remove, run from the ExitChain,
 * deletes the list and clears the pointer.
 */
#include "shared/ability/AbilityEffectTemplateList.h"

#include "shared/ability/AbilityEffectTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace AbilityEffectTemplateListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<AbilityEffectTemplate> * ms_abilityEffectTemplateList = nullptr;
}

using namespace AbilityEffectTemplateListNamespace;

char const * const AbilityEffectTemplateList::cms_defaultFileName = "abilityeffect/default.aet";

void AbilityEffectTemplateList::install()
{
	// A second install is fatal rather than replacing the first list.
	FATAL(ms_abilityEffectTemplateList, ("AbilityEffectTemplateList already installed"));
	ms_abilityEffectTemplateList = new FileResourceList<AbilityEffectTemplate>("AbilityEffectTemplateList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "AbilityEffectTemplateList");
}

void AbilityEffectTemplateList::remove()
{
	// Clearing the pointer makes a later fetch fail the install check and lets install run again.
	delete ms_abilityEffectTemplateList;
	ms_abilityEffectTemplateList = nullptr;
}

std::shared_ptr<AbilityEffectTemplate const> AbilityEffectTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_abilityEffectTemplateList, ("not installed"));
	return ms_abilityEffectTemplateList->fetch(fileName);
}
