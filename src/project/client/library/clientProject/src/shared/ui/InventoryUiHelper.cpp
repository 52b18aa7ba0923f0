/*
 * Answers label queries for an inventory screen and turns its UI events into item requests to the
 * zone server. A label under the "inventory|" domain is matched either against a fixed set of CRC
 * labels built once, or against a prefix family whose tail carries a row number, list index, slot
 * or category name. The category's item list is rebuilt from the player's inventory property when
 * the player, the inventory's revision or the category changes. Per-row answers for a page are
 * kept for a frame and reused while category, page, selection, objects, list revision and
 * requirement generations all match. Equip, unequip and recover requests go out through the
 * session's zone connection only while the request state reads 0, and selecting a list or equipped
 * item clears the stash and trade helpers' selections.
 */
#include "shared/ui/InventoryUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/SellConfirmationWindow.h"
#include "shared/ui/StashUiHelper.h"
#include "shared/ui/TradeUiHelper.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/message/ItemMessages.h"
#include "shared/message/TradeMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerMessages.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"

#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <string_view>

namespace InventoryUiHelperNamespace
{
	// Every label this helper handles starts with this prefix; getInteger, getImage and
	// processUiEvent test it first and return false without it, so another helper can answer the
	// label.
	std::string_view const cs_inventoryDomain = "inventory|";

	// The whole labels, built once.
	struct InventoryLabels
	{
		// Labels are compared whole with ==, so each text must match the page's label exactly;
		// from equipSelected down to useManaPotion the capitalised labels are handled only as
		// events in processUiEvent.
		CrcString const hasMaximumInventorySlots{"inventory|hasMaximumInventorySlots"};
		CrcString const categoryEmpty{"inventory|categoryEmpty"};
		CrcString const categoryItemCanPageUp{"inventory|categoryItemCanPageUp"};
		CrcString const categoryItemCanPageDown{"inventory|categoryItemCanPageDown"};
		CrcString const categorySelectedItemEquippable{"inventory|categorySelectedItemEquippable"};
		CrcString const categorySelectedItemInTrade{"inventory|categorySelectedItemInTrade"};
		CrcString const categorySelectedItemSellable{"inventory|categorySelectedItemSellable"};
		CrcString const categorySelectedItemTradable{"inventory|categorySelectedItemTradable"};
		CrcString const categorySelectedItemStashable{"inventory|categorySelectedItemStashable"};
		CrcString const inventoryItemSelected{"inventory|inventoryItemSelected"};
		CrcString const categoryEquippedItemSelected{"inventory|categoryEquippedItemSelected"};
		CrcString const recoverableItemSelected{"inventory|recoverableItemSelected"};
		CrcString const healthPotionsEmpty{"inventory|healthPotionsEmpty"};
		CrcString const manaPotionsEmpty{"inventory|manaPotionsEmpty"};
		CrcString const full{"inventory|full"};

		// Labels answered by getInteger.
		CrcString const itemCountCurrent{"inventory|itemCountCurrent"};
		CrcString const itemCountMaximum{"inventory|itemCountMaximum"};
		CrcString const categorySelectedItemLiquidationValue{"inventory|categorySelectedItemLiquidationValue"};
		CrcString const categoryItemCount{"inventory|categoryItemCount"};
		CrcString const categoryItemIndex{"inventory|categoryItemIndex"};
		CrcString const recoverableItemCount{"inventory|recoverableItemCount"};
		CrcString const recoverableItemIndex{"inventory|recoverableItemIndex"};
		CrcString const recoverableSelectedItemCost{"inventory|recoverableSelectedItemCost"};
		CrcString const playerHealthPotions{"inventory|playerHealthPotions"};
		CrcString const playerManaPotions{"inventory|playerManaPotions"};

		// Labels answered by getString; the "selected" ones describe the shown item, which is the
		// equipped item while m_equippedSelected is set.
		CrcString const categoryEquippedItemName{"inventory|categoryEquippedItemName"};
		CrcString const categoryEquippedItemDescription{"inventory|categoryEquippedItemDescription"};
		CrcString const categoryEquippedItemModifications{"inventory|categoryEquippedItemModifications"};
		CrcString const categoryEquippedItemRequirements{"inventory|categoryEquippedItemRequirements"};
		CrcString const categorySelectedItemName{"inventory|categorySelectedItemName"};
		CrcString const categorySelectedItemDescription{"inventory|categorySelectedItemDescription"};
		CrcString const categorySelectedItemModifications{"inventory|categorySelectedItemModifications"};
		CrcString const categorySelectedItemRequirements{"inventory|categorySelectedItemRequirements"};

		// Labels answered by getImage.
		CrcString const categorySelectedItemIcon{"inventory|categorySelectedItemIcon"};
		CrcString const categoryEquippedItemIcon{"inventory|categoryEquippedItemIcon"};

		CrcString const equipSelected{"inventory|EquipSelected"};
		CrcString const unequip{"inventory|Unequip"};
		CrcString const liquidateSelected{"inventory|LiquidateSelected"};
		CrcString const categoryItemPageDown{"inventory|CategoryItemPageDown"};
		CrcString const categoryItemPageUp{"inventory|CategoryItemPageUp"};
		CrcString const clearSelectedItem{"inventory|ClearSelectedItem"};
		CrcString const recoverSelectedItem{"inventory|RecoverSelectedItem"};
		CrcString const useHealthPotion{"inventory|UseHealthPotion"};
		CrcString const useManaPotion{"inventory|UseManaPotion"};

