/*
 * Serializes the dungeon session messages. Each reader constructor reads exactly the fields its
 * pack writes, in the same order, so both must change together. Lists go through
 * MessageContainer's readList and writeList. Some messages carry reserved values, written by
 * writeReserved and read without being kept by readReserved. Where a reserved value sits, and how
 * many there are, is part of each message's layout.
 */
#include "shared/message/DungeonMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

EnterCheckpointMessage::EnterCheckpointMessage(uint32 const dungeonCrc) :
	m_dungeonCrc(dungeonCrc)
{
}

EnterCheckpointMessage::EnterCheckpointMessage(MessageReader & reader) :
	m_dungeonCrc(0)
{
	// The only field, read as the CRC the value constructor was given.
	reader >> m_dungeonCrc;
}

void EnterCheckpointMessage::pack(MessageWriter & writer) const
{
	writer << m_dungeonCrc;
}

// ======================================================================

EnterTowneMessage::EnterTowneMessage(CrcString const & towneName) :
	m_towneName(towneName)
{
}

EnterTowneMessage::EnterTowneMessage(MessageReader & reader)
{
	// The name is read through CrcString's own stream operator, matching pack.
	reader >> m_towneName;
}

void EnterTowneMessage::pack(MessageWriter & writer) const
{
	writer << m_towneName;
}

// ======================================================================

ContinueToFollowupDungeonMessage::ContinueToFollowupDungeonMessage(bool const flag) :
	m_flag(flag)
{
}

ContinueToFollowupDungeonMessage::ContinueToFollowupDungeonMessage(MessageReader & reader) :
	m_flag(false)
{
	// The reserved value comes before the flag, and pack writes it in the same place, so moving
	// either would shift the flag.
	MessageWireValues::readReserved(reader);
	reader >> m_flag;
}

void ContinueToFollowupDungeonMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	writer << m_flag;
}

// ======================================================================

HostDungeonMessage::HostDungeonMessage(CrcString const & dungeonName, std::string const & password) :
	m_dungeonCrc(dungeonName.getCrc()),
	m_password(password)
{
}

// The reader constructor zeroes the CRC before the read; the password starts as an empty default
// std::string.
HostDungeonMessage::HostDungeonMessage(MessageReader & reader) :
	m_dungeonCrc(0)
{
	// The CRC comes before the password; a read message has only the CRC, just as the value
	// constructor keeps no name.
	reader >> m_dungeonCrc;
	reader >> m_password;
}

void HostDungeonMessage::pack(MessageWriter & writer) const
{
	writer << m_dungeonCrc;
	writer << m_password;
}

// ======================================================================

PreHostDungeonMessage::PreHostDungeonMessage()
{
}

PreHostDungeonMessage::PreHostDungeonMessage(MessageReader & reader)
{
	// A single reserved value, where LeaveDungeon and the global metrics request use two.
	MessageWireValues::readReserved(reader);
}

void PreHostDungeonMessage::pack(MessageWriter & writer) const
{
	// Pack writes the one reserved value the reader expects.
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

GetJoinableDungeonsMessage::GetJoinableDungeonsMessage(JoinableDungeonsFilter const & filter) :
	m_filter(filter)
{
}

GetJoinableDungeonsMessage::GetJoinableDungeonsMessage(MessageReader & reader)
{
	// The filter's own stream operators define its layout.
	reader >> m_filter;
}

void GetJoinableDungeonsMessage::pack(MessageWriter & writer) const
{
	writer << m_filter;
}

// ======================================================================

JoinableDungeonsMessage::JoinableDungeonsMessage(std::vector<JoinableDungeon> const & games) :
	m_games(games)
{
}

JoinableDungeonsMessage::JoinableDungeonsMessage(MessageReader & reader)
{
	// readList fills m_games from the list that writeList writes in pack.
	MessageContainer::readList(reader, m_games);
}

void JoinableDungeonsMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_games);
}

// ======================================================================

