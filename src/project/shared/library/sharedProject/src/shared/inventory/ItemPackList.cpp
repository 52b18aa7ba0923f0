/*
 * Owns the single FileResourceList of item packs between install and the exit chain's remove; it
 * falls back to "itempack/default.ipk". fetch hands out shared packs by file name. Installing
 * twice or fetching before install is fatal.
 */
#include "shared/inventory/ItemPackList.h"

#include "shared/inventory/ItemPack.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace ItemPackListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<ItemPack> * ms_itemPackList = nullptr;
}

using namespace ItemPackListNamespace;

char const * const ItemPackList::cms_defaultFileName = "itempack/default.ipk";

void ItemPackList::install()
{
	FATAL(ms_itemPackList, ("ItemPackList already installed"));
	ms_itemPackList = new FileResourceList<ItemPack>("ItemPackList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "ItemPackList");
}

void ItemPackList::remove()
{
	// Clearing the pointer after the delete lets a later install create the list again.
	delete ms_itemPackList;
	ms_itemPackList = nullptr;
}

std::shared_ptr<ItemPack const> ItemPackList::fetch(CrcString const & fileName)
{
	FATAL(!ms_itemPackList, ("not installed"));
	return ms_itemPackList->fetch(fileName);
}