		// The list a category change scrolls to its top.
		CrcString const itemList{"item_list"};
	};

	// A function-local static is constructed on the first call, so the CRCs are computed once, on
	// first use, and shared by every helper.
	InventoryLabels const & inventoryLabels()
	{
		static InventoryLabels const s_labels;
		return s_labels;
	}

	// The families: the text the label begins with.
	std::string_view const cs_equipCategory = "inventory|equipCategory_";
	// Differs from cs_equipCategory only in the case of its first letter after the domain; both
	// are accepted as category commands in processUiEvent, and only the lowercase form is also
	// queried as a boolean.
	std::string_view const cs_equipCategoryCommand = "inventory|EquipCategory_";
	std::string_view const cs_categoryItemSelected = "inventory|categoryItemSelected_";
	std::string_view const cs_categoryItemEquippable = "inventory|categoryItemEquippable_";
	std::string_view const cs_categoryItemInTrade = "inventory|categoryItemInTrade_";
	std::string_view const cs_categoryItemReqFail = "inventory|categoryItemReqFail_";
	std::string_view const cs_categoryItemName = "inventory|categoryItemName_";
	std::string_view const cs_recoverableItemAvailable = "inventory|recoverableItemAvailable_";
	std::string_view const cs_recoverableItemSelected = "inventory|recoverableItemSelected_";
	std::string_view const cs_recoverableItemName = "inventory|recoverableItemName_";
	std::string_view const cs_selectRecoverableItem = "inventory|SelectRecoverableItem_";
	std::string_view const cs_selectCategoryItem = "inventory|SelectCategoryItem_";
	std::string_view const cs_equippedItemIcon = "inventory|equippedItemIcon_";

	// The list's row families, asked every frame: read once per label.
	enum RowFamily
	{
		// Each value is the position of its prefix in the list passed to rowFamilies(), so the
		// enum and that list must stay in the same order.
		RF_selected,
		RF_equippable,
		RF_requirementsUnmet,
		RF_inTrade,
		RF_name
	};

	UiHelperLabels::RowFamilies & rowFamilies()
	{
		// Built once and held by reference in m_rowFamilies of every instance, so adding a family
		// means extending both this list and RowFamily.
		static UiHelperLabels::RowFamilies s_families(cs_inventoryDomain, {cs_categoryItemSelected, cs_categoryItemEquippable, cs_categoryItemReqFail, cs_categoryItemInTrade, cs_categoryItemName});
		return s_families;
	}

	// Returned by textOf when there is no item or template, so callers get a non-null pointer to
	// an empty text.
	std::string const cs_noItemText;
	// Returned by reference from getRecoverableItems when there is no player.
	std::vector<std::shared_ptr<Item>> const cs_noInventoryItems;

	// An item belongs to a category by its first slot; the items without slots to category 0.
	bool isInCategory(Item const & item, uint32 const category)
	{
		// An item without a template or without slots counts as category 0; otherwise only its
		// first slot's CRC matters, so an item fitting two slots is listed just under the first,
		// and never under category 0.
		ItemTemplate const * const itemTemplate = item.getItemTemplate().get();
		if (!itemTemplate || itemTemplate->getEquipmentSlots().empty())
			return category == 0;
		return category != 0 && itemTemplate->getEquipmentSlots().front().getCrc() == category;
	}

	ItemTemplate const * templateOf(Item const * const item)
	{
		return item ? item->getItemTemplate().get() : nullptr;
	}

	// A text of the item's template, which outlives the request; empty without an item.
	typedef std::string const & (ItemTemplate::*TemplateText)() const;

	// The member-function pointer lets one null check serve name, description and expanded
	// description; the result points into the template, not into a copy.
	std::string const * textOf(Item const * const item, TemplateText const text)
	{
		ItemTemplate const * const itemTemplate = templateOf(item);
		return itemTemplate ? &(itemTemplate->*text)() : &cs_noItemText;
	}

	std::string const * nameOf(Item const * const item)
	{
		return textOf(item, &ItemTemplate::getName);
	}

	// Without an item or template the value is 0, which is what liquidation value and recovery
	// cost then report.
	int32 valueOf(Item const * const item)
	{
		ItemTemplate const * const itemTemplate = templateOf(item);
		return itemTemplate ? itemTemplate->getLiquidationValue() : 0;
	}
}

using namespace InventoryUiHelperNamespace;

// ----------------------------------------------------------------------

