/*
 * Keeps one list of item sets, made by install and deleted by the ExitChain step that install
 * registers. fetch forwards to that list and is fatal before install or after removal.
 */
#include "shared/inventory/ItemSetList.h"

#include "shared/inventory/ItemSet.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace ItemSetListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<ItemSet> * ms_itemSetList = nullptr;
}

using namespace ItemSetListNamespace;

char const * const ItemSetList::cms_defaultFileName = "itemset/default.ist";

void ItemSetList::install()
{
	FATAL(ms_itemSetList, ("ItemSetList already installed"));
	ms_itemSetList = new FileResourceList<ItemSet>("ItemSetList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "ItemSetList");
}

void ItemSetList::remove()
{
	delete ms_itemSetList;
	// Reset so that a fetch after removal is fatal rather than reaching a deleted list.
	ms_itemSetList = nullptr;
}

std::shared_ptr<ItemSet const> ItemSetList::fetch(CrcString const & fileName)
{
	FATAL(!ms_itemSetList, ("not installed"));
	return ms_itemSetList->fetch(fileName);
}
