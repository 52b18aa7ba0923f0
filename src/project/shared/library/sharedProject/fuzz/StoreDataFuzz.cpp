// Reads any bytes as one of the store's data files, then asks it everything it answers. The
// first byte chooses the file (modulo 5: a vendor, a crafting profession, an item set, the
// store's product table, the item-set table), the rest is its content; no content leaves
// the file missing. Malformed input may raise the readers' exceptions or fatal reports, never
// touch memory it should not; whatever was read, every index of a vendor's category tree
// names one of its offers, an item set's effects stay sorted, and the store's look-ups by
// index and by id agree.
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/crafting/CraftingProfession.h"
#include "shared/crafting/CraftingProfessionList.h"
#include "shared/inventory/ItemSet.h"
#include "shared/inventory/ItemSetList.h"
#include "shared/inventory/ItemSetTable.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/store/ItunesStore.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorCategory.h"
#include "shared/store/VendorList.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace StoreDataFuzzNamespace
{
	enum FileKind
	{
		FK_vendor, FK_craftingProfession, FK_itemSet, FK_storeTable, FK_itemSetTable, FK_numberOfKinds
	};

	char const * const cs_vendorName = "vendor/fuzz.vnd";
	char const * const cs_professionName = "crafting/fuzz.crf";
	char const * const cs_itemSetName = "itemset/fuzz.ist";

	bool install()
	{
		FuzzDataKit::get();
		InitializeChain::clear();
		ProjectInitializeChain::install();
		AccountFlagTable::install();
		ItunesStore::install();
		ItemSetTable::install();
		AbilityEffectTemplateList::install();
		ItemTemplateList::install();
		ItemSetList::install();
		VendorList::install();
		CraftingProfessionList::install();
		for (int entry = 0; entry < ProjectInitializeChain::getNumberOfEntries(); ++entry)
			ProjectInitializeChain::runEntry(entry);
		return true;
	}

	char const * getFileName(FileKind const kind)
	{
		switch (kind)
		{
		case FK_vendor: return cs_vendorName;
		case FK_craftingProfession: return cs_professionName;
		case FK_itemSet: return cs_itemSetName;
		case FK_storeTable: return ItunesStore::cms_fileName;
		default: return ItemSetTable::cms_fileName;
		}
	}

	int getItemSetTableEntry()
	{
		std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
		return static_cast<int>(std::find(names.begin(), names.end(), "ItemSetTable") - names.begin());
	}

	void askVendor()
	{
		std::shared_ptr<Vendor> const vendor = VendorList::fetchModifiable(CrcString(cs_vendorName));
		vendor->validate();
		vendor->removeUnavailableProducts();
		// By a list: the tree may be as deep as a path has "/".
		std::vector<std::shared_ptr<VendorCategory>> pending{vendor->getRootCategory()};
		while (!pending.empty())
		{
			std::shared_ptr<VendorCategory> const node = std::move(pending.back());
			pending.pop_back();
			for (int index = 0; index < node->getNumberOfItems(); ++index)
				FuzzFrameFeeder::check(node->getItemIndex(index) >= 0 && node->getItemIndex(index) < vendor->getNumberOfItems());
			for (int child = 0; child < node->getNumberOfChildren(); ++child)
				pending.push_back(node->getChild(child));
		}
	}

	void askProfession()
	{
		std::shared_ptr<CraftingProfession const> const profession = CraftingProfessionList::fetch(CrcString(cs_professionName));
		profession->validate();
		for (std::shared_ptr<CraftingProfession::Recipe> const & recipe : profession->getRecipes())
			FuzzFrameFeeder::check(recipe->costType >= CraftingProfession::CT_none && recipe->costType <= CraftingProfession::CT_free);
	}

	void askItemSet()
	{
		std::shared_ptr<ItemSet const> const itemSet = ItemSetList::fetch(CrcString(cs_itemSetName));
		itemSet->validate();
		std::vector<ItemSet::Effect> const & effects = itemSet->getEffects();
		FuzzFrameFeeder::check(std::is_sorted(effects.begin(), effects.end(), &ItemSet::compareEffects));
		for (ItemSet::Effect const & effect : effects)
			FuzzFrameFeeder::check(effect.abilityEffect.isEmpty() || !itemSet->getEffect(effect.requiredItemCount).isEmpty());
	}

	void askStore()
	{
		int const count = ItunesStore::getProductCount();
		for (int index = -1; index <= count; ++index)
		{
			std::string const & productId = ItunesStore::getProductId(index);
			FuzzFrameFeeder::check(index >= 0 && index < count ? ItunesStore::isProductAvailable(productId, true) : productId.empty());
			static_cast<void>(ItunesStore::getPlatinumAmount(productId) + static_cast<int>(ItunesStore::getPriceText(index).size()));
		}
		ItunesStore::PlatformProducts products;
		for (int index = 0; index < count; index += 2)
			products[ItunesStore::getProductId(index)] = "$" + std::to_string(index);
		ItunesStore::setPlatformProducts(products);
		for (int index = 0; index < ItunesStore::getProductCount(); ++index)
			FuzzFrameFeeder::check(ItunesStore::isProductEnabled(index) && products.count(ItunesStore::getProductId(index)) != 0);
	}

	void askItemSetTable()
	{
		ItemSetTable::SetAbilityEffects effects;
		ItemSetTable::getSetAbilityEffects({CrcString("item/a.itm").getCrc(), CrcString("item/b.itm").getCrc()}, effects);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace StoreDataFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	FileKind const kind = static_cast<FileKind>(data[0] % FK_numberOfKinds);
	char const * const fileName = getFileName(kind);
	FuzzDataKit::writeInput(fileName, data + 1, size - 1);

	try
	{
		switch (kind)
		{
		case FK_vendor: askVendor(); break;
		case FK_craftingProfession: askProfession(); break;
		case FK_itemSet: askItemSet(); break;
		case FK_storeTable:
			ItunesStore::initialize();
			askStore();
			break;
		default:
			ProjectInitializeChain::runEntry(getItemSetTableEntry());
			askItemSetTable();
			break;
		}
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	// The item-set table's sets are fetched on loading: a later input starts from the kit's own.
	if (kind == FK_itemSetTable)
		FuzzDataKit::restoreStarterFile(fileName);
	return 0;
}
