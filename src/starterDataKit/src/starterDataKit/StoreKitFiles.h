#ifndef INCLUDED_StoreKitFiles_H
#define INCLUDED_StoreKitFiles_H

#include <string>

// The item sets', store's, vendors' and crafting professions' files of the starter data kit:
// the lists' defaults (an unnamed set without items, a vendor and a profession of their
// heading lines alone), an item-set table without sets and a store table of its heading line;
// and the action points' vendor, which sells their refill for 5 platinum.
namespace StoreKitFiles
{
	char const * const cms_defaultItemSetName = "itemset/default.ist";
	char const * const cms_itemSetTableName = "system/item_set_table.xml";
	char const * const cms_storeTableName = "system/store_itunes.tab";
	char const * const cms_defaultVendorName = "vendor/default.vnd";
	char const * const cms_defaultCraftingProfessionName = "crafting/default.crf";
	char const * const cms_actionPointVendorName = "vendor/actionpoint.vnd";
	char const * const cms_actionPointRefillItemName = "item/actionpoint/refill.itm";
	int const cms_actionPointRefillPlatinumCost = 5;

	std::string makeDefaultItemSet();
	std::string makeItemSetTable();
	std::string makeStoreTable();
	std::string makeDefaultVendor();
	std::string makeDefaultCraftingProfession();
	// The refill is a virtual item: no file describes it.
	std::string makeActionPointVendor();
}

#endif
