// The selling side of the auction helper: the listing price, duration and fee, listing the
// inventory's selected item, and the player's pending and completed sales, paged locally.
#include "shared/ui/AuctionUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/ui/AuctionUiHelperLabels.h"
#include "shared/ui/InventoryUiHelper.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/message/AuctionMessages.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace AuctionUiHelperSalesNamespace
{
	using namespace AuctionUiHelperLabels;

	// Compared with m_pageName in activateSales to pick the list to reload.
	CrcString const cs_pendingPage("auction_sales_pending");
	CrcString const cs_completePage("auction_sales_complete");
	// Longest text the price field accepts.
	int32 const cs_priceLength = 10;

	// A lasting string whose address is handed out for rows without an entry or template, so out
	// never points at a temporary.
	std::string const cs_noSaleText;

	template <typename Entry>
	Entry const * findEntry(std::vector<Entry> const & list, int64 const index)
	{
		// isInList checks the index against the size before the cast, so a negative or too large
		// index gives null instead of reading past the vector.
		return UiHelperLabels::isInList(index, list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
	}

	template <typename Entry>
	Entry const * findListed(std::vector<Entry> const & list, int64 const index)
	{
		Entry const * const entry = findEntry(list, index);
		// An entry whose id is not valid reads as no listing: such a row is neither shown as
		// existing nor selectable for cancel or retrieve.
		return entry && entry->id.isValid() ? entry : nullptr;
	}

	// Truncated toward zero and held within 32 bits, so that no rate from the data can
	// overflow the fee.
	int64 truncateToInt32(float const value)
	{
		// A NaN would pass through clamp unchanged and its cast to an integer is undefined, so it
		// becomes 0.
		if (std::isnan(value))
			return 0;
		// 2147483520 is the largest float below 2^31; the int32 maximum itself is not a float and
		// would round up to 2^31. For example 3e9 becomes 2147483520.
		return static_cast<int64>(std::clamp(std::trunc(value), -2147483648.0f, 2147483520.0f));
	}
}

using namespace AuctionUiHelperSalesNamespace;

// Family rows are answered first; a family belonging to other pages returns false so the caller
// can ask elsewhere, and only -1 goes on to the exact labels.
bool AuctionUiHelper::getSalesBoolean(Row const & row, bool & out)
{
	int32 const pendingSize = getPageSize(GameSettings::DI_auctionPendingPageSize);
	int32 const completeSize = getPageSize(GameSettings::DI_auctionCompletePageSize);
	switch (row.family)
	{
	case AF_pendingExists:
		out = findListed(m_pendingList, getSalesIndex(m_pendingPage, GameSettings::DI_auctionPendingPageSize, row.row)) != nullptr;
		return true;
	case AF_pendingSelected:
	{
		int64 const index = getSalesIndex(m_pendingPage, GameSettings::DI_auctionPendingPageSize, row.row);
		// m_selection is one absolute index shared by both sales lists, so a row is selected only
		// when it names that index and holds a listed entry on this list.
		out = index == m_selection && findListed(m_pendingList, index);
		return true;
	}
	case AF_completeExists:
		out = findListed(m_completeList, getSalesIndex(m_completePage, GameSettings::DI_auctionCompletePageSize, row.row)) != nullptr;
		return true;
	case AF_completeSelected:
	{
		int64 const index = getSalesIndex(m_completePage, GameSettings::DI_auctionCompletePageSize, row.row);
		out = index == m_selection && findListed(m_completeList, index);
		return true;
	}
	case -1:
		break;
	default:
		return false;
	}
	switch (row.exact)
	{
	case AE_auctionPendingCanPageUp:
		out = m_pendingPage > 0;
		return true;
	case AE_auctionPendingCanPageDown:
		// True while the current page is before the last page getLastPage finds for the list's
		// size and page size.
		out = m_pendingPage < UiHelperLabels::getLastPage(m_pendingList.size(), pendingSize);
		return true;
	case AE_auctionPendingSelectedItemExists:
		out = findListed(m_pendingList, m_selection) != nullptr;
		return true;
	case AE_auctionCompleteCanPageUp:
		out = m_completePage > 0;
		return true;
	case AE_auctionCompleteCanPageDown:
		out = m_completePage < UiHelperLabels::getLastPage(m_completeList.size(), completeSize);
		return true;
	case AE_auctionCompleteSelectedItemExists:
		out = findListed(m_completeList, m_selection) != nullptr;
		return true;
	default:
		return false;
	}
}

// A family row with no entry still returns true but leaves out as it was.
bool AuctionUiHelper::getSalesInteger(Row const & row, int32 & out)
{
	switch (row.family)
	{
	case AF_pendingPrice:
	case AF_completePrice:
	case AF_pendingLevel:
	case AF_completeLevel:
	{
		bool const pending = row.family == AF_pendingPrice || row.family == AF_pendingLevel;
		int64 const index = pending ? getSalesIndex(m_pendingPage, GameSettings::DI_auctionPendingPageSize, row.row) : getSalesIndex(m_completePage, GameSettings::DI_auctionCompletePageSize, row.row);
		// Only one of listing and sale is set, by which list the family reads.
		Listing const * const listing = pending ? findEntry(m_pendingList, index) : nullptr;
		Sale const * const sale = pending ? nullptr : findEntry(m_completeList, index);
		if (!listing && !sale)
			return true;
		if (row.family == AF_pendingPrice || row.family == AF_completePrice)
			out = listing ? listing->price : sale->price;
		else if (ItemTemplate const * const itemTemplate = getItemTemplate(listing ? listing->templateCrc : sale->templateCrc).get())
			out = itemTemplate->getLevel();
		// A level row whose template cannot be found also leaves out untouched.
		return true;
	}
	case -1:
		break;
	default:
		return false;
	}
	switch (row.exact)
	{
	case AE_auctionListingPrice:
		out = m_listingPrice;
		return true;
	case AE_auctionListingFee:
		// The found flag is dropped: when the chosen duration is not in the configured table, out
		// keeps the value it came with.
		getListingFee(out);
		return true;
	case AE_auctionPendingCount:
		// Held to the int32 maximum so a very long list cannot wrap to a negative count.
		out = static_cast<int32>(std::min<size_t>(m_pendingList.size(), std::numeric_limits<int32>::max()));
		return true;
	case AE_auctionCompleteCount:
		out = static_cast<int32>(std::min<size_t>(m_completeList.size(), std::numeric_limits<int32>::max()));
		return true;
	case AE_auctionPendingIndex:
	case AE_auctionCompleteIndex:
		// Both index labels report the same shared selection, whichever list it belongs to.
		out = m_selection;
		return true;
	default:
		return false;
	}
}

bool AuctionUiHelper::getSalesString(Row const & row, std::string const * & out)
{
	switch (row.family)
	{
	case AF_pendingName:
	case AF_pendingExpire:
	{
		Listing const * const listing = findEntry(m_pendingList, getSalesIndex(m_pendingPage, GameSettings::DI_auctionPendingPageSize, row.row));
		ItemTemplate const * const itemTemplate = listing && row.family == AF_pendingName ? getItemTemplate(listing->templateCrc).get() : nullptr;
		// Expiry rows show the listing's stored text; name rows show the template's name, or the
		// lasting empty string when either the entry or the template is missing.
		out = row.family == AF_pendingExpire ? (listing ? &listing->expiry : &cs_noSaleText) : (itemTemplate ? &itemTemplate->getName() : &cs_noSaleText);
		return true;
	}
	case AF_completeName:
	case AF_completeBuyer:
	{
		Sale const * const sale = findEntry(m_completeList, getSalesIndex(m_completePage, GameSettings::DI_auctionCompletePageSize, row.row));
		ItemTemplate const * const itemTemplate = sale && row.family == AF_completeName ? getItemTemplate(sale->templateCrc).get() : nullptr;
		// Same choice as the pending rows, with the buyer in place of the expiry.
		out = row.family == AF_completeBuyer ? (sale ? &sale->buyer : &cs_noSaleText) : (itemTemplate ? &itemTemplate->getName() : &cs_noSaleText);
		return true;
	}
	case -1:
		break;
	default:
		return false;
	}
	// The duration text is kept up to date by cycleDuration, so this only hands out its address.
	if (row.exact != AE_auctionListingDuration)
		return false;
	out = &m_listingDurationText;
	return true;
}

bool AuctionUiHelper::processSalesEvent(Row const & row)
{
	// Worked out before the switch although only the page-down events use them.
	int32 const pendingLast = UiHelperLabels::getLastPage(m_pendingList.size(), getPageSize(GameSettings::DI_auctionPendingPageSize));
	int32 const completeLast = UiHelperLabels::getLastPage(m_completeList.size(), getPageSize(GameSettings::DI_auctionCompletePageSize));
	switch (row.family)
	{
	// Touching a row and touching its selection mark both select that row.
	case AF_pendingSelect:
	case AF_pendingSelected:
		selectSalesRow(m_pendingPage, GameSettings::DI_auctionPendingPageSize, row.row);
		return true;
	case AF_completeSelect:
	case AF_completeSelected:
		selectSalesRow(m_completePage, GameSettings::DI_auctionCompletePageSize, row.row);
		return true;
	case -1:
		break;
	default:
		return false;
	}
	switch (row.exact)
	{
	case AE_AuctionSetListingPrice:
		// The entered text arrives later in onListingPrice, which also closes the field.
		openTextField(ClientBridge::TIF_numberKeyboard, ClientGameConfig::getEnterPriceText(), cs_priceLength, &AuctionUiHelper::onListingPrice);
		return true;
	case AE_AuctionListingCycleDuration:
		cycleDuration();
		return true;
	case AE_AuctionListItem:
		listItem();
		return true;
	case AE_AuctionPendingPageUp:
		// Page up stops at 0.
		m_pendingPage = std::max(m_pendingPage - 1, 0);
		return true;
	case AE_AuctionPendingPageDown:
		// Page down stops at the last page; the outer max keeps the page at 0 even if the last
		// page were below 0.
		m_pendingPage = std::max(std::min(m_pendingPage + 1, pendingLast), 0);
		return true;
	case AE_AuctionPendingCancelSelected:
		cancelSelected();
		return true;
	case AE_AuctionCompletePageUp:
		m_completePage = std::max(m_completePage - 1, 0);
		return true;
	case AE_AuctionCompletePageDown:
		m_completePage = std::max(std::min(m_completePage + 1, completeLast), 0);
		return true;
	case AE_AuctionCompleteRetrieveSelected:
		retrieveSelected();
		return true;
	default:
		return false;
	}
}

void AuctionUiHelper::activateSales()
{
	// Only the two sales pages are reset; the old list is cleared before the request so no stale
	// rows show while the reply is awaited.
	if (m_pageName == cs_pendingPage)
	{
		m_pendingList.clear();
		m_pendingPage = 0;
		send(AuctionPendingListRequestMessage());
	}
	else if (m_pageName == cs_completePage)
	{
		m_completeList.clear();
		m_completePage = 0;
		send(AuctionCompleteListRequestMessage());
	}
}

// ----------------------------------------------------------------------

void AuctionUiHelper::onListingPrice(std::string const & text)
{
	closeTextField();
	// The read amount is held between 1 and the maximum cash, so 0 or a negative entry becomes 1;
	// if the maximum were below 1, the outer max still gives 1.
	m_listingPrice = std::max(std::min(UiHelperLabels::readAmount(text), SharedGameConfig::getMaximumCash()), 1);
}

bool AuctionUiHelper::getListingFee(int32 & fee) const
{
	bool found = false;
	// Every entry is checked, so if a duration appears twice the fee of the last match is the one
	// kept.
	for (SharedGameConfig::AuctionDuration const & pair : SharedGameConfig::getAuctionDurations())
		if (pair.duration == m_listingDuration)
		{
			// In single precision as the server reckons it; summed in 64 bits and held to 32.
			int64 const sum = static_cast<int64>(pair.baseFee) + truncateToInt32(static_cast<float>(m_listingPrice) * SharedGameConfig::getAuctionListingFeeRate() + 0.5f);
			// With a base fee of 10, a rate of 0.05 and a price of 1000, the sum is 10 + trunc(50
			// + 0.5) = 60; a sum outside int32 is clamped instead of wrapping.
			fee = static_cast<int32>(std::clamp<int64>(sum, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
			found = true;
		}
	return found;
}

void AuctionUiHelper::cycleDuration()
{
	std::vector<SharedGameConfig::AuctionDuration> const & pairs = SharedGameConfig::getAuctionDurations();
	for (size_t i = 0; i < pairs.size(); ++i)
		if (pairs[i].duration == m_listingDuration)
		{
			// Steps to the next configured duration and wraps after the last: with three entries
			// the third goes back to the first. A duration not in the table changes nothing, text
			// included.
			m_listingDuration = pairs[(i + 1) % pairs.size()].duration;
			m_listingDurationText = formatDuration(m_listingDuration);
			return;
		}
}

void AuctionUiHelper::listItem()
{
	// Before the first price entry the price is 0: nothing is listed for nothing.
	if (m_listingPrice < 1)
		return;
	InventoryUiHelper const * const inventory = getInventoryUiHelper();
	// Without an inventory helper or a selected item nothing is sent.
	std::shared_ptr<Item const> const item = inventory ? inventory->getSelectedItem() : nullptr;
	if (!item)
		return;
	send(AuctionCreateRequestMessage(item->getId(), m_listingPrice, m_listingDuration));
}

void AuctionUiHelper::cancelSelected()
{
	Listing const * const listing = findListed(m_pendingList, m_selection);
	if (!listing)
		return;
	// The pending list is asked for again at once; its reply replaces the list and sends the page
	// back to 0.
	send(AuctionCancelRequestMessage(listing->id));
	send(AuctionPendingListRequestMessage());
}

void AuctionUiHelper::retrieveSelected()
{
	Sale const * const sale = findListed(m_completeList, m_selection);
	if (!sale)
		return;
	// As with cancelling, the completed list is asked for again so the retrieved sale drops out
	// when the reply arrives.
	send(AuctionRetrieveRequestMessage(sale->id));
	send(AuctionCompleteListRequestMessage());
}

int64 AuctionUiHelper::getSalesIndex(int32 const page, int const dataInteger, int32 const row) const
{
	// getAbsoluteIndex turns the page, the configured page size and the row on that page into an
	// index into the whole list.
	return UiHelperLabels::getAbsoluteIndex(m_staticData.get(), page, getPageSize(dataInteger), row);
}

void AuctionUiHelper::selectSalesRow(int32 const page, int const dataInteger, int32 const row)
{
	// Kept as the row names it; the labels test it against the list.
	int64 const index = getSalesIndex(page, dataInteger, row);
	// A negative index or one beyond int32 becomes -1, which findListed and the selected labels
	// never match.
	m_selection = index >= 0 && index <= std::numeric_limits<int32>::max() ? static_cast<int32>(index) : -1;
}

// ----------------------------------------------------------------------

void AuctionUiHelper::onPendingListResponse(AuctionPendingListResponseMessage const & message)
{
	m_pendingList.clear();
	// A negative expiry is shown as "Expired"; any other is turned into minutes, hours or days by
	// formatDuration.
	for (PendingAuction const & auction : message.getAuctions())
		m_pendingList.push_back({auction.auctionId, auction.itemTemplateCrc, auction.price, auction.expiry < 0 ? std::string("Expired") : formatDuration(auction.expiry)});
	// The page goes back to the first one, but m_selection is left as it was and may now name
	// another entry.
	m_pendingPage = 0;
}

void AuctionUiHelper::onCompleteListResponse(AuctionCompleteListResponseMessage const & message)
{
	m_completeList.clear();
	for (CompletedAuction const & auction : message.getAuctions())
		m_completeList.push_back({auction.auctionId, auction.itemTemplateCrc, auction.price, auction.buyer});
	// As with the pending list, the page resets while the selection is kept.
	m_completePage = 0;
}
