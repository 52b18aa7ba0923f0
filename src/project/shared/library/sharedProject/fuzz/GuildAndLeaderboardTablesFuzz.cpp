// Reads any bytes as the guild rank table or the leaderboard table, through the
// ProjectInitializeChain as the loading window runs it, then asks the tables everything they
// answer. The first byte chooses the file (even: the rank table, odd: the leaderboards), the
// rest is its content; no content leaves the file missing. Malformed input may raise the
// readers' exceptions or fatal reports, never touch memory it should not; whatever the table
// held, every rank value read from a message is -1 or in the table, no rank has the bit 0x10,
// a leader has sort key 0, and no permission test passes for a rank outside the table.
#include "shared/guild/GuildRank.h"
#include "shared/leaderboard/LeaderboardTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/Exception.h"
#include "shared/message/MessageReader.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <string>

namespace GuildAndLeaderboardTablesFuzzNamespace
{
	// The chain's entries in the order of the files.
	char const * const cs_fileNames[] = {GuildRank::cms_fileName, LeaderboardTable::cms_fileName};

	bool install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		GuildRank::install();
		LeaderboardTable::install();
		return true;
	}

	int32 readRank(uint32 const value)
	{
		unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
		MessageReader reader("rank", bytes, sizeof(bytes));
		return GuildRank::read(reader);
	}

	void askRanks()
	{
		int32 const count = GuildRank::getNumberOfRanks();
		for (int32 actor = -2; actor <= count + 1; ++actor)
		{
			bool const inTable = actor >= 0 && actor < count;
			FuzzFrameFeeder::check(GuildRank::isValid(actor) == inTable);
			FuzzFrameFeeder::check((GuildRank::getPermissions(actor) & 0x10u) == 0);
			FuzzFrameFeeder::check(!GuildRank::isLeader(actor) || GuildRank::getSortKey(actor) == 0);
			FuzzFrameFeeder::check(inTable || (GuildRank::getName(actor).empty() && GuildRank::getSortKey(actor) == -1 && !GuildRank::canInvite(actor) && !GuildRank::canTransferLeadership(actor)));
			for (int32 target = -2; target <= count + 1; ++target)
			{
				bool const any = GuildRank::canPromote(actor, target) || GuildRank::canDemote(actor, target) || GuildRank::canTransferLeadershipTo(actor, target) || GuildRank::canKick(actor, target);
				FuzzFrameFeeder::check(!any || (inTable && target >= 0 && target < count));
			}
		}
		for (uint32 const value : {0u, 1u, 2u, 7u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu})
		{
			int32 const rank = readRank(value);
			FuzzFrameFeeder::check(rank == -1 || (rank >= 0 && rank < count));
			FuzzFrameFeeder::check(value != 0xFFFFFFFFu || rank == -1);
		}
	}

	void askLeaderboards()
	{
		size_t length = LeaderboardTable::getOverallLabel().size();
		for (LeaderboardTable::Leaderboard const & leaderboard : LeaderboardTable::getLeaderboards())
			length += leaderboard.leaderboard.getStdString().size() + leaderboard.category.size() + leaderboard.description.size() + leaderboard.header.size();
		static_cast<void>(length);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace GuildAndLeaderboardTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	int const file = data[0] % 2;
	TestDataKit & kit = FuzzDataKit::get();
	if (size == 1)
		kit.removeFile(cs_fileNames[file]);
	else
		kit.writeFile(cs_fileNames[file], std::string(reinterpret_cast<char const *>(data + 1), size - 1));

	try
	{
		ProjectInitializeChain::runEntry(file);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	askRanks();
	askLeaderboards();
	return 0;
}
