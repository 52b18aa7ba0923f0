/*
 * Carries the lobby's search for joinable games across the wire. The read and write methods stream
 * the six values in one fixed order, and the stream operators forward to them.
 */
#include "shared/core/JoinableDungeonsFilter.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

#include <algorithm>

// The maximum is raised to the minimum when it is given lower, so a minimum of 10 and a maximum of
// 5 store 10 and 10. The read method does not apply this rule, so it stores the levels exactly as
// they were sent.
JoinableDungeonsFilter::JoinableDungeonsFilter(std::string const & gameName, uint32 const minimumLevel, uint32 const maximumLevel, std::string const & campaign, uint32 const gameType, bool const ignoreLocked) :
	m_gameName(gameName),
	m_minimumLevel(minimumLevel),
	m_maximumLevel(std::max(minimumLevel, maximumLevel)),
	m_campaign(campaign),
	m_gameType(gameType),
	m_ignoreLocked(ignoreLocked)
{
}

void JoinableDungeonsFilter::read(MessageReader & reader)
{
	reader >> m_gameName >> m_minimumLevel >> m_maximumLevel >> m_campaign >> m_gameType >> m_ignoreLocked;
}

void JoinableDungeonsFilter::write(MessageWriter & writer) const
{
	writer << m_gameName << m_minimumLevel << m_maximumLevel << m_campaign << m_gameType << m_ignoreLocked;
}

MessageReader & operator>>(MessageReader & reader, JoinableDungeonsFilter & value)
{
	value.read(reader);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, JoinableDungeonsFilter const & value)
{
	value.write(writer);
	return writer;
}
