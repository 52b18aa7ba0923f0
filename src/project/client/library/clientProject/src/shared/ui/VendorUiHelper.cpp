/*
 * Answers the status screen's vendor page: m_labels matches each label the page asks either to a
 * row family with a row number or to a whole label. The getters then answer from the current
 * category and the selected item. The constructor loads the vendor through VendorLoading, the
 * NPC's portrait and names, and the player's icon; activate then places the page at the root.
 * Navigation keeps a stack of categories whose top is the current one, and each move updates path,
 * selection and the shared state indexes that pick the visible panel. Per-row records, templates
 * and icons are cached in m_rows and rebuilt when the current category or the shared pruning
 * counter changes. A purchase opens a confirmation window whose shared result marks the busy code.
 */
#include "shared/ui/VendorUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/ItemRequirementsText.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/ui/VendorLoading.h"
#include "shared/utility/VendorCategoryTable.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/bark/BarkPropertyTemplate.h"
#include "shared/inventory/ItemPack.h"
#include "shared/inventory/ItemPackList.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/loot/LevelLootTable.h"
#include "shared/loot/LevelLootTableList.h"
#include "shared/loot/LootTable.h"
#include "shared/message/ItemMessages.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorCategory.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/Crc.h"
#include "shared/core/StringUtilities.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplate.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace VendorUiHelperNamespace
{
	std::string_view const cs_domain = "status|";
	// The text after this prefix is a list of vendor names separated by "||", tested against the
	// loaded vendor's name.
	std::string_view const cs_isVendorPrefix = "status|vendorIsVendor_";
	std::string_view const cs_vendorPrefix = "vendor/";
	std::string_view const cs_itemPrefix = "item/";
	std::string_view const cs_accountFlagPrefix = "item/accountflag/";
	std::string_view const cs_characterFlagPrefix = "item/characterflag/";
	// The number of characters dropped from the end of a flag item's name before its CRC is taken.
	size_t const cs_extensionLength = 4;
	char const * const cs_stateName = "-shared:vendor";
	// Digits 0 to 8 are appended to the state name, giving ten states together with the bare name.
	int const cs_numberedStates = 9;
	// State indexes: root categories, categories at even and odd depth, and the item panel.
	int32 const cs_rootState = 0;
	int32 const cs_evenDepthState = 1;
	int32 const cs_oddDepthState = 2;
	int32 const cs_itemState = 3;

	// The row families, asked every frame: each label is read once.
	enum Family
	{
		// Values are positions in the family label list of vendorRowFamilies, so both must keep
		// the same order.
		F_itemAffordableWithGold,
		F_itemNotAffordableWithGold,
		F_itemAffordableWithPlatinum,
		F_itemNotAffordableWithPlatinum,
		F_itemCanPurchaseWithGold,
		F_itemCanPurchaseWithPlatinum,
		F_itemFeatured,
		F_itemOwned,
		F_itemIsUpgrade,
		F_itemSelected,
		F_categoryIcon,
		F_itemIcon,
		F_itemPlatinumCost,
		F_itemGoldCost,
		F_vendorName,
		F_categoryName,
		F_itemName,
		F_itemDescription,
		F_itemRequirements,
		F_selectCategory,
		F_selectItem
	};

	// The whole labels the page asks, by their place in the label table.
	enum WholeLabel
	{
		// Values are positions in the whole label list of vendorRowFamilies, so both must keep the
		// same order.
		W_canBack,
		W_showCategory,
		W_showItem,
		W_hasCategoryDescription,
		W_selectedItemAvailable,
		W_canPurchaseWithGold,
		W_canPurchaseWithPlatinum,
		W_affordableWithGold,
		W_affordableWithPlatinum,
		W_renderAvatar,
		W_showAvatarStatistics,
		W_showPotions,
		W_featured,
		W_onSale,
		W_owned,
		W_repurchasable,
		W_hasDetailedDescription,
		W_isUpgrade,
		W_nextItemExists,
		W_previousItemExists,
		// getBoolean rejects every whole label from here on, so boolean labels must stay above
		// this one.
		W_characterIcon,
		W_portrait,
		W_categoryIcon,
		W_selectedItemIcon,
		W_numberOfCategories,
		W_numberOfItems,
		W_selectedCategory,
		W_selectedItem,
		W_platinumCost,
		W_originalPlatinumCost,
		W_goldCost,
		W_originalGoldCost,
		W_categoryPath,
		W_categoryName,
		W_categoryDescription,
		W_selectedItemName,
		W_selectedItemDescription,
		W_selectedItemDetailedDescription,
		W_selectedItemRequirements,
		W_selectedItemModifications
	};

	UiHelperLabels::RowFamilies & vendorRowFamilies()
	{
		// Built on first call and shared by every helper; the domain prefix lets find mark labels
		// outside it as not in the domain.
		static UiHelperLabels::RowFamilies s_families(cs_domain,
			{"status|vendorItemAvailableAndAffordableWithGold_", "status|vendorItemAvailableAndNotAffordableWithGold_",
				"status|vendorItemAvailableAndAffordableWithPlatinum_", "status|vendorItemAvailableAndNotAffordableWithPlatinum_",
				"status|vendorItemCanPurchaseWithGold_", "status|vendorItemCanPurchaseWithPlatinum_", "status|vendorItemFeatured_",
				"status|vendorItemOwned_", "status|vendorItemIsUpgrade_", "status|vendorItemSelected_", "status|vendorCategoryIcon_",
				"status|vendorItemIcon_", "status|vendorItemPlatinumCost_", "status|vendorItemGoldCost_", "status|vendorName_",
				"status|vendorCategoryName_", "status|vendorItemName_", "status|vendorItemDescription_", "status|vendorItemRequirements_",
				"status|VendorSelectCategory_", "status|VendorSelectItem_"},
			{"status|vendorCanBack", "status|vendorShowCategory", "status|vendorShowItem", "status|vendorHasCategoryDescription", "status|vendorSelectedItemAvailable", "status|vendorSelectedItemCanPurchaseWithGold", "status|vendorSelectedItemCanPurchaseWithPlatinum", "status|vendorSelectedItemAffordableWithGold", "status|vendorSelectedItemAffordableWithPlatinum", "status|vendorSelectedItemRenderAvatar", "status|vendorSelectedItemShowAvatarStatistics", "status|vendorSelectedItemShowPotions", "status|vendorSelectedItemFeatured", "status|vendorSelectedItemOnSale", "status|vendorSelectedItemOwned", "status|vendorSelectedItemRepurchasable", "status|vendorSelectedItemHasDetailedDescription", "status|vendorSelectedItemIsUpgrade", "status|vendorNextItemExists", "status|vendorPreviousItemExists", "status|characterIcon", "status|vendorPortrait", "status|vendorCategoryIcon", "status|vendorSelectedItemIcon", "status|vendorNumberOfCategories", "status|vendorNumberOfItems", "status|vendorSelectedCategory", "status|vendorSelectedItem", "status|vendorPlatinumCost", "status|vendorOriginalPlatinumCost", "status|vendorGoldCost", "status|vendorOriginalGoldCost", "status|vendorCategoryPath", "status|vendorCategoryName", "status|vendorCategoryDescription", "status|vendorSelectedItemName", "status|vendorSelectedItemDescription", "status|vendorSelectedItemDetailedDescription", "status|vendorSelectedItemRequirements", "status|vendorSelectedItemModifications"});
		return s_families;
	}

	// A category standing in while no vendor is loaded.
	VendorCategory const & getNoCategory()
	{
		// An empty, unnamed category, so the getters answer zero counts and no rows without a
		// vendor.
		static VendorCategory const s_none{CrcString()};
		return s_none;
	}

	// A null template that is returned by reference whenever there is none.
	std::shared_ptr<ItemTemplate const> const cs_noTemplate;

	// Compares each "||"-separated piece whole: "a||b" matches "b" but not "a||b". An empty list
	// matches only an empty vendor name.
	bool isVendorName(std::string_view names, std::string const & vendorName)
	{
		for (;;)
		{
			size_t const end = names.find("||");
			if (names.substr(0, end) == vendorName)
				return true;
			if (end == std::string_view::npos)
				return false;
			names.remove_prefix(end + 2);
		}
	}

	// The flag an account- or character-flag item grants: the rest of its name without the
	// extension; nothing when the rest is shorter than an extension.
	bool readFlagItem(std::string const & name, std::string_view const prefix, uint32 & flag)
	{
		// starts_with is tested first, so the subtraction runs only when the name is at least as
		// long as the prefix and cannot wrap.
		if (!name.starts_with(prefix) || name.size() - prefix.size() < cs_extensionLength)
			return false;
		// For example, "item/accountflag/gold.iff" gives the CRC of "gold".
		std::string const flagName = name.substr(prefix.size(), name.size() - prefix.size() - cs_extensionLength);
		flag = Crc::calculate(flagName.c_str());
		return true;
	}
}

