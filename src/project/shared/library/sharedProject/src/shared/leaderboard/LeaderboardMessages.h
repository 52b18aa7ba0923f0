#ifndef INCLUDED_LeaderboardMessages_H
#define INCLUDED_LeaderboardMessages_H

#include "shared/message/MessageBase.h"

#include <string>
#include <vector>

class MessageReader;

// One row of a leaderboard: the character's name and its value, as text.
struct LeaderboardEntry
{
	static size_t const cms_minimumWireSize = 2 + 2;

	std::string characterName;
	std::string value;

	bool operator==(LeaderboardEntry const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, LeaderboardEntry & value);
MessageWriter & operator<<(MessageWriter & writer, LeaderboardEntry const & value);

// ======================================================================

// Asks for a leaderboard (the CRC of its key), for one class (the CRC of its name) or, with
// 0, for all classes.
class LeaderboardRequestMessage : public MessageBase
{
	MESSAGE_TYPE("LeaderboardRequest")

public:
	LeaderboardRequestMessage(uint32 leaderboardId, uint32 classFilter);
	explicit LeaderboardRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getLeaderboardId() const { return m_leaderboardId; }
	uint32 getClassFilter() const { return m_classFilter; }

private:
	uint32 m_leaderboardId;
	uint32 m_classFilter;
};

// ======================================================================

// The rows of the leaderboard asked for: a uint16 count of rows.
class LeaderboardResponseMessage : public MessageBase
{
	MESSAGE_TYPE("LeaderboardResponse")

public:
	LeaderboardResponseMessage(uint32 leaderboardId, uint32 classFilter, std::vector<LeaderboardEntry> const & entries);
	explicit LeaderboardResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getLeaderboardId() const { return m_leaderboardId; }
	uint32 getClassFilter() const { return m_classFilter; }
	std::vector<LeaderboardEntry> const & getEntries() const { return m_entries; }

private:
	uint32 m_leaderboardId;
	uint32 m_classFilter;
	std::vector<LeaderboardEntry> m_entries;
};

#endif