InventoryUiHelper::InventoryUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const * const shownObject, int32 const * const requestState, std::shared_ptr<StashUiHelper> const * const stashUiHelper, std::shared_ptr<TradeUiHelper> const * const tradeUiHelper) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_playerSlot(m_session ? &m_session->getPlayer() : nullptr),
	m_shownObject(shownObject),
	m_requestState(requestState),
	m_stashUiHelper(stashUiHelper),
	m_tradeUiHelper(tradeUiHelper),
	m_category(ClientGameConfig::getInventoryDefaultCategory().getCrc()),
	m_page(0),
	m_selection(-1),
	m_equippedSelected(false),
	m_recoverableSelection(-1),
	m_iconCache(),
	m_healthPotions(0),
	m_manaPotions(0),
	m_healthTimer(ClientGameConfig::getInventoryTimerSeconds()),
	m_manaTimer(ClientGameConfig::getInventoryTimerSeconds()),
	m_list(),
	m_playerRequirements(),
	m_shownRequirements(),
	m_frameRows(),
	m_rowFamilies(rowFamilies()),
	m_equippedRequirementsText(),
	m_selectedRequirementsText()
{
	// The subscription registers this and the handler; the destructor tests the same m_session
	// condition and unsubscribes the same pair, so the two must be changed together.
	if (m_session)
		EquipmentChangedEvent::get().subscribe(*m_session->getSessionContext(), this, &InventoryUiHelper::onEquipmentChanged);
}

InventoryUiHelper::~InventoryUiHelper()
{
	if (m_session)
		EquipmentChangedEvent::get().unsubscribe(*m_session->getSessionContext(), this, &InventoryUiHelper::onEquipmentChanged);
}

// ----------------------------------------------------------------------

bool InventoryUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// The list rows first: a page asks them most.
	UiHelperLabels::RowFamilies::Row const row = m_rowFamilies.find(label);
	// find classifies the label once: outside the domain it answers false, and for a row family it
	// also yields the family and row number.
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case RF_selected:
	case RF_equippable:
	case RF_requirementsUnmet:
		// Selected, equippable and requirementsUnmet are served from the kept frame rows; a null
		// result (row past the kept count, or no player) falls through to the direct computation
		// below, and inTrade is not kept at all.
		if (RowAnswers const * const kept = getFrameRow(row.row))
		{
			out = row.family == RF_selected ? kept->selected : (row.family == RF_equippable ? kept->equippable : kept->requirementsUnmet);
			return true;
		}
		break;
	default:
		break;
	}
	switch (row.family)
	{
	case RF_selected:
	{
		// A row inside the list names an item.
		int32 const index = getRowIndex(row.row);
		// getRowIndex gives -1 for a row past the end of the list, so such a row never reads as
		// selected.
		out = index >= 0 && index == m_selection && !m_equippedSelected;
		return true;
	}
	case RF_equippable:
	{
		Item const * const item = getRowItem(row.row);
		out = item && isEquippable(*item);
		return true;
	}
	case RF_requirementsUnmet:
	{
		Item const * const item = getRowItem(row.row);
		Object * const shown = getShownObject();
		out = item && shown && !meetsRequirements(*item, *shown);
		return true;
	}
	case RF_inTrade:
	{
		Item const * const item = getRowItem(row.row);
		out = item && isInTrade(*item);
		return true;
	}
	default:
		break;
	}
	InventoryLabels const & l = inventoryLabels();
	int32 index = 0;
	// With a page size of 10 and 25 items getPageCount is 3, so paging down is allowed from pages
	// 0 and 1; with page size 0 the count is 0 and the comparison against -1 is false.
	if (label == l.categoryEmpty)
		out = getCategoryCount() == 0;
	else if (label == l.categoryItemCanPageUp)
		out = m_page > 0;
	else if (label == l.categoryItemCanPageDown)
		out = m_page < getPageCount() - 1;
	else if (UiHelperLabels::hasPrefix(label, cs_equipCategory))
	{
		std::string_view const names = UiHelperLabels::getTail(label, cs_equipCategory);
		// An empty tail asks for category 0, the items without slots; otherwise the tail is a
		// '|'-separated list of names and the answer is true when any name's CRC equals the
		// current category.
		out = names.empty() ? m_category == 0 : UiHelperLabels::hasNameWithCrc(names, '|', m_category);
	}
	else if (label == l.categorySelectedItemEquippable)
	{
		Item const * const item = getSelectedListItem();
		// isEquippable also tests for the player; the explicit check keeps the answer false
		// without one.
		out = item && getPlayer() && isEquippable(*item);
	}
	else if (label == l.categorySelectedItemInTrade)
	{
		Item const * const item = getSelectedListItem();
		out = item && isInTrade(*item);
	}
	else if (label == l.categorySelectedItemSellable)
		out = getSelectedListItem() != nullptr;
	else if (label == l.categorySelectedItemTradable)
	{
		ItemTemplate const * const itemTemplate = templateOf(getSelectedListItem());
		out = itemTemplate && itemTemplate->isTradable();
	}
	else if (label == l.categorySelectedItemStashable)
	{
		ItemTemplate const * const itemTemplate = templateOf(getSelectedListItem());
		out = itemTemplate && itemTemplate->isStashable();
	}
	else if (label == l.inventoryItemSelected)
		out = (m_equippedSelected ? getEquippedItem() : getSelectedListItem()) != nullptr;
	else if (label == l.categoryEquippedItemSelected)
		out = m_equippedSelected;
	else if (label == l.recoverableItemSelected)
		out = UiHelperLabels::isInList(m_recoverableSelection, static_cast<size_t>(getRecoverableCount()));
	else if (UiHelperLabels::readIndex(label, cs_recoverableItemAvailable, index))
		out = UiHelperLabels::isInList(index, static_cast<size_t>(getRecoverableCount()));
	else if (UiHelperLabels::readIndex(label, cs_recoverableItemSelected, index))
		out = index == m_recoverableSelection && UiHelperLabels::isInList(index, static_cast<size_t>(getRecoverableCount()));
	else if (label == l.healthPotionsEmpty)
		out = m_healthPotions == 0;
	else if (label == l.manaPotionsEmpty)
		out = m_manaPotions == 0;
	else if (label == l.hasMaximumInventorySlots)
	{
		Object * const player = getPlayer();
		// Without a player the slot count is taken as 0 before comparing with the configured
		// maximum.
		out = (player ? GetInventorySlotsQuery::query(*player, 0) : 0) >= SharedGameConfig::getMaximumInventorySlots();
	}
	else if (label == l.full)
	{
		Object * const player = getPlayer();
		// Full when the number of items held reaches the player's slot count; false without a
		// player.
		out = player && InventoryProperty::Handle(*player).getNumberOfInventoryItems() >= GetInventorySlotsQuery::query(*player);
	}
	else
		return false;
	return true;
}