using namespace VendorUiHelperNamespace;

// The whole labels, built once.
struct VendorUiHelper::Labels
{




	// Event labels that processUiEvent compares whole.
	CrcString const selectRootCategory{"status|VendorSelectRootCategory"};
	CrcString const back{"status|VendorBack"};
	CrcString const nextItem{"status|VendorNextItem"};
	CrcString const previousItem{"status|VendorPreviousItem"};
	CrcString const purchaseWithGold{"status|VendorPurchaseSelectedItemWithGold"};
	CrcString const purchaseWithPlatinum{"status|VendorPurchaseSelectedItemWithPlatinum"};

	std::vector<CrcString> states;

	Labels()
	{
		// The bare name comes first, then the name with each digit; setStateIndex sets all of them
		// to the same index.
		states.emplace_back(cs_stateName);
		char name[64];
		for (int digit = 0; digit < cs_numberedStates; ++digit)
		{
			std::snprintf(name, sizeof(name), "%s%d", cs_stateName, digit);
			states.emplace_back(name);
		}
	}
};

VendorUiHelper::Labels const & VendorUiHelper::labels()
{
	// Built on first use and shared by every helper.
	static Labels const s_labels;
	return s_labels;
}

// ======================================================================

VendorUiHelper::ItemPurchaseResult::ItemPurchaseResult(int32 * const busyCode) :
	m_busyCode(busyCode)
{
}

void VendorUiHelper::ItemPurchaseResult::onPurchaseRequested()
{
	// A nonzero busy code makes purchase and the platinum checks refuse further requests.
	if (m_busyCode)
		*m_busyCode = 1;
}

void VendorUiHelper::ItemPurchaseResult::onClosed(bool /*confirmed*/)
{
}

void VendorUiHelper::ItemPurchaseResult::onPurchaseSent()
{
}

void VendorUiHelper::ItemPurchaseResult::clear()
{
	// This result may outlive the helper inside a confirmation window, so the destructor detaches
	// it from the helper's busy pointer.
	m_busyCode = nullptr;
}

// ======================================================================

namespace VendorUiHelperNamespace
{
	std::mt19937 & getDefaultRandom()
	{
		// One generator per process, seeded once from random_device.
		static std::mt19937 s_random{std::random_device{}()};
		return s_random;
	}
}

