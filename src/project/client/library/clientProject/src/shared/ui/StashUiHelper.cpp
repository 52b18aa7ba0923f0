/*
 * Serves the status screen's stash page: the whole stash and the entries matching the inventory
 * helper's category filter, each as a page of rows with a selection, name, texts, icon and
 * requirement test. Commands move the inventory's selected item in, take a selected entry out, and
 * move gold or potions through a text entry whose callback checks the typed amount before sending.
 * Item requests go out only while the host's request state is 0; it is set pending before sending
 * and cleared by the stash add and remove events this helper subscribes to. The host owns that
 * state, the text-entry flag and the inventory helper slot, of which this helper holds only
 * pointers.
 */
#include "shared/ui/StashUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/AmountEntry.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/message/StashMessages.h"
#include "shared/player/PlayerEvents.h"

#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace StashUiHelperNamespace
{
	// Whole labels built once as CrcStrings and compared with == against each asked label.
	struct StashLabels
	{
		CrcString const categorizedStashItemSelected{"status|categorizedStashItemSelected"};
		CrcString const uncategorizedStashItemSelected{"status|uncategorizedStashItemSelected"};
		CrcString const categorizedStashSelectedItemReqFail{"status|categorizedStashSelectedItemReqFail"};
		CrcString const uncategorizedStashSelectedItemReqFail{"status|uncategorizedStashSelectedItemReqFail"};
		CrcString const hasMaximumStashSlots{"status|hasMaximumStashSlots"};
		CrcString const stashCanPageDown{"status|stashCanPageDown"};
		CrcString const stashCanPageUp{"status|stashCanPageUp"};

		CrcString const categorizedStashItemCountCurrent{"status|categorizedStashItemCountCurrent"};
		CrcString const uncategorizedStashItemCountCurrent{"status|uncategorizedStashItemCountCurrent"};
		CrcString const categorizedStashItemIndex{"status|categorizedStashItemIndex"};
		CrcString const uncategorizedStashItemIndex{"status|uncategorizedStashItemIndex"};
		CrcString const stashItemCountMaximum{"status|stashItemCountMaximum"};
		CrcString const stashGold{"status|stashGold"};
		CrcString const stashHealthPotions{"status|stashHealthPotions"};
		CrcString const stashManaPotions{"status|stashManaPotions"};

		CrcString const categorizedStashSelectedItemDescription{"status|categorizedStashSelectedItemDescription"};
		CrcString const categorizedStashSelectedItemModifications{"status|categorizedStashSelectedItemModifications"};
		CrcString const categorizedStashSelectedItemRequirements{"status|categorizedStashSelectedItemRequirements"};
		CrcString const uncategorizedStashSelectedItemDescription{"status|uncategorizedStashSelectedItemDescription"};
		CrcString const uncategorizedStashSelectedItemModifications{"status|uncategorizedStashSelectedItemModifications"};
		CrcString const uncategorizedStashSelectedItemRequirements{"status|uncategorizedStashSelectedItemRequirements"};

		CrcString const categorizedStashSelectedItemIcon{"status|categorizedStashSelectedItemIcon"};
		CrcString const uncategorizedStashSelectedItemIcon{"status|uncategorizedStashSelectedItemIcon"};

		CrcString const stashPageDown{"status|StashPageDown"};
		CrcString const stashPageUp{"status|StashPageUp"};
		CrcString const transferToStash{"status|TransferToStash"};
		CrcString const categorizedStashRemoveItem{"status|CategorizedStashRemoveItem"};
		CrcString const uncategorizedStashRemoveItem{"status|UncategorizedStashRemoveItem"};
		CrcString const transferGoldToStash{"status|TransferGoldToStash"};
		CrcString const transferGoldFromStash{"status|TransferGoldFromStash"};
		CrcString const transferHealthPotionsToStash{"status|TransferHealthPotionsToStash"};
		CrcString const transferHealthPotionsFromStash{"status|TransferHealthPotionsFromStash"};
		CrcString const transferManaPotionsToStash{"status|TransferManaPotionsToStash"};
		CrcString const transferManaPotionsFromStash{"status|TransferManaPotionsFromStash"};
	};

	StashLabels const & stashLabels()
	{
		static StashLabels const s_labels;
		return s_labels;
	}

	// Positions of the row prefixes in stashRowFamilies, which row.family reports; both must keep
	// the same order.
	enum StashRowFamily
	{
		STF_categorizedSelected,
		STF_uncategorizedSelected,
		STF_categorizedReqFail,
		STF_uncategorizedReqFail,
		STF_categorizedName,
		STF_uncategorizedName,
		STF_categorizedSelect,
		STF_uncategorizedSelect
	};

	UiHelperLabels::RowFamilies & stashRowFamilies()
	{
		static UiHelperLabels::RowFamilies s_families("status|", {"status|categorizedStashItemSelected_", "status|uncategorizedStashItemSelected_", "status|categorizedStashItemReqFail_", "status|uncategorizedStashItemReqFail_", "status|categorizedStashItemName_", "status|uncategorizedStashItemName_", "status|CategorizedStashSelectItem_", "status|UncategorizedStashSelectItem_"});
		return s_families;
	}

	// The empty text handed out for rows and selections without an item; static, so the returned
	// pointer outlives the call.
	std::string const cs_noStashText;

	// An item belongs to category 0 without slots, else to each of its slots' categories.
	bool isInStashCategory(ItemTemplate const * const itemTemplate, uint32 const category)
	{
		if (!itemTemplate)
			return false;
		std::vector<CrcString> const & slots = itemTemplate->getEquipmentSlots();
		// Example: with category 0 an item without equipment slots matches and any slotted item
		// does not; with a slot's CRC as category an item matches when any of its slots has that
		// CRC.
		if (category == 0)
			return slots.empty();
		return std::any_of(slots.begin(), slots.end(), [category](CrcString const & slot) { return slot.getCrc() == category; });
	}

	std::string const * stashTextOf(ItemTemplate const * const itemTemplate, std::string const & (ItemTemplate::*text)() const)
	{
		// A member-function pointer lets one helper serve names, descriptions and expanded
		// descriptions; a missing template gives the empty text, never null.
		return itemTemplate ? &(itemTemplate->*text)() : &cs_noStashText;
	}

}

