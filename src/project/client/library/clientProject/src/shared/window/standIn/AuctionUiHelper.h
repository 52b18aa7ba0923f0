#ifndef INCLUDED_AuctionUiHelper_H
#define INCLUDED_AuctionUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;
class InventoryUiHelper;
class ItemTemplate;
class StatusWindow;

// Stand-in for the auction house's helper on the status screen: it keeps what it was made with
// and answers nothing, so every label goes on. The screen compares the statistics with the
// selected item's template, which a test sets. The status-screen helpers replace it.
class AuctionUiHelper : public UiParameterInterfaceHelper
{
public:
	AuctionUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * textEntryOpen, std::shared_ptr<InventoryUiHelper> const * inventoryUiHelper);

	StatusWindow & getWindow() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	bool * getTextEntryOpen() const;
	std::shared_ptr<InventoryUiHelper> const * getInventoryUiHelperSlot() const;

	// The selected item's template, none until a test sets one; clearSelection drops it.
	std::shared_ptr<ItemTemplate const> const & getSelectedItemTemplate() const;
	void setSelectedItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate);
	void clearSelection();

private:
	StatusWindow & m_window;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	bool * const m_textEntryOpen;
	std::shared_ptr<InventoryUiHelper> const * const m_inventoryUiHelper;
	std::shared_ptr<ItemTemplate const> m_selectedItemTemplate;
};

#endif