VendorUiHelper::VendorUiHelper(UiParameterInterface & host, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & vendorText, CrcString const & objectTemplate, int32 * const busyCode) :
	VendorUiHelper(host, staticData, session, vendorText, objectTemplate, busyCode, getDefaultRandom())
{
}

VendorUiHelper::VendorUiHelper(UiParameterInterface & /*host*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & vendorText, CrcString const & objectTemplate, int32 * const busyCode, std::mt19937 & random) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_busyCode(busyCode),
	m_result(std::make_shared<ItemPurchaseResult>(busyCode)),
	m_page(),
	m_secondPage(),
	m_vendor(),
	m_ownItemCount(0),
	m_categoryStack(),
	m_selectedItem(-1),
	m_categoryPath(),
	m_vendorPortrait(),
	m_vendorNames(),
	m_categoryIcons(),
	m_characterIcon(),
	m_itemIcons(),
	m_heldPacks(),
	m_heldLootTables(),
	m_heldItemTemplates(),
	m_labels(vendorRowFamilies()),
	m_rowsCategory(nullptr),
	m_rowsPrunings(0),
	m_rows(),
	m_specialTestRecord(nullptr),
	m_isSpecialItem(false),
	m_representativeRecord(nullptr),
	m_representativeLevel(0),
	m_representative(),
	m_selectedTemplateAnswer(),
	m_text()
{
	// Only text starting with "vendor/" loads a vendor, and its name ends at the first ':'.
	// Otherwise m_vendor stays null and the getters answer as for an empty category.
	if (vendorText.starts_with(cs_vendorPrefix))
	{
		VendorLoading::Loaded const loaded = VendorLoading::load(vendorText.substr(0, vendorText.find(':')), *m_session, random);
		m_vendor = loaded.vendor;
		m_ownItemCount = loaded.ownItemCount;
	}

	if (!objectTemplate.isEmpty())
	{
		// Only the first property tagged BRKP is used; the loop stops there whether or not it
		// casts to a bark template.
		std::shared_ptr<ObjectTemplate const> const npc = ObjectTemplateList::fetch(objectTemplate);
		for (int index = 0; npc && index < npc->getNumberOfBasePropertyTemplates(); ++index)
		{
			std::shared_ptr<PropertyTemplate const> const & property = npc->getBasePropertyTemplate(index);
			if (!property || property->getTag() != makeTag("BRKP"))
				continue;
			if (BarkPropertyTemplate const * const bark = dynamic_cast<BarkPropertyTemplate const *>(property.get()))
			{
				std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString(bark->getPortraitAtlas()));
				m_vendorPortrait = std::make_shared<UiImage>(atlas, CrcString(bark->getPortraitIconId()), PackedArgb::white);
				m_vendorNames = bark->getNames();
			}
			break;
		}
	}

	// Without a player object the character icon stays empty.
	if (Object const * const player = m_session->getPlayer().get())
	{
		// The first entry of the player's template; the table answers a plain entry for none.
		CharacterCreationTable::Entry const & entry = CharacterCreationTable::findEntry(player->getObjectTemplateName());
		if (entry.objectTemplate == player->getObjectTemplateName())
			if (std::shared_ptr<Icon const> const icon = IconList::fetch(entry.icon))
				m_characterIcon = icon->getImage();
	}
}

VendorUiHelper::~VendorUiHelper()
{
	// Stops the shared result writing through m_busyCode once the helper is gone.
	m_result->clear();
}

// ======================================================================

bool VendorUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// Labels outside the domain return false, so other helpers can answer them.
	UiHelperLabels::RowFamilies::Row const row = m_labels.find(label);
	if (!row.inDomain)
		return false;
	if (row.family >= 0)
	{
		// Selection is compared by row number alone, without reading rows.
		if (row.family == F_itemSelected)
		{
			out = row.row == m_selectedItem;
			return true;
		}
		// A row number outside the current category gives no record, so the cases below answer
		// false.
		ItemRow * const item = findRow(row.row);
		VendorItem const * const record = item ? item->record : nullptr;
		switch (row.family)
		{
		case F_itemAffordableWithGold:
		case F_itemNotAffordableWithGold:
			// Gold is answered only for a priced record with a player present; otherwise out keeps
			// the caller's value.
			if (record && record->goldCost > 0 && m_session->getPlayer())
				out = (getPlayerGold() >= record->goldCost) == (row.family == F_itemAffordableWithGold);
			return true;
		case F_itemAffordableWithPlatinum:
		case F_itemNotAffordableWithPlatinum:
			// As for gold, out is left untouched for an unpriced or missing record, but no player
			// is needed.
			if (record && record->platinumCost > 0)
				out = (m_session->getPlatinumAvailable() >= record->platinumCost) == (row.family == F_itemAffordableWithPlatinum);
			return true;
		case F_itemCanPurchaseWithGold:
			out = record && record->goldCost != 0;
			return true;
		case F_itemCanPurchaseWithPlatinum:
			out = record && record->platinumCost != 0;
			return true;
		case F_itemFeatured:
			out = record && record->featured;
			return true;
		case F_itemOwned:
			// getRowTemplate caches the template pointer in the row, so later frames skip the
			// lookup.
			out = record && m_session->ownsItemTemplate(getRowTemplate(*item));
			return true;
		case F_itemIsUpgrade:
		{
			std::shared_ptr<ItemTemplate const> const & itemTemplate = item ? getRowTemplate(*item) : cs_noTemplate;
			Object * const player = m_session->getPlayer().get();
			out = itemTemplate && player && itemTemplate->isUpgradeFor(*player);
			return true;
		}
		default:
			return false;
		}
	}

	// Not an exact whole label: only the is-vendor prefix can still match, answered from the
	// loaded vendor's name.
	if (row.exact < 0)
	{
		if (!UiHelperLabels::hasPrefix(label, cs_isVendorPrefix))
			return false;
		out = m_vendor && isVendorName(UiHelperLabels::getTail(label, cs_isVendorPrefix), m_vendor->getName().getStdString());
		return true;
	}
	// Whole labels past this one hold images, numbers or text, not booleans.
	if (row.exact > W_previousItemExists)
		return false;
	// The current category and selected record are read once for all the whole-label cases below.
	VendorCategory const & current = getCurrentCategory();
	ItemRow * const selected = findRow(m_selectedItem);
	VendorItem const * const record = selected ? selected->record : nullptr;
	switch (row.exact)
	{
	case W_canBack:
		out = m_categoryStack.size() > 1;
		break;
	case W_showCategory:
		out = current.getNumberOfChildren() > 0;
		break;
	case W_showItem:
		out = current.getNumberOfItems() > 0;
		break;
	case W_hasCategoryDescription:
		out = !getCategoryDescription(current).empty();
		break;
	case W_nextItemExists:
		// With -1 selected and items present, a next item exists. With no items, count - 1 is -1
		// and none does.
		out = m_selectedItem < current.getNumberOfItems() - 1;
		break;
	case W_previousItemExists:
		out = m_selectedItem > 0;
		break;
	case W_selectedItemAvailable:
		out = record != nullptr;
		break;
	case W_canPurchaseWithGold:
		out = record && record->goldCost != 0;
		break;
	case W_canPurchaseWithPlatinum:
		// Platinum also needs no purchase pending and the item not already granted by a flag.
		out = record && canPurchaseWithPlatinum(*record);
		break;
	case W_affordableWithGold:
		// A gold cost of 0 counts as affordable whenever a player exists.
		out = record && m_session->getPlayer() && getPlayerGold() >= record->goldCost;
		break;
	case W_affordableWithPlatinum:
		out = record && m_session->getPlatinumAvailable() >= record->platinumCost;
		break;
	case W_renderAvatar:
		out = record && record->renderAvatar;
		break;
	case W_showAvatarStatistics:
		out = record && record->showAvatarStatistics;
		break;
	case W_showPotions:
		out = record && record->showPotions;
		break;
	case W_featured:
		out = record && record->featured;
		break;
	case W_onSale:
		// An item is on sale when an original price is set and differs: original 500 against a
		// current 400 qualifies; an original of 0 never does.
		out = record && ((record->originalPlatinumCost != 0 && record->originalPlatinumCost != record->platinumCost) || (record->originalGoldCost != 0 && record->originalGoldCost != record->goldCost));
		break;
	case W_owned:
		out = record && m_session->ownsItemTemplate(getRowTemplate(*selected));
		break;
	case W_repurchasable:
		out = record && isRepurchasable(*record);
		break;
	case W_hasDetailedDescription:
	{
		std::shared_ptr<ItemTemplate const> const & itemTemplate = selected ? getRowTemplate(*selected) : cs_noTemplate;
		out = itemTemplate && !itemTemplate->getDetailedDescription().empty();
		break;
	}
	case W_isUpgrade:
	{
		std::shared_ptr<ItemTemplate const> const & itemTemplate = selected ? getRowTemplate(*selected) : cs_noTemplate;
		Object * const player = m_session->getPlayer().get();
		out = itemTemplate && player && itemTemplate->isUpgradeFor(*player);
		break;
	}
	default:
		return false;
	}
	return true;
}

bool VendorUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_labels.find(label);
	if (!row.inDomain)
		return false;
	// -1 means a whole label; any other family is not an image label.
	switch (row.family)
	{
	case F_categoryIcon:
		// With no such child, out keeps the caller's value.
		if (std::shared_ptr<VendorCategory> const child = getCurrentCategory().getChild(row.row))
			out = getCategoryIcon(*child);
		return true;
	case F_itemIcon:
		// Unlike category rows, a missing item row clears out.
		if (ItemRow * const item = findRow(row.row))
			out = getRowIcon(*item);
		else
			out.reset();
		return true;
	case -1:
		break;
	default:
		return false;
	}
	switch (row.exact)
	{
	case W_characterIcon:
		out = m_characterIcon;
		return true;
	case W_portrait:
		out = m_vendorPortrait;
		return true;
	case W_categoryIcon:
		out = getCategoryIcon(getCurrentCategory());
		return true;
	case W_selectedItemIcon:
		if (ItemRow * const item = findRow(m_selectedItem))
			out = getRowIcon(*item);
		else
			out.reset();
		return true;
	default:
		return false;
	}
}

bool VendorUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_labels.find(label);
	if (!row.inDomain)
		return false;
	// Cost families answer 0 for a missing row or record.
	if (row.family == F_itemPlatinumCost || row.family == F_itemGoldCost)
	{
		ItemRow const * const item = findRow(row.row);
		VendorItem const * const record = item ? item->record : nullptr;
		out = !record ? 0 : row.family == F_itemPlatinumCost ? record->platinumCost : record->goldCost;
		return true;
	}
	if (row.family >= 0)
		return false;
	switch (row.exact)
	{
	case W_numberOfCategories:
		out = getCurrentCategory().getNumberOfChildren();
		return true;
	case W_numberOfItems:
		out = getCurrentCategory().getNumberOfItems();
		return true;
	case W_selectedCategory:
	case W_selectedItem:
		// Both selection labels answer -1, whatever m_selectedItem holds.
		out = -1;
		return true;
	case W_platinumCost:
	case W_originalPlatinumCost:
	case W_goldCost:
	case W_originalGoldCost:
		break;
	default:
		return false;
	}
	ItemRow const * const selected = findRow(m_selectedItem);
	VendorItem const * const record = selected ? selected->record : nullptr;
	// With nothing selected, all four costs answer 0.
	if (!record)
		out = 0;
	else if (row.exact == W_platinumCost)
		out = record->platinumCost;
	else if (row.exact == W_originalPlatinumCost)
		out = record->originalPlatinumCost;
	else if (row.exact == W_goldCost)
		out = record->goldCost;
	else
		out = record->originalGoldCost;
	return true;
}

bool VendorUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_labels.find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case F_vendorName:
		// Out is left unchanged for a row past the NPC's names.
		if (row.row >= 0 && static_cast<size_t>(row.row) < m_vendorNames.size())
			out = &m_vendorNames[static_cast<size_t>(row.row)].getStdString();
		return true;
	case F_categoryName:
		if (std::shared_ptr<VendorCategory> const child = getCurrentCategory().getChild(row.row))
			out = &getCategoryName(*child, label);
		return true;
	case F_itemName:
	case F_itemDescription:
	case F_itemRequirements:
	{
		ItemRow * const item = findRow(row.row);
		std::shared_ptr<ItemTemplate const> const & itemTemplate = item ? getRowTemplate(*item) : cs_noTemplate;
		// No template leaves out unchanged.
		if (!itemTemplate)
			return true;
		if (row.family == F_itemName)
			out = &itemTemplate->getName();
		else if (row.family == F_itemDescription)
			out = &itemTemplate->getDescription();
		else
			out = answerText(ItemRequirementsText::get(itemTemplate, m_session->getPlayer()));
		return true;
	}
	case -1:
		break;
	default:
		return false;
	}

	switch (row.exact)
	{
	case W_categoryPath:
		out = &m_categoryPath;
		return true;
	case W_categoryName:
		// Without a vendor no category is shown: the title draws nothing rather than the label.
		if (&getCurrentCategory() != &getNoCategory())
			out = &getCategoryName(getCurrentCategory(), label);
		return true;
	case W_categoryDescription:
		out = &getCategoryDescription(getCurrentCategory());
		return true;
	case W_selectedItemName:
	case W_selectedItemDescription:
	case W_selectedItemDetailedDescription:
	{
		ItemRow * const item = findRow(m_selectedItem);
		if (std::shared_ptr<ItemTemplate const> const & itemTemplate = item ? getRowTemplate(*item) : cs_noTemplate)
			out = row.exact == W_selectedItemName ? &itemTemplate->getName() : row.exact == W_selectedItemDescription ? &itemTemplate->getDescription() : &itemTemplate->getDetailedDescription();
		return true;
	}
	case W_selectedItemRequirements:
	case W_selectedItemModifications:
	{
		ItemRow const * const item = findRow(m_selectedItem);
		VendorItem const * const record = item ? item->record : nullptr;
		// Requirements and modifications come from the representative template, which for a
		// special item may be a pack's displayed item rather than the record's own.
		std::shared_ptr<ItemTemplate const> const & representative = record ? getRepresentativeTemplate(*record) : cs_noTemplate;
		if (representative)
			out = row.exact == W_selectedItemModifications ? &representative->getExpandedDescription() : answerText(ItemRequirementsText::get(representative, m_session->getPlayer()));
		return true;
	}
	default:
		return false;
	}
}

bool VendorUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = m_labels.find(label);
	if (!row.inDomain)
		return false;
	Labels const & l = labels();
	if (row.family == F_selectCategory)
	{
		VendorCategory const & current = getCurrentCategory();
		// Entering a child pushes it on the stack and settles selection, state and path.
		if (std::shared_ptr<VendorCategory> const child = current.getChild(row.row))
		{
			m_categoryStack.push_back(child);
			m_selectedItem = -1;
			settle();
		}
		return true;
	}
	if (row.family == F_selectItem)
	{
		// A row out of range clears the selection but still switches to the item state.
		m_selectedItem = row.row >= 0 && row.row < getCurrentCategory().getNumberOfItems() ? row.row : -1;
		setStateIndex(cs_itemState);
		return true;
	}
	if (row.family >= 0)
		return false;
	// The count of the category shown before the event, used by next and previous.
	int32 const count = getCurrentCategory().getNumberOfItems();
	if (label == l.selectRootCategory)
	{
		if (m_vendor)
		{
			goToRoot();
			settle();
		}
	}
	else if (label == l.back)
	{
		if (m_vendor)
		{
			// Back from the root empties the stack, and the root is pushed again, so back never
			// leaves the vendor.
			if (!m_categoryStack.empty())
				m_categoryStack.pop_back();
			if (m_categoryStack.empty())
				m_categoryStack.push_back(m_vendor->getRootCategory());
			settle();
		}
	}
	else if (label == l.nextItem)
		m_selectedItem = std::max(std::min(m_selectedItem + 1, count - 1), 0);
	else if (label == l.previousItem)
		m_selectedItem = std::max(std::min(count, m_selectedItem) - 1, 0);
	else if (label == l.purchaseWithGold)
		purchase(false);
	else if (label == l.purchaseWithPlatinum)
		purchase(true);
	else
		return false;
	return true;
}

void VendorUiHelper::activate(CrcString const & /*name*/, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & /*owner*/)
{
	m_page = first;
	m_secondPage = second;
	// A root with subcategories shows the category panel with nothing selected; a flat root shows
	// its first item, or none when empty.
	if (m_vendor)
	{
		goToRoot();
		rebuildCategoryPath();
		VendorCategory const & root = getCurrentCategory();
		if (root.getNumberOfChildren() > 0)
		{
			m_selectedItem = -1;
			setStateIndex(cs_rootState);
		}
		else
		{
			m_selectedItem = root.getNumberOfItems() > 0 ? 0 : -1;
			setStateIndex(cs_itemState);
		}
	}
	// Scrolling is reset on both pages, even without a vendor.
	resetPages();
}