bool InventoryUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_inventoryDomain))
		return false;
	InventoryLabels const & l = inventoryLabels();
	// categoryItemIndex is the index into the whole category list, not the page row, and reads -1
	// when nothing is selected.
	if (label == l.categoryItemCount)
		out = getCategoryCount();
	else if (label == l.categoryItemIndex)
		out = m_selection;
	else if (label == l.playerHealthPotions)
		out = m_healthPotions;
	else if (label == l.playerManaPotions)
		out = m_manaPotions;
	else if (label == l.itemCountCurrent)
	{
		Object * const player = getPlayer();
		out = player ? InventoryProperty::Handle(*player).getNumberOfInventoryItems() : 0;
	}
	else if (label == l.itemCountMaximum)
	{
		Object * const player = getPlayer();
		// Without a player the default slot count is reported instead of 0.
		out = player ? GetInventorySlotsQuery::query(*player) : GetInventorySlotsQuery::cms_defaultSlots;
	}
	else if (label == l.categorySelectedItemLiquidationValue)
		out = valueOf(getSelectedListItem());
	else if (label == l.recoverableItemCount)
		out = getRecoverableCount();
	else if (label == l.recoverableItemIndex)
		out = m_recoverableSelection;
	else if (label == l.recoverableSelectedItemCost)
	{
		std::vector<std::shared_ptr<Item>> const & recoverable = getRecoverableItems();
		// When the selection is out of range, out keeps whatever the caller passed in, while the
		// label still counts as answered.
		if (UiHelperLabels::isInList(m_recoverableSelection, recoverable.size()))
			out = valueOf(recoverable[static_cast<size_t>(m_recoverableSelection)].get());
	}
	else
		return false;
	return true;
}

bool InventoryUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_rowFamilies.find(label);
	if (!row.inDomain)
		return false;
	// Name rows use the kept answer's pointer when the frame rows are valid and otherwise look the
	// name up directly; both point into the template or at the empty text.
	if (row.family == RF_name)
	{
		RowAnswers const * const kept = getFrameRow(row.row);
		out = kept ? kept->name : nameOf(getRowItem(row.row));
		return true;
	}
	InventoryLabels const & l = inventoryLabels();
	int32 index = 0;
	if (label == l.categorySelectedItemName)
		out = nameOf(getShownItem());
	else if (label == l.categorySelectedItemDescription)
		out = textOf(getShownItem(), &ItemTemplate::getDescription);
	else if (label == l.categorySelectedItemModifications)
		out = textOf(getShownItem(), &ItemTemplate::getExpandedDescription);
	else if (label == l.categorySelectedItemRequirements)
		out = getRequirementText(getShownItem(), m_selectedRequirementsText);
	else if (label == l.categoryEquippedItemName)
		out = nameOf(getEquippedItem());
	else if (label == l.categoryEquippedItemDescription)
		out = textOf(getEquippedItem(), &ItemTemplate::getDescription);
	else if (label == l.categoryEquippedItemModifications)
		out = textOf(getEquippedItem(), &ItemTemplate::getExpandedDescription);
	else if (label == l.categoryEquippedItemRequirements)
		out = getRequirementText(getEquippedItem(), m_equippedRequirementsText);
	else if (UiHelperLabels::readIndex(label, cs_recoverableItemName, index))
	{
		std::vector<std::shared_ptr<Item>> const & recoverable = getRecoverableItems();
		if (UiHelperLabels::isInList(index, recoverable.size()))
			out = nameOf(recoverable[static_cast<size_t>(index)].get());
	}
	else
		return false;
	return true;
}

bool InventoryUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_inventoryDomain))
		return false;
	InventoryLabels const & l = inventoryLabels();
	if (label == l.categorySelectedItemIcon)
		out = getIcon(getShownItem());
	else if (label == l.categoryEquippedItemIcon)
		out = getIcon(getEquippedItem());
	else if (UiHelperLabels::hasPrefix(label, cs_equippedItemIcon))
	{
		// The tail's CRC names an equipment slot; without a player out is left untouched.
		Object * const player = getPlayer();
		if (player)
			out = getIcon(InventoryProperty::Handle(*player).getEquippedItemBySlotCrc(UiHelperLabels::getTailCrc(label, cs_equippedItemIcon)).get());
	}
	else
		return false;
	return true;
}

// ----------------------------------------------------------------------

