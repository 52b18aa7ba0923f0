#ifndef INCLUDED_TradeUiHelper_H
#define INCLUDED_TradeUiHelper_H

#include "shared/ui/AmountEntry.h"
#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"
#include "shared/utility/IconListCache.h"

#include <map>
#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class InventoryUiHelper;
class ItemTemplate;
class Object;
class StatusWindow;
class TradeOffer;

// The secure trade of the status screen's "secure_trade" page (labels "status|") with the
// player the screen shows (its subject): opening the page begins a trade with the subject,
// any other page cancels it. It shows both offers with paging, selection and item texts,
// offers the inventory's selected item, withdraws items, sets the amounts and confirms; when
// the server asks for the reconfirmation of exactly what it shows, it opens the trade
// confirmation window, and answers any other reconfirmation with "TradeCancel". The trade
// record is the session model's, which also follows the server's trade messages.
class TradeUiHelper : public UiHelper
{
public:
	// The flag and the inventory helper's slot are the host's; the pending integer is not used.
	TradeUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, bool * textEntryOpen, int32 * requestState, std::shared_ptr<InventoryUiHelper> const * inventoryUiHelper);
	~TradeUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// "secure_trade" begins a trade with the subject; any other page cancels the trade.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	// Withdraws an open amount entry.
	void deactivate() override;

	// The template of the selected item of either offer; none without a selection.
	std::shared_ptr<ItemTemplate const> getSelectedItemTemplate();
	// No item of either offer selected.
	void clearSelection();

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<Object> const & getObject() const;
	bool * getTextEntryOpen() const;
	int32 * getRequestState() const;
	std::shared_ptr<InventoryUiHelper> const * getInventoryUiHelperSlot() const;

private:
	TradeUiHelper(TradeUiHelper const &) = delete;
	TradeUiHelper & operator=(TradeUiHelper const &) = delete;

	typedef AmountEntry::Resource Resource;
	static AmountEntry::Resource const R_gold = AmountEntry::R_gold;
	static AmountEntry::Resource const R_healthPotions = AmountEntry::R_healthPotions;
	static AmountEntry::Resource const R_manaPotions = AmountEntry::R_manaPotions;

	// Withdraws this helper's open or queued amount entries.
	void cancelEntries();
	Object * getPlayer() const;
	InventoryUiHelper * getInventoryUiHelper() const;
	int32 getPageSize() const;
	int32 getPageCount(size_t count) const;
	int64 getRowIndex(int32 page, int32 row) const;
	std::shared_ptr<ItemTemplate const> getTheirItem(int64 index);
	std::shared_ptr<ItemTemplate const> getYourItem(int64 index) const;
	std::shared_ptr<ItemTemplate const> getSelectedItem();
	bool failsRequirements(ItemTemplate const * itemTemplate) const;
	void selectTheirs(int32 row);
	void selectYours(int32 row);
	void addItem();
	void removeItem();
	void askAmount(Resource resource);
	void setAmount(Resource resource, std::string const & text);
	void onGoldEntered(std::string const & text);
	void onHealthPotionsEntered(std::string const & text);
	void onManaPotionsEntered(std::string const & text);
	void onTradeReconfirm(uint32 partnerId, TradeOffer const & firstOffer, TradeOffer const & secondOffer);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
	bool * const m_textEntryOpen;
	int32 * const m_requestState;
	std::shared_ptr<InventoryUiHelper> const * const m_inventoryUiHelper;
	int32 m_theirPage;
	int32 m_theirSelection;
	int32 m_yourPage;
	int32 m_yourSelection;
	IconListCache m_icons;
	std::map<uint32, std::shared_ptr<ItemTemplate const>> m_partnerTemplates;
	std::string m_requirementsText;
};

#endif
