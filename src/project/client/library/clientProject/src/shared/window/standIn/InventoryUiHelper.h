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

// Stand-in for the helper that answers the inventory's labels (domain "inventory") on the
// status screen: it keeps what it was made with and answers nothing. What the screen asks of
// it works on values a test sets: the item filter (the CRC-32C of its name) and the selected
// item and its template, which clearSelection drops. The shared user-interface helpers replace it.
class InventoryUiHelper : public UiParameterInterfaceHelper
{
public:
	InventoryUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, int32 * requestState);

	void setFilter(uint32 filterCrc);
	uint32 getFilter() const;
	std::shared_ptr<Item const> const & getSelectedItem() const;
	void setSelectedItem(std::shared_ptr<Item const> const & item);
	std::shared_ptr<ItemTemplate const> const & getSelectedItemTemplate() const;
	void setSelectedItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate);
	void clearSelection();

	std::shared_ptr<Object> const & getObject() const;
	int32 * getRequestState() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
	int32 * const m_requestState;
	uint32 m_filter;
	std::shared_ptr<Item const> m_selectedItem;
	std::shared_ptr<ItemTemplate const> m_selectedItemTemplate;
};

#endif
