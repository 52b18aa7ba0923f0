#ifndef INCLUDED_TradeMessages_H
#define INCLUDED_TradeMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/random/UniqueId.h"

#include <vector>

class MessageReader;
class MessageWriter;

// What one side of a player-to-player trade puts on the table: items (each beside the CRC of
// its template's file name), gold and potions. Empty means no items and no amounts; the
// template list takes no part in emptiness or equality.
class TradeOffer
{
public:
	// The fewest bytes an offer takes: two counts and three amounts.
	static constexpr size_t cms_minimumWireSize = 2 + 2 + 4 + 4 + 4;

	void clear();
	bool isEmpty() const;
	void add(UniqueId const & itemId, uint32 itemTemplateCrc);
	// An index beyond a list leaves that list unchanged.
	void removeAt(size_t index);

	std::vector<UniqueId> const & getItemIds() const { return m_itemIds; }
	std::vector<uint32> const & getItemTemplateCrcs() const { return m_itemTemplateCrcs; }
	int32 getGold() const { return m_gold; }
	int32 getHealthPotions() const { return m_healthPotions; }
	int32 getManaPotions() const { return m_manaPotions; }
	void setGold(int32 gold) { m_gold = gold; }
	void setHealthPotions(int32 healthPotions) { m_healthPotions = healthPotions; }
	void setManaPotions(int32 manaPotions) { m_manaPotions = manaPotions; }

	bool operator==(TradeOffer const & rhs) const;

private:
	friend MessageReader & operator>>(MessageReader & reader, TradeOffer & value);

	std::vector<UniqueId> m_itemIds;
	std::vector<uint32> m_itemTemplateCrcs;
	int32 m_gold = 0;
	int32 m_healthPotions = 0;
	int32 m_manaPotions = 0;
};

MessageReader & operator>>(MessageReader & reader, TradeOffer & value);
MessageWriter & operator<<(MessageWriter & writer, TradeOffer const & value);

// ======================================================================

// A trade begun with a partner (the client's request, the server's start).
class TradeBeginMessage : public MessageBase
{
	MESSAGE_TYPE("TradeBegin")

public:
	explicit TradeBeginMessage(uint32 partnerId);
	explicit TradeBeginMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getPartnerId() const { return m_partnerId; }

private:
	uint32 m_partnerId;
};

// ======================================================================

class TradeCancelMessage : public MessageBase
{
	MESSAGE_TYPE("TradeCancel")

public:
	explicit TradeCancelMessage(uint32 partnerId);
	explicit TradeCancelMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getPartnerId() const { return m_partnerId; }

private:
	uint32 m_partnerId;
};

// ======================================================================

// A confirmation (or its withdrawal) of the offer it carries.
class TradeConfirmMessage : public MessageBase
{
	MESSAGE_TYPE("TradeConfirm")

public:
	TradeConfirmMessage(uint32 partnerId, bool confirmed, TradeOffer const & offer);
	explicit TradeConfirmMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getPartnerId() const { return m_partnerId; }
	bool isConfirmed() const { return m_confirmed; }
	TradeOffer const & getOffer() const { return m_offer; }

private:
	uint32 m_partnerId;
	bool m_confirmed;
	TradeOffer m_offer;
};

// ======================================================================

// The sender's whole new offer.
class TradeModifyMessage : public MessageBase
{
	MESSAGE_TYPE("TradeModify")

public:
	TradeModifyMessage(uint32 partnerId, TradeOffer const & offer);
	explicit TradeModifyMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getPartnerId() const { return m_partnerId; }
	TradeOffer const & getOffer() const { return m_offer; }

private:
	uint32 m_partnerId;
	TradeOffer m_offer;
};

// ======================================================================

// Another player asks the local player to trade.
class TradeRequestMessage : public MessageBase
{
	MESSAGE_TYPE("TradeRequest")

public:
	explicit TradeRequestMessage(uint32 requesterId);
	explicit TradeRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getRequesterId() const { return m_requesterId; }

private:
	uint32 m_requesterId;
};

// ======================================================================

// Both sides confirmed: the receiving player's own offer and the partner's, to be accepted once more.
class TradeReconfirmMessage : public MessageBase
{
	MESSAGE_TYPE("TradeReconfirm")

public:
	TradeReconfirmMessage(uint32 partnerId, TradeOffer const & ownOffer, TradeOffer const & partnerOffer);
	explicit TradeReconfirmMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getPartnerId() const { return m_partnerId; }
	TradeOffer const & getOwnOffer() const { return m_ownOffer; }
	TradeOffer const & getPartnerOffer() const { return m_partnerOffer; }

private:
	uint32 m_partnerId;
	TradeOffer m_ownOffer;
	TradeOffer m_partnerOffer;
};

#endif
