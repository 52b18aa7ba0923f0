/*
 * Serializes leaderboard requests and responses field by field. Each reading constructor reads in
 * the same order its pack writes, so the two must change together. An entry travels as its name
 * and then its value, and a response adds its entries as a list after the two ids.
 */
#include "shared/leaderboard/LeaderboardMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

// Reads in the same order that operator<< below writes.
MessageReader & operator>>(MessageReader & reader, LeaderboardEntry & value)
{
	return reader >> value.characterName >> value.value;
}

MessageWriter & operator<<(MessageWriter & writer, LeaderboardEntry const & value)
{
	return writer << value.characterName << value.value;
}

// ======================================================================

LeaderboardRequestMessage::LeaderboardRequestMessage(uint32 const leaderboardId, uint32 const classFilter) :
	m_leaderboardId(leaderboardId),
	m_classFilter(classFilter)
{
}

LeaderboardRequestMessage::LeaderboardRequestMessage(MessageReader & reader) :
	m_leaderboardId(0),
	m_classFilter(0)
{
	// Reads the ids in the order pack writes them: leaderboard id first, then class filter.
	reader >> m_leaderboardId >> m_classFilter;
}

void LeaderboardRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_leaderboardId << m_classFilter;
}

// ======================================================================

LeaderboardResponseMessage::LeaderboardResponseMessage(uint32 const leaderboardId, uint32 const classFilter, std::vector<LeaderboardEntry> const & entries) :
	m_leaderboardId(leaderboardId),
	m_classFilter(classFilter),
	m_entries(entries)
{
}

LeaderboardResponseMessage::LeaderboardResponseMessage(MessageReader & reader) :
	m_leaderboardId(0),
	m_classFilter(0)
{
	reader >> m_leaderboardId >> m_classFilter;
	// The entries follow the ids and use the list format that writeList produces in pack.
	MessageContainer::readList(reader, m_entries);
}

void LeaderboardResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_leaderboardId << m_classFilter;
	MessageContainer::writeList(writer, m_entries);
}
