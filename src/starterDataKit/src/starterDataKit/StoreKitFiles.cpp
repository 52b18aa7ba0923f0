/*
 * Builds the starter kit's store data as strings. The item set, item-set table and item pack are
 * binary data files, written through a DataFileWriteInterface callback handed to
 * StarterDataKit::makeDataFile. The store, vendors and crafting professions are tab-separated
 * tables, and every vendor row fills the same thirteen-column heading, either by hand or through
 * vendorRow. Items are taken from the header's constant arrays by index, so the tables and the two
 * file lists must stay in step with those arrays. getShopFiles and getStorefrontFiles pair each
 * file name with the function that makes it.
 */
#include "starterDataKit/StoreKitFiles.h"

#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/StarterDataKit.h"
#include "starterDataKit/WornEquipmentKitFiles.h"

#include "shared/core/Crc.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

std::string StoreKitFiles::makeDefaultItemSet()
{
	// Forms and chunks nest, and each exit closes the most recent insert: the two exitForm calls
	// close the version form and then ISET. The ITEM and EFFE chunks are left empty, so the set
	// has no items or effects.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("ISET"));
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("", "name");
		writer.exitChunk();
		writer.insertChunk(makeTag("ITEM"));
		writer.exitChunk();
		writer.insertChunk(makeTag("EFFE"));
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string StoreKitFiles::makeItemSetTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// An ISTB form holding one empty version chunk, so the table lists no sets.
		writer.insertForm(makeTag("ISTB"));
		writer.insertChunk(makeTag("0000"));
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string StoreKitFiles::makeStoreTable()
{
	std::string table = "itemTemplate\tproductId\tenabled\tsubscription\textra\n";
	// cms_platinumProductIds is indexed in step with cms_platinumProducts, so the two arrays must
	// have the same length. The first row holds item/platinum/platinum100.itm, platinum100, 1, 0,
	// 0: enabled and without subscription.
	for (size_t index = 0; index < std::size(cms_platinumProducts); ++index)
		table += std::string(cms_platinumProducts[index].fileName) + "\t" + cms_platinumProductIds[index] + "\t1\t0\t0\n";
	return table;
}

namespace StoreKitFilesNamespace
{
	// Thirteen columns; every vendor row in this file writes exactly thirteen fields, leaving
	// accessFlags empty before the newline.
	char const * const cms_vendorHeading = "category\titemTemplateFileName\titunesProductId\tplatinumCost\toriginalPlatinumCost\tgoldCost\toriginalGoldCost\t"
		"renderAvatar\tshowAvatarStatistics\tshowPotions\tfeatured\tunavailable\taccessFlags\n";
}

using namespace StoreKitFilesNamespace;

std::string StoreKitFiles::makeDefaultVendor()
{
	return cms_vendorHeading;
}

std::string StoreKitFiles::makePlatinumVendor()
{
	std::string vendor = cms_vendorHeading;
	// Each row has an empty category and product id, then the platinum cost, then zeros for the
	// eight columns from originalPlatinumCost to unavailable; the lantern's row carries 25.
	for (KitItem const & item : cms_platinumVendorItems)
		vendor += std::string("\t") + item.fileName + "\t\t" + std::to_string(item.platinumCost) + "\t0\t0\t0\t0\t0\t0\t0\t0\t\n";
	return vendor;
}

namespace StoreKitFilesNamespace
{
	// The index is a template argument, so each instantiation is a maker without arguments, like
	// the other makers in the file lists.
	template <size_t index>
	std::string makeProductItem()
	{
		StoreKitFiles::KitItem const & item = StoreKitFiles::cms_platinumProducts[index];
		return SharedGameKitFiles::makeDescribedItemTemplate(item.name, item.description, item.icon);
	}

	template <size_t index>
	std::string makeVendorItem()
	{
		StoreKitFiles::KitItem const & item = StoreKitFiles::cms_platinumVendorItems[index];
		return SharedGameKitFiles::makeDescribedItemTemplate(item.name, item.description, item.icon);
	}
}

std::vector<StarterDataKit::File> const & StoreKitFiles::getShopFiles()
{
	// A function-local static, built on the first call and returned by reference afterwards.
	// Entries name array elements by literal index, so an item added to either array needs its own
	// entry here.
	static std::vector<StarterDataKit::File> const files = {
		{cms_platinumVendorName, &makePlatinumVendor},
		{cms_premiumVendorName, &makePremiumVendor},
		{cms_platinumProducts[0].fileName, &makeProductItem<0>},
		{cms_platinumProducts[1].fileName, &makeProductItem<1>},
		{cms_platinumVendorItems[0].fileName, &makeVendorItem<0>},
		{cms_platinumVendorItems[1].fileName, &makeVendorItem<1>},
	};
	return files;
}

std::string StoreKitFiles::makePremiumVendor()
{
	// One row for the worn-equipment helmet at cms_premiumPlatinumCost (50) platinum, in the same
	// column layout as makePlatinumVendor.
	return std::string(cms_vendorHeading) + "\t" + WornEquipmentKitFiles::cms_helmetItemName + "\t\t" + std::to_string(cms_premiumPlatinumCost) + "\t0\t0\t0\t0\t0\t0\t0\t0\t\n";
}

std::string StoreKitFiles::makeActionPointVendor()
{
	// Both platinumCost and originalPlatinumCost carry the refill cost of 5, under the category
	// actionpoints; seven zeros and the empty accessFlags follow.
	return makeDefaultVendor() + "actionpoints\t" + cms_actionPointRefillItemName + "\t\t" + std::to_string(cms_actionPointRefillPlatinumCost) + "\t" + std::to_string(cms_actionPointRefillPlatinumCost) + "\t0\t0\t0\t0\t0\t0\t0\t\n";
}

std::string StoreKitFiles::makeDefaultCraftingProfession()
{
	return "schematic\tproduct\tcostType\tcost\tcomponents\n";
}

std::string StoreKitFiles::makeKitCraftingProfession()
{
	std::string const cap = cms_storefrontItems[3].fileName;
	std::string const sword = cms_storefrontItems[2].fileName;
	// The first row lists the leather cap as schematic and the warblade as product, for 20 gold,
	// with two swords as components. The list is quoted because it contains a comma. The second
	// row makes the platinum vendor's lantern from lantern oil for 5 platinum, with the cap as its
	// component.
	return makeDefaultCraftingProfession() + cap + "\t" + cms_storefrontItems[1].fileName + "\tgold\t20\t\"" + sword + "," + sword + "\"\n" + cms_storefrontItems[0].fileName + "\t" + cms_platinumVendorItems[0].fileName + "\tplatinum\t5\t" + cap + "\n";
}

// ======================================================================

namespace StoreKitFilesNamespace
{
	std::string vendorRow(char const * const category, char const * const item, char const * const product, int const platinum, int const gold, bool const renderAvatar = false)
	{
		// Fills the heading's columns in order: original platinum, original gold and the four
		// columns after renderAvatar are always 0, and accessFlags is empty.
		return std::string(category) + "\t" + item + "\t" + product + "\t" + std::to_string(platinum) + "\t0\t" + std::to_string(gold) + "\t0\t" + (renderAvatar ? "1" : "0") + "\t0\t0\t0\t0\t\n";
	}

	template <size_t index>
	std::string makeStorefrontItem()
	{
		StoreKitFiles::StorefrontItem const & item = StoreKitFiles::cms_storefrontItems[index];
		// An empty class name gives a class CRC of 0; of the eight items only the warblade names a
		// class, warrior.
		uint32 const classCrc = *item.className ? Crc::calculate(item.className) : 0;
		return SharedGameKitFiles::makeItemTemplate(item.name, {}, {}, item.name, item.icon, item.level, classCrc);
	}
}

std::string StoreKitFiles::makeCampaignVendor()
{
	// Lantern oil costs 3 platinum; the warblade costs 40 platinum and is drawn on the avatar.
	return cms_vendorHeading + vendorRow("", cms_storefrontItems[0].fileName, "", 3, 0) + vendorRow("", cms_storefrontItems[1].fileName, "", 40, 0, true);
}

std::string StoreKitFiles::makeGeneralVendor()
{
	// Slash-separated categories place the sword and cap under gear. The gem pouch carries the
	// product id gem_pouch, which makeStoreTable does not list. The pack costs 20 platinum, and
	// the club and mace cost 5 and 25 gold.
	return cms_vendorHeading + vendorRow("gear/weapons", cms_storefrontItems[2].fileName, "", 0, 30, true) + vendorRow("gear/armor", cms_storefrontItems[3].fileName, "", 0, 12, true)
		+ vendorRow("store", cms_missingProductItemName, "gem_pouch", 0, 0) + vendorRow("packs", cms_itemPackItemName, "", 20, 0)
		+ vendorRow("generated", cms_storefrontItems[6].fileName, "", 0, 5) + vendorRow("generated", cms_storefrontItems[7].fileName, "", 0, 25);
}

// Version "0004": no gold or potions, one list of the sword, shown and marked for statistics.
std::string StoreKitFiles::makeItemPack()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("IPAK"));
		writer.insertForm(makeTag("0004"));
		writer.insertChunk(makeTag("DATA"));
		// The three counts go in as 32-bit zeros, then both flags as 8-bit zeros.
		for (char const * const field : {"gold", "health potions", "mana potions"})
			writer.writeInt32(0, field);
		writer.writeInt8(0, "force replace equipment");
		writer.writeInt8(0, "report purchases");
		writer.exitChunk();
		writer.insertChunk(makeTag("ILST"));
		// One list entry of weight 1.0, naming the sword's template and no level loot table.
		writer.writeInt32(1, "items from list");
		writer.writeFloat(1.0f, "weight");
		writer.writeString(cms_storefrontItems[2].fileName, "item template");
		writer.writeString("", "level loot table");
		writer.writeInt8(1, "item display");
		writer.writeInt8(1, "statistics display");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::vector<StarterDataKit::File> const & StoreKitFiles::getStorefrontFiles()
{
	// Indices 0 to 7 cover every cms_storefrontItems entry, including the gem pouch and the pack's
	// item.
	static std::vector<StarterDataKit::File> const files = {
		{cms_campaignVendorName, &makeCampaignVendor},
		{cms_generalVendorName, &makeGeneralVendor},
		{cms_itemPackName, &makeItemPack},
		{cms_storefrontItems[0].fileName, &makeStorefrontItem<0>},
		{cms_storefrontItems[1].fileName, &makeStorefrontItem<1>},
		{cms_storefrontItems[2].fileName, &makeStorefrontItem<2>},
		{cms_storefrontItems[3].fileName, &makeStorefrontItem<3>},
		{cms_storefrontItems[4].fileName, &makeStorefrontItem<4>},
		{cms_storefrontItems[5].fileName, &makeStorefrontItem<5>},
		{cms_storefrontItems[6].fileName, &makeStorefrontItem<6>},
		{cms_storefrontItems[7].fileName, &makeStorefrontItem<7>},
	};
	return files;
}