using namespace StashUiHelperNamespace;

// ----------------------------------------------------------------------

StashUiHelper::StashUiHelper(StatusWindow & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const textEntryOpen, int32 * const requestState, std::shared_ptr<InventoryUiHelper> const * const inventoryUiHelper) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_textEntryOpen(textEntryOpen),
	m_requestState(requestState),
	m_inventoryUiHelper(inventoryUiHelper),
	m_page(0),
	m_categorizedSelection(-1),
	m_uncategorizedSelection(-1),
	m_icons(),
	m_categorized(),
	m_requirementsText()
{
	if (m_session)
	{
		// The add and remove events arrive on the session context and clear the pending request
		// state.
		AddItemToStashEvent::get().subscribe(*m_session->getSessionContext(), this, &StashUiHelper::onAddItemToStash);
		RemoveItemFromStashEvent::get().subscribe(*m_session->getSessionContext(), this, &StashUiHelper::onRemoveItemFromStash);
	}
}

StashUiHelper::~StashUiHelper()
{
	if (m_session)
	{
		// Unsubscribes from the same context with the same handlers, so no event reaches this
		// helper after destruction.
		AddItemToStashEvent::get().unsubscribe(*m_session->getSessionContext(), this, &StashUiHelper::onAddItemToStash);
		RemoveItemFromStashEvent::get().unsubscribe(*m_session->getSessionContext(), this, &StashUiHelper::onRemoveItemFromStash);
	}
	// The platform must never call back into a helper that is gone; the host's flag may be
	// gone already, so it is left alone.
	cancelEntries();
}

// ----------------------------------------------------------------------

