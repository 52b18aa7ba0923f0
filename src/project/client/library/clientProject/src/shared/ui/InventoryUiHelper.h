#ifndef INCLUDED_InventoryUiHelper_H
#define INCLUDED_InventoryUiHelper_H

#include "shared/ui/FrameRequirementValues.h"
#include "shared/ui/UiHelper.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/time/Timer.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class InventoryProperty;
class Item;
class ItemTemplate;
class Object;
class Property;
class StashUiHelper;
class TradeUiHelper;
class UiImage;

// The domain "inventory": the player's carried items of one equipment category at a time (the
// category is the CRC-32C of a slot's name; 0 holds the items that fit no slot), page by page,
// with the selected item, the item worn in the category's slot, the recoverable items and the
// potion counts; and the requests that equip, unequip, recover and drink, sent on the zone
// connection. The hosts are the heads-up display, which shows the player's own inventory, and
// the status screen, which may show another player's avatar: equip, unequip and sale then do
// nothing, and the requirement texts and tests are that avatar's. Equip, unequip and recover
// also wait while the host's pending integer is not 0.
//
// The list is the player's carried items in their order, of the category; it is kept and
// rebuilt only when the player, the category or the carried items change (a template reloaded
// meanwhile shows its new slots at the next change). The requirement values of the player and
// of the shown object are read once a frame. The answers of the page's rows are kept while what
// they are made of stays as it was: the player, the shown object, the list, the category, the
// page, the selection, and the requirement values read at each frame.
class InventoryUiHelper : public UiHelper
{
public:
	// The shown object's slot and the pending integer are the host's, read at each use; the
	// stash and trade helpers' slots may be absent.
	InventoryUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const * shownObject, int32 const * requestState, std::shared_ptr<StashUiHelper> const * stashUiHelper = nullptr, std::shared_ptr<TradeUiHelper> const * tradeUiHelper = nullptr);
	~InventoryUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Back to the list's first page.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	// The potion timers run on; the potion counts are asked again.
	void alter(float elapsedTime) override;

	// The category shown: the CRC-32C of a slot's name, 0 for the items without slots.
	uint32 getFilter() const;
	void setFilter(uint32 filterCrc);
	// Nothing while the worn item is selected, or when the selection names no item.
	std::shared_ptr<Item const> getSelectedItem() const;
	// The template of the item shown as selected: the worn one while it is selected.
	std::shared_ptr<ItemTemplate const> getSelectedItemTemplate() const;
	// No selection in the list, of the worn item or of a recoverable item.
	void clearSelection();

	int32 getPage() const;
	int32 getSelection() const;
	int32 getHealthPotions() const;
	int32 getManaPotions() const;
	std::shared_ptr<StashUiHelper> const * getStashUiHelperSlot() const;
	std::shared_ptr<TradeUiHelper> const * getTradeUiHelperSlot() const;

private:
	InventoryUiHelper(InventoryUiHelper const &) = delete;
	InventoryUiHelper & operator=(InventoryUiHelper const &) = delete;

	typedef FrameRequirementValues Requirements;

	// The category's items and what makes them current: the player, its inventory at a
	// revision (read through the pointer only while the watch says the inventory lives), and
	// the category.
	struct CategoryList
	{
		Object const * player = nullptr;
		InventoryProperty const * inventory = nullptr;
		std::weak_ptr<Property const> inventoryWatch;
		uint32 revision = 0;
		uint32 category = 0;
		std::vector<std::shared_ptr<Item>> items;
	};

	// The answers of one row of the list.
	struct RowAnswers
	{
		std::string const * name = nullptr;
		bool selected = false;
		bool equippable = false;
		bool requirementsUnmet = false;
	};

	// The first rows' answers and what they were made of.
	struct FrameRows
	{
		static constexpr int32 cms_rows = 16;
		bool built = false;
		// The frame whose requirement values were last found unchanged.
		uint32 frame = 0;
		uint32 playerGeneration = 0;
		uint32 shownGeneration = 0;
		Object const * player = nullptr;
		Object const * shown = nullptr;
		uint32 revision = 0;
		uint32 category = 0;
		int32 page = 0;
		int32 selection = 0;
		bool equippedSelected = false;
		// The rows held: the page's, at most cms_rows.
		int32 count = 0;
		std::array<RowAnswers, cms_rows> rows;
	};

	// The row's answers, kept while they hold; null for a row not kept.
	RowAnswers const * getFrameRow(int32 row);
	[[gnu::noinline]] RowAnswers const * getFrameRowAnew(int32 row);
	// Whether the kept rows were made of the state as it is; the requirement values as read
	// this frame.
	bool isFrameRowsCurrent(Object * player);
	[[gnu::always_inline]] bool isSameRowState(Object const * player) const;
	// The requirement values' generations of the player and the shown object, read this frame.
	void getRequirementGenerations(Object * player, uint32 & playerGeneration, uint32 & shownGeneration);
	void buildFrameRows(Object * player);
	// Whether the kept category list is that of the player's inventory as it is now.
	[[gnu::always_inline]] bool isListCurrent(Object const * player) const;

	[[gnu::always_inline]] Object * getPlayer() const;
	[[gnu::always_inline]] Object * getShownObject() const;
	bool isShowingPlayer() const;
	std::vector<std::shared_ptr<Item>> const & getCategoryItems() const;
	int32 getCategoryCount() const;
	int32 getPageSize() const;
	int32 getPageCount() const;
	// The absolute index a row label names, or -1 outside the list.
	int32 getRowIndex(int32 row) const;
	// The item a row label names; null outside the list.
	Item * getRowItem(int32 row) const;
	Item * getItemAt(int32 index) const;
	Item * getSelectedListItem() const;
	Item * getEquippedItem() const;
	// The worn item while it is selected, else the selected item.
	Item * getShownItem() const;
	bool meetsRequirements(Item const & item, Object & object);
	bool isEquippable(Item const & item);
	bool isInTrade(Item const & item) const;
	std::string const * getRequirementText(Item const * item, std::string & text);
	std::shared_ptr<UiImage const> getIcon(Item const * item);
	std::vector<std::shared_ptr<Item>> const & getRecoverableItems() const;
	int32 getRecoverableCount() const;
	void select(int32 index);
	void clearPeerSelections();
	void showCategory(uint32 category);
	void usePotion(int32 potions, Timer & timer, bool health);
	void onEquipmentChanged(uint32 networkId);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	// The session's player slot, read at each label without a call into the session.
	std::shared_ptr<Object> const * const m_playerSlot;
	std::shared_ptr<Object> const * const m_shownObject;
	int32 const * const m_requestState;
	std::shared_ptr<StashUiHelper> const * const m_stashUiHelper;
	std::shared_ptr<TradeUiHelper> const * const m_tradeUiHelper;
	uint32 m_category;
	int32 m_page;
	int32 m_selection;
	bool m_equippedSelected;
	int32 m_recoverableSelection;
	std::map<CrcString, std::shared_ptr<UiImage const>> m_iconCache;
	int32 m_healthPotions;
	int32 m_manaPotions;
	Timer m_healthTimer;
	Timer m_manaTimer;
	// Kept across requests, the const ones too.
	mutable CategoryList m_list;
	// The player's, and the shown object's when it is another.
	Requirements m_playerRequirements;
	Requirements m_shownRequirements;
	FrameRows m_frameRows;
	// The labels of the list's rows, read once each; shared by every inventory helper.
	UiHelperLabels::RowFamilies & m_rowFamilies;
	// The requirement texts, rebuilt at each request.
	std::string m_equippedRequirementsText;
	std::string m_selectedRequirementsText;
};

#endif
