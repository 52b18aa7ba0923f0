#include "starterDataKit/StoreKitFiles.h"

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
	return "itemTemplate\tproductId\tenabled\tsubscription\textra\n";
}

std::string StoreKitFiles::makeDefaultVendor()
{
	return "category\titemTemplateFileName\titunesProductId\tplatinumCost\toriginalPlatinumCost\tgoldCost\toriginalGoldCost\t"
		   "renderAvatar\tshowAvatarStatistics\tshowPotions\tfeatured\tunavailable\taccessFlags\n";
}

std::string StoreKitFiles::makeActionPointVendor()
{
	return makeDefaultVendor() + "actionpoints\t" + cms_actionPointRefillItemName + "\t\t" + std::to_string(cms_actionPointRefillPlatinumCost) + "\t" + std::to_string(cms_actionPointRefillPlatinumCost) + "\t0\t0\t0\t0\t0\t0\t0\t\n";
}

std::string StoreKitFiles::makeDefaultCraftingProfession()
{
	return "schematic\tproduct\tcostType\tcost\tcomponents\n";
}
