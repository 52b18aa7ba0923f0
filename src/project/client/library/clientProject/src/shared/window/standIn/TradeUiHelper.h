#ifndef INCLUDED_TradeUiHelper_H
#define INCLUDED_TradeUiHelper_H

#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;
class InventoryUiHelper;
class ItemTemplate;
class Object;
class StatusWindow;

// Stand-in for the secure trade's helper on the status screen: it keeps what it was made with
// and answers nothing, so every label goes on. The screen compares the statistics with the
// selected item's template, which a test sets. The status-screen helpers replace it.
class TradeUiHelper : public UiParameterInterfaceHelper
{
public:
	TradeUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, bool * textEntryOpen, int32 * requestState, std::shared_ptr<InventoryUiHelper> const * inventoryUiHelper);

	StatusWindow & getWindow() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<Object> const & getObject() const;
	bool * getTextEntryOpen() const;
	int32 * getRequestState() const;
	std::shared_ptr<InventoryUiHelper> const * getInventoryUiHelperSlot() const;

	// The selected item's template, none until a test sets one; clearSelection drops it.
	std::shared_ptr<ItemTemplate const> const & getSelectedItemTemplate() const;
	void setSelectedItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate);
	void clearSelection();

private:
	StatusWindow & m_window;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
	bool * const m_textEntryOpen;
	int32 * const m_requestState;
	std::shared_ptr<InventoryUiHelper> const * const m_inventoryUiHelper;
	std::shared_ptr<ItemTemplate const> m_selectedItemTemplate;
};

#endif
