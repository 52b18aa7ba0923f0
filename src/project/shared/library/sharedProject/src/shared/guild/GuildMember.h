#ifndef INCLUDED_GuildMember_H
#define INCLUDED_GuildMember_H

#include "shared/core/GameInstanceInfo.h"
#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <string>

class MessageReader;
class MessageWriter;

// One member of a guild roster: the character, its class and level (one byte each; the class
// goes first on the wire), its rank value (GuildRank), whether it is online and the game it
// is in.
class GuildMember
{
public:
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 16 + 2 + 1 + 1 + 4 + 1 + GameInstanceInfo::cms_minimumWireSize;

	GuildMember() = default;
	GuildMember(UniqueId const & id, std::string const & name, uint8 characterClass, uint8 level, int32 rank, bool online, GameInstanceInfo const & instance);

	UniqueId const & getId() const { return m_id; }
	std::string const & getName() const { return m_name; }
	void setName(std::string const & name) { m_name = name; }
	// 0 to 255.
	uint32 getClass() const { return m_class; }
	uint32 getLevel() const { return m_level; }
	// -1 for no rank.
	int32 getRank() const { return m_rank; }
	bool isOnline() const { return m_online; }
	GameInstanceInfo const & getInstance() const { return m_instance; }

	void read(MessageReader & reader);
	void write(MessageWriter & writer) const;

	bool operator==(GuildMember const & rhs) const = default;

private:
	UniqueId m_id;
	std::string m_name;
	uint8 m_class = 0;
	uint8 m_level = 0;
	int32 m_rank = -1;
	bool m_online = false;
	GameInstanceInfo m_instance;
};

MessageReader & operator>>(MessageReader & reader, GuildMember & value);
MessageWriter & operator<<(MessageWriter & writer, GuildMember const & value);

#endif
