/*
 * Declares the dungeon session messages. Each class binds a wire name with MESSAGE_TYPE and pairs
 * a value constructor, a reader constructor and a pack override, with const getters for its
 * fields. Messages that name a dungeon or spawn location by CrcString keep only its 32-bit CRC.
 * EnterTowne is the exception: it keeps the whole CrcString. Stateless messages have only a
 * default constructor besides the reader one.
 */
#ifndef INCLUDED_DungeonMessages_H
#define INCLUDED_DungeonMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/core/JoinableDungeonsFilter.h"
#include "shared/core/JoinableDungeon.h"
#include "shared/message/MessageBase.h"
#include "shared/message/ParameterPair.h"
#include "shared/random/UniqueId.h"

#include <string>
#include <vector>

// A forward declaration is enough, since the reader is taken only by reference.
class MessageReader;

// Entering, hosting, finding, joining and leaving games.

// ======================================================================

// Enters the dungeon chosen on the map.
class EnterCheckpointMessage : public MessageBase
{
	// The wire name is EnterDungeon, which differs from the class name.
	MESSAGE_TYPE("EnterDungeon")

public:
	// explicit stops a bare uint32 from converting into a message; the reader constructors are
	// explicit for the same reason.
	explicit EnterCheckpointMessage(uint32 dungeonCrc);
	explicit EnterCheckpointMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	// The CRC as given or read; no name is stored.
	uint32 getDungeonCrc() const { return m_dungeonCrc; }

private:
	uint32 m_dungeonCrc;
};

// ======================================================================

// Goes to the named town.
class EnterTowneMessage : public MessageBase
{
	MESSAGE_TYPE("EnterTowne")

public:
	// Takes the town by CrcString and keeps it whole, unlike the dungeon messages, which keep a
	// CRC.
	explicit EnterTowneMessage(CrcString const & towneName);
	explicit EnterTowneMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	CrcString const & getTowneName() const { return m_towneName; }

private:
	CrcString m_towneName;
};

// ======================================================================

// Moves on to the follow-up dungeon.
class ContinueToFollowupDungeonMessage : public MessageBase
{
	MESSAGE_TYPE("ContinueToFollowupDungeon")

public:
	// explicit matters here too: without it, any value convertible to bool could become this
	// message.
	explicit ContinueToFollowupDungeonMessage(bool flag);
	explicit ContinueToFollowupDungeonMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	bool getFlag() const { return m_flag; }

private:
	bool m_flag;
};

// ======================================================================

// Hosts a new game in a dungeon.
class HostDungeonMessage : public MessageBase
{
	MESSAGE_TYPE("HostDungeon")

public:
	// Stores only dungeonName's CRC; the password is kept as given.
	HostDungeonMessage(CrcString const & dungeonName, std::string const & password);
	explicit HostDungeonMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getDungeonCrc() const { return m_dungeonCrc; }
	std::string const & getPassword() const { return m_password; }

private:
	uint32 m_dungeonCrc;
	// The password travels as a std::string after the CRC.
	std::string m_password;
};

// ======================================================================

