/*
 * Declares the auction house messages: requests to list, cancel, retrieve and buy items, plus
 * search, pending-list, completed-list and statistics requests, each of these four with a response
 * class. Every class derives from MessageBase and names its kind with MESSAGE_TYPE. Each offers a
 * constructor from values, an explicit constructor from a MessageReader and a pack override, with
 * getters that expose fields read-only. Auctions and items are named by UniqueId and item kinds by
 * a uint32 CRC. Result lists use record types from MessageRecords.h.
 */
#ifndef INCLUDED_AuctionMessages_H
#define INCLUDED_AuctionMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageRecords.h"
#include "shared/random/UniqueId.h"

#include <string>
#include <vector>

// A forward declaration is enough, since the reader is only taken by reference.
class MessageReader;

// The auction house's requests and answers.

// ======================================================================

// Lists an inventory item for sale.
class AuctionCreateRequestMessage : public MessageBase
{
	// The string passed to MESSAGE_TYPE is the class name without its Message suffix, as in every
	// class here.
	MESSAGE_TYPE("AuctionCreateRequest")

public:
	AuctionCreateRequestMessage(UniqueId const & itemId, int32 price, int32 duration);
	// Explicit, so a MessageReader is never turned into a message implicitly; it fills the fields
	// from the payload in pack's order.
	explicit AuctionCreateRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	// Returns a reference into the message, valid only while the message lives.
	UniqueId const & getItemId() const { return m_itemId; }
	int32 getPrice() const { return m_price; }
	int32 getDuration() const { return m_duration; }

private:
	// Default-constructed in the reader constructor before it is read.
	UniqueId m_itemId;
	int32 m_price;
	// Sent as a plain int32 with no range check in this class.
	int32 m_duration;
};

// ======================================================================

// Cancels a pending listing.
class AuctionCancelRequestMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionCancelRequest")

public:
	// Explicit, so a bare UniqueId does not convert to a cancel request.
	explicit AuctionCancelRequestMessage(UniqueId const & auctionId);
	explicit AuctionCancelRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getAuctionId() const { return m_auctionId; }

private:
	UniqueId m_auctionId;
};

// ======================================================================

// Collects a completed listing.
class AuctionRetrieveRequestMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionRetrieveRequest")

public:
	explicit AuctionRetrieveRequestMessage(UniqueId const & auctionId);
	explicit AuctionRetrieveRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getAuctionId() const { return m_auctionId; }

private:
	UniqueId m_auctionId;
};

// ======================================================================

// Buys a listing at its price.
class AuctionPurchaseRequestMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionPurchaseRequest")

public:
	AuctionPurchaseRequestMessage(UniqueId const & auctionId, int32 price);
	explicit AuctionPurchaseRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getAuctionId() const { return m_auctionId; }
	// The price is sent with the auction id; this class does not compare it with the listing's
	// price.
	int32 getPrice() const { return m_price; }

private:
	UniqueId m_auctionId;
	int32 m_price;
};

// ======================================================================

// Searches the listings.
class AuctionSearchRequestMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionSearchRequest")

public:
	// The name is the only variable-length argument; the rest are fixed-width.
	AuctionSearchRequestMessage(bool usableOnly, uint32 itemCategory, uint32 rarityCrc, std::string const & name, int32 minimumLevel, int32 maximumLevel, int32 filterValue, int32 startIndex, uint32 sortOrder);
	explicit AuctionSearchRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	bool getUsableOnly() const { return m_usableOnly; }
	uint32 getItemCategory() const { return m_itemCategory; }
	uint32 getRarityCrc() const { return m_rarityCrc; }
	std::string const & getName() const { return m_name; }
	int32 getMinimumLevel() const { return m_minimumLevel; }
	int32 getMaximumLevel() const { return m_maximumLevel; }
	int32 getFilterValue() const { return m_filterValue; }
	int32 getStartIndex() const { return m_startIndex; }
	uint32 getSortOrder() const { return m_sortOrder; }

private:
	bool m_usableOnly;
	uint32 m_itemCategory;
	uint32 m_rarityCrc;
	std::string m_name;
	// Minimum and maximum are sent as given; nothing here requires the minimum not to exceed the
	// maximum.
	int32 m_minimumLevel;
	int32 m_maximumLevel;
	int32 m_filterValue;
	// Sent as a plain int32 with no range check, so a negative value travels as is.
	int32 m_startIndex;
	uint32 m_sortOrder;
};

