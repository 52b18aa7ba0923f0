/*
 * Keeps the status window, static data, session model and two host-owned pointers exactly as
 * given. Its only changing state is the selected item template, which setSelectedItemTemplate
 * replaces and clearSelection empties.
 */
#include "shared/window/standIn/AuctionUiHelper.h"

#include "shared/inventory/ItemTemplate.h"

// Both raw pointers are stored, not owned. The inventory pointer addresses the host's shared_ptr
// slot itself, so a helper the host puts there later is seen through it.
AuctionUiHelper::AuctionUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const textEntryOpen, std::shared_ptr<InventoryUiHelper> const * const inventoryUiHelper) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session),
	m_textEntryOpen(textEntryOpen),
	m_inventoryUiHelper(inventoryUiHelper),
	m_selectedItemTemplate()
{
}

StatusWindow & AuctionUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & AuctionUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & AuctionUiHelper::getSession() const
{
	return m_session;
}

bool * AuctionUiHelper::getTextEntryOpen() const
{
	return m_textEntryOpen;
}

std::shared_ptr<InventoryUiHelper> const * AuctionUiHelper::getInventoryUiHelperSlot() const
{
	return m_inventoryUiHelper;
}

std::shared_ptr<ItemTemplate const> const & AuctionUiHelper::getSelectedItemTemplate() const
{
	return m_selectedItemTemplate;
}

void AuctionUiHelper::setSelectedItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate)
{
	m_selectedItemTemplate = itemTemplate;
}

void AuctionUiHelper::clearSelection()
{
	// After the reset, getSelectedItemTemplate returns an empty pointer, the same as before any
	// set.
	m_selectedItemTemplate.reset();
}