// The player is about to host a game.
class PreHostDungeonMessage : public MessageBase
{
	MESSAGE_TYPE("PreHostDungeon")

public:
	// Holds no state: the reserved value on the wire is all this message sends.
	PreHostDungeonMessage();
	explicit PreHostDungeonMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// Asks for the games that match a filter.
class GetJoinableDungeonsMessage : public MessageBase
{
	MESSAGE_TYPE("GetJoinableDungeons")

public:
	// The filter is copied into m_filter.
	explicit GetJoinableDungeonsMessage(JoinableDungeonsFilter const & filter);
	explicit GetJoinableDungeonsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	JoinableDungeonsFilter const & getFilter() const { return m_filter; }

private:
	JoinableDungeonsFilter m_filter;
};

// ======================================================================

// The games that match; shares its wire name with the request.
class JoinableDungeonsMessage : public MessageBase
{
	// Same wire name as GetJoinableDungeonsMessage, so the name alone does not tell the request
	// from the list of games.
	MESSAGE_TYPE("GetJoinableDungeons")

public:
	explicit JoinableDungeonsMessage(std::vector<JoinableDungeon> const & games);
	explicit JoinableDungeonsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	// The games in the order they were given or read.
	std::vector<JoinableDungeon> const & getGames() const { return m_games; }

private:
	// Copied from the vector passed to the constructor.
	std::vector<JoinableDungeon> m_games;
};

// ======================================================================

// Joins a game instance.
class JoinDungeonMessage : public MessageBase
{
	MESSAGE_TYPE("JoinDungeon")

public:
	// Three fields, packed in parameter order: join text, instance id, password.
	JoinDungeonMessage(std::string const & joinText, UniqueId const & instanceId, std::string const & password);
	explicit JoinDungeonMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getJoinText() const { return m_joinText; }
	UniqueId const & getInstanceId() const { return m_instanceId; }
	std::string const & getPassword() const { return m_password; }

private:
	std::string m_joinText;
	// Read and written between the two strings.
	UniqueId m_instanceId;
	std::string m_password;
};

// ======================================================================

// Quick-joins a player-versus-player arena.
class QuickJoinArenaMessage : public MessageBase
{
	MESSAGE_TYPE("QuickJoinArena")

public:
	// The arena kind is a signed 32-bit value, sent as given.
	explicit QuickJoinArenaMessage(int32 arenaKind);
	explicit QuickJoinArenaMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getArenaKind() const { return m_arenaKind; }

private:
	int32 m_arenaKind;
};

// ======================================================================

// Quick-joins a named dungeon, optionally at a named spawn location (CRC 0 for none).
class QuickJoinSpecificDungeonMessage : public MessageBase
{
	MESSAGE_TYPE("QuickJoinSpecificDungeon")

public:
	// Converts both names to CRCs at construction; the names themselves are not stored.
	QuickJoinSpecificDungeonMessage(CrcString const & dungeonName, CrcString const & spawnLocation);
	explicit QuickJoinSpecificDungeonMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getDungeonNameCrc() const { return m_dungeonNameCrc; }
	uint32 getSpawnLocationCrc() const { return m_spawnLocationCrc; }

private:
	// Held as a plain uint32, so getDungeonNameCrc returns the value sent.
	uint32 m_dungeonNameCrc;
	uint32 m_spawnLocationCrc;
};

// ======================================================================

// Outcome of a host or join request.
class GameJoinResponseMessage : public MessageBase
{
	MESSAGE_TYPE("GameJoinResponse")

public:
	// result is a 32-bit code; parameters is copied and sent after it.
	GameJoinResponseMessage(uint32 result, std::vector<ParameterPair> const & parameters);
	explicit GameJoinResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	// The parameters in wire order.
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
};

// ======================================================================

// Leaves the current game.
class LeaveDungeonMessage : public MessageBase
{
	MESSAGE_TYPE("LeaveDungeon")

public:
	// LeaveDungeon holds no state; pack writes its two reserved values and the reader constructor
	// reads them.
	LeaveDungeonMessage();
	explicit LeaveDungeonMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// Asks for the lobby's global figures.
class GlobalMetricsRequestMessage : public MessageBase
{
	MESSAGE_TYPE("GlobalMetricsRequest")

public:
	// Also stateless, with the same two reserved values as LeaveDungeon.
	GlobalMetricsRequestMessage();
	explicit GlobalMetricsRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// The lobby's game and player counts.
class GlobalMetricsResponseMessage : public MessageBase
{
	MESSAGE_TYPE("GlobalMetricsResponse")

public:
	// The two counts are taken and sent in this order.
	GlobalMetricsResponseMessage(int32 firstCount, int32 secondCount);
	explicit GlobalMetricsResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getFirstCount() const { return m_firstCount; }
	int32 getSecondCount() const { return m_secondCount; }

private:
	// Both are zero in a message before its reader has read them.
	int32 m_firstCount;
	int32 m_secondCount;
};

#endif
