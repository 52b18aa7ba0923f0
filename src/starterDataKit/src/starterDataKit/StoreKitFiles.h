#ifndef INCLUDED_StoreKitFiles_H
#define INCLUDED_StoreKitFiles_H

#include <string>

// The item sets', store's, vendors' and crafting professions' files of the starter data kit:
// the lists' defaults (an unnamed set without items, a vendor and a profession of their
// heading lines alone), an item-set table without sets and a store table of its heading line.
namespace StoreKitFiles
{
	char const * const cms_defaultItemSetName = "itemset/default.ist";
	char const * const cms_itemSetTableName = "system/item_set_table.xml";
	char const * const cms_storeTableName = "system/store_itunes.tab";
	char const * const cms_defaultVendorName = "vendor/default.vnd";
	char const * const cms_defaultCraftingProfessionName = "crafting/default.crf";

	std::string makeDefaultItemSet();
	std::string makeItemSetTable();
	std::string makeStoreTable();
	std::string makeDefaultVendor();
	std::string makeDefaultCraftingProfession();
}

#endif
