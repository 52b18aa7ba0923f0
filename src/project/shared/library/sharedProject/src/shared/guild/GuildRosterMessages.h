#ifndef INCLUDED_GuildRosterMessages_H
#define INCLUDED_GuildRosterMessages_H

#include "shared/guild/GuildMember.h"
#include "shared/message/MessageBase.h"
#include "shared/random/UniqueId.h"

#include <vector>

class MessageReader;

// The guild roster as the zone server sends it: a begin, segments of members, an end; a clear
// empties it, and a status message reports one member's change. Received by the client only.

// ======================================================================

// The roster of the guild follows.
class GuildRosterBeginMessage : public MessageBase
{
	MESSAGE_TYPE("GuildRosterBegin")

public:
	explicit GuildRosterBeginMessage(UniqueId const & guildId);
	explicit GuildRosterBeginMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getGuildId() const { return m_guildId; }

private:
	UniqueId m_guildId;
};

// ======================================================================

// Members of the roster: a uint16 count, each member at least 52 bytes.
class GuildRosterSegmentMessage : public MessageBase
{
	MESSAGE_TYPE("GuildRosterSegment")

public:
	GuildRosterSegmentMessage(UniqueId const & guildId, std::vector<GuildMember> const & members);
	explicit GuildRosterSegmentMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getGuildId() const { return m_guildId; }
	std::vector<GuildMember> const & getMembers() const { return m_members; }

private:
	UniqueId m_guildId;
	std::vector<GuildMember> m_members;
};

// ======================================================================

// The roster is complete.
class GuildRosterEndMessage : public MessageBase
{
	MESSAGE_TYPE("GuildRosterEnd")

public:
	explicit GuildRosterEndMessage(UniqueId const & guildId);
	explicit GuildRosterEndMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getGuildId() const { return m_guildId; }

private:
	UniqueId m_guildId;
};

// ======================================================================

// The roster is empty.
class GuildRosterClearMessage : public MessageBase
{
	MESSAGE_TYPE("GuildRosterClear")

public:
	explicit GuildRosterClearMessage(UniqueId const & guildId);
	explicit GuildRosterClearMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getGuildId() const { return m_guildId; }

private:
	UniqueId m_guildId;
};

// ======================================================================

// One member changed: status 1 added, 0 changed, -1 removed (a signed byte).
class GuildMemberStatusMessage : public MessageBase
{
	MESSAGE_TYPE("GuildMemberStatus")

public:
	GuildMemberStatusMessage(UniqueId const & guildId, GuildMember const & member, int8 status);
	explicit GuildMemberStatusMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getGuildId() const { return m_guildId; }
	GuildMember const & getMember() const { return m_member; }
	int8 getStatus() const { return m_status; }

private:
	UniqueId m_guildId;
	GuildMember m_member;
	int8 m_status;
};

#endif