// ======================================================================

void VendorUiHelper::openPath(std::string const & text)
{
	if (!m_vendor)
		return;
	std::vector<std::string> pieces;
	// The first ':'-separated piece not starting with "vendor/" is the target, either an item file
	// name or a category path.
	StringUtilities::split(text, ":", pieces);
	std::string const * target = nullptr;
	for (std::string const & piece : pieces)
		if (!piece.starts_with(cs_vendorPrefix))
		{
			target = &piece;
			break;
		}
	if (!target)
		return;
	// The page restarts from the root with nothing selected before walking.
	m_selectedItem = -1;
	goToRoot();
	// For an item, the first record with that file name gives the category path to walk; the item
	// is then looked for among the reached category's items to select it.
	if (target->starts_with(cs_itemPrefix))
	{
		CrcString const itemName(*target);
		for (int index = 0; index < m_vendor->getNumberOfItems(); ++index)
			if (m_vendor->getItem(index).itemTemplateFileName == itemName)
			{
				walkPath(m_vendor->getItem(index).category.getStdString());
				break;
			}
		VendorCategory const & reached = getCurrentCategory();
		for (int item = 0; item < reached.getNumberOfItems(); ++item)
			if (m_vendor->getItem(reached.getItemIndex(item)).itemTemplateFileName == itemName)
			{
				m_selectedItem = item;
				break;
			}
	}
	else
		walkPath(*target);
	// The path text is rebuilt after the walk so the title matches the reached category.
	rebuildCategoryPath();
	VendorCategory const & reached = getCurrentCategory();
	if (reached.getNumberOfItems() > 0)
	{
		// An item not found in the reached category, or a category path, selects the first item.
		if (m_selectedItem < 0 || m_selectedItem >= reached.getNumberOfItems())
			m_selectedItem = 0;
		setStateIndex(cs_itemState);
	}
	else
		setStateIndex(getDepthState());
}

