/*
 * Encodes and decodes the stash messages, each pairing a reader constructor with a pack that uses
 * the same field order. Items travel by UniqueId, and the full contents travel as a
 * MessageContainer list of StashItem. Gold and potion changes each travel as one signed 32-bit
 * amount.
 */
#include "shared/message/StashMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

AddItemToStashMessage::AddItemToStashMessage(UniqueId const & itemId, uint32 const itemTemplateCrc) :
	m_itemId(itemId),
	m_itemTemplateCrc(itemTemplateCrc)
{
}

// The CRC starts at 0, and m_itemId is default-constructed until it is read.
AddItemToStashMessage::AddItemToStashMessage(MessageReader & reader) :
	m_itemTemplateCrc(0)
{
	// Id before template CRC, the order pack uses.
	reader >> m_itemId;
	reader >> m_itemTemplateCrc;
}

void AddItemToStashMessage::pack(MessageWriter & writer) const
{
	writer << m_itemId;
	writer << m_itemTemplateCrc;
}

// ======================================================================

RemoveItemFromStashMessage::RemoveItemFromStashMessage(UniqueId const & itemId) :
	m_itemId(itemId)
{
}

RemoveItemFromStashMessage::RemoveItemFromStashMessage(MessageReader & reader)
{
	reader >> m_itemId;
}

void RemoveItemFromStashMessage::pack(MessageWriter & writer) const
{
	writer << m_itemId;
}

// ======================================================================

StashContentsMessage::StashContentsMessage(std::vector<StashItem> const & items) :
	m_items(items)
{
}

StashContentsMessage::StashContentsMessage(MessageReader & reader)
{
	// m_items starts empty, so afterwards it holds only the entries readList adds.
	MessageContainer::readList(reader, m_items);
}

void StashContentsMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_items);
}

// ======================================================================

StashGoldMessage::StashGoldMessage(int32 const amount) :
	m_amount(amount)
{
}

StashGoldMessage::StashGoldMessage(MessageReader & reader) :
	m_amount(0)
{
	// Both sides use int32, so a negative amount survives the round trip.
	reader >> m_amount;
}

void StashGoldMessage::pack(MessageWriter & writer) const
{
	writer << m_amount;
}

// ======================================================================

StashHealthPotionsMessage::StashHealthPotionsMessage(int32 const amount) :
	m_amount(amount)
{
}

StashHealthPotionsMessage::StashHealthPotionsMessage(MessageReader & reader) :
	m_amount(0)
{
	// Same single-int32 layout as the gold message; only the message type tells them apart.
	reader >> m_amount;
}

void StashHealthPotionsMessage::pack(MessageWriter & writer) const
{
	writer << m_amount;
}

// ======================================================================

StashManaPotionsMessage::StashManaPotionsMessage(int32 const amount) :
	m_amount(amount)
{
}

StashManaPotionsMessage::StashManaPotionsMessage(MessageReader & reader) :
	m_amount(0)
{
	// The mana variant of the same layout.
	reader >> m_amount;
}

void StashManaPotionsMessage::pack(MessageWriter & writer) const
{
	writer << m_amount;
}
