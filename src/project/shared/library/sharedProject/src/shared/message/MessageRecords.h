#ifndef INCLUDED_MessageRecords_H
#define INCLUDED_MessageRecords_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/message/AccountReferral.h"
#include "shared/random/UniqueId.h"

#include <string>

class MessageReader;
class MessageWriter;

// Records that travel inside the catalogue's messages, each read and written field by field
// in wire order. cms_minimumWireSize is the fewest bytes an entry takes, which bounds a list's
// count against the bytes left.

// One player of a team match's standings.
struct PlayerStatus
{
	static size_t const cms_minimumWireSize = 4 + 4 + 2 + 2;

	int32 kills = 0;
	int32 goals = 0;
	std::string name;
	CrcString teamName;

	bool operator==(PlayerStatus const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, PlayerStatus & value);
MessageWriter & operator<<(MessageWriter & writer, PlayerStatus const & value);

// A referral as the account data lists it, with the value the session keeps beside it.
struct AccountReferralEntry
{
	static size_t const cms_minimumWireSize = AccountReferral::cms_minimumWireSize + 4;

	AccountReferral referral;
	int32 referralValue = 0;

	bool operator==(AccountReferralEntry const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, AccountReferralEntry & value);
MessageWriter & operator<<(MessageWriter & writer, AccountReferralEntry const & value);

// An identifier that an advertising service knows the device by.
struct AdvertisingIdentifier
{
	static size_t const cms_minimumWireSize = 4 + 2;

	uint32 providerKeyCrc = 0;
	std::string identifier;

	bool operator==(AdvertisingIdentifier const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, AdvertisingIdentifier & value);
MessageWriter & operator<<(MessageWriter & writer, AdvertisingIdentifier const & value);

// One friend or friend request.
struct FriendInfo
{
	static size_t const cms_minimumWireSize = 16 + 2 + 1 + 1 + 1;

	UniqueId id;
	std::string name;
	uint8 classIndex = 0;
	uint8 level = 0;
	bool pending = false;

	bool operator==(FriendInfo const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, FriendInfo & value);
MessageWriter & operator<<(MessageWriter & writer, FriendInfo const & value);

// One listing found by an auction search.
struct AuctionSearchResult
{
	static size_t const cms_minimumWireSize = 16 + 4 + 4 + 2 + 4;

	UniqueId auctionId;
	uint32 itemTemplateCrc = 0;
	int32 price = 0;
	std::string seller;
	int32 expiry = 0;

	bool operator==(AuctionSearchResult const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, AuctionSearchResult & value);
MessageWriter & operator<<(MessageWriter & writer, AuctionSearchResult const & value);

// One of the player's listings still for sale.
struct PendingAuction
{
	static size_t const cms_minimumWireSize = 16 + 4 + 4 + 4;

	UniqueId auctionId;
	uint32 itemTemplateCrc = 0;
	int32 price = 0;
	int32 expiry = 0;

	bool operator==(PendingAuction const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, PendingAuction & value);
MessageWriter & operator<<(MessageWriter & writer, PendingAuction const & value);

// One of the player's finished listings.
struct CompletedAuction
{
	static size_t const cms_minimumWireSize = 16 + 4 + 4 + 2;

	UniqueId auctionId;
	uint32 itemTemplateCrc = 0;
	int32 price = 0;
	std::string buyer;

	bool operator==(CompletedAuction const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, CompletedAuction & value);
MessageWriter & operator<<(MessageWriter & writer, CompletedAuction const & value);

// One item kept in the stash.
struct StashItem
{
	static size_t const cms_minimumWireSize = 16 + 4;

	UniqueId itemId;
	uint32 itemTemplateCrc = 0;

	bool operator==(StashItem const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, StashItem & value);
MessageWriter & operator<<(MessageWriter & writer, StashItem const & value);

// One line of the premium-currency purchase history.
struct PurchaseLogEntry
{
	static size_t const cms_minimumWireSize = 4 + 2 + 4;

	uint32 firstValue = 0;
	std::string text;
	int32 secondValue = 0;

	bool operator==(PurchaseLogEntry const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, PurchaseLogEntry & value);
MessageWriter & operator<<(MessageWriter & writer, PurchaseLogEntry const & value);

#endif