bool StashUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = stashRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case STF_categorizedSelected:
	{
		// The row becomes a stash index of the current page; it counts as selected only while an
		// item is there, so a selection past the list reads false.
		int64 const index = getRowIndex(row.row);
		out = index == m_categorizedSelection && getCategorizedTemplate(index);
		return true;
	}
	case STF_uncategorizedSelected:
	{
		int64 const index = getRowIndex(row.row);
		out = index == m_uncategorizedSelection && getUncategorizedTemplate(index);
		return true;
	}
	case STF_categorizedReqFail:
		// failsRequirements is false without an item or player, so an empty row never shows as
		// failing.
		out = failsRequirements(getCategorizedTemplate(getRowIndex(row.row)));
		return true;
	case STF_uncategorizedReqFail:
		out = failsRequirements(getUncategorizedTemplate(getRowIndex(row.row)));
		return true;
	case -1:
		break;
	default:
		return false;
	}
	StashLabels const & l = stashLabels();
	// The selected-item labels go through the same template lookups as the rows, with the stored
	// selection as index.
	if (label == l.categorizedStashItemSelected)
		out = getCategorizedTemplate(m_categorizedSelection) != nullptr;
	else if (label == l.uncategorizedStashItemSelected)
		out = getUncategorizedTemplate(m_uncategorizedSelection) != nullptr;
	else if (label == l.categorizedStashSelectedItemReqFail)
		out = failsRequirements(getCategorizedTemplate(m_categorizedSelection));
	else if (label == l.uncategorizedStashSelectedItemReqFail)
		out = failsRequirements(getUncategorizedTemplate(m_uncategorizedSelection));
	else if (label == l.hasMaximumStashSlots)
		out = m_session && m_session->getStashSlotsMaximum() >= SharedGameConfig::getMaximumStashSlots();
	else if (label == l.stashCanPageDown)
		out = m_page < getPageCount() - 1;
	else if (label == l.stashCanPageUp)
		out = m_page > 0;
	else
		return false;
	return true;
}

bool StashUiHelper::getInteger(CrcString const & label, int32 & out)
{
	// Every integer is refused without a session rather than answered with 0.
	if (!UiHelperLabels::hasPrefix(label, "status|") || !m_session)
		return false;
	StashLabels const & l = stashLabels();
	if (label == l.categorizedStashItemCountCurrent)
		out = static_cast<int32>(getCategorized().size());
	else if (label == l.uncategorizedStashItemCountCurrent)
		out = static_cast<int32>(m_session->getStash().size());
	else if (label == l.categorizedStashItemIndex)
		out = m_categorizedSelection;
	else if (label == l.uncategorizedStashItemIndex)
		out = m_uncategorizedSelection;
	else if (label == l.stashItemCountMaximum)
		out = m_session->getStashSlotsMaximum();
	else if (label == l.stashGold)
		out = m_session->getStashGold();
	else if (label == l.stashHealthPotions)
		out = m_session->getStashHealthPotions();
	else if (label == l.stashManaPotions)
		out = m_session->getStashManaPotions();
	else
		return false;
	return true;
}

bool StashUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = stashRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	if (row.family == STF_categorizedName)
	{
		// The rows of both lists read names; a row without an item gets the empty text.
		out = stashTextOf(getCategorizedTemplate(getRowIndex(row.row)), &ItemTemplate::getName);
		return true;
	}
	if (row.family == STF_uncategorizedName)
	{
		out = stashTextOf(getUncategorizedTemplate(getRowIndex(row.row)), &ItemTemplate::getName);
		return true;
	}
	if (row.family != -1)
		return false;
	StashLabels const & l = stashLabels();
	if (label == l.categorizedStashSelectedItemDescription)
		out = stashTextOf(getCategorizedTemplate(m_categorizedSelection), &ItemTemplate::getDescription);
	else if (label == l.categorizedStashSelectedItemModifications)
		out = stashTextOf(getCategorizedTemplate(m_categorizedSelection), &ItemTemplate::getExpandedDescription);
	else if (label == l.categorizedStashSelectedItemRequirements)
		out = getRequirementsText(getCategorizedTemplate(m_categorizedSelection), m_requirementsText);
	else if (label == l.uncategorizedStashSelectedItemDescription)
		out = stashTextOf(getUncategorizedTemplate(m_uncategorizedSelection), &ItemTemplate::getDescription);
	else if (label == l.uncategorizedStashSelectedItemModifications)
		out = stashTextOf(getUncategorizedTemplate(m_uncategorizedSelection), &ItemTemplate::getExpandedDescription);
	else if (label == l.uncategorizedStashSelectedItemRequirements)
		out = getRequirementsText(getUncategorizedTemplate(m_uncategorizedSelection), m_requirementsText);
	else
		return false;
	return true;
}

