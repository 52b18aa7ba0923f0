/*
 * Numbers the auction labels for the switches in both source files: Family counts the labels whose
 * tail names a row, and Exact is generated from one X-macro list, so each whole label gets an AE_
 * enumerator in the list's order. A row whose label is in no family carries -1 as its family, and
 * the sales getters then switch on its exact value. getRowFamilies is the look-up both files share
 * to turn a label into such a row.
 */
#ifndef INCLUDED_AuctionUiHelperLabels_H
#define INCLUDED_AuctionUiHelperLabels_H

#include "shared/ui/UiHelperLabels.h"

// The auction helper's labels, shared by its two source files: the families whose tail is a
// row and the whole labels, each list in the order of its enumeration.
namespace AuctionUiHelperLabels
{
	// Values run from 0 in this order; -1 is left free for a label outside every family, and the
	// getters' "case -1" rests on that.
	enum Family
	{
		AF_searchExists,
		AF_searchSelected,
		AF_searchQualifies,
		AF_searchLevel,
		AF_searchPrice,
		AF_searchName,
		AF_searchSeller,
		AF_searchExpire,
		AF_pendingExists,
		AF_pendingSelected,
		AF_pendingPrice,
		AF_pendingLevel,
		AF_pendingName,
		AF_pendingExpire,
		AF_pendingSelect,
		AF_completeExists,
		AF_completeSelected,
		AF_completePrice,
		AF_completeLevel,
		AF_completeName,
		AF_completeBuyer,
		AF_completeSelect
	};

// Names beginning in lower case are read as values by the getters; names beginning in upper case
// are events for processUiEvent. Inserting an entry anywhere but the end renumbers every Exact
// value after it.
#define AUCTION_EXACT_LABELS(X) \
	X(hasMaximumAuctionSlots) \
	X(auctionSlotAvailable) \
	X(auctionSearchPending) \
	X(auctionSearchUsableOnly) \
	X(auctionSearchCanPageUp) \
	X(auctionSearchCanPageDown) \
	X(auctionSearchSelectedItemExists) \
	X(auctionSearchSelectedItemAffordable) \
	X(auctionSearchSelectedItemIcon) \
	X(auctionSearchResultsStart) \
	X(auctionSearchResultsEnd) \
	X(auctionSearchResultsTotal) \
	X(auctionSearchSelectedItemLevel) \
	X(auctionSearchSelectedItemPrice) \
	X(auctionSlotsTotal) \
	X(auctionSlotsInUse) \
	X(auctionSlotsFree) \
	X(auctionSelectedItemListingTotal) \
	X(auctionSelectedItemListingPriceAverage) \
	X(auctionSelectedItemListingPriceLowest) \
	X(auctionSelectedItemListingPriceHighest) \
	X(auctionSelectedItemSoldPriceAverage) \
	X(auctionSelectedItemSoldPriceLowest) \
	X(auctionSelectedItemSoldPriceHighest) \
	X(auctionSearchName) \
	X(auctionSearchLevelMin) \
	X(auctionSearchLevelMax) \
	X(auctionSearchRarity) \
	X(auctionSearchSelectedItemName) \
	X(auctionSearchSelectedItemDescription) \
	X(auctionSearchSelectedItemModifications) \
	X(auctionSearchSelectedItemRequirements) \
	X(auctionSearchSelectedItemSeller) \
	X(AuctionSearchSubmit) \
	X(AuctionSearchPageDown) \
	X(AuctionSearchPageUp) \
	X(AuctionSearchCycleRarity) \
	X(AuctionSearchEditName) \
	X(AuctionSearchEditLevelMin) \
	X(AuctionSearchEditLevelMax) \
	X(AuctionSearchPurchaseSelected) \
	X(auctionPendingCanPageUp) \
	X(auctionPendingCanPageDown) \
	X(auctionPendingSelectedItemExists) \
	X(auctionCompleteCanPageUp) \
	X(auctionCompleteCanPageDown) \
	X(auctionCompleteSelectedItemExists) \
	X(auctionListingPrice) \
	X(auctionListingFee) \
	X(auctionPendingCount) \
	X(auctionPendingIndex) \
	X(auctionCompleteCount) \
	X(auctionCompleteIndex) \
	X(auctionListingDuration) \
	X(AuctionSetListingPrice) \
	X(AuctionListingCycleDuration) \
	X(AuctionListItem) \
	X(AuctionPendingPageUp) \
	X(AuctionPendingPageDown) \
	X(AuctionPendingCancelSelected) \
	X(AuctionCompletePageUp) \
	X(AuctionCompletePageDown) \
	X(AuctionCompleteRetrieveSelected)

// Pastes AE_ before each name, so X(auctionListingFee) becomes the enumerator
// AE_auctionListingFee.
#define AUCTION_EXACT_ENUMERATOR(name) AE_##name,
	// AE_hasMaximumAuctionSlots is 0 and each later entry is one more, in the macro's order.
	enum Exact
	{
		AUCTION_EXACT_LABELS(AUCTION_EXACT_ENUMERATOR)
	};
#undef AUCTION_EXACT_ENUMERATOR

	// Remembers the labels of the "status" domain it is asked.
	UiHelperLabels::RowFamilies & getRowFamilies();
}

#endif
