/*
 * Loads the guild rank table and answers questions about a rank value, which is the rank's
 * persistence key. Each row gives a name, a persistence key, a sort key and nine permission
 * columns folded into a bit mask. load keeps the rows twice, once ordered by each key, and
 * requires both keys to run from 0 to n-1 with no gap or repeat. Sort key 0 is the leader and a
 * larger sort key is a lower rank; the promote, demote and kick checks compare these. Until load
 * has run there are no ranks, so every value counts as no rank and every permission check fails.
 */
#include "shared/guild/GuildRank.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/file/FileSystem.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <vector>

namespace GuildRankNamespace
{
	uint32 const cs_promote = 0x1;
	uint32 const cs_demote = 0x2;
	uint32 const cs_transferLeadership = 0x4;
	uint32 const cs_invite = 0x8;

	// Columns 3 to 11, each setting one bit when non-zero; 0x10 has no column.
	uint32 const cs_columnFlags[] = {cs_promote, cs_demote, cs_transferLeadership, cs_invite, 0x20, 0x40, 0x80, 0x100, 0x200};
	// The bit of column 7, which canKick tests.
	uint32 const cs_kick = 0x20;

	// persistenceKey is the rank value that is stored and sent; sortKey orders the ranks from 0
	// for the leader downward.
	struct Entry
	{
		std::string name;
		int32 persistenceKey = 0;
		int32 sortKey = 0;
		uint32 flags = 0;
	};

	// By persistence key, so that a rank value indexes it; and by sort key.
	std::vector<Entry> ms_byPersistenceKey;
	// read takes its last entry as the lowest rank.
	std::vector<Entry> ms_bySortKey;

	// Lets getName return a reference even for no rank.
	std::string const cs_emptyName;

	// The rank's entry, or null for no rank; a value outside the table is warned of.
	Entry const * find(int32 const rank)
	{
		if (rank == GuildRank::cms_noRank)
			return nullptr;
		// Any other negative value, or one at or past the count, is out of range: with 4 ranks,
		// the value 4 warns and yields null.
		if (rank < 0 || rank >= static_cast<int32>(ms_byPersistenceKey.size()))
		{
			WARNING(true, ("GuildRank: rank %d is not one of the %d ranks; it counts as no rank", rank, static_cast<int32>(ms_byPersistenceKey.size())));
			return nullptr;
		}
		// Indexing by value works because load checked that entry i has persistence key i.
		return &ms_byPersistenceKey[static_cast<size_t>(rank)];
	}

	bool hasFlag(Entry const * const entry, uint32 const flag)
	{
		return entry && (entry->flags & flag) != 0;
	}
}

using namespace GuildRankNamespace;

char const * const GuildRank::cms_fileName = "system/guild_rank.tab";

void GuildRank::install()
{
	// Nothing on the exit chain: each load empties the ranks first.
	ProjectInitializeChain::add(load, "GuildRank");
}

void GuildRank::reset()
{
	ms_byPersistenceKey.clear();
	ms_bySortKey.clear();
}

void GuildRank::load()
{
	// Empties the ranks first, so a reload replaces them and a missing file leaves none.
	reset();
	CrcString const name(cms_fileName);
	// Fetching a missing table is fatal; a missing rank table is only warned of.
	if (!FileSystem::exists(name, true))
	{
		WARNING(true, ("GuildRank::install: unabled to find data table \"%s\"", cms_fileName));
		return;
	}

	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataTable const> const table = DataTableList::fetch(name);
	std::vector<Entry> entries;
	// Row 0 is not read; each row from 1 on becomes one rank.
	for (int32 row = 1; row < table->getNumberOfRows(); ++row)
	{
		Entry & entry = entries.emplace_back();
		entry.name = table->getString(row, 0);
		entry.persistenceKey = table->getInt(row, 1);
		entry.sortKey = table->getInt(row, 2);
		// Columns 3 to 11 map to cs_columnFlags[0] to [8]. A row with non-zero values in columns 3
		// and 6 gets 0x1 | 0x8 = 0x9, which is promote and invite.
		for (int32 column = 3; column <= 11; ++column)
			if (table->getInt(row, column) != 0)
				entry.flags |= cs_columnFlags[column - 3];
	}

	std::vector<Entry> byPersistenceKey = entries;
	// stable_sort keeps rows with equal keys in file order, and the check below stops at the first
	// position whose key is not its index. Keys 0, 2, 1 pass; keys 0, 0, 1 fail at position 1.
	std::stable_sort(byPersistenceKey.begin(), byPersistenceKey.end(), [](Entry const & a, Entry const & b) { return a.persistenceKey < b.persistenceKey; });
	std::vector<Entry> bySortKey = std::move(entries);
	std::stable_sort(bySortKey.begin(), bySortKey.end(), [](Entry const & a, Entry const & b) { return a.sortKey < b.sortKey; });
	for (size_t i = 0; i < byPersistenceKey.size(); ++i)
	{
		FATAL(byPersistenceKey[i].persistenceKey != static_cast<int32>(i), ("GuildRank::install: persistence_key error for \"%s\" in \"%s\"", byPersistenceKey[i].name.c_str(), cms_fileName));
		FATAL(bySortKey[i].sortKey != static_cast<int32>(i), ("GuildRank::install: sort_key error for \"%s\" in \"%s\"", bySortKey[i].name.c_str(), cms_fileName));
	}
	// The statics are assigned only after both orders have passed the checks.
	ms_byPersistenceKey = std::move(byPersistenceKey);
	ms_bySortKey = std::move(bySortKey);
}

