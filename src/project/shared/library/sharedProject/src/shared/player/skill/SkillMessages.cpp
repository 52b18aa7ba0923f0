/*
 * Packs and reads the four skill messages field by field. Each reading constructor zeroes its
 * fields, then reads them in the order pack writes them, so the two must change together. Skills
 * go on the wire only as the CRC taken from their CrcString at construction.
 */
#include "shared/player/skill/SkillMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

RespecSkillPointsMessage::RespecSkillPointsMessage(bool const flag) :
	m_flag(flag)
{
}

RespecSkillPointsMessage::RespecSkillPointsMessage(MessageReader & reader) :
	m_flag(false)
{
	reader >> m_flag;
}

void RespecSkillPointsMessage::pack(MessageWriter & writer) const
{
	writer << m_flag;
}

// ======================================================================

SkillRankChangedMessage::SkillRankChangedMessage(CrcString const & skillName, uint8 const rank) :
	m_skillCrc(skillName.getCrc()),
	m_rank(rank)
{
}

SkillRankChangedMessage::SkillRankChangedMessage(MessageReader & reader) :
	m_skillCrc(0),
	m_rank(0)
{
	// The CRC first, then the one-byte rank, as pack writes them.
	reader >> m_skillCrc;
	reader >> m_rank;
}

void SkillRankChangedMessage::pack(MessageWriter & writer) const
{
	writer << m_skillCrc;
	writer << m_rank;
}

// ======================================================================

SetSkillSlotMessage::SetSkillSlotMessage(uint32 const networkId, int32 const slotIndex, CrcString const & skillName) :
	m_networkId(networkId),
	m_slotIndex(slotIndex),
	m_skillCrc(skillName.getCrc())
{
}

SetSkillSlotMessage::SetSkillSlotMessage(MessageReader & reader) :
	m_networkId(0),
	m_slotIndex(0),
	m_skillCrc(0)
{
	// Network id, slot index, then skill CRC; any reordering here must be matched in pack below.
	reader >> m_networkId;
	reader >> m_slotIndex;
	reader >> m_skillCrc;
}

void SetSkillSlotMessage::pack(MessageWriter & writer) const
{
	writer << m_networkId;
	writer << m_slotIndex;
	writer << m_skillCrc;
}

// ======================================================================

SpendSkillPointMessage::SpendSkillPointMessage(uint32 const networkId, CrcString const & skillName) :
	m_networkId(networkId),
	m_skillCrc(skillName.getCrc())
{
}

SpendSkillPointMessage::SpendSkillPointMessage(MessageReader & reader) :
	m_networkId(0),
	m_skillCrc(0)
{
	// Network id then skill CRC, the order pack uses.
	reader >> m_networkId;
	reader >> m_skillCrc;
}

void SpendSkillPointMessage::pack(MessageWriter & writer) const
{
	writer << m_networkId;
	writer << m_skillCrc;
}