// ======================================================================

// One page of search results.
class AuctionSearchResponseMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionSearchResponse")

public:
	AuctionSearchResponseMessage(int32 firstIndex, int32 totalCount, std::vector<AuctionSearchResult> const & results);
	explicit AuctionSearchResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getFirstIndex() const { return m_firstIndex; }
	int32 getTotalCount() const { return m_totalCount; }
	// The page of results; its size is independent of m_totalCount, which is sent separately.
	std::vector<AuctionSearchResult> const & getResults() const { return m_results; }

private:
	int32 m_firstIndex;
	int32 m_totalCount;
	std::vector<AuctionSearchResult> m_results;
};

// ======================================================================

// Asks for the player's open listings.
class AuctionPendingListRequestMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionPendingListRequest")

public:
	// Builds the field-less request; its payload is only the reserved values pack writes.
	AuctionPendingListRequestMessage();
	explicit AuctionPendingListRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// The player's open listings.
class AuctionPendingListResponseMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionPendingListResponse")

public:
	// Copies the given list into the message.
	explicit AuctionPendingListResponseMessage(std::vector<PendingAuction> const & auctions);
	explicit AuctionPendingListResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<PendingAuction> const & getAuctions() const { return m_auctions; }

private:
	// Read and written through MessageContainer's list helpers.
	std::vector<PendingAuction> m_auctions;
};

// ======================================================================

// Asks for the player's finished listings.
class AuctionCompleteListRequestMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionCompleteListRequest")

public:
	// Field-less, like the pending-list request.
	AuctionCompleteListRequestMessage();
	explicit AuctionCompleteListRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// The player's finished listings.
class AuctionCompleteListResponseMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionCompleteListResponse")

public:
	explicit AuctionCompleteListResponseMessage(std::vector<CompletedAuction> const & auctions);
	explicit AuctionCompleteListResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<CompletedAuction> const & getAuctions() const { return m_auctions; }

private:
	std::vector<CompletedAuction> m_auctions;
};

// ======================================================================

// Asks for the price statistics of an item kind.
class AuctionStatisticsRequestMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionStatisticsRequest")

public:
	// The response carries a field of the same name.
	explicit AuctionStatisticsRequestMessage(uint32 itemTemplateCrc);
	explicit AuctionStatisticsRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getItemTemplateCrc() const { return m_itemTemplateCrc; }

private:
	uint32 m_itemTemplateCrc;
};

// ======================================================================

// The price statistics of an item kind.
class AuctionStatisticsResponseMessage : public MessageBase
{
	MESSAGE_TYPE("AuctionStatisticsResponse")

public:
	// Eight values in wire order; with this many int32 arguments of one type, swapping two still
	// compiles, so callers must follow this order.
	AuctionStatisticsResponseMessage(uint32 itemTemplateCrc, int32 listingTotal, int32 listingPriceAverage, int32 listingPriceLowest, int32 listingPriceHighest, int32 soldPriceAverage, int32 soldPriceLowest, int32 soldPriceHighest);
	explicit AuctionStatisticsResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getItemTemplateCrc() const { return m_itemTemplateCrc; }
	int32 getListingTotal() const { return m_listingTotal; }
	int32 getListingPriceAverage() const { return m_listingPriceAverage; }
	int32 getListingPriceLowest() const { return m_listingPriceLowest; }
	int32 getListingPriceHighest() const { return m_listingPriceHighest; }
	int32 getSoldPriceAverage() const { return m_soldPriceAverage; }
	int32 getSoldPriceLowest() const { return m_soldPriceLowest; }
	int32 getSoldPriceHighest() const { return m_soldPriceHighest; }

private:
	uint32 m_itemTemplateCrc;
	int32 m_listingTotal;
	// Each figure is an int32 as sent; nothing here checks that lowest, average and highest are
	// ordered.
	int32 m_listingPriceAverage;
	int32 m_listingPriceLowest;
	int32 m_listingPriceHighest;
	int32 m_soldPriceAverage;
	int32 m_soldPriceLowest;
	int32 m_soldPriceHighest;
};

#endif