std::shared_ptr<ItemTemplate const> const & VendorUiHelper::getSelectedItemTemplate(bool const purchasableOnly) const
{
	VendorItem const * const record = getSelectedRecord();
	// A purchasable item has a gold cost or can be bought with platinum. The answer is kept in a
	// member so a reference can be returned, and the next call replaces it.
	m_selectedTemplateAnswer = record && (!purchasableOnly || record->goldCost != 0 || canPurchaseWithPlatinum(*record)) ? getRowTemplate(m_selectedItem) : nullptr;
	return m_selectedTemplateAnswer;
}

std::shared_ptr<Vendor const> VendorUiHelper::getVendor() const { return m_vendor; }
int32 VendorUiHelper::getOwnItemCount() const { return m_ownItemCount; }
int32 VendorUiHelper::getSelectedItem() const { return m_selectedItem; }
int32 VendorUiHelper::getDepth() const { return static_cast<int32>(m_categoryStack.size()); }
std::string const & VendorUiHelper::getCategoryPath() const { return m_categoryPath; }

// ======================================================================

inline VendorCategory const & VendorUiHelper::getCurrentCategory() const
{
	// An empty stack or a null top both give the empty stand-by category.
	return m_categoryStack.empty() || !m_categoryStack.back() ? getNoCategory() : *m_categoryStack.back();
}

