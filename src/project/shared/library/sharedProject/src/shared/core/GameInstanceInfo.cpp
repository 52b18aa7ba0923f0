/*
 * Sends and receives a player's game-instance record and says whether it names a game that can be
 * joined. The read and write methods move the six fields in one fixed order, and the stream
 * operators only forward to them, so the two methods must change together.
 */
#include "shared/core/GameInstanceInfo.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

GameInstanceInfo const GameInstanceInfo::cms_default;

GameInstanceInfo::GameInstanceInfo(int32 const dungeonId, int32 const missionId, UniqueId const & instanceId, bool const hasPassword, uint8 const level, bool const openToAll) :
	m_dungeonId(dungeonId),
	m_missionId(missionId),
	m_instanceId(instanceId),
	m_hasPassword(hasPassword),
	m_level(level),
	m_openToAll(openToAll)
{
}

bool GameInstanceInfo::isInGame() const
{
	// Both parts are needed: a dungeon id of 0 means no dungeon, and an instance id that is not
	// valid means no game instance.
	return m_dungeonId != 0 && m_instanceId.isValid();
}

void GameInstanceInfo::read(MessageReader & reader)
{
	// The level goes over the wire as a signed byte and comes back through this local. For
	// example, a level of 200 is written as -56 and cast back to 200.
	int8 level = 0;
	reader >> m_dungeonId >> m_missionId >> m_instanceId >> m_hasPassword >> level >> m_openToAll;
	m_level = static_cast<uint8>(level);
}

void GameInstanceInfo::write(MessageWriter & writer) const
{
	writer << m_dungeonId << m_missionId << m_instanceId << m_hasPassword << static_cast<int8>(m_level) << m_openToAll;
}

MessageReader & operator>>(MessageReader & reader, GameInstanceInfo & value)
{
	value.read(reader);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, GameInstanceInfo const & value)
{
	value.write(writer);
	return writer;
}
