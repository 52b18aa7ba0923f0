#ifndef INCLUDED_GameInstanceInfo_H
#define INCLUDED_GameInstanceInfo_H

#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

class MessageReader;
class MessageWriter;

// Where a player plays: the dungeon (the CRC-32C of its name, 0 for none), the mission, the
// game instance, and how that game may be joined. Friend presence, the guild roster and the
// lobby's list carry it. When it is not open to all, only accounts with the first service
// flag may join.
class GameInstanceInfo
{
public:
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 4 + 4 + 16 + 1 + 1 + 1;

	// For callers that need an empty record.
	static GameInstanceInfo const cms_default;

	GameInstanceInfo() = default;
	GameInstanceInfo(int32 dungeonId, int32 missionId, UniqueId const & instanceId, bool hasPassword, uint8 level, bool openToAll);

	int32 getDungeonId() const { return m_dungeonId; }
	int32 getMissionId() const { return m_missionId; }
	UniqueId const & getInstanceId() const { return m_instanceId; }
	bool hasPassword() const { return m_hasPassword; }
	// 0 to 255; 0 for none.
	uint32 getLevel() const { return m_level; }
	bool isOpenToAll() const { return m_openToAll; }
	// A dungeon and an instance: only then may a friend offer joining.
	bool isInGame() const;

	void read(MessageReader & reader);
	void write(MessageWriter & writer) const;

	bool operator==(GameInstanceInfo const & rhs) const = default;

private:
	int32 m_dungeonId = 0;
	int32 m_missionId = 0;
	UniqueId m_instanceId;
	bool m_hasPassword = false;
	uint8 m_level = 0;
	bool m_openToAll = true;
};

MessageReader & operator>>(MessageReader & reader, GameInstanceInfo & value);
MessageWriter & operator<<(MessageWriter & writer, GameInstanceInfo const & value);

#endif
