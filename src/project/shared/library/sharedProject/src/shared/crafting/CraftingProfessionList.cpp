/*
 * Owns the one FileResourceList of crafting professions from install until the ExitChain's remove
 * step; fetch hands out shared professions from it by file name.
 */
#include "shared/crafting/CraftingProfessionList.h"

#include "shared/crafting/CraftingProfession.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace CraftingProfessionListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<CraftingProfession> * ms_craftingProfessionList = nullptr;
}

using namespace CraftingProfessionListNamespace;

char const * const CraftingProfessionList::cms_defaultFileName = "crafting/default.crf";

void CraftingProfessionList::install()
{
	// Installing twice is fatal, so only one list and one remove step ever exist.
	FATAL(ms_craftingProfessionList, ("CraftingProfessionList already installed"));
	ms_craftingProfessionList = new FileResourceList<CraftingProfession>("CraftingProfessionList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "CraftingProfessionList");
}

void CraftingProfessionList::remove()
{
	// Nulled after delete so that fetch reports "not installed" and does not reach the deleted
	// list.
	delete ms_craftingProfessionList;
	ms_craftingProfessionList = nullptr;
}

std::shared_ptr<CraftingProfession const> CraftingProfessionList::fetch(CrcString const & fileName)
{
	FATAL(!ms_craftingProfessionList, ("not installed"));
	return ms_craftingProfessionList->fetch(fileName);
}