bool InventoryUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (!UiHelperLabels::hasPrefix(label, cs_inventoryDomain))
		return false;
	InventoryLabels const & l = inventoryLabels();
	std::shared_ptr<ZoneConnection> const & connection = m_session ? m_session->getZoneConnection() : nullptr;
	// Idle when there is no request-state slot or it reads 0; equip, unequip and recover are sent
	// only when idle, while liquidation opens its window regardless.
	bool const idle = !m_requestState || *m_requestState == 0;
	int32 row = 0;
	if (label == l.equipSelected)
	{
		// Requests are sent only while the shown object is the player, so viewing another object's
		// inventory cannot equip from it.
		if (isShowingPlayer() && idle && connection)
			if (Item const * const item = getItemAt(m_selection))
				connection->send(ItemEquipRequestMessage(item->getId()));
	}
	else if (label == l.unequip)
	{
		if (isShowingPlayer() && idle && connection)
			if (Item const * const item = getEquippedItem())
				connection->send(ItemUnequipRequestMessage(item->getId()));
	}
	else if (label == l.liquidateSelected)
	{
		// In equipped mode nothing is liquidated, even if m_selection still names a list item.
		Item const * const item = m_equippedSelected ? nullptr : getItemAt(m_selection);
		if (item && isShowingPlayer())
		{
			std::string requirements;
			// The requirements go into a local string rather than the member buffers, so the texts
			// shown on the page are left as they are.
			getRequirementText(item, requirements);
			// The window adds itself to the window manager, which owns it.
			new SellConfirmationWindow(m_session, item->getId(), getIcon(item), *nameOf(item), *textOf(item, &ItemTemplate::getDescription), requirements, *textOf(item, &ItemTemplate::getExpandedDescription), valueOf(item));
		}
	}
	else if (UiHelperLabels::readIndex(label, cs_categoryItemSelected, row))
		select(getRowIndex(row));
	else if (UiHelperLabels::readIndex(label, cs_selectCategoryItem, row))
		select(UiHelperLabels::getListIndex(nullptr, 0, 0, row, static_cast<size_t>(getCategoryCount())));
	else if (label == l.categoryEquippedItemSelected)
	{
		// Equipped mode drops the list selection and, as select does, clears the stash and trade
		// selections.
		m_selection = -1;
		m_equippedSelected = true;
		clearPeerSelections();
	}
	else if (label == l.clearSelectedItem)
		m_selection = -1;
	else if (label == l.categoryItemPageDown)
	{
		// Page moves clear the selection even though it is an absolute index, so nothing stays
		// selected off the visible page.
		if (m_page < getPageCount() - 1)
			++m_page;
		m_selection = -1;
	}
	else if (label == l.categoryItemPageUp)
	{
		m_page = std::max(0, m_page - 1);
		m_selection = -1;
	}
	else if (UiHelperLabels::hasPrefix(label, cs_equipCategoryCommand))
		showCategory(UiHelperLabels::getTailCrc(label, cs_equipCategoryCommand));
	else if (UiHelperLabels::hasPrefix(label, cs_equipCategory))
		showCategory(UiHelperLabels::getTailCrc(label, cs_equipCategory));
	else if (UiHelperLabels::readIndex(label, cs_recoverableItemSelected, row) || UiHelperLabels::readIndex(label, cs_selectRecoverableItem, row))
		m_recoverableSelection = row;
	else if (label == l.recoverSelectedItem)
	{
		std::vector<std::shared_ptr<Item>> const & recoverable = getRecoverableItems();
		if (getPlayer() && idle && connection && UiHelperLabels::isInList(m_recoverableSelection, recoverable.size()))
		{
			// The selection is cleared after sending, so a second press sends nothing until a new
			// item is chosen.
			connection->send(ItemRecoverRequestMessage(recoverable[static_cast<size_t>(m_recoverableSelection)]->getId()));
			m_recoverableSelection = -1;
		}
	}
	else if (label == l.useHealthPotion)
		usePotion(m_healthPotions, m_healthTimer, true);
	else if (label == l.useManaPotion)
		usePotion(m_manaPotions, m_manaTimer, false);
	else
		return false;
	return true;
}

void InventoryUiHelper::activate(CrcString const & /*name*/, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	// Only the page resets on activation; category and selections carry over from the last
	// showing.
	m_page = 0;
}

void InventoryUiHelper::alter(float const elapsedTime)
{
	// The timers run on without restarting; usePotion checks expiry and restarts the one it uses,
	// giving each potion its own cooldown.
	m_healthTimer.updateNoReset(elapsedTime);
	m_manaTimer.updateNoReset(elapsedTime);
	if (Object * const player = getPlayer())
	{
		// Each query gets the last known count with the player.
		m_healthPotions = GetHealthPotionsQuery::ask(*player, m_healthPotions);
		m_manaPotions = GetManaPotionsQuery::ask(*player, m_manaPotions);
	}
}

// ----------------------------------------------------------------------

uint32 InventoryUiHelper::getFilter() const
{
	return m_category;
}

void InventoryUiHelper::setFilter(uint32 const filterCrc)
{
	// Unlike showCategory this sets the category without resetting page or selection and without
	// scrolling the list.
	m_category = filterCrc;
}

