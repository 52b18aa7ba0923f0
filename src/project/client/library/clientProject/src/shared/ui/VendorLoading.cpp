/*
 * Builds the vendor that the status screen's shop shows for a given name. A plain name fetches the
 * shared, modifiable vendor and prunes it in place. Each such prune bumps a global counter so that
 * row caches elsewhere rebuild. A name with the personal suffix builds a private vendor from the
 * base file. When anything qualifies, its root category is replaced by one list chosen for a
 * player: campaign items first, then the vendor's own item packs and generated items within the
 * level band, else a random handful of level-one items. The player's level, class, statistics,
 * name and account-flag test are read once into a Player, so the selection never touches the
 * session again.
 */
#include "shared/ui/VendorLoading.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorCategory.h"
#include "shared/store/VendorList.h"

#include "shared/core/Crc.h"
#include "shared/core/StringUtilities.h"
#include "shared/file/FileNameUtilities.h"
#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace VendorLoadingNamespace
{
	std::string_view const cs_personalSuffix = "_trim";
	std::string_view const cs_itemPackPrefix = "item/itempack/";
	std::string_view const cs_generatedPrefix = "item/generated/l";
	// The level sits in exactly this many characters right after the generated prefix.
	size_t const cs_generatedLevelDigits = 3;
	size_t const cs_levelOneOffers = 10;

	// True when the item is at or below the player's level and at most spread levels under it; for
	// example, level 12 with spread 5 accepts item levels 7 through 12.
	bool isInBand(int32 const level, int32 const itemLevel, int32 const spread)
	{
		// In 64 bits: a level or spread from data may be near the limits.
		return itemLevel <= level && static_cast<int64>(level) <= static_cast<int64>(itemLevel) + spread;
	}

	// The vendor's own copy of the base file, or of the default vendor when the file is missing.
	std::shared_ptr<Vendor> readPersonalVendor(CrcString const & baseName)
	{
		// A missing base file still gives a vendor, built from the default file but renamed, so
		// its name stays the one asked for.
		if (FileSystem::exists(baseName, true))
			return std::make_shared<Vendor>(baseName);
		std::shared_ptr<Vendor> const vendor = std::make_shared<Vendor>(CrcString(VendorList::cms_defaultFileName));
		vendor->setName(baseName);
		return vendor;
	}

	// The campaign vendor's items still to buy, newest in the file first, appended to the vendor.
	void addCampaignItems(Vendor & vendor, VendorLoading::Player const & player, std::vector<int32> & list)
	{
		// The campaign vendor is fetched on each call, and its items are checked in file order.
		std::shared_ptr<Vendor const> const campaign = VendorList::fetch(CrcString(PlatinumVendorWindow::cms_campaignVendorName));
		int32 const allowance = SharedGameConfig::getLevelRequirementAllowance();
		for (int index = 0; index < campaign->getNumberOfItems(); ++index)
		{
			VendorItem const & item = campaign->getItem(index);
			std::string const flag = FileNameUtilities::getBaseName(item.itemTemplateFileName.getStdString());
			// An item is skipped when the CRC of its base file name is already set as a flag on
			// the account; with no flag test, every item passes this check.
			if (player.hasAccountFlag && player.hasAccountFlag(Crc::calculate(flag.c_str())))
				continue;
			std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(item.itemTemplateFileName);
			// The allowance lets a player below the item's level still see it: item level 10 with
			// allowance 2 admits level 8 and up. The sum is done in 64 bits so it cannot overflow.
			if (static_cast<int64>(player.level) < static_cast<int64>(itemTemplate->getLevel()) - allowance)
				continue;
			// Class 0 admits any class; otherwise the template's class must equal the CRC of the
			// player's class key.
			if (itemTemplate->getClass() != 0 && itemTemplate->getClass() != player.classKey.getCrc())
				continue;
			// The appended record's index is at or past ownItemCount. Inserting each one at the
			// front reverses file order, so the last qualifying campaign item comes first.
			list.insert(list.begin(), static_cast<int32>(vendor.addItem(item)));
		}
	}
}

using namespace VendorLoadingNamespace;

