#ifndef INCLUDED_AuctionUiHelper_H
#define INCLUDED_AuctionUiHelper_H

#include "shared/ui/FrameRequirementValues.h"
#include "shared/ui/UiHelper.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"
#include "shared/utility/IconListCache.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AuctionCompleteListResponseMessage;
class AuctionPendingListResponseMessage;
class AuctionSearchResponseMessage;
class AuctionStatisticsResponseMessage;
class DynamicData;
class GameSettings;
class InventoryUiHelper;
class ItemTemplate;
class MessageBase;
class Object;
class UiParameterInterface;

// The auction house's pages of the status screen (labels "status|" beginning with "auction",
// "Auction" or "hasMaximumAuctionSlots"): searching every player's listings page by page with
// filters and a sort order, buying a listing and the price statistics of an item kind (this
// file); the listing price, duration and fee, listing the inventory's selected item and the
// player's pending and completed sales with local paging (AuctionUiHelperSales.cpp). The zone
// server keeps the auctions; the helper holds what it last answered. Items are named by the
// CRC-32C of their template's file name, as the messages carry them; templates and
// statistics are remembered by that CRC, so that a label costs a look-up.
class AuctionUiHelper : public UiHelper
{
public:
	// The flag and the inventory helper's slot are the host's.
	AuctionUiHelper(UiParameterInterface & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * textEntryOpen, std::shared_ptr<InventoryUiHelper> const * inventoryUiHelper);
	~AuctionUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// No selection; the sales pages empty their list and ask for it again.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	// Withdraws the text fields this helper asked for.
	void deactivate() override;

	// "n minutes" up to two hours, "n hours" up to two days, then "n days", each rounded up;
	// negative seconds read as 0.
	static std::string formatDuration(int64 seconds);

	// The selected search result's template; empty without selection.
	std::shared_ptr<ItemTemplate const> getSelectedItemTemplate();

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	bool * getTextEntryOpen() const;
	std::shared_ptr<InventoryUiHelper> const * getInventoryUiHelperSlot() const;
	int32 getSelection() const;
	int32 getListingPrice() const;
	int32 getListingDuration() const;
	int32 getPendingPage() const;
	int32 getCompletePage() const;
	size_t getResultSlotCount() const;
	size_t getStatisticsCount() const;

private:
	AuctionUiHelper(AuctionUiHelper const &) = delete;
	AuctionUiHelper & operator=(AuctionUiHelper const &) = delete;

	struct SearchSlot
	{
		UniqueId id;
		uint32 templateCrc = 0;
		// Looked up when the answer came; held by the template cache.
		ItemTemplate const * itemTemplate = nullptr;
		int32 price = 0;
		std::string seller;
		std::string expiry;
	};

	struct Listing
	{
		UniqueId id;
		uint32 templateCrc = 0;
		int32 price = 0;
		std::string expiry;
	};

	struct Sale
	{
		UniqueId id;
		uint32 templateCrc = 0;
		int32 price = 0;
		std::string buyer;
	};

	// Listings total, listing price average, lowest, highest, sold price average, lowest,
	// highest.
	typedef std::array<int32, 7> Statistics;

	typedef UiHelperLabels::RowFamilies::Row Row;

	// Sales labels (AuctionUiHelperSales.cpp); each false for a label not its own.
	bool getSalesBoolean(Row const & row, bool & out);
	bool getSalesInteger(Row const & row, int32 & out);
	bool getSalesString(Row const & row, std::string const * & out);
	bool processSalesEvent(Row const & row);
	void activateSales();

	Object * getPlayer() const;
	InventoryUiHelper * getInventoryUiHelper() const;
	int32 getPageSize(int dataInteger) const;
	// The slot of a row; null outside the slots.
	SearchSlot const * getSlot(int64 row) const;
	// The slot of a row when it holds a listing.
	SearchSlot const * getFilledSlot(int64 row) const;
	std::shared_ptr<ItemTemplate const> const & getItemTemplate(uint32 templateCrc);
	ItemTemplate const * getSlotTemplate(SearchSlot const * slot);
	std::shared_ptr<UiImage const> getItemIcon(ItemTemplate const * itemTemplate);
	Statistics const & getStatistics(uint32 templateCrc);
	uint32 getStatisticsItem();
	void submitSearch(int64 first);
	void cycleRarity();
	void purchase();
	void openTextField(int32 flags, std::string const & prompt, int32 maximumLength, void (AuctionUiHelper::*callback)(std::string const &));
	void cancelTextFields();
	void onSearchName(std::string const & text);
	void onSearchLevelMin(std::string const & text);
	void onSearchLevelMax(std::string const & text);
	void onListingPrice(std::string const & text);
	void closeTextField();
	bool getListingFee(int32 & fee) const;
	void cycleDuration();
	void listItem();
	void cancelSelected();
	void retrieveSelected();
	// The index a row names in a paged sales list.
	int64 getSalesIndex(int32 page, int dataInteger, int32 row) const;
	void selectSalesRow(int32 page, int dataInteger, int32 row);
	void send(MessageBase const & message) const;
	void onCompleteListResponse(AuctionCompleteListResponseMessage const & message);
	void onPendingListResponse(AuctionPendingListResponseMessage const & message);
	void onSearchResponse(AuctionSearchResponseMessage const & message);
	void onStatisticsResponse(AuctionStatisticsResponseMessage const & message);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	bool * const m_textEntryOpen;
	std::shared_ptr<InventoryUiHelper> const * const m_inventoryUiHelper;
	int32 m_selection;
	bool m_usableOnly;
	bool m_searchPending;
	int32 m_resultsStart;
	int32 m_resultsEnd;
	int32 m_resultsTotal;
	std::string m_searchName;
	std::string m_searchLevelMin;
	std::string m_searchLevelMax;
	int32 m_rarityCursor;
	int32 m_listingDuration;
	int32 m_listingPrice;
	int32 m_completePage;
	int32 m_pendingPage;
	std::vector<Sale> m_completeList;
	std::vector<Listing> m_pendingList;
	std::vector<SearchSlot> m_resultSlots;
	UiHelperLabels::RowFamilies & m_families;
	FrameRequirementValues m_requirements;
	IconListCache m_iconCache;
	std::map<uint32, std::shared_ptr<ItemTemplate const>> m_templateCache;
	std::map<uint32, Statistics> m_statistics;
	std::string m_requirementsText;
	std::string m_rarityText;
	std::string m_listingDurationText;
	uint32 m_sortOrder;
	CrcString m_pageName;
};

#endif
