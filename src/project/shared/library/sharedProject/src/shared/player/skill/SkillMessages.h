#ifndef INCLUDED_SkillMessages_H
#define INCLUDED_SkillMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// Skill changes between the client and the zone server. A skill travels as the CRC-32C of its
// file name; the receiver turns it back into a ".skl" file name.

// ======================================================================

// A skill respec: the client asks with false; the flag it receives is not used.
class RespecSkillPointsMessage : public MessageBase
{
	MESSAGE_TYPE("RespecSkillPoints")

public:
	explicit RespecSkillPointsMessage(bool flag);
	explicit RespecSkillPointsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	bool getFlag() const { return m_flag; }

private:
	bool m_flag;
};

// ======================================================================

// The local player's new rank of a skill.
class SkillRankChangedMessage : public MessageBase
{
	MESSAGE_TYPE("SkillRankChanged")

public:
	SkillRankChangedMessage(CrcString const & skillName, uint8 rank);
	explicit SkillRankChangedMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getSkillCrc() const { return m_skillCrc; }
	uint8 getRank() const { return m_rank; }

private:
	uint32 m_skillCrc;
	uint8 m_rank;
};

// ======================================================================

// A skill placed in a slot of a character; CRC 0 clears the slot.
class SetSkillSlotMessage : public MessageBase
{
	MESSAGE_TYPE("SetSkillSlot")

public:
	SetSkillSlotMessage(uint32 networkId, int32 slotIndex, CrcString const & skillName);
	explicit SetSkillSlotMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNetworkId() const { return m_networkId; }
	int32 getSlotIndex() const { return m_slotIndex; }
	uint32 getSkillCrc() const { return m_skillCrc; }

private:
	uint32 m_networkId;
	int32 m_slotIndex;
	uint32 m_skillCrc;
};

// ======================================================================

// The client spends a skill point of a character on a skill. The reading constructor serves
// the catalogue and the tests' zone server.
class SpendSkillPointMessage : public MessageBase
{
	MESSAGE_TYPE("SpendSkillPoint")

public:
	SpendSkillPointMessage(uint32 networkId, CrcString const & skillName);
	explicit SpendSkillPointMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNetworkId() const { return m_networkId; }
	uint32 getSkillCrc() const { return m_skillCrc; }

private:
	uint32 m_networkId;
	uint32 m_skillCrc;
};

#endif
