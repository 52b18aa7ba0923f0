/*
 * Moves the four attribute messages to and from their wire form. Each message has a constructor
 * from values, a constructor that reads its fields from a MessageReader, and pack, which writes
 * the same fields in the same order. Each reading constructor first sets every number to 0 (and
 * the name to empty), then reads over them.
 */
#include "shared/player/statistic/StatisticMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

RespecAttributePointsMessage::RespecAttributePointsMessage(uint32 const networkId, bool const respecSkills, int32 const strength, int32 const dexterity, int32 const intelligence) :
	m_networkId(networkId),
	m_respecSkills(respecSkills),
	m_strength(strength),
	m_dexterity(dexterity),
	m_intelligence(intelligence)
{
}

RespecAttributePointsMessage::RespecAttributePointsMessage(MessageReader & reader) :
	m_networkId(0),
	m_respecSkills(false),
	m_strength(0),
	m_dexterity(0),
	m_intelligence(0)
{
	// The order must match pack below: network id, the respec flag, then strength, dexterity,
	// intelligence. Changing the order on one side only shifts every later field.
	reader >> m_networkId;
	reader >> m_respecSkills;
	reader >> m_strength;
	reader >> m_dexterity;
	reader >> m_intelligence;
}

void RespecAttributePointsMessage::pack(MessageWriter & writer) const
{
	writer << m_networkId;
	writer << m_respecSkills;
	writer << m_strength;
	writer << m_dexterity;
	writer << m_intelligence;
}

// ======================================================================

SaveAttributeBuildMessage::SaveAttributeBuildMessage(int32 const buildIndex, int32 const strength, int32 const dexterity, int32 const intelligence) :
	m_buildIndex(buildIndex),
	m_strength(strength),
	m_dexterity(dexterity),
	m_intelligence(intelligence)
{
}

SaveAttributeBuildMessage::SaveAttributeBuildMessage(MessageReader & reader) :
	m_buildIndex(0),
	m_strength(0),
	m_dexterity(0),
	m_intelligence(0)
{
	// Build index first, then the three attributes, as pack writes them.
	reader >> m_buildIndex;
	reader >> m_strength;
	reader >> m_dexterity;
	reader >> m_intelligence;
}

void SaveAttributeBuildMessage::pack(MessageWriter & writer) const
{
	writer << m_buildIndex;
	writer << m_strength;
	writer << m_dexterity;
	writer << m_intelligence;
}

// ======================================================================

SetAttributeBuildNameMessage::SetAttributeBuildNameMessage(int32 const buildIndex, std::string const & name) :
	m_buildIndex(buildIndex),
	m_name(name)
{
}

SetAttributeBuildNameMessage::SetAttributeBuildNameMessage(MessageReader & reader) :
	m_buildIndex(0)
{
	// Index before name; pack keeps the same order.
	reader >> m_buildIndex;
	reader >> m_name;
}

void SetAttributeBuildNameMessage::pack(MessageWriter & writer) const
{
	writer << m_buildIndex;
	writer << m_name;
}

// ======================================================================

SpendAttributePointMessage::SpendAttributePointMessage(uint32 const networkId, int32 const attribute) :
	m_networkId(networkId),
	m_attribute(attribute)
{
}

SpendAttributePointMessage::SpendAttributePointMessage(MessageReader & reader) :
	m_networkId(0),
	m_attribute(0)
{
	// Network id, then the attribute, mirroring pack.
	reader >> m_networkId;
	reader >> m_attribute;
}

void SpendAttributePointMessage::pack(MessageWriter & writer) const
{
	writer << m_networkId;
	writer << m_attribute;
}