int32 VendorUiHelper::getRecordIndex(int32 const index) const
{
	return getCurrentCategory().getItemIndex(index);
}

inline std::vector<VendorUiHelper::ItemRow> & VendorUiHelper::getRows() const
{
	VendorCategory const & current = getCurrentCategory();
	// Rows hold pointers into the vendor's records, so they are rebuilt when the category object
	// changes or a shared vendor was pruned since they were built.
	if (m_rowsCategory != &current || m_rowsPrunings != VendorLoading::sharedVendorPrunings())
		makeRows(current);
	return m_rows;
}

void VendorUiHelper::makeRows(VendorCategory const & current) const
{
	m_rowsCategory = &current;
	m_rowsPrunings = VendorLoading::sharedVendorPrunings();
	int const count = current.getNumberOfItems();
	// A negative count gives no rows; a row whose index falls outside the vendor keeps a null
	// record.
	m_rows.assign(static_cast<size_t>(std::max(count, 0)), ItemRow());
	for (int index = 0; index < count; ++index)
	{
		int32 const record = current.getItemIndex(index);
		if (m_vendor && record >= 0 && record < m_vendor->getNumberOfItems())
			m_rows[static_cast<size_t>(index)].record = &m_vendor->getItem(record);
	}
}

inline VendorUiHelper::ItemRow * VendorUiHelper::findRow(int32 const index) const
{
	std::vector<ItemRow> & rows = getRows();
	return UiHelperLabels::isInList(index, rows.size()) ? &rows[static_cast<size_t>(index)] : nullptr;
}

VendorItem const * VendorUiHelper::getItemRecord(int32 const index) const
{
	ItemRow const * const row = findRow(index);
	return row ? row->record : nullptr;
}

std::shared_ptr<ItemTemplate const> const & VendorUiHelper::getRowTemplate(ItemRow & row) const
{
	// The pointer points at the reference fetchTemplate returns, or at the shared null template
	// for no record, so each row looks up its template once.
	if (!row.itemTemplate)
		row.itemTemplate = &getItemTemplate(row.record);
	return *row.itemTemplate;
}

