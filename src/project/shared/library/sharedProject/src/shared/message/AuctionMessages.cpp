/*
 * Serializes the auction house's requests and answers, each class with a constructor from values,
 * a constructor from a MessageReader and a pack. Each reader constructor reads its fields in
 * exactly the order pack writes them, so a change to one side must be made to the other. List
 * payloads go through MessageContainer::readList and writeList. The two field-less requests
 * exchange two reserved values through MessageWireValues.
 */
#include "shared/message/AuctionMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

AuctionCreateRequestMessage::AuctionCreateRequestMessage(UniqueId const & itemId, int32 const price, int32 const duration) :
	m_itemId(itemId),
	m_price(price),
	m_duration(duration)
{
}

// The numeric fields start at zero and m_itemId is default-constructed before the reads fill them,
// in pack's order of item, price, duration.
AuctionCreateRequestMessage::AuctionCreateRequestMessage(MessageReader & reader) :
	m_price(0),
	m_duration(0)
{
	reader >> m_itemId;
	reader >> m_price;
	reader >> m_duration;
}

// Writes item id, price and duration in the order the reader constructor expects.
void AuctionCreateRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_itemId;
	writer << m_price;
	writer << m_duration;
}

// ======================================================================

AuctionCancelRequestMessage::AuctionCancelRequestMessage(UniqueId const & auctionId) :
	m_auctionId(auctionId)
{
}

// Only the auction id is on the wire, in both directions.
AuctionCancelRequestMessage::AuctionCancelRequestMessage(MessageReader & reader)
{
	reader >> m_auctionId;
}

void AuctionCancelRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_auctionId;
}

// ======================================================================

AuctionRetrieveRequestMessage::AuctionRetrieveRequestMessage(UniqueId const & auctionId) :
	m_auctionId(auctionId)
{
}

AuctionRetrieveRequestMessage::AuctionRetrieveRequestMessage(MessageReader & reader)
{
	reader >> m_auctionId;
}

void AuctionRetrieveRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_auctionId;
}

// ======================================================================

AuctionPurchaseRequestMessage::AuctionPurchaseRequestMessage(UniqueId const & auctionId, int32 const price) :
	m_auctionId(auctionId),
	m_price(price)
{
}

// Auction id first, then price, matching pack.
AuctionPurchaseRequestMessage::AuctionPurchaseRequestMessage(MessageReader & reader) :
	m_price(0)
{
	reader >> m_auctionId;
	reader >> m_price;
}

void AuctionPurchaseRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_auctionId;
	writer << m_price;
}

// ======================================================================

AuctionSearchRequestMessage::AuctionSearchRequestMessage(bool const usableOnly, uint32 const itemCategory, uint32 const rarityCrc, std::string const & name, int32 const minimumLevel, int32 const maximumLevel, int32 const filterValue, int32 const startIndex, uint32 const sortOrder) :
	m_usableOnly(usableOnly),
	m_itemCategory(itemCategory),
	m_rarityCrc(rarityCrc),
	m_name(name),
	m_minimumLevel(minimumLevel),
	m_maximumLevel(maximumLevel),
	m_filterValue(filterValue),
	m_startIndex(startIndex),
	m_sortOrder(sortOrder)
{
}

// Nine fields are read in pack's order, and inserting or reordering any of them changes the layout
// for both sides. m_name is the only variable-length field, so every field after it is found only
// once the string has been read.
AuctionSearchRequestMessage::AuctionSearchRequestMessage(MessageReader & reader) :
	m_usableOnly(false),
	m_itemCategory(0),
	m_rarityCrc(0),
	m_minimumLevel(0),
	m_maximumLevel(0),
	m_filterValue(0),
	m_startIndex(0),
	m_sortOrder(0)
{
	reader >> m_usableOnly;
	reader >> m_itemCategory;
	reader >> m_rarityCrc;
	reader >> m_name;
	reader >> m_minimumLevel;
	reader >> m_maximumLevel;
	reader >> m_filterValue;
	reader >> m_startIndex;
	reader >> m_sortOrder;
}

// The field order here defines the search request's wire layout; the reader constructor must
// mirror it.
void AuctionSearchRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_usableOnly;
	writer << m_itemCategory;
	writer << m_rarityCrc;
	writer << m_name;
	writer << m_minimumLevel;
	writer << m_maximumLevel;
	writer << m_filterValue;
	writer << m_startIndex;
	writer << m_sortOrder;
}

// ======================================================================

AuctionSearchResponseMessage::AuctionSearchResponseMessage(int32 const firstIndex, int32 const totalCount, std::vector<AuctionSearchResult> const & results) :
	m_firstIndex(firstIndex),
	m_totalCount(totalCount),
	m_results(results)
{
}

