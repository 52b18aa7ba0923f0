/*
 * Gives each record type a reader operator and a writer operator that move its fields one after
 * another through the message stream, each returning the stream so calls can chain. Every reader
 * takes the fields in exactly the order its writer puts them, which is what lets a record written
 * on one side be read back on the other. Changing the order or a field's type in one operator
 * without the other breaks every message that carries that record. Adding or removing a field also
 * means revisiting that record's cms_minimumWireSize in the header.
 */
#include "shared/message/MessageRecords.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

MessageReader & operator>>(MessageReader & reader, PlayerStatus & value)
{
	// Both counts come before the two names. name is read as a std::string and teamName as a
	// CrcString, so each name goes through its own field operator.
	reader >> value.kills;
	reader >> value.goals;
	reader >> value.name;
	reader >> value.teamName;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, PlayerStatus const & value)
{
	writer << value.kills;
	writer << value.goals;
	writer << value.name;
	writer << value.teamName;
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, AccountReferralEntry & value)
{
	// The referral goes through AccountReferral's own operator, so its layout is set there; the
	// int32 value always follows it.
	reader >> value.referral;
	reader >> value.referralValue;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, AccountReferralEntry const & value)
{
	writer << value.referral;
	writer << value.referralValue;
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, AdvertisingIdentifier & value)
{
	reader >> value.providerKeyCrc;
	reader >> value.identifier;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, AdvertisingIdentifier const & value)
{
	writer << value.providerKeyCrc;
	writer << value.identifier;
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, FriendInfo & value)
{
	reader >> value.id;
	reader >> value.name;
	reader >> value.classIndex;
	reader >> value.level;
	reader >> value.pending;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, FriendInfo const & value)
{
	writer << value.id;
	writer << value.name;
	writer << value.classIndex;
	writer << value.level;
	writer << value.pending;
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, AuctionSearchResult & value)
{
	// Unlike PendingAuction, a search result carries the seller string between price and expiry.
	// The two records cannot be read with each other's operators, even though their first three
	// fields match.
	reader >> value.auctionId;
	reader >> value.itemTemplateCrc;
	reader >> value.price;
	reader >> value.seller;
	reader >> value.expiry;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, AuctionSearchResult const & value)
{
	writer << value.auctionId;
	writer << value.itemTemplateCrc;
	writer << value.price;
	writer << value.seller;
	writer << value.expiry;
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, PendingAuction & value)
{
	reader >> value.auctionId;
	reader >> value.itemTemplateCrc;
	reader >> value.price;
	reader >> value.expiry;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, PendingAuction const & value)
{
	writer << value.auctionId;
	writer << value.itemTemplateCrc;
	writer << value.price;
	writer << value.expiry;
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, CompletedAuction & value)
{
	reader >> value.auctionId;
	reader >> value.itemTemplateCrc;
	reader >> value.price;
	reader >> value.buyer;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, CompletedAuction const & value)
{
	writer << value.auctionId;
	writer << value.itemTemplateCrc;
	writer << value.price;
	writer << value.buyer;
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, StashItem & value)
{
	reader >> value.itemId;
	reader >> value.itemTemplateCrc;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, StashItem const & value)
{
	writer << value.itemId;
	writer << value.itemTemplateCrc;
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, PurchaseLogEntry & value)
{
	// The text sits between the two numbers on the wire, so the reader must take the uint32, then
	// the string, then the int32.
	reader >> value.firstValue;
	reader >> value.text;
	reader >> value.secondValue;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, PurchaseLogEntry const & value)
{
	writer << value.firstValue;
	writer << value.text;
	writer << value.secondValue;
	return writer;
}