std::shared_ptr<Item const> InventoryUiHelper::getSelectedItem() const
{
	// getItemAt bounds m_selection against the category list, so the direct index below is within
	// range.
	if (m_equippedSelected || !getItemAt(m_selection))
		return nullptr;
	return getCategoryItems()[static_cast<size_t>(m_selection)];
}

std::shared_ptr<ItemTemplate const> InventoryUiHelper::getSelectedItemTemplate() const
{
	// Follows the equipped or list mode through getShownItem, unlike getSelectedItem, which
	// ignores the equipped item.
	Item const * const item = getShownItem();
	return item ? item->getItemTemplate() : nullptr;
}

void InventoryUiHelper::clearSelection()
{
	m_selection = -1;
	m_equippedSelected = false;
	m_recoverableSelection = -1;
}

int32 InventoryUiHelper::getPage() const { return m_page; }
int32 InventoryUiHelper::getSelection() const { return m_selection; }
int32 InventoryUiHelper::getHealthPotions() const { return m_healthPotions; }
int32 InventoryUiHelper::getManaPotions() const { return m_manaPotions; }
std::shared_ptr<StashUiHelper> const * InventoryUiHelper::getStashUiHelperSlot() const { return m_stashUiHelper; }
std::shared_ptr<TradeUiHelper> const * InventoryUiHelper::getTradeUiHelperSlot() const { return m_tradeUiHelper; }

// ----------------------------------------------------------------------

InventoryUiHelper::RowAnswers const * InventoryUiHelper::getFrameRow(int32 const row)
{
	// Within the frame of the kept rows only the state is compared.
	FrameRows const & kept = m_frameRows;
	// Casting to unsigned makes a negative row huge, so one comparison rejects both ends: row -1
	// becomes 4294967295 and fails. The fast path needs the same frame number and the same row
	// state.
	if (static_cast<uint32>(row) < static_cast<uint32>(kept.count) && kept.frame == Os::getFrameNumber() && isSameRowState(getPlayer())) [[likely]]
		return &kept.rows[static_cast<size_t>(row)];
	return getFrameRowAnew(row);
}

InventoryUiHelper::RowAnswers const * InventoryUiHelper::getFrameRowAnew(int32 const row)
{
	// Rows beyond cms_rows are never kept; the caller computes them directly.
	if (row < 0 || row >= FrameRows::cms_rows)
		return nullptr;
	// Without a player the list is empty and the rows are answered at once.
	Object * const player = getPlayer();
	if (!player)
		return nullptr;
	// Rebuilt only when the kept rows are stale, so one rebuild serves every row of the frame.
	if (!isFrameRowsCurrent(player))
		buildFrameRows(player);
	// A page smaller than cms_rows keeps fewer rows, so rows past the kept count get null.
	return row < m_frameRows.count ? &m_frameRows.rows[static_cast<size_t>(row)] : nullptr;
}

bool InventoryUiHelper::isFrameRowsCurrent(Object * const player)
{
	FrameRows & kept = m_frameRows;
	// Helper state and object identity are checked before the generations, since the generations
	// cannot vouch for a different category, page or object.
	if (!isSameRowState(player))
		return false;
	uint32 const now = Os::getFrameNumber();
	if (kept.frame == now)
		return true;
	// A new frame: the rows stand while the requirement values read in it are those they
	// were made of.
	uint32 playerGeneration = 0;
	uint32 shownGeneration = 0;
	getRequirementGenerations(player, playerGeneration, shownGeneration);
	// When the generations still match, stamping the new frame lets getFrameRow take its fast path
	// for the rest of this frame.
	if (playerGeneration != kept.playerGeneration || shownGeneration != kept.shownGeneration)
		return false;
	kept.frame = now;
	return true;
}

inline bool InventoryUiHelper::isSameRowState(Object const * const player) const
{
	// The helper's own state first, then what the pointers lead to.
	FrameRows const & kept = m_frameRows;
	// isListCurrent runs before the revision compare; when it fails the list would be rebuilt, so
	// rows made from the old list are not reused.
	return kept.built && kept.category == m_category && kept.page == m_page && kept.selection == m_selection && kept.equippedSelected == m_equippedSelected && kept.player == player && kept.shown == getShownObject() && isListCurrent(player) && kept.revision == m_list.revision;
}

void InventoryUiHelper::getRequirementGenerations(Object * const player, uint32 & playerGeneration, uint32 & shownGeneration)
{
	Object * const shown = getShownObject();
	// When the shown object is the player its generation is the player's, matching
	// meetsRequirements, which uses m_playerRequirements for it.
	playerGeneration = player ? m_playerRequirements.of(*player).generation : 0;
	if (!shown)
		shownGeneration = 0;
	else
		shownGeneration = shown == player ? playerGeneration : m_shownRequirements.of(*shown).generation;
}

