#include "starterDataKit/StoreKitFiles.h"

#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

std::string StoreKitFiles::makeDefaultItemSet()
{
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
		writer.insertForm(makeTag("ISTB"));
		writer.insertChunk(makeTag("0000"));
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string StoreKitFiles::makeStoreTable()
{
	std::string table = "itemTemplate\tproductId\tenabled\tsubscription\textra\n";
	for (size_t index = 0; index < std::size(cms_platinumProducts); ++index)
		table += std::string(cms_platinumProducts[index].fileName) + "\t" + cms_platinumProductIds[index] + "\t1\t0\t0\n";
	return table;
}

namespace StoreKitFilesNamespace
{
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
	for (KitItem const & item : cms_platinumVendorItems)
		vendor += std::string("\t") + item.fileName + "\t\t" + std::to_string(item.platinumCost) + "\t0\t0\t0\t0\t0\t0\t0\t0\t\n";
	return vendor;
}

namespace StoreKitFilesNamespace
{
	template <size_t index>
	std::string makeProductItem()
	{
		StoreKitFiles::KitItem const & item = StoreKitFiles::cms_platinumProducts[index];
		return SharedGameKitFiles::makeDescribedItemTemplate(item.name, item.description, ImageKitFiles::cms_defaultIconName);
	}

	template <size_t index>
	std::string makeVendorItem()
	{
		StoreKitFiles::KitItem const & item = StoreKitFiles::cms_platinumVendorItems[index];
		return SharedGameKitFiles::makeDescribedItemTemplate(item.name, item.description, ImageKitFiles::cms_defaultIconName);
	}
}

std::vector<StarterDataKit::File> const & StoreKitFiles::getShopFiles()
{
	static std::vector<StarterDataKit::File> const files = {
		{cms_platinumVendorName, &makePlatinumVendor},
		{cms_platinumProducts[0].fileName, &makeProductItem<0>},
		{cms_platinumProducts[1].fileName, &makeProductItem<1>},
		{cms_platinumVendorItems[0].fileName, &makeVendorItem<0>},
		{cms_platinumVendorItems[1].fileName, &makeVendorItem<1>},
	};
	return files;
}

std::string StoreKitFiles::makeActionPointVendor()
{
	return makeDefaultVendor() + "actionpoints\t" + cms_actionPointRefillItemName + "\t\t" + std::to_string(cms_actionPointRefillPlatinumCost) + "\t" + std::to_string(cms_actionPointRefillPlatinumCost) + "\t0\t0\t0\t0\t0\t0\t0\t\n";
}

std::string StoreKitFiles::makeDefaultCraftingProfession()
{
	return "schematic\tproduct\tcostType\tcost\tcomponents\n";
}