bool StashUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	StashLabels const & l = stashLabels();
	// Null when nothing is selected or the item names no icon.
	if (label == l.categorizedStashSelectedItemIcon)
		out = getIcon(getCategorizedTemplate(m_categorizedSelection));
	else if (label == l.uncategorizedStashSelectedItemIcon)
		out = getIcon(getUncategorizedTemplate(m_uncategorizedSelection));
	else
		return false;
	return true;
}

// ----------------------------------------------------------------------

bool StashUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = stashRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case STF_categorizedSelect:
		selectRow(true, row.row);
		return true;
	case STF_uncategorizedSelect:
	case STF_uncategorizedSelected:
		selectRow(false, row.row);
		return true;
	case -1:
		break;
	default:
		return false;
	}
	StashLabels const & l = stashLabels();
	if (label == l.stashPageDown)
	{
		// Paging drops only the uncategorized selection; the categorized one keeps its index.
		m_page = std::min(m_page + 1, getPageCount());
		m_uncategorizedSelection = -1;
	}
	else if (label == l.stashPageUp)
	{
		// Never below page 0.
		m_page = std::max(m_page - 1, 0);
		m_uncategorizedSelection = -1;
	}
	else if (label == l.transferToStash)
		stashSelectedItem();
	else if (label == l.categorizedStashRemoveItem)
		removeEntry(true);
	else if (label == l.uncategorizedStashRemoveItem)
		removeEntry(false);
	else if (label == l.transferGoldToStash)
		askAmount(R_gold, true);
	else if (label == l.transferGoldFromStash)
		askAmount(R_gold, false);
	else if (label == l.transferHealthPotionsToStash)
		askAmount(R_healthPotions, true);
	else if (label == l.transferHealthPotionsFromStash)
		askAmount(R_healthPotions, false);
	else if (label == l.transferManaPotionsToStash)
		askAmount(R_manaPotions, true);
	else if (label == l.transferManaPotionsFromStash)
		askAmount(R_manaPotions, false);
	else
		return false;
	return true;
}

void StashUiHelper::activate(CrcString const & /*name*/, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	// Each opening of the page starts at page 0 with nothing selected.
	m_page = 0;
	clearSelection();
}

void StashUiHelper::deactivate()
{
	// Cancels pending amount entries so their callbacks do not run for a closed page, then closes
	// the shared entry flag.
	cancelEntries();
	AmountEntry::close(m_textEntryOpen);
}

void StashUiHelper::cancelEntries()
{
	// Each callback is cancelled with the same object and member pair that askAmount opened it
	// with.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &StashUiHelper::onGoldToStash));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &StashUiHelper::onGoldFromStash));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &StashUiHelper::onHealthPotionsToStash));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &StashUiHelper::onHealthPotionsFromStash));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &StashUiHelper::onManaPotionsToStash));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &StashUiHelper::onManaPotionsFromStash));
}

void StashUiHelper::clearSelection()
{
	m_categorizedSelection = -1;
	m_uncategorizedSelection = -1;
}

// ----------------------------------------------------------------------

std::shared_ptr<GameSettings> const & StashUiHelper::getStaticData() const { return m_staticData; }
std::shared_ptr<DynamicData> const & StashUiHelper::getSession() const { return m_session; }
bool * StashUiHelper::getTextEntryOpen() const { return m_textEntryOpen; }
int32 * StashUiHelper::getRequestState() const { return m_requestState; }
std::shared_ptr<InventoryUiHelper> const * StashUiHelper::getInventoryUiHelperSlot() const { return m_inventoryUiHelper; }
int32 StashUiHelper::getPage() const { return m_page; }
int32 StashUiHelper::getCategorizedSelection() const { return m_categorizedSelection; }
int32 StashUiHelper::getUncategorizedSelection() const { return m_uncategorizedSelection; }

