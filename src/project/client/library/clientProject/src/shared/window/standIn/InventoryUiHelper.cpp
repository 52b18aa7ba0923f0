/*
 * Holds inventory state for the status screen and handles one command. Setters store a filter CRC
 * and a selected item and template, and clearSelection resets both. processUiEvent answers only
 * the liquidate label: when the selected item has a template and the shown object is the session's
 * player, it opens a sell confirmation built from the template's icon, texts and liquidation
 * value. The request state and the stash and trade slots are pointers held but not owned, and are
 * returned unchanged.
 */
#include "shared/window/standIn/InventoryUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/game/ItemRequirementsText.h"
#include "shared/window/SellConfirmationWindow.h"

#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"

namespace InventoryUiHelperNamespace
{
	// The function-local static is built once on first use, so the label's CRC is not recomputed
	// for every event.
	CrcString const & getLiquidateSelectedLabel()
	{
		static CrcString const label("inventory|LiquidateSelected");
		return label;
	}
}

using namespace InventoryUiHelperNamespace;

// The three raw pointers are not owned and nothing here checks them. The filter starts at 0 and
// both selections start empty.
InventoryUiHelper::InventoryUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, int32 * const requestState, std::shared_ptr<StashUiHelper> const * const stashUiHelper, std::shared_ptr<TradeUiHelper> const * const tradeUiHelper) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_session(session),
	m_object(object),
	m_requestState(requestState),
	m_stashUiHelper(stashUiHelper),
	m_tradeUiHelper(tradeUiHelper),
	m_filter(0),
	m_selectedItem(),
	m_selectedItemTemplate()
{
}

void InventoryUiHelper::setFilter(uint32 const filterCrc)
{
	m_filter = filterCrc;
}

uint32 InventoryUiHelper::getFilter() const
{
	return m_filter;
}

std::shared_ptr<Item const> const & InventoryUiHelper::getSelectedItem() const
{
	return m_selectedItem;
}

void InventoryUiHelper::setSelectedItem(std::shared_ptr<Item const> const & item)
{
	m_selectedItem = item;
}

std::shared_ptr<ItemTemplate const> const & InventoryUiHelper::getSelectedItemTemplate() const
{
	return m_selectedItemTemplate;
}

void InventoryUiHelper::setSelectedItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate)
{
	m_selectedItemTemplate = itemTemplate;
}

void InventoryUiHelper::clearSelection()
{
	m_selectedItem.reset();
	m_selectedItemTemplate.reset();
}

// Only the player's own items are for sale: an inspected avatar's inventory is read-only.
bool InventoryUiHelper::processUiEvent(CrcString const & label, float)
{
	// Any other label is reported as unhandled.
	if (label != getLiquidateSelectedLabel())
		return false;
	// The template comes from the selected item, not from m_selectedItemTemplate, so setting only
	// the template opens nothing here.
	std::shared_ptr<ItemTemplate const> const itemTemplate = m_selectedItem ? m_selectedItem->getItemTemplate() : nullptr;
	// Needs a template, a session and an object. The object must be the session's player; for any
	// other avatar nothing opens.
	if (itemTemplate && m_session && m_object && m_object == m_session->getPlayer())
		new SellConfirmationWindow(m_session, m_selectedItem->getId(), IconList::fetch(itemTemplate->getIcon())->getImage(), itemTemplate->getName(), itemTemplate->getDescription(), ItemRequirementsText::get(itemTemplate, m_object), itemTemplate->getExpandedDescription(), itemTemplate->getLiquidationValue());
	// Returns true for the liquidate label whether or not a window opened, for example when
	// nothing is selected.
	return true;
}

std::shared_ptr<Object> const & InventoryUiHelper::getObject() const
{
	return m_object;
}

int32 * InventoryUiHelper::getRequestState() const
{
	return m_requestState;
}

std::shared_ptr<StashUiHelper> const * InventoryUiHelper::getStashUiHelperSlot() const
{
	return m_stashUiHelper;
}

std::shared_ptr<TradeUiHelper> const * InventoryUiHelper::getTradeUiHelperSlot() const
{
	return m_tradeUiHelper;
}
