#ifndef INCLUDED_JoinableDungeonsFilter_H
#define INCLUDED_JoinableDungeonsFilter_H

#include "shared/core/Types.h"

#include <string>

class MessageReader;
class MessageWriter;

// What the lobby looks for when it asks for joinable games. An empty name or campaign means
// any; the maximum level is never below the minimum.
class JoinableDungeonsFilter
{
public:
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 2 + 4 + 4 + 2 + 4 + 1;

	// The levels of an empty preference.
	static uint32 const cms_anyMinimumLevel = 0;
	static uint32 const cms_anyMaximumLevel = 1000;

	JoinableDungeonsFilter() = default;
	JoinableDungeonsFilter(std::string const & gameName, uint32 minimumLevel, uint32 maximumLevel, std::string const & campaign, uint32 gameType, bool ignoreLocked);

	std::string const & getGameName() const { return m_gameName; }
	uint32 getMinimumLevel() const { return m_minimumLevel; }
	uint32 getMaximumLevel() const { return m_maximumLevel; }
	std::string const & getCampaign() const { return m_campaign; }
	uint32 getGameType() const { return m_gameType; }
	bool isIgnoringLocked() const { return m_ignoreLocked; }

	void read(MessageReader & reader);
	void write(MessageWriter & writer) const;

	bool operator==(JoinableDungeonsFilter const & rhs) const = default;

private:
	std::string m_gameName;
	uint32 m_minimumLevel = cms_anyMinimumLevel;
	uint32 m_maximumLevel = cms_anyMaximumLevel;
	std::string m_campaign;
	uint32 m_gameType = 0;
	bool m_ignoreLocked = false;
};

MessageReader & operator>>(MessageReader & reader, JoinableDungeonsFilter & value);
MessageWriter & operator<<(MessageWriter & writer, JoinableDungeonsFilter const & value);

#endif
