/*
 * Writes and reads a roster member field by field in one fixed order: id, name, class, level,
 * rank, online flag, instance. Class and level go out as signed bytes and are cast back to
 * unsigned on read, so a level of 200 is sent as -56 and read as 200 again.
 */
#include "shared/guild/GuildMember.h"

#include "shared/guild/GuildRank.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

GuildMember::GuildMember(UniqueId const & id, std::string const & name, uint8 const characterClass, uint8 const level, int32 const rank, bool const online, GameInstanceInfo const & instance) :
	m_id(id),
	m_name(name),
	m_class(characterClass),
	m_level(level),
	m_rank(rank),
	m_online(online),
	m_instance(instance)
{
}

void GuildMember::read(MessageReader & reader)
{
	int8 characterClass = 0;
	int8 level = 0;
	reader >> m_id >> m_name >> characterClass >> level;
	m_class = static_cast<uint8>(characterClass);
	m_level = static_cast<uint8>(level);
	// A rank value that the local table lacks comes back as that table's lowest rank.
	m_rank = GuildRank::read(reader);
	reader >> m_online >> m_instance;
}

void GuildMember::write(MessageWriter & writer) const
{
	writer << m_id << m_name << static_cast<int8>(m_class) << static_cast<int8>(m_level);
	GuildRank::write(writer, m_rank);
	writer << m_online << m_instance;
}

MessageReader & operator>>(MessageReader & reader, GuildMember & value)
{
	value.read(reader);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, GuildMember const & value)
{
	value.write(writer);
	return writer;
}