// ----------------------------------------------------------------------

Object * StashUiHelper::getPlayer() const
{
	// Null without a session or without a player in it.
	return m_session ? m_session->getPlayer().get() : nullptr;
}

InventoryUiHelper * StashUiHelper::getInventoryUiHelper() const
{
	// The host's slot may hold no helper; the filter and inventory selection are then unavailable.
	return m_inventoryUiHelper ? m_inventoryUiHelper->get() : nullptr;
}

std::vector<size_t> const & StashUiHelper::getCategorized()
{
	// Rebuilt from the stash on every call, in stash order, holding stash indices; the reference
	// is to the member, so a later call changes what an earlier caller holds.
	m_categorized.clear();
	if (!m_session)
		return m_categorized;
	InventoryUiHelper const * const inventory = getInventoryUiHelper();
	// Without an inventory helper the filter is 0, the category of items without slots.
	uint32 const category = inventory ? inventory->getFilter() : 0;
	DynamicData::Stash const & stash = m_session->getStash();
	for (size_t i = 0; i < stash.size(); ++i)
		if (stash[i].item && isInStashCategory(stash[i].item->getItemTemplate().get(), category))
			m_categorized.push_back(i);
	return m_categorized;
}

int32 StashUiHelper::getPageSize() const
{
	// 0 without static data, which makes the page count 0.
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_stashPageSize) : 0;
}

int32 StashUiHelper::getPageCount() const
{
	int32 const pageSize = getPageSize();
	if (pageSize <= 0 || !m_session)
		return 0;
	// Ceiling division in 64 bits over the whole stash: 25 entries at 10 a page give (25 + 9) / 10
	// = 3.
	return static_cast<int32>((static_cast<int64>(m_session->getStash().size()) + pageSize - 1) / pageSize);
}

int64 StashUiHelper::getRowIndex(int32 const row) const
{
	// The stash index of a row of the current page as getAbsoluteIndex gives it; every caller
	// tests it with isInList before use.
	return UiHelperLabels::getAbsoluteIndex(m_staticData.get(), m_page, getPageSize(), row);
}

ItemTemplate const * StashUiHelper::getUncategorizedTemplate(int64 const index) const
{
	// An entry without an item gives null, like an index off the list.
	if (!m_session || !UiHelperLabels::isInList(index, m_session->getStash().size()))
		return nullptr;
	Item const * const item = m_session->getStash()[static_cast<size_t>(index)].item.get();
	return item ? item->getItemTemplate().get() : nullptr;
}

ItemTemplate const * StashUiHelper::getCategorizedTemplate(int64 const index)
{
	std::vector<size_t> const & categorized = getCategorized();
	// A categorized index goes through the filtered list to its stash index, then through the
	// uncategorized lookup.
	return UiHelperLabels::isInList(index, categorized.size()) ? getUncategorizedTemplate(static_cast<int64>(categorized[static_cast<size_t>(index)])) : nullptr;
}

bool StashUiHelper::failsRequirements(ItemTemplate const * const itemTemplate) const
{
	Object * const player = getPlayer();
	// Only a present item on a present player can fail.
	return itemTemplate && player && !itemTemplate->meetsRequirements(*player);
}

std::string const * StashUiHelper::getRequirementsText(ItemTemplate const * const itemTemplate, std::string & text) const
{
	// The buffer is cleared first, so without an item or player the text handed out is empty.
	text.clear();
	if (Object * const player = getPlayer(); itemTemplate && player)
		itemTemplate->formatRequirements(text, *player, ClientGameConfig::getRequirementMetColor(), ClientGameConfig::getRequirementUnmetColor());
	return &text;
}

