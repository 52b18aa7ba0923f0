/*
 * Serializes the guild roster messages. Each message has a constructor that takes its fields for
 * sending, a constructor that reads them from a MessageReader, and pack, which writes them. Every
 * message starts with the guild's id. The segment adds the member list through MessageContainer,
 * and the status message adds one member and a signed status byte. Each reader constructor must
 * read fields in the order its pack writes them, or the receiver misreads every field that
 * follows.
 */
#include "shared/guild/GuildRosterMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

GuildRosterBeginMessage::GuildRosterBeginMessage(UniqueId const & guildId) :
	m_guildId(guildId)
{
}

GuildRosterBeginMessage::GuildRosterBeginMessage(MessageReader & reader)
{
	reader >> m_guildId;
}

void GuildRosterBeginMessage::pack(MessageWriter & writer) const
{
	writer << m_guildId;
}

// ======================================================================

GuildRosterSegmentMessage::GuildRosterSegmentMessage(UniqueId const & guildId, std::vector<GuildMember> const & members) :
	m_guildId(guildId),
	m_members(members)
{
}

GuildRosterSegmentMessage::GuildRosterSegmentMessage(MessageReader & reader)
{
	reader >> m_guildId;
	// readList is paired with writeList in pack, so the member count and the entries come back in
	// the order they were written.
	MessageContainer::readList(reader, m_members);
}

void GuildRosterSegmentMessage::pack(MessageWriter & writer) const
{
	writer << m_guildId;
	MessageContainer::writeList(writer, m_members);
}

// ======================================================================

GuildRosterEndMessage::GuildRosterEndMessage(UniqueId const & guildId) :
	m_guildId(guildId)
{
}

GuildRosterEndMessage::GuildRosterEndMessage(MessageReader & reader)
{
	reader >> m_guildId;
}

void GuildRosterEndMessage::pack(MessageWriter & writer) const
{
	writer << m_guildId;
}

// ======================================================================

GuildRosterClearMessage::GuildRosterClearMessage(UniqueId const & guildId) :
	m_guildId(guildId)
{
}

GuildRosterClearMessage::GuildRosterClearMessage(MessageReader & reader)
{
	reader >> m_guildId;
}

void GuildRosterClearMessage::pack(MessageWriter & writer) const
{
	writer << m_guildId;
}

// ======================================================================

GuildMemberStatusMessage::GuildMemberStatusMessage(UniqueId const & guildId, GuildMember const & member, int8 const status) :
	m_guildId(guildId),
	m_member(member),
	m_status(status)
{
}

GuildMemberStatusMessage::GuildMemberStatusMessage(MessageReader & reader) :
	m_status(0)
{
	// Same order as pack: guild id, then member, then status.
	reader >> m_guildId >> m_member >> m_status;
}

void GuildMemberStatusMessage::pack(MessageWriter & writer) const
{
	writer << m_guildId << m_member << m_status;
}