int32 GuildRank::getNumberOfRanks()
{
	return static_cast<int32>(ms_byPersistenceKey.size());
}

bool GuildRank::isValid(int32 const rank)
{
	return find(rank) != nullptr;
}

std::string const & GuildRank::getName(int32 const rank)
{
	Entry const * const entry = find(rank);
	return entry ? entry->name : cs_emptyName;
}

int32 GuildRank::getSortKey(int32 const rank)
{
	Entry const * const entry = find(rank);
	return entry ? entry->sortKey : -1;
}

bool GuildRank::isLeader(int32 const rank)
{
	Entry const * const entry = find(rank);
	// Only the rank with sort key 0 is the leader; no rank is never the leader.
	return entry && entry->sortKey == 0;
}

bool GuildRank::canTransferLeadership(int32 const rank)
{
	return hasFlag(find(rank), cs_transferLeadership);
}

bool GuildRank::canInvite(int32 const rank)
{
	return hasFlag(find(rank), cs_invite);
}

bool GuildRank::canPromote(int32 const actor, int32 const target)
{
	Entry const * const actorEntry = find(actor);
	Entry const * const targetEntry = find(target);
	if (!hasFlag(actorEntry, cs_promote) || !targetEntry)
		return false;
	// The actor needs the promote flag and must sit more than one place above the target, so no
	// one is raised to the actor's own level. With a target at sort key 3, actors at 0 or 1 may
	// promote and an actor at 2 may not. The leader cannot be promoted.
	int32 const s = targetEntry->sortKey;
	return s != 0 && actorEntry->sortKey < s - 1;
}

bool GuildRank::canDemote(int32 const actor, int32 const target)
{
	Entry const * const actorEntry = find(actor);
	Entry const * const targetEntry = find(target);
	if (!hasFlag(actorEntry, cs_demote) || !targetEntry)
		return false;
	int32 const s = targetEntry->sortKey;
	// The target must be neither the leader nor already the lowest, and the actor must be strictly
	// above it. With 5 ranks, sort keys 1 to 3 can be demoted and 4 cannot.
	return s != 0 && s < getNumberOfRanks() - 1 && actorEntry->sortKey < s;
}

bool GuildRank::canTransferLeadershipTo(int32 const actor, int32 const target)
{
	Entry const * const actorEntry = find(actor);
	Entry const * const targetEntry = find(target);
	// Needs the actor's transfer flag and a target that is not the leader.
	return hasFlag(actorEntry, cs_transferLeadership) && targetEntry && targetEntry->sortKey != 0;
}

bool GuildRank::canKick(int32 const actor, int32 const target)
{
	Entry const * const actorEntry = find(actor);
	Entry const * const targetEntry = find(target);
	// Needs the kick flag and a target strictly below the actor, so members of equal rank cannot
	// kick each other.
	return hasFlag(actorEntry, cs_kick) && targetEntry && actorEntry->sortKey < targetEntry->sortKey;
}

bool GuildRank::isSameRank(int32 const a, int32 const b)
{
	// Compares values only, so two equal out-of-range values count as the same rank.
	return a == b;
}

uint32 GuildRank::getPermissions(int32 const rank)
{
	Entry const * const entry = find(rank);
	// The bit mask of the rank's columns, or 0 for no rank or an unknown value.
	return entry ? entry->flags : 0;
}

int32 GuildRank::read(MessageReader & reader)
{
	uint32 value = 0;
	reader >> value;
	// The wire carries a uint32 that is cast back here, so a negative cms_noRank written by write
	// comes back intact.
	int32 const rank = static_cast<int32>(value);
	if (rank == cms_noRank)
		return cms_noRank;
	if (rank >= 0 && rank < getNumberOfRanks())
		return rank;
	// A value outside the table becomes the lowest rank, the entry with the largest sort key; with
	// no table loaded it becomes no rank.
	return ms_bySortKey.empty() ? cms_noRank : ms_bySortKey.back().persistenceKey;
}

void GuildRank::write(MessageWriter & writer, int32 const rank)
{
	// A negative rank, such as no rank, goes out as its two's-complement uint32.
	writer << static_cast<uint32>(rank);
}