// Only position is checked, not the prefix text, so callers test the prefix first; a name with
// fewer than three characters after the prefix gives 0.
int32 VendorLoading::getGeneratedItemLevel(std::string const & itemTemplateFileName)
{
	if (itemTemplateFileName.size() < cs_generatedPrefix.size() + cs_generatedLevelDigits)
		return 0;
	std::string const digits = itemTemplateFileName.substr(cs_generatedPrefix.size(), cs_generatedLevelDigits);
	return StringUtilities::toInt(digits.c_str());
}

VendorLoading::Player VendorLoading::readPlayer(DynamicData const & session)
{
	Player player;
	// The lambda captures the session by reference, so the Player must not outlive the session.
	player.hasAccountFlag = [&session](uint32 const flag) { return session.hasAccountFlag(flag); };
	Object * const object = session.getPlayer().get();
	if (!object)
	{
		// With no object, level and statistics keep their defaults and the name stays empty.
		player.classKey = CharacterCreationTable::findEntry(CrcString()).className;
		return player;
	}
	ItemTemplate::getRequirementValues(*object, player.level, player.statistics);
	player.classKey = ItemTemplate::getObjectClass(*object);
	player.name = GetNameQuery::query(*object, std::string());
	return player;
}

VendorLoading::Loaded VendorLoading::load(std::string const & name, DynamicData const & session, std::mt19937 & random)
{
	return load(name, readPlayer(session), random);
}

VendorLoading::Loaded VendorLoading::load(std::string const & name, Player const & player, std::mt19937 & random)
{
	Loaded loaded;
	if (name.empty())
		return loaded;
	if (!name.ends_with(cs_personalSuffix))
	{
		loaded.vendor = VendorList::fetchModifiable(CrcString(name));
		// Pruning changes the shared vendor in place. The counter goes up on every such load, even
		// when nothing was removed, so cached rows get rebuilt.
		loaded.vendor->removeUnavailableProducts();
		++sharedVendorPrunings();
		loaded.ownItemCount = loaded.vendor->getNumberOfItems();
		return loaded;
	}

	// Strips the five-character suffix, so "vendor/x_trim" reads "vendor/x".
	CrcString const baseName(name.substr(0, name.size() - cs_personalSuffix.size()));
	std::shared_ptr<Vendor> const vendor = readPersonalVendor(baseName);
	loaded.vendor = vendor;
	// This is counted before campaign items are appended, so indexes below it are the file's own
	// records and the loop below scans only those.
	loaded.ownItemCount = vendor->getNumberOfItems();

	std::vector<int32> list;
	addCampaignItems(*vendor, player, list);
	int32 const spread = ClientGameConfig::getVendorItemLevelRange();
	std::vector<int32> levelOne;
	for (int32 own = 0; own < loaded.ownItemCount; ++own)
	{
		CrcString const & itemName = vendor->getItem(own).itemTemplateFileName;
		std::string const & text = itemName.getStdString();
		if (text.starts_with(cs_itemPackPrefix))
		{
			std::shared_ptr<ItemTemplate const> const pack = ItemTemplateList::fetch(itemName);
			if (isInBand(player.level, pack->getLevel(), spread) && pack->meetsRequirements(player.level, player.classKey, player.statistics))
				list.push_back(own);
		}
		else if (text.starts_with(cs_generatedPrefix))
		{
			int32 const level = getGeneratedItemLevel(text);
			// Level-one generated items are set aside and offered only as a fallback, whatever the
			// player's level.
			if (level == 1)
				levelOne.push_back(own);
			else if (isInBand(player.level, level, spread) && FileSystem::exists(itemName, true) && ItemTemplateList::fetch(itemName)->meetsRequirements(player.level, player.classKey, player.statistics))
				list.push_back(own);
		}
	}
	// The fallback applies only when nothing qualified at all, campaign items included.
	if (list.empty())
	{
		std::shuffle(levelOne.begin(), levelOne.end(), random);
		// At most ten are kept; fewer are all kept, in shuffled order.
		levelOne.resize(std::min(levelOne.size(), cs_levelOneOffers));
		list = levelOne;
	}
	if (!list.empty())
		vendor->setRootCategory(std::make_shared<VendorCategory>(CrcString("For " + player.name), list));
	return loaded;
}
