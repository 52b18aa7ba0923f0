#ifndef INCLUDED_GuildMessages_H
#define INCLUDED_GuildMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <string>

class MessageReader;

// A player's guild as the zone server reports it: an invitation for the local player, and the
// guild name and rank that any player character shows. Received by the client only. A rank
// travels as GuildRank writes and reads it.

// ======================================================================

// The local player is invited into the guild of that name.
class GuildAddInviteMessage : public MessageBase
{
	MESSAGE_TYPE("GuildAddInvite")

public:
	explicit GuildAddInviteMessage(std::string const & guildName);
	explicit GuildAddInviteMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getGuildName() const { return m_guildName; }

private:
	std::string m_guildName;
};

// ======================================================================

// The guild and rank of the character with that network id.
class GuildNameMessage : public MessageBase
{
	MESSAGE_TYPE("GuildName")

public:
	GuildNameMessage(uint32 objectId, std::string const & guildName, int32 rank);
	explicit GuildNameMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	std::string const & getGuildName() const { return m_guildName; }
	// -1 for no rank.
	int32 getRank() const { return m_rank; }

private:
	uint32 m_objectId;
	std::string m_guildName;
	int32 m_rank;
};

// ======================================================================

// The rank alone of the character with that network id.
class GuildSetRankMessage : public MessageBase
{
	MESSAGE_TYPE("GuildSetRank")

public:
	GuildSetRankMessage(uint32 objectId, int32 rank);
	explicit GuildSetRankMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	int32 getRank() const { return m_rank; }

private:
	uint32 m_objectId;
	int32 m_rank;
};

#endif