void InventoryUiHelper::buildFrameRows(Object * const player)
{
	FrameRows & kept = m_frameRows;
	// getCategoryItems runs first so m_list.revision is refreshed before it is stored in
	// kept.revision; storing it earlier would make the rows look stale on the next check.
	std::vector<std::shared_ptr<Item>> const & items = getCategoryItems();
	Object * const shown = getShownObject();
	kept.built = true;
	kept.frame = Os::getFrameNumber();
	getRequirementGenerations(player, kept.playerGeneration, kept.shownGeneration);
	kept.player = player;
	kept.shown = shown;
	kept.revision = m_list.revision;
	kept.category = m_category;
	kept.page = m_page;
	kept.selection = m_selection;
	kept.equippedSelected = m_equippedSelected;
	// A page's rows; without a page size the rows are the list's first entries.
	int32 const pageSize = getPageSize();
	// With page size 8 and cms_rows above 8, 8 rows are kept; with page size 0, cms_rows rows from
	// the start of the list.
	kept.count = pageSize > 0 ? std::min(pageSize, FrameRows::cms_rows) : FrameRows::cms_rows;
	for (int32 row = 0; row < kept.count; ++row)
	{
		int32 const index = UiHelperLabels::getListIndex(m_staticData.get(), m_page, pageSize, row, items.size());
		// An index of -1, past the list's end, gives a null item: empty name and all flags false.
		Item const * const item = index >= 0 ? items[static_cast<size_t>(index)].get() : nullptr;
		RowAnswers & answers = kept.rows[static_cast<size_t>(row)];
		answers.name = nameOf(item);
		answers.selected = index >= 0 && index == m_selection && !m_equippedSelected;
		answers.equippable = item && isEquippable(*item);
		answers.requirementsUnmet = item && shown && !meetsRequirements(*item, *shown);
	}
}

inline Object * InventoryUiHelper::getPlayer() const
{
	// The slot lives in the session and is read on every call, so a replaced player is seen at
	// once.
	return m_playerSlot ? m_playerSlot->get() : nullptr;
}

inline Object * InventoryUiHelper::getShownObject() const
{
	// The slot belongs to the owner of this helper and is dereferenced on each call in the same
	// way.
	return m_shownObject ? m_shownObject->get() : nullptr;
}

bool InventoryUiHelper::isShowingPlayer() const
{
	Object * const player = getPlayer();
	return player && getShownObject() == player;
}

inline bool InventoryUiHelper::isListCurrent(Object const * const player) const
{
	// The weak watch is tested before the raw inventory pointer is used, the revision detects
	// changed contents, and the category compare detects a new filter.
	return player && player == m_list.player && m_list.inventory && !m_list.inventoryWatch.expired() && m_list.inventory->getRevision() == m_list.revision && m_list.category == m_category;
}

std::vector<std::shared_ptr<Item>> const & InventoryUiHelper::getCategoryItems() const
{
	// Every row of a page asks: the list stands while nothing it was made of has changed.
	Object * const player = getPlayer();
	// A const method that refills m_list, so the list members are rebuilt from within const
	// queries.
	if (isListCurrent(player))
		return m_list.items;
	std::shared_ptr<Property> const property = player ? player->getProperty(InventoryProperty::getClassPropertyId()) : nullptr;
	m_list.player = player;
	// Null when the player has no inventory property or it is of another type; the list then stays
	// empty.
	m_list.inventory = dynamic_cast<InventoryProperty const *>(property.get());
	// The weak watch follows the property's lifetime so a destroyed property is not read through
	// the raw pointer.
	m_list.inventoryWatch = property;
	m_list.category = m_category;
	m_list.items.clear();
	if (!m_list.inventory)
		return m_list.items;
	m_list.revision = m_list.inventory->getRevision();
	// Items keep the inventory's order; null entries and other categories are skipped.
	for (std::shared_ptr<Item> const & item : m_list.inventory->getInventoryItems())
		if (item && isInCategory(*item, m_category))
			m_list.items.push_back(item);
	return m_list.items;
}

int32 InventoryUiHelper::getCategoryCount() const
{
	return static_cast<int32>(getCategoryItems().size());
}

int32 InventoryUiHelper::getPageSize() const
{
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_inventoryPageSize) : 0;
}

int32 InventoryUiHelper::getPageCount() const
{
	int32 const pageSize = getPageSize();
	if (pageSize <= 0)
		return 0;
	// Rounds up in 64 bits: 25 items with page size 10 give (25 + 9) / 10 = 3 pages; 0 items give
	// 0 pages.
	return static_cast<int32>((static_cast<int64>(getCategoryCount()) + pageSize - 1) / pageSize);
}

int32 InventoryUiHelper::getRowIndex(int32 const row) const
{
	return UiHelperLabels::getListIndex(m_staticData.get(), m_page, getPageSize(), row, getCategoryItems().size());
}

Item * InventoryUiHelper::getRowItem(int32 const row) const
{
	std::vector<std::shared_ptr<Item>> const & items = getCategoryItems();
	int32 const index = UiHelperLabels::getListIndex(m_staticData.get(), m_page, getPageSize(), row, items.size());
	return index >= 0 ? items[static_cast<size_t>(index)].get() : nullptr;
}

Item * InventoryUiHelper::getItemAt(int32 const index) const
{
	std::vector<std::shared_ptr<Item>> const & items = getCategoryItems();
	return UiHelperLabels::isInList(index, items.size()) ? items[static_cast<size_t>(index)].get() : nullptr;
}

Item * InventoryUiHelper::getSelectedListItem() const
{
	return m_equippedSelected ? nullptr : getItemAt(m_selection);
}

