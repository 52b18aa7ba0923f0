/*
 * Keeps the client's side of a trade in m_trade and exchanges begin, modify, confirm and cancel
 * messages with the zone. requestTrade records the partner before the server's begin arrives,
 * because onTradeBegin ignores any other partner, and messages for another partner are dropped the
 * same way. Any change to either offer clears both confirmations.
 */
#include "shared/game/DynamicData.h"

#include "shared/network/ZoneConnection.h"

#include "shared/message/TradeMessages.h"

// ======================================================================

void DynamicData::resetTrade()
{
	// Every field is replaced by the default trade, which has partner 0.
	m_trade = Trade();
}

void DynamicData::resetTradeWith(uint32 const partnerId)
{
	resetTrade();
	m_trade.partnerId = partnerId;
}

bool DynamicData::areTradeOffersEmpty() const
{
	return m_trade.partnerOffer.isEmpty() && m_trade.ownOffer.isEmpty();
}

void DynamicData::requestTrade(uint32 const partnerId)
{
	resetTrade();
	m_trade.partnerId = partnerId;
	sendToZone(TradeBeginMessage(partnerId));
}

void DynamicData::cancelTrade()
{
	// Partner 0 means there is no trade, so nothing is sent.
	if (m_trade.partnerId == 0)
		return;
	// Sent before the reset, because the reset clears the partner id.
	sendToZone(TradeCancelMessage(m_trade.partnerId));
	resetTrade();
}

void DynamicData::confirmTrade(bool const accept)
{
	// Accepting sends back the partner offer being accepted, and declining sends an empty offer.
	if (accept)
		sendToZone(TradeConfirmMessage(m_trade.partnerId, true, m_trade.partnerOffer));
	else
		sendToZone(TradeConfirmMessage(m_trade.partnerId, false, TradeOffer()));
}

void DynamicData::sendTradeOffer()
{
	m_trade.partnerConfirmed = false;
	m_trade.ownConfirmed = false;
	sendToZone(TradeModifyMessage(m_trade.partnerId, m_trade.ownOffer));
}

DynamicData::Trade const & DynamicData::getTrade() const { return m_trade; }
TradeOffer & DynamicData::getOwnTradeOffer() { return m_trade.ownOffer; }

// ======================================================================

void DynamicData::onTradeBegin(uint32 const partnerId)
{
	if (partnerId != m_trade.partnerId)
		return;
	resetTrade();
	// The trade becomes active only when the server's begin arrives.
	m_trade.active = true;
	m_trade.partnerId = partnerId;
}

void DynamicData::onTradeCancel(uint32 const partnerId)
{
	// Without a text nothing is shown: an empty notice would be a blank line in the chat.
	if (!areTradeOffersEmpty() && !SessionTexts::getTradeCancelledText().empty())
		addSystemMessage(SessionTexts::getTradeCancelledText(), true, true);
	// The notice above is decided from the offers before any reset.
	if (partnerId == m_trade.partnerId)
		resetTrade();
}

void DynamicData::onTradeConfirm(uint32 const objectId, bool const confirmed)
{
	// A confirmation from any other id is ignored.
	if (objectId == m_trade.partnerId)
		m_trade.partnerConfirmed = confirmed;
	else if (objectId == m_playerId)
		m_trade.ownConfirmed = confirmed;
}

void DynamicData::onTradeModify(uint32 const partnerId, TradeOffer const & offer)
{
	if (partnerId != m_trade.partnerId)
		return;
	m_trade.partnerConfirmed = false;
	m_trade.ownConfirmed = false;
	m_trade.partnerOffer = offer;
}
