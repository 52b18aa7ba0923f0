/*
 * Holds what the trade helper was built with, plus one mutable selection: the selected item
 * template starts empty, setSelectedItemTemplate replaces it, and clearSelection drops it. The
 * text-entry flag, request state and inventory helper slot are raw pointers into storage the
 * caller owns, and their getters hand back the same pointers.
 */
#include "shared/window/standIn/TradeUiHelper.h"

#include "shared/inventory/ItemTemplate.h"

// Only the pointers are copied, not what they point to, so the caller's flag, state and slot must
// stay valid while the helper is alive.
TradeUiHelper::TradeUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, bool * const textEntryOpen, int32 * const requestState, std::shared_ptr<InventoryUiHelper> const * const inventoryUiHelper) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session),
	m_object(object),
	m_textEntryOpen(textEntryOpen),
	m_requestState(requestState),
	m_inventoryUiHelper(inventoryUiHelper),
	m_selectedItemTemplate()
{
}

StatusWindow & TradeUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & TradeUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & TradeUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<Object> const & TradeUiHelper::getObject() const
{
	return m_object;
}

bool * TradeUiHelper::getTextEntryOpen() const
{
	return m_textEntryOpen;
}

int32 * TradeUiHelper::getRequestState() const
{
	return m_requestState;
}

// Returns the address of the caller's shared-pointer slot, so a later change to that slot is seen
// through it.
std::shared_ptr<InventoryUiHelper> const * TradeUiHelper::getInventoryUiHelperSlot() const
{
	return m_inventoryUiHelper;
}

std::shared_ptr<ItemTemplate const> const & TradeUiHelper::getSelectedItemTemplate() const
{
	return m_selectedItemTemplate;
}

void TradeUiHelper::setSelectedItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate)
{
	m_selectedItemTemplate = itemTemplate;
}

void TradeUiHelper::clearSelection()
{
	m_selectedItemTemplate.reset();
}
