/*
 * Builds, compares and serializes trade offers and the trade messages that carry them. TradeOffer
 * keeps item ids and their template CRCs in two parallel vectors, and add extends both together.
 * Its stream operators send a uint16 id count, the ids, the CRC list, then gold, health potions
 * and mana potions, and read them back in that order. Every message pairs a reader constructor
 * with pack, both walking the same field order; begin, cancel and request follow their id with a
 * reserved slot.
 */
#include "shared/message/TradeMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

#include <algorithm>

namespace TradeMessagesNamespace
{
	// Bytes per UniqueId on the wire, passed with the count to getListRoom and hasListEntry when
	// the ids are read.
	size_t const cms_uniqueIdWireSize = 16;
}

using namespace TradeMessagesNamespace;

// ======================================================================

void TradeOffer::clear()
{
	// Both item vectors are cleared together, so later calls to add keep them index-aligned.
	m_itemIds.clear();
	m_itemTemplateCrcs.clear();
	m_gold = 0;
	m_healthPotions = 0;
	m_manaPotions = 0;
}

bool TradeOffer::isEmpty() const
{
	return m_itemIds.empty() && m_gold == 0 && m_healthPotions == 0 && m_manaPotions == 0;
}

void TradeOffer::add(UniqueId const & itemId, uint32 const itemTemplateCrc)
{
	m_itemIds.push_back(itemId);
	m_itemTemplateCrcs.push_back(itemTemplateCrc);
}

void TradeOffer::removeAt(size_t const index)
{
	// Each list is checked against its own size: with 3 ids and 2 CRCs, removeAt(2) drops the
	// third id and leaves both CRCs.
	if (index < m_itemIds.size())
		m_itemIds.erase(m_itemIds.begin() + static_cast<std::ptrdiff_t>(index));
	if (index < m_itemTemplateCrcs.size())
		m_itemTemplateCrcs.erase(m_itemTemplateCrcs.begin() + static_cast<std::ptrdiff_t>(index));
}

bool TradeOffer::operator==(TradeOffer const & rhs) const
{
	return m_itemIds == rhs.m_itemIds && m_gold == rhs.m_gold && m_healthPotions == rhs.m_healthPotions && m_manaPotions == rhs.m_manaPotions;
}

MessageReader & operator>>(MessageReader & reader, TradeOffer & value)
{
	uint16 count = 0;
	reader >> count;
	// Clearing first drops ids from any earlier use of this offer, so it holds only what this read
	// brings.
	value.m_itemIds.clear();
	value.m_itemIds.reserve(reader.getListRoom(count, cms_uniqueIdWireSize));
	// The loop ends as soon as hasListEntry returns false, so fewer than count ids may be read;
	// emplace_back reads straight into a new default UniqueId.
	for (uint16 i = 0; reader.hasListEntry(i, count, cms_uniqueIdWireSize); ++i)
		reader >> value.m_itemIds.emplace_back();
	MessageContainer::readList(reader, value.m_itemTemplateCrcs);
	// The amounts follow the CRC list in the order gold, health, mana, which is the order the
	// writer sends them.
	return reader >> value.m_gold >> value.m_healthPotions >> value.m_manaPotions;
}

MessageWriter & operator<<(MessageWriter & writer, TradeOffer const & value)
{
	// Each list goes with its own count, even when the two differ in length.
	std::vector<UniqueId> const & ids = value.getItemIds();
	// The count is a uint16, so at most 65535 ids go out: an offer with 70000 ids sends the count
	// 65535 and its first 65535 ids.
	size_t const idCount = std::min<size_t>(ids.size(), 0xFFFF);
	writer << static_cast<uint16>(idCount);
	for (size_t i = 0; i < idCount; ++i)
		writer << ids[i];
	MessageContainer::writeList(writer, value.getItemTemplateCrcs());
	return writer << value.getGold() << value.getHealthPotions() << value.getManaPotions();
}

// ======================================================================

TradeBeginMessage::TradeBeginMessage(uint32 const partnerId) :
	m_partnerId(partnerId)
{
}

TradeBeginMessage::TradeBeginMessage(MessageReader & reader) :
	m_partnerId(0)
{
	reader >> m_partnerId;
	// This must stay paired with writeReserved in pack at the same position, since both sides walk
	// the fields in one fixed order.
	MessageWireValues::readReserved(reader);
}

void TradeBeginMessage::pack(MessageWriter & writer) const
{
	writer << m_partnerId;
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

TradeCancelMessage::TradeCancelMessage(uint32 const partnerId) :
	m_partnerId(partnerId)
{
}

TradeCancelMessage::TradeCancelMessage(MessageReader & reader) :
	m_partnerId(0)
{
	reader >> m_partnerId;
	MessageWireValues::readReserved(reader);
}

void TradeCancelMessage::pack(MessageWriter & writer) const
{
	writer << m_partnerId;
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

TradeConfirmMessage::TradeConfirmMessage(uint32 const partnerId, bool const confirmed, TradeOffer const & offer) :
	m_partnerId(partnerId),
	m_confirmed(confirmed),
	m_offer(offer)
{
}

TradeConfirmMessage::TradeConfirmMessage(MessageReader & reader) :
	m_partnerId(0),
	m_confirmed(false)
{
	// The partner id comes first, then the confirmed flag, then the whole offer as TradeOffer's
	// operators lay it out.
	reader >> m_partnerId >> m_confirmed >> m_offer;
}

void TradeConfirmMessage::pack(MessageWriter & writer) const
{
	writer << m_partnerId << m_confirmed << m_offer;
}

// ======================================================================

TradeModifyMessage::TradeModifyMessage(uint32 const partnerId, TradeOffer const & offer) :
	m_partnerId(partnerId),
	m_offer(offer)
{
}

TradeModifyMessage::TradeModifyMessage(MessageReader & reader) :
	m_partnerId(0)
{
	reader >> m_partnerId >> m_offer;
}

void TradeModifyMessage::pack(MessageWriter & writer) const
{
	writer << m_partnerId << m_offer;
}

// ======================================================================

TradeRequestMessage::TradeRequestMessage(uint32 const requesterId) :
	m_requesterId(requesterId)
{
}

TradeRequestMessage::TradeRequestMessage(MessageReader & reader) :
	m_requesterId(0)
{
	reader >> m_requesterId;
	MessageWireValues::readReserved(reader);
}

void TradeRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_requesterId;
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

TradeReconfirmMessage::TradeReconfirmMessage(uint32 const partnerId, TradeOffer const & ownOffer, TradeOffer const & partnerOffer) :
	m_partnerId(partnerId),
	m_ownOffer(ownOffer),
	m_partnerOffer(partnerOffer)
{
}

TradeReconfirmMessage::TradeReconfirmMessage(MessageReader & reader) :
	m_partnerId(0)
{
	// The receiver's own offer comes before the partner's, the order pack writes and the
	// constructor takes.
	reader >> m_partnerId >> m_ownOffer >> m_partnerOffer;
}

void TradeReconfirmMessage::pack(MessageWriter & writer) const
{
	writer << m_partnerId << m_ownOffer << m_partnerOffer;
}