std::shared_ptr<ItemTemplate const> const & VendorUiHelper::getRowTemplate(int32 const index) const
{
	ItemRow * const row = findRow(index);
	return row ? getRowTemplate(*row) : cs_noTemplate;
}

std::shared_ptr<UiImage const> const & VendorUiHelper::getRowIcon(ItemRow & row)
{
	// A separate flag is needed because a null icon is a valid cached answer.
	if (!row.iconRead)
	{
		row.icon = getItemIcon(getRowTemplate(row));
		row.iconRead = true;
	}
	return row.icon;
}

VendorItem const * VendorUiHelper::getSelectedRecord() const
{
	return getItemRecord(m_selectedItem);
}

std::shared_ptr<ItemTemplate const> const & VendorUiHelper::fetchTemplate(CrcString const & name) const
{
	if (name.isEmpty())
		return cs_noTemplate;
	// Templates are held per name for the helper's life, so rows may point at these entries; an
	// empty name adds no entry.
	std::shared_ptr<ItemTemplate const> & held = m_heldItemTemplates[name];
	if (!held)
		held = ItemTemplateList::fetch(name);
	return held;
}

std::shared_ptr<ItemTemplate const> const & VendorUiHelper::getItemTemplate(VendorItem const * const record) const
{
	return record ? fetchTemplate(record->itemTemplateFileName) : cs_noTemplate;
}

// A pack's statistics come from its last entry marked for them: its own template, or the first
// item of the loot table its level loot table gives at the player's level.
std::shared_ptr<ItemTemplate const> const & VendorUiHelper::getRepresentativeTemplate(VendorItem const & record)
{
	CrcString const & name = record.itemTemplateFileName;
	// Whether the name is a special item's is read once for the record asked last.
	if (m_specialTestRecord != &record)
	{
		m_specialTestRecord = &record;
		m_isSpecialItem = ItemTemplateList::isVirtualItem(name);
	}
	if (!m_isSpecialItem)
		return fetchTemplate(name);
	Object * const player = m_session->getPlayer().get();
	// Without a player, level 1 picks the loot table.
	int32 const level = player ? GetLevelQuery::query(*player, 0) : 1;
	// The cached answer is reused only for the same record at the same player level.
	if (m_representativeRecord == &record && m_representativeLevel == level)
		return m_representative;
	std::shared_ptr<ItemTemplate const> result;
	CrcString const packName = ItemPack::getItemPackFileName(name);
	if (!packName.isEmpty())
	{
		std::shared_ptr<ItemPack const> const pack = ItemPackList::fetch(packName);
		// Packs and loot tables are held for the helper's life so the templates taken from them
		// stay loaded.
		m_heldPacks.insert(pack);
		// Every marked entry overwrites result, so the last marked one wins. A level-loot entry
		// first clears result, so an empty table there leaves none.
		for (ItemPack::ItemList const & list : pack->getItemLists())
			for (ItemPack::Entry const & entry : list.items)
			{
				if (!entry.statisticsDisplay)
					continue;
				if (entry.levelLootTable.isEmpty())
				{
					result = entry.itemTemplate;
					if (result)
						m_heldItemTemplates.emplace(result->getResourceName(), result);
					continue;
				}
				std::shared_ptr<LevelLootTable const> const levelTable = LevelLootTableList::fetch(entry.levelLootTable);
				m_heldLootTables.insert(levelTable);
				result.reset();
				std::shared_ptr<LootTable const> const lootTable = levelTable->getLootTable(level);
				if (lootTable && !lootTable->getData().itemLists.empty() && !lootTable->getData().itemLists.front().items.empty())
				{
					result = lootTable->getData().itemLists.front().items.front();
					if (result)
						m_heldItemTemplates.emplace(result->getResourceName(), result);
				}
			}
	}
	m_representativeRecord = &record;
	m_representativeLevel = level;
	m_representative = result;
	return m_representative;
}

bool VendorUiHelper::isRepurchasable(VendorItem const & record) const
{
	// Any access flag already on the account makes the item not purchasable again.
	for (CrcString const & flag : record.accessFlags)
		if (m_session->hasAccountFlag(flag.getCrc()))
			return false;
	std::string const & name = record.itemTemplateFileName.getStdString();
	uint32 flag = 0;
	// An account-flag item whose flag the account has, or a character-flag item whose flag the
	// character has, has already been granted.
	if (readFlagItem(name, cs_accountFlagPrefix, flag) && m_session->hasAccountFlag(flag))
		return false;
	if (readFlagItem(name, cs_characterFlagPrefix, flag) && m_session->hasCharacterFlag(flag))
		return false;
	return true;
}

bool VendorUiHelper::canPurchaseWithPlatinum(VendorItem const & record) const
{
	// A pending purchase, meaning a nonzero busy code, blocks platinum buys; a missing busy
	// pointer never blocks them.
	return record.platinumCost != 0 && (!m_busyCode || *m_busyCode == 0) && isRepurchasable(record);
}

int32 VendorUiHelper::getPlayerGold() const
{
	Object * const player = m_session->getPlayer().get();
	// Gold reads 0 without a player.
	return player ? GetCashQuery::ask(*player, 0) : 0;
}

std::string const & VendorUiHelper::getCategoryName(VendorCategory const & category, CrcString const & label)
{
	// A vendor-kind category shows its own name. Others are looked up in the category table, and a
	// category missing from it shows the label text itself.
	if (category.isVendor())
		return category.getName().getStdString();
	CrcString const & name = VendorCategoryTable::find(category.getName()).name;
	if (!name.isEmpty())
		return name.getStdString();
	m_text = label.getStdString();
	return m_text;
}