JoinDungeonMessage::JoinDungeonMessage(std::string const & joinText, UniqueId const & instanceId, std::string const & password) :
	m_joinText(joinText),
	m_instanceId(instanceId),
	m_password(password)
{
}

JoinDungeonMessage::JoinDungeonMessage(MessageReader & reader)
{
	// Join text, instance id, then password, so the two strings sit on either side of the id.
	reader >> m_joinText;
	reader >> m_instanceId;
	reader >> m_password;
}

void JoinDungeonMessage::pack(MessageWriter & writer) const
{
	writer << m_joinText;
	writer << m_instanceId;
	writer << m_password;
}

// ======================================================================

QuickJoinArenaMessage::QuickJoinArenaMessage(int32 const arenaKind) :
	m_arenaKind(arenaKind)
{
}

QuickJoinArenaMessage::QuickJoinArenaMessage(MessageReader & reader) :
	m_arenaKind(0)
{
	reader >> m_arenaKind;
	// Here the reserved value follows the field, unlike ContinueToFollowupDungeon, where it comes
	// first.
	MessageWireValues::readReserved(reader);
}

void QuickJoinArenaMessage::pack(MessageWriter & writer) const
{
	writer << m_arenaKind;
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

QuickJoinSpecificDungeonMessage::QuickJoinSpecificDungeonMessage(CrcString const & dungeonName, CrcString const & spawnLocation) :
	m_dungeonNameCrc(dungeonName.getCrc()),
	m_spawnLocationCrc(spawnLocation.getCrc())
{
}

QuickJoinSpecificDungeonMessage::QuickJoinSpecificDungeonMessage(MessageReader & reader) :
	m_dungeonNameCrc(0),
	m_spawnLocationCrc(0)
{
	// Only the two CRCs travel; the names given to the value constructor are not kept.
	reader >> m_dungeonNameCrc;
	reader >> m_spawnLocationCrc;
}

void QuickJoinSpecificDungeonMessage::pack(MessageWriter & writer) const
{
	// Written as stored, so a spawn CRC of 0 goes out unchanged.
	writer << m_dungeonNameCrc;
	writer << m_spawnLocationCrc;
}

// ======================================================================

GameJoinResponseMessage::GameJoinResponseMessage(uint32 const result, std::vector<ParameterPair> const & parameters) :
	m_result(result),
	m_parameters(parameters)
{
}

GameJoinResponseMessage::GameJoinResponseMessage(MessageReader & reader) :
	m_result(0)
{
	reader >> m_result;
	// The result code comes before the parameter list.
	MessageContainer::readList(reader, m_parameters);
}

void GameJoinResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_result;
	// writeList is the counterpart of the readList call in the reader constructor.
	MessageContainer::writeList(writer, m_parameters);
}

// ======================================================================

LeaveDungeonMessage::LeaveDungeonMessage()
{
}

LeaveDungeonMessage::LeaveDungeonMessage(MessageReader & reader)
{
	// Two reserved values, as pack writes them; none is kept.
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void LeaveDungeonMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

GlobalMetricsRequestMessage::GlobalMetricsRequestMessage()
{
}

GlobalMetricsRequestMessage::GlobalMetricsRequestMessage(MessageReader & reader)
{
	// Same two-value layout as LeaveDungeon; nothing is kept.
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void GlobalMetricsRequestMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

GlobalMetricsResponseMessage::GlobalMetricsResponseMessage(int32 const firstCount, int32 const secondCount) :
	m_firstCount(firstCount),
	m_secondCount(secondCount)
{
}

GlobalMetricsResponseMessage::GlobalMetricsResponseMessage(MessageReader & reader) :
	m_firstCount(0),
	m_secondCount(0)
{
	// First count, then second, the order pack writes and the constructor takes.
	reader >> m_firstCount;
	reader >> m_secondCount;
}

void GlobalMetricsResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_firstCount;
	writer << m_secondCount;
}
