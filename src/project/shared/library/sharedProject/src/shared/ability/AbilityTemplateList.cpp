/*
 * Keeps one process-wide list of ability templates, keyed by file name, that fetch serves from.
 * install must run once before any fetch; it queues remove on the ExitChain. remove deletes the
 * list and nulls the pointer, so fetch is fatal again afterwards.
 */
#include "shared/ability/AbilityTemplateList.h"

#include "shared/ability/AbilityTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace AbilityTemplateListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<AbilityTemplate> * ms_abilityTemplateList = nullptr;
}

using namespace AbilityTemplateListNamespace;

char const * const AbilityTemplateList::cms_defaultFileName = "ability/default.abt";

void AbilityTemplateList::install()
{
	// A second install would leak the first list and queue remove twice, so it is fatal.
	FATAL(ms_abilityTemplateList, ("AbilityTemplateList already installed"));
	ms_abilityTemplateList = new FileResourceList<AbilityTemplate>("AbilityTemplateList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "AbilityTemplateList");
}

void AbilityTemplateList::remove()
{
	delete ms_abilityTemplateList;
	ms_abilityTemplateList = nullptr;
}

std::shared_ptr<AbilityTemplate const> AbilityTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_abilityTemplateList, ("not installed"));
	return ms_abilityTemplateList->fetch(fileName);
}
