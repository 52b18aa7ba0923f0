/*
 * Owns the single FileResourceList of item templates and serves fetches through it. It also tells
 * virtual item names from real ones by matching a fixed set of exact names and leading paths. The
 * list is created by install with the default file name and deleted by remove when the ExitChain
 * runs. A second install is fatal, and so is a fetch while no list exists.
 */
#include "shared/inventory/ItemTemplateList.h"

#include "shared/inventory/ItemTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

#include <string>

namespace ItemTemplateListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<ItemTemplate> * ms_itemTemplateList = nullptr;

	char const * const cms_virtualItemNames[] = {
		"item/respec/respec.itm",
		"item/actionpoint/refill.itm",
	};

	// Matched only against the start of the name, case-sensitively. Each prefix ends in a slash,
	// so "item/gold/coins.itm" matches but "item/goldbar.itm" does not.
	char const * const cms_virtualItemPrefixes[] = {
		"item/accountflag/",
		"item/characterflag/",
		"item/gold/",
		"item/itempack/",
		"item/characterslot/",
		"item/stashslot/",
		"item/respec/",
		"item/platinum_award/",
		"item/platinum/",
		"item/potion/health/",
		"item/potion/mana/",
		"item/inventoryslot/",
		"item/auctionslot/",
		"item/abilityeffect/",
		"item/guild/guildhall/",
		"item/character_level/",
		"item/actionpoint/",
		"item/experience/",
	};
}

using namespace ItemTemplateListNamespace;

char const * const ItemTemplateList::cms_defaultFileName = "item/default.itm";

void ItemTemplateList::install()
{
	FATAL(ms_itemTemplateList, ("ItemTemplateList already installed"));
	ms_itemTemplateList = new FileResourceList<ItemTemplate>("ItemTemplateList", CrcString(cms_defaultFileName), true);
	// remove also resets the pointer to null, so install may run again after it.
	ExitChain::add(remove, "ItemTemplateList");
}

void ItemTemplateList::remove()
{
	delete ms_itemTemplateList;
	ms_itemTemplateList = nullptr;
}

std::shared_ptr<ItemTemplate const> ItemTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_itemTemplateList, ("not installed"));
	return ms_itemTemplateList->fetch(fileName);
}

bool ItemTemplateList::isVirtualItem(CrcString const & fileName)
{
	std::string const & name = fileName.getStdString();
	for (char const * const exact : cms_virtualItemNames)
		if (name == exact)
			return true;
	for (char const * const prefix : cms_virtualItemPrefixes)
		if (name.rfind(prefix, 0) == 0)
			return true;
	return false;
}