Item * InventoryUiHelper::getEquippedItem() const
{
	Object * const player = getPlayer();
	// Only a category that is an equipment slot CRC has an equipped item; category 0 gives null.
	if (!player || !EquipmentSlotTable::hasSlotCrc(m_category))
		return nullptr;
	return InventoryProperty::Handle(*player).getEquippedItemBySlotCrc(m_category).get();
}

Item * InventoryUiHelper::getShownItem() const
{
	return m_equippedSelected ? getEquippedItem() : getSelectedListItem();
}

bool InventoryUiHelper::meetsRequirements(Item const & item, Object & object)
{
	ItemTemplate const * const itemTemplate = templateOf(&item);
	// An item without a template fails, so its row reads as requirements unmet whenever an object
	// is shown.
	if (!itemTemplate)
		return false;
	// The player's values serve the shown object too when it is the player.
	return (&object == getPlayer() ? m_playerRequirements : m_shownRequirements).meets(*itemTemplate, object);
}

bool InventoryUiHelper::isEquippable(Item const & item)
{
	ItemTemplate const * const itemTemplate = templateOf(&item);
	Object * const player = getPlayer();
	// Equippability is judged against the player, not the shown object, and needs at least one
	// slot.
	return itemTemplate && player && !itemTemplate->getEquipmentSlots().empty() && meetsRequirements(item, *player);
}

bool InventoryUiHelper::isInTrade(Item const & item) const
{
	if (!m_session)
		return false;
	// A linear search through the ids of the player's own trade offer.
	std::vector<UniqueId> const & offered = m_session->getTrade().ownOffer.getItemIds();
	return std::find(offered.begin(), offered.end(), item.getId()) != offered.end();
}

std::string const * InventoryUiHelper::getRequirementText(Item const * const item, std::string & text)
{
	// Cleared first so the buffer is empty when there is no item, template or shown object.
	text.clear();
	ItemTemplate const * const itemTemplate = templateOf(item);
	if (Object * const shown = getShownObject(); itemTemplate && shown)
		itemTemplate->formatRequirements(text, *shown, ClientGameConfig::getRequirementMetColor(), ClientGameConfig::getRequirementUnmetColor());
	return &text;
}

std::shared_ptr<UiImage const> InventoryUiHelper::getIcon(Item const * const item)
{
	ItemTemplate const * const itemTemplate = templateOf(item);
	if (!itemTemplate || itemTemplate->getIcon().isEmpty())
		return nullptr;
	// operator[] inserts an empty entry for a new icon; if fetch fails the entry stays empty and
	// is fetched again on the next call.
	std::shared_ptr<UiImage const> & cached = m_iconCache[itemTemplate->getIcon()];
	if (!cached)
		if (std::shared_ptr<Icon const> const icon = IconList::fetch(itemTemplate->getIcon()))
			cached = icon->getImage();
	return cached;
}

std::vector<std::shared_ptr<Item>> const & InventoryUiHelper::getRecoverableItems() const
{
	Object * const player = getPlayer();
	// Without a player the shared empty list is returned, so the reference stays valid.
	return player ? InventoryProperty::Handle(*player).getRecoverableItems() : cs_noInventoryItems;
}

int32 InventoryUiHelper::getRecoverableCount() const
{
	return static_cast<int32>(getRecoverableItems().size());
}

void InventoryUiHelper::select(int32 const index)
{
	// The index may be -1, which leaves nothing selected in the list but still clears the peers.
	m_selection = index;
	m_equippedSelected = false;
	clearPeerSelections();
}

void InventoryUiHelper::clearPeerSelections()
{
	// One item is selected across the inventory, the stash and the trade of a status screen.
	if (m_stashUiHelper && *m_stashUiHelper)
		(*m_stashUiHelper)->clearSelection();
	// Both the slot and the helper it holds are tested, since either may be empty.
	if (m_tradeUiHelper && *m_tradeUiHelper)
		(*m_tradeUiHelper)->clearSelection();
}

void InventoryUiHelper::showCategory(uint32 const category)
{
	// Reselecting the current category keeps page, selection and scroll position.
	if (category == m_category)
		return;
	m_category = category;
	m_page = 0;
	m_selection = -1;
	// The list of the page's items shows its first row.
	WindowEvent scroll;
	scroll.kind = WindowEvent::K_userInterfaceNotification;
	scroll.nameCrc = inventoryLabels().itemList.getCrc();
	scroll.firstValue = 0;
	scroll.secondValue = 0;
	WindowManager::handleEvent(scroll);
}

void InventoryUiHelper::usePotion(int32 const potions, Timer & timer, bool const health)
{
	std::shared_ptr<ZoneConnection> const & connection = m_session ? m_session->getZoneConnection() : nullptr;
	// Nothing is sent without a potion, while the cooldown runs or without a connection.
	if (potions <= 0 || !timer.isExpired() || !connection)
		return;
	// Restarting the timer here starts the cooldown before the server answers, so repeated presses
	// within it are dropped.
	timer.setElapsedTime(0.0f);
	if (health)
		connection->send(UseHealthPotionMessage());
	else
		connection->send(UseManaPotionMessage());
}

void InventoryUiHelper::onEquipmentChanged(uint32 const networkId)
{
	Object * const player = getPlayer();
	// Only the player's own equipment change clears the list selection, since the selected index
	// may now name another item.
	if (player && static_cast<uint32>(player->getNetworkId()) == networkId)
		m_selection = -1;
}