std::shared_ptr<UiImage const> StashUiHelper::getIcon(ItemTemplate const * const itemTemplate)
{
	// No icon name, no lookup: the image is null.
	if (!itemTemplate || itemTemplate->getIcon().isEmpty())
		return nullptr;
	std::shared_ptr<Icon const> const icon = m_icons.fetch(itemTemplate->getIcon());
	return icon ? icon->getImage() : nullptr;
}

void StashUiHelper::selectRow(bool const categorized, int32 const row)
{
	if (InventoryUiHelper * const inventory = getInventoryUiHelper())
		inventory->clearSelection();
	// The index is kept as the row names it; the labels test it against the list.
	int64 const index = getRowIndex(row);
	// Example: a row giving index 7 stores 7 even on a stash of 5, and the labels then read no
	// item; a negative index, or one past the int32 range, stores -1.
	int32 const selection = index >= 0 && index <= std::numeric_limits<int32>::max() ? static_cast<int32>(index) : -1;
	(categorized ? m_categorizedSelection : m_uncategorizedSelection) = selection;
}

void StashUiHelper::stashSelectedItem()
{
	if (!m_session)
		return;
	// The full-stash check comes first and shows its refusal even while another request is
	// pending.
	if (static_cast<int64>(m_session->getStash().size()) >= m_session->getStashSlotsMaximum())
	{
		showText(ClientGameConfig::getStashTransferRefusedText());
		return;
	}
	InventoryUiHelper * const inventory = getInventoryUiHelper();
	// One item request at a time: a nonzero state means an add or remove still waits for its
	// event.
	if (!inventory || !m_requestState || *m_requestState != 0)
		return;
	std::shared_ptr<Item const> const item = inventory->getSelectedItem();
	// Only a selected item whose template is stashable is sent.
	if (!item || !item->getItemTemplate() || !item->getItemTemplate()->isStashable())
		return;
	*m_requestState = cms_addPending;
	// The inventory selection is cleared after the send, and also when no connection was there to
	// send on.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(AddItemToStashMessage(item->getId(), 0));
	inventory->clearSelection();
}

void StashUiHelper::removeEntry(bool const categorized)
{
	if (!m_session || !m_requestState || *m_requestState != 0)
		return;
	// The categorized selection indexes the filtered list and is mapped to its stash index; the
	// uncategorized one already is one.
	int64 index = categorized ? m_categorizedSelection : m_uncategorizedSelection;
	if (categorized)
	{
		std::vector<size_t> const & list = getCategorized();
		index = UiHelperLabels::isInList(index, list.size()) ? static_cast<int64>(list[static_cast<size_t>(index)]) : -1;
	}
	DynamicData::Stash const & stash = m_session->getStash();
	// An entry without a valid item id cannot be named in the request, so nothing is sent and the
	// state stays 0.
	if (!UiHelperLabels::isInList(index, stash.size()) || !stash[static_cast<size_t>(index)].itemId.isValid())
		return;
	*m_requestState = cms_removePending;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(RemoveItemFromStashMessage(stash[static_cast<size_t>(index)].itemId));
	(categorized ? m_categorizedSelection : m_uncategorizedSelection) = -1;
}

void StashUiHelper::askAmount(Resource const resource, bool const intoStash)
{
	typedef void (StashUiHelper::*Callback)(std::string const &);
	// Rows follow the Resource values that index them (R_gold, R_healthPotions, R_manaPotions);
	// column 1 holds the into-stash callback.
	static Callback const s_callbacks[3][2] = {
		{&StashUiHelper::onGoldFromStash, &StashUiHelper::onGoldToStash},
		{&StashUiHelper::onHealthPotionsFromStash, &StashUiHelper::onHealthPotionsToStash},
		{&StashUiHelper::onManaPotionsFromStash, &StashUiHelper::onManaPotionsToStash}};
	// The typed text later arrives in the chosen callback, which passes it to transfer.
	AmountEntry::open(m_textEntryOpen, resource, ClientBridge::TextCallback(this, s_callbacks[resource][intoStash ? 1 : 0]));
}

