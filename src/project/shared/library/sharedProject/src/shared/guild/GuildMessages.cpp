/*
 * Packs and unpacks three guild messages, and each reads its fields in the order pack writes them.
 * The two that carry a rank send it with GuildRank::write and read it with GuildRank::read. A rank
 * value the receiver's table lacks therefore becomes that table's lowest rank.
 */
#include "shared/guild/GuildMessages.h"

#include "shared/guild/GuildRank.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

GuildAddInviteMessage::GuildAddInviteMessage(std::string const & guildName) :
	m_guildName(guildName)
{
}

GuildAddInviteMessage::GuildAddInviteMessage(MessageReader & reader)
{
	reader >> m_guildName;
}

void GuildAddInviteMessage::pack(MessageWriter & writer) const
{
	writer << m_guildName;
}

// ======================================================================

GuildNameMessage::GuildNameMessage(uint32 const objectId, std::string const & guildName, int32 const rank) :
	m_objectId(objectId),
	m_guildName(guildName),
	m_rank(rank)
{
}

// Starts from object 0 and no rank; the reads below then overwrite both.
GuildNameMessage::GuildNameMessage(MessageReader & reader) :
	m_objectId(0),
	m_rank(GuildRank::cms_noRank)
{
	reader >> m_objectId >> m_guildName;
	m_rank = GuildRank::read(reader);
}

void GuildNameMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_guildName;
	GuildRank::write(writer, m_rank);
}

// ======================================================================

GuildSetRankMessage::GuildSetRankMessage(uint32 const objectId, int32 const rank) :
	m_objectId(objectId),
	m_rank(rank)
{
}

GuildSetRankMessage::GuildSetRankMessage(MessageReader & reader) :
	m_objectId(0),
	m_rank(GuildRank::cms_noRank)
{
	// Only the object id comes before the rank; unlike GuildNameMessage, there is no name between
	// them.
	reader >> m_objectId;
	m_rank = GuildRank::read(reader);
}

void GuildSetRankMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	GuildRank::write(writer, m_rank);
}
