#ifndef INCLUDED_GuildRank_H
#define INCLUDED_GuildRank_H

#include "shared/core/Types.h"

#include <string>

class MessageReader;
class MessageWriter;

// The ranks of a guild, read from the data table "system/guild_rank.tab" at every run of the
// ProjectInitializeChain: row 0 is a header; each further row is a rank of a name, a
// persistence key, a sort key (0 the leader, larger lower) and nine permission columns.
// Persistence keys and sort keys must each run 0, 1, 2 ... (fatal otherwise).
//
// A rank value is the rank's persistence key; -1 is no rank. A value outside the table (kept
// from before a login whose table has fewer ranks) counts as -1, with a warning. Without the
// table every rank read from a message is -1 and every permission test false.
class GuildRank
{
public:
	static char const * const cms_fileName;
	static int32 const cms_noRank = -1;

	// The load on the ProjectInitializeChain, "GuildRank"; each load empties the ranks first.
	static void install();

	static int32 getNumberOfRanks();

	static bool isValid(int32 rank);
	// Empty for no rank.
	static std::string const & getName(int32 rank);
	// -1 for no rank.
	static int32 getSortKey(int32 rank);
	static bool isLeader(int32 rank);
	static bool canTransferLeadership(int32 rank);
	static bool canInvite(int32 rank);
	static bool canPromote(int32 actor, int32 target);
	static bool canDemote(int32 actor, int32 target);
	static bool canTransferLeadershipTo(int32 actor, int32 target);
	static bool canKick(int32 actor, int32 target);
	static bool isSameRank(int32 a, int32 b);
	// The rank's permission bits (promote 0x1, demote 0x2, transfer leadership 0x4, invite 0x8,
	// kick 0x20, then 0x40 to 0x200); 0 for no rank.
	static uint32 getPermissions(int32 rank);

	// A rank from a message (uint32): a value in the table stands, 0xFFFFFFFF is no rank, any
	// other value is the lowest rank (the last by sort key), or no rank without a table.
	static int32 read(MessageReader & reader);
	static void write(MessageWriter & writer, int32 rank);

private:
	static void load();
	static void reset();
};

#endif
