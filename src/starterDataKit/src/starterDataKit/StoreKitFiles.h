#ifndef INCLUDED_StoreKitFiles_H
#define INCLUDED_StoreKitFiles_H

#include "starterDataKit/IconKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include "shared/core/Types.h"

#include <string>
#include <vector>

// The item sets', store's, vendors' and crafting professions' files of the starter data kit:
// the lists' defaults (an unnamed set without items, a vendor and a profession of their
// heading lines alone), an item-set table without sets and a store table of two platinum
// products, with the items they grant; the action points' vendor, which sells their refill
// for 5 platinum; and a platinum vendor of two items.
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
	// The profession of the status screen's crafting page: the warblade from a leather cap
	// (bought for gold) and two swords, the storm lantern from lantern oil (bought for
	// platinum) and a leather cap.
	char const * const cms_kitCraftingProfessionName = "crafting/kit.crf";
	std::string makeKitCraftingProfession();
	// The refill is a virtual item: no file describes it.
	std::string makeActionPointVendor();

	// The platform store's two products, and the vendor that sells two items for platinum;
	// each item with an icon of its own.
	struct KitItem
	{
		char const * fileName;
		char const * name;
		char const * description;
		int platinumCost;
		char const * icon;
	};
	char const * const cms_platinumVendorName = "vendor/platinum.vnd";
	KitItem const cms_platinumProducts[] = {
		{"item/platinum/platinum100.itm", "100 platinum", "A purse of 100 platinum.", 0, IconKitFiles::cms_platinumPurseIconName},
		{"item/platinum/platinum500.itm", "500 platinum", "A chest of 500 platinum.", 0, IconKitFiles::cms_platinumChestIconName},
	};
	char const * const cms_platinumProductIds[] = {"platinum100", "platinum500"};
	KitItem const cms_platinumVendorItems[] = {
		{"item/platinum/lantern.itm", "Storm lantern", "A lantern that never goes out.", 25, IconKitFiles::cms_lanternIconName},
		{"item/platinum/banner.itm", "Guild banner", "A banner to plant at the camp.", 120, IconKitFiles::cms_bannerIconName},
	};
	std::string makePlatinumVendor();
	// The premium character's vendor: one item, the sample helmet, which the preview shows worn.
	char const * const cms_premiumVendorName = "vendor/premium.vnd";
	int const cms_premiumPlatinumCost = 50;
	std::string makePremiumVendor();
	// The platinum vendor and the four items' templates.
	std::vector<StarterDataKit::File> const & getShopFiles();

	// The status screen's shop. The campaign vendor sells two items, the second for the
	// warrior class alone; the general vendor files a category tree two deep ("gear" holds
	// "weapons" and "armor"), a platform product the store table lacks, an item pack whose
	// statistics are the sword's, and generated items of levels 1 and 5. Each category is an
	// entry of the vendor category table. Every item and category has an icon of its own.
	char const * const cms_campaignVendorName = "vendor/campaign.vnd";
	char const * const cms_generalVendorName = "vendor/general.vnd";
	char const * const cms_missingProductItemName = "item/general/gem_pouch.itm";
	char const * const cms_itemPackItemName = "item/itempack/starter.itm";
	char const * const cms_itemPackName = "itempack/starter.ipk";
	struct StorefrontItem
	{
		char const * fileName;
		char const * name;
		int32 level;
		char const * className;
		char const * icon;
	};
	StorefrontItem const cms_storefrontItems[] = {
		{"item/campaign/lantern_oil.itm", "Lantern oil", 1, "", IconKitFiles::cms_lanternOilIconName},
		{"item/campaign/warblade.itm", "Warblade", 1, "warrior", IconKitFiles::cms_warbladeIconName},
		{"item/general/sword.itm", "Sword", 1, "", IconKitFiles::cms_swordIconName},
		{"item/general/cap.itm", "Leather cap", 1, "", IconKitFiles::cms_capIconName},
		{cms_missingProductItemName, "Gem pouch", 1, "", IconKitFiles::cms_gemPouchIconName},
		{cms_itemPackItemName, "Starter pack", 1, "", IconKitFiles::cms_starterPackIconName},
		{"item/generated/l001_club.itm", "Club", 1, "", IconKitFiles::cms_clubIconName},
		{"item/generated/l005_mace.itm", "Mace", 5, "", IconKitFiles::cms_maceIconName},
	};
	struct KitVendorCategory
	{
		char const * key;
		char const * name;
		char const * description;
		char const * icon;
	};
	KitVendorCategory const cms_vendorCategories[] = {
		{"gear", "Gear", "Things to wear and wield.", IconKitFiles::cms_gearIconName},
		{"weapons", "Weapons", "Blades and clubs.", IconKitFiles::cms_weaponsIconName},
		{"armor", "Armor", "Caps and coats.", IconKitFiles::cms_armorIconName},
		{"store", "Store", "Bought through the platform store.", IconKitFiles::cms_storeIconName},
		{"packs", "Packs", "Several things at once.", IconKitFiles::cms_packsIconName},
		{"generated", "Forged", "Made for your level.", IconKitFiles::cms_forgedIconName},
	};
	std::string makeCampaignVendor();
	std::string makeGeneralVendor();
	std::string makeItemPack();
	// The two vendors, the pack and the items' templates.
	std::vector<StarterDataKit::File> const & getStorefrontFiles();
}

#endif