AuctionSearchResponseMessage::AuctionSearchResponseMessage(MessageReader & reader) :
	m_firstIndex(0),
	m_totalCount(0)
{
	reader >> m_firstIndex;
	reader >> m_totalCount;
	// The results follow the two counters; firstIndex and totalCount are plain values and are not
	// checked against the list's length.
	MessageContainer::readList(reader, m_results);
}

void AuctionSearchResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_firstIndex;
	writer << m_totalCount;
	// Written with writeList to match readList in the reader; both sides must use the same list
	// helper.
	MessageContainer::writeList(writer, m_results);
}

// ======================================================================

AuctionPendingListRequestMessage::AuctionPendingListRequestMessage()
{
}

AuctionPendingListRequestMessage::AuctionPendingListRequestMessage(MessageReader & reader)
{
	// The request has no fields of its own, yet two reserved values are read so the payload
	// matches what pack writes.
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void AuctionPendingListRequestMessage::pack(MessageWriter & writer) const
{
	// Writes the same two reserved values the reader consumes.
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

AuctionPendingListResponseMessage::AuctionPendingListResponseMessage(std::vector<PendingAuction> const & auctions) :
	m_auctions(auctions)
{
}

AuctionPendingListResponseMessage::AuctionPendingListResponseMessage(MessageReader & reader)
{
	// The whole payload is the list of pending auctions.
	MessageContainer::readList(reader, m_auctions);
}

void AuctionPendingListResponseMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_auctions);
}

// ======================================================================

AuctionCompleteListRequestMessage::AuctionCompleteListRequestMessage()
{
}

AuctionCompleteListRequestMessage::AuctionCompleteListRequestMessage(MessageReader & reader)
{
	// The same two reserved values as the pending-list request.
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void AuctionCompleteListRequestMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

AuctionCompleteListResponseMessage::AuctionCompleteListResponseMessage(std::vector<CompletedAuction> const & auctions) :
	m_auctions(auctions)
{
}

AuctionCompleteListResponseMessage::AuctionCompleteListResponseMessage(MessageReader & reader)
{
	// The whole payload is the list of completed auctions, read with the list helper pack also
	// uses.
	MessageContainer::readList(reader, m_auctions);
}

void AuctionCompleteListResponseMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_auctions);
}

// ======================================================================

AuctionStatisticsRequestMessage::AuctionStatisticsRequestMessage(uint32 const itemTemplateCrc) :
	m_itemTemplateCrc(itemTemplateCrc)
{
}

AuctionStatisticsRequestMessage::AuctionStatisticsRequestMessage(MessageReader & reader) :
	m_itemTemplateCrc(0)
{
	// The single field, a uint32 CRC, starts at zero before the read.
	reader >> m_itemTemplateCrc;
}

void AuctionStatisticsRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_itemTemplateCrc;
}

// ======================================================================

AuctionStatisticsResponseMessage::AuctionStatisticsResponseMessage(uint32 const itemTemplateCrc, int32 const listingTotal, int32 const listingPriceAverage, int32 const listingPriceLowest, int32 const listingPriceHighest, int32 const soldPriceAverage, int32 const soldPriceLowest, int32 const soldPriceHighest) :
	m_itemTemplateCrc(itemTemplateCrc),
	m_listingTotal(listingTotal),
	m_listingPriceAverage(listingPriceAverage),
	m_listingPriceLowest(listingPriceLowest),
	m_listingPriceHighest(listingPriceHighest),
	m_soldPriceAverage(soldPriceAverage),
	m_soldPriceLowest(soldPriceLowest),
	m_soldPriceHighest(soldPriceHighest)
{
}

// Eight scalars in order: the template CRC, the listing total, then the listing prices and the
// sold prices, each as average, lowest, highest. pack writes the same order, and the two must stay
// in step.
AuctionStatisticsResponseMessage::AuctionStatisticsResponseMessage(MessageReader & reader) :
	m_itemTemplateCrc(0),
	m_listingTotal(0),
	m_listingPriceAverage(0),
	m_listingPriceLowest(0),
	m_listingPriceHighest(0),
	m_soldPriceAverage(0),
	m_soldPriceLowest(0),
	m_soldPriceHighest(0)
{
	reader >> m_itemTemplateCrc;
	reader >> m_listingTotal;
	reader >> m_listingPriceAverage;
	reader >> m_listingPriceLowest;
	reader >> m_listingPriceHighest;
	reader >> m_soldPriceAverage;
	reader >> m_soldPriceLowest;
	reader >> m_soldPriceHighest;
}

// Writes the eight values in the reader's order.
void AuctionStatisticsResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_itemTemplateCrc;
	writer << m_listingTotal;
	writer << m_listingPriceAverage;
	writer << m_listingPriceLowest;
	writer << m_listingPriceHighest;
	writer << m_soldPriceAverage;
	writer << m_soldPriceLowest;
	writer << m_soldPriceHighest;
}