std::string const & VendorUiHelper::getCategoryDescription(VendorCategory const & category) const
{
	// Vendor-kind categories share the configured personal-list description.
	if (category.isVendor())
		return ClientGameConfig::getPersonalVendorListDescriptionText();
	return VendorCategoryTable::find(category.getName()).description;
}

std::shared_ptr<UiImage const> VendorUiHelper::getCategoryIcon(VendorCategory const & category)
{
	// A vendor-kind category shows the character icon.
	if (category.isVendor())
		return m_characterIcon;
	CrcString const & iconName = VendorCategoryTable::find(category.getName()).icon;
	// A table entry without an icon name gives no image.
	if (iconName.isEmpty())
		return nullptr;
	std::shared_ptr<Icon const> const icon = m_categoryIcons.fetch(iconName);
	return icon ? icon->getImage() : nullptr;
}

std::shared_ptr<UiImage const> VendorUiHelper::getItemIcon(std::shared_ptr<ItemTemplate const> const & itemTemplate)
{
	if (!itemTemplate || itemTemplate->getIcon().isEmpty())
		return nullptr;
	std::shared_ptr<Icon const> const icon = m_itemIcons.fetch(itemTemplate->getIcon());
	return icon ? icon->getImage() : nullptr;
}

std::string const * VendorUiHelper::answerText(std::string const & text)
{
	// One buffer serves every built answer, so each call invalidates the text of the last one.
	m_text = text;
	return &m_text;
}

// ======================================================================

void VendorUiHelper::setStateIndex(int32 const index) const
{
	// Every state name gets the same index, so all panels keyed on any of them switch together.
	for (CrcString const & state : labels().states)
		UiStateRegistry::setStateIndex(state, index);
}

int32 VendorUiHelper::getDepthState() const
{
	size_t const depth = m_categoryStack.size();
	// Depth 0 or 1 gives the root state, 2 the even state, and 3 the odd state.
	if (depth <= 1)
		return cs_rootState;
	return depth % 2 == 0 ? cs_evenDepthState : cs_oddDepthState;
}

void VendorUiHelper::resetPages() const
{
	// Either page may be unset.
	for (std::shared_ptr<UiPage> const & page : {m_page, m_secondPage})
		if (page)
			page->resetScrolling();
}

void VendorUiHelper::rebuildCategoryPath()
{
	m_categoryPath.clear();
	for (std::shared_ptr<VendorCategory> const & category : m_categoryStack)
	{
		// Unnamed or null categories, such as an unnamed root, add nothing; the rest are joined as
		// "A > B".
		if (!category || category->getName().isEmpty())
			continue;
		std::string const & piece = category->isVendor() ? category->getName().getStdString() : VendorCategoryTable::find(category->getName()).name.getStdString();
		if (!m_categoryPath.empty())
			m_categoryPath += " > ";
		m_categoryPath += piece;
	}
}

void VendorUiHelper::goToRoot()
{
	m_categoryStack.clear();
	// Without a vendor the stack stays empty, which the getters read as the empty category.
	if (m_vendor)
		m_categoryStack.push_back(m_vendor->getRootCategory());
}

void VendorUiHelper::settle()
{
	rebuildCategoryPath();
	VendorCategory const & current = getCurrentCategory();
	// Subcategories clear the selection and take the depth state; a leaf selects its first item,
	// or none when empty.
	if (current.getNumberOfChildren() > 0)
	{
		m_selectedItem = -1;
		setStateIndex(getDepthState());
	}
	else
	{
		m_selectedItem = current.getNumberOfItems() > 0 ? 0 : -1;
		setStateIndex(cs_itemState);
	}
	resetPages();
}

void VendorUiHelper::walkPath(std::string const & path)
{
	std::vector<std::string> pieces;
	StringUtilities::split(path, "/", pieces);
	for (std::string const & piece : pieces)
	{
		// A piece with no matching child is skipped and the walk goes on from the same category,
		// so "a/x/b" reaches a then b when a has no child x.
		VendorCategory const & current = getCurrentCategory();
		CrcString const name(piece);
		for (int child = 0; child < current.getNumberOfChildren(); ++child)
			if (current.getChild(child)->getName() == name)
			{
				m_categoryStack.push_back(current.getChild(child));
				break;
			}
	}
}

void VendorUiHelper::purchase(bool const platinum)
{
	// Nothing happens without a vendor or while a purchase is pending.
	if (!m_vendor || (m_busyCode && *m_busyCode != 0))
		return;
	VendorItem const * const record = getSelectedRecord();
	// A non-null template implies a record, since a missing record gives the null template; record
	// is used below on that basis.
	std::shared_ptr<ItemTemplate const> const & itemTemplate = getRowTemplate(m_selectedItem);
	if (!itemTemplate)
		return;
	CrcString const & vendorName = m_vendor->getName();
	std::shared_ptr<MessageBase> request;
	if (platinum)
	{
		// Records past ownItemCount came from the campaign vendor, so a platinum request names
		// that vendor instead.
		bool const own = getRecordIndex(m_selectedItem) < m_ownItemCount;
		request = std::make_shared<PlatinumItemPurchaseRequestMessage>(record->itemTemplateFileName, own ? vendorName : CrcString(PlatinumVendorWindow::cms_campaignVendorName));
	}
	else
		request = std::make_shared<ItemPurchaseRequestMessage>(record->itemTemplateFileName, vendorName);
	// The window gets the shared result, which sets the busy code once the purchase is requested.
	new ItemPurchaseConfirmationWindow(m_session, request, itemTemplate, platinum, platinum ? record->platinumCost : record->goldCost, m_result);
}
