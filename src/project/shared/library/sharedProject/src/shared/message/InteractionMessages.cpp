/*
 * Serializes the bark, conversation and object-use messages. Each reading constructor zeroes its
 * numeric fields, then reads them in exactly the order pack writes them, so the two must change
 * together. Lists of response ids go through MessageContainer. A message with no payload still
 * reads and writes a reserved value so both sides stay in step.
 */
#include "shared/message/InteractionMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageWireValues.h"

BarkMessage::BarkMessage(uint32 const barkNameCrc) :
	m_barkNameCrc(barkNameCrc)
{
}

BarkMessage::BarkMessage(MessageReader & reader) :
	m_barkNameCrc(0)
{
	reader >> m_barkNameCrc;
}

void BarkMessage::pack(MessageWriter & writer) const
{
	writer << m_barkNameCrc;
}

BarkClosedMessage::BarkClosedMessage()
{
}

BarkClosedMessage::BarkClosedMessage(MessageReader & reader)
{
	// This matches the single writeReserved in pack; nothing is kept from it.
	MessageWireValues::readReserved(reader);
}

void BarkClosedMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

ConversationStartMessage::ConversationStartMessage(uint32 const npcId) :
	m_npcId(npcId)
{
}

ConversationStartMessage::ConversationStartMessage(MessageReader & reader) :
	m_npcId(0)
{
	reader >> m_npcId;
}

void ConversationStartMessage::pack(MessageWriter & writer) const
{
	writer << m_npcId;
}

// ======================================================================

ConversationNpcRequestMessage::ConversationNpcRequestMessage(uint32 const npcId, int32 const requestId, std::vector<int32> const & responseIds) :
	m_npcId(npcId),
	m_requestId(requestId),
	m_responseIds(responseIds)
{
}

ConversationNpcRequestMessage::ConversationNpcRequestMessage(MessageReader & reader) :
	m_npcId(0),
	m_requestId(0)
{
	reader >> m_npcId >> m_requestId;
	// The response list comes after the npc and request ids, so pack must also write it last.
	MessageContainer::readList(reader, m_responseIds);
}

void ConversationNpcRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_npcId << m_requestId;
	MessageContainer::writeList(writer, m_responseIds);
}

ConversationPlayerResponseMessage::ConversationPlayerResponseMessage(uint32 const npcId, int32 const responseId) :
	m_npcId(npcId),
	m_responseId(responseId)
{
}

ConversationPlayerResponseMessage::ConversationPlayerResponseMessage(MessageReader & reader) :
	m_npcId(0),
	m_responseId(0)
{
	reader >> m_npcId >> m_responseId;
}

void ConversationPlayerResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_npcId << m_responseId;
}

ConversationEndMessage::ConversationEndMessage(uint32 const npcId) :
	m_npcId(npcId)
{
}

ConversationEndMessage::ConversationEndMessage(MessageReader & reader) :
	m_npcId(0)
{
	reader >> m_npcId;
}

void ConversationEndMessage::pack(MessageWriter & writer) const
{
	writer << m_npcId;
}

// ======================================================================

UseObjectRequestMessage::UseObjectRequestMessage(UniqueId const & requesterId, uint32 const objectId) :
	m_requesterId(requesterId),
	m_objectId(objectId)
{
}

UseObjectRequestMessage::UseObjectRequestMessage(MessageReader & reader) :
	m_requesterId(),
	m_objectId(0)
{
	// The UniqueId goes first through its own stream operators, then the object id; pack keeps the
	// same order.
	reader >> m_requesterId >> m_objectId;
}

void UseObjectRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_requesterId << m_objectId;
}

// ======================================================================

UseObjectMessage::UseObjectMessage(uint32 const userId, uint32 const usableId, uint32 const objectTemplateCrc, int32 const conditionIndex) :
	m_userId(userId),
	m_usableId(usableId),
	m_objectTemplateCrc(objectTemplateCrc),
	m_conditionIndex(conditionIndex)
{
}

// Shared by the begin and complete subclasses, so both read an identical layout; only their
// MESSAGE_TYPE tells them apart.
UseObjectMessage::UseObjectMessage(MessageReader & reader) :
	m_userId(0),
	m_usableId(0),
	m_objectTemplateCrc(0),
	m_conditionIndex(0)
{
	// The condition index is signed, unlike the three uint32 ids before it; pack must keep the
	// order user, usable, template CRC, condition.
	reader >> m_userId >> m_usableId >> m_objectTemplateCrc >> m_conditionIndex;
}

void UseObjectMessage::pack(MessageWriter & writer) const
{
	writer << m_userId << m_usableId << m_objectTemplateCrc << m_conditionIndex;
}
