#ifndef INCLUDED_InventoryUiHelper_H
#define INCLUDED_InventoryUiHelper_H

#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;
class Item;
class ItemTemplate;
class Object;
class StashUiHelper;
class TradeUiHelper;

// Stand-in for the helper that answers the inventory's labels (domain "inventory") on the
// status screen: it keeps what it was made with and answers nothing. What the screen asks of
// it works on values a test sets: the item filter (the CRC-32C of its name) and the selected
// item and its template, which clearSelection drops. It keeps the slots of the stash and trade
// helpers, whose selections the real helper clears with its own. Of the commands it takes
// "inventory|LiquidateSelected" alone: for the selected item of the player's own inventory it
// opens the sell confirmation with the item's figures. The shared user-interface helpers
// replace it.
class InventoryUiHelper : public UiParameterInterfaceHelper
{
public:
	InventoryUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, int32 * requestState, std::shared_ptr<StashUiHelper> const * stashUiHelper = nullptr, std::shared_ptr<TradeUiHelper> const * tradeUiHelper = nullptr);

	void setFilter(uint32 filterCrc);
	uint32 getFilter() const;
	std::shared_ptr<Item const> const & getSelectedItem() const;
	void setSelectedItem(std::shared_ptr<Item const> const & item);
	std::shared_ptr<ItemTemplate const> const & getSelectedItemTemplate() const;
	void setSelectedItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate);
	void clearSelection();

	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<Object> const & getObject() const;
	int32 * getRequestState() const;
	std::shared_ptr<StashUiHelper> const * getStashUiHelperSlot() const;
	std::shared_ptr<TradeUiHelper> const * getTradeUiHelperSlot() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
	int32 * const m_requestState;
	std::shared_ptr<StashUiHelper> const * const m_stashUiHelper;
	std::shared_ptr<TradeUiHelper> const * const m_tradeUiHelper;
	uint32 m_filter;
	std::shared_ptr<Item const> m_selectedItem;
	std::shared_ptr<ItemTemplate const> m_selectedItemTemplate;
};

#endif