void StashUiHelper::transfer(Resource const resource, bool const intoStash, std::string const & text)
{
	// Closed first, so the entry closes even when the amount is rejected below.
	AmountEntry::close(m_textEntryOpen);
	Object * const player = getPlayer();
	if (!player || !m_session)
		return;
	// Read without wrapping, and summed in 64 bits: no typed amount may pass as another.
	int64 const amount = UiHelperLabels::readAmount(text);
	// A zero or negative amount sends nothing.
	if (amount <= 0)
		return;
	int64 const carried = AmountEntry::getCarried(*player, resource);
	int64 stashed = 0;
	int64 maximum = 0;
	switch (resource)
	{
	case R_gold:
		stashed = m_session->getStashGold();
		maximum = SharedGameConfig::getMaximumCash();
		break;
	case R_healthPotions:
		stashed = m_session->getStashHealthPotions();
		maximum = SharedGameConfig::getMaximumHealthPotions();
		break;
	case R_manaPotions:
		stashed = m_session->getStashManaPotions();
		maximum = SharedGameConfig::getMaximumManaPotions();
		break;
	}
	// Into the stash the carried amount is the source and the stash the target; out of the stash
	// the two swap.
	int64 const source = intoStash ? carried : stashed;
	int64 const target = intoStash ? stashed : carried;
	if (source < amount)
	{
		showText(resource == R_gold ? ClientGameConfig::getStashNotEnoughGoldText() : resource == R_healthPotions ? ClientGameConfig::getStashNotEnoughHealthPotionsText() : ClientGameConfig::getStashNotEnoughManaPotionsText());
		return;
	}
	// Example: 900 gold stashed, a maximum of 1000 and 200 typed into the stash give 900 + 200 =
	// 1100 > 1000, so the limit text shows and nothing is sent.
	if (target + amount > maximum)
	{
		showText(resource == R_gold ? ClientGameConfig::getStashGoldLimitText() : resource == R_healthPotions ? ClientGameConfig::getStashHealthPotionLimitText() : ClientGameConfig::getStashManaPotionLimitText());
		return;
	}
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (!connection)
		return;
	// The sign carries the direction: positive into the stash, negative out of it.
	int32 const signedAmount = static_cast<int32>(intoStash ? amount : -amount);
	if (resource == R_gold)
		connection->send(StashGoldMessage(signedAmount));
	else if (resource == R_healthPotions)
		connection->send(StashHealthPotionsMessage(signedAmount));
	else
		connection->send(StashManaPotionsMessage(signedAmount));
}

void StashUiHelper::showText(std::string const & text) const
{
	// Dereferences m_session; every caller has checked it first.
	SystemMessageEvent::fire(*m_session->getSessionContext(), text, true, false);
}

// The six entry callbacks each fix one resource and direction for transfer.
void StashUiHelper::onGoldToStash(std::string const & text) { transfer(R_gold, true, text); }
void StashUiHelper::onGoldFromStash(std::string const & text) { transfer(R_gold, false, text); }
void StashUiHelper::onHealthPotionsToStash(std::string const & text) { transfer(R_healthPotions, true, text); }
void StashUiHelper::onHealthPotionsFromStash(std::string const & text) { transfer(R_healthPotions, false, text); }
void StashUiHelper::onManaPotionsToStash(std::string const & text) { transfer(R_manaPotions, true, text); }
void StashUiHelper::onManaPotionsFromStash(std::string const & text) { transfer(R_manaPotions, false, text); }

void StashUiHelper::onAddItemToStash(UniqueId const & /*itemId*/, std::shared_ptr<ItemTemplate const> const & /*itemTemplate*/)
{
	// Any add event clears a pending add, whatever item it names; a pending remove waits for its
	// own event.
	if (m_requestState && *m_requestState == cms_addPending)
		*m_requestState = 0;
}

void StashUiHelper::onRemoveItemFromStash(UniqueId const & /*itemId*/)
{
	// Any remove event clears a pending remove; a pending add is left alone.
	if (m_requestState && *m_requestState == cms_removePending)
		*m_requestState = 0;
}
