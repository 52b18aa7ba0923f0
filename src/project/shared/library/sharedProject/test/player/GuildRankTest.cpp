// The guild's rank table, read from table text written here, its permission tests, and the
// rank values and members that travel in the roster messages.
#include "shared/guild/GuildMember.h"
#include "shared/guild/GuildRank.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"

#include "GameTableTestKit.h"

#include "testSupport/WireBytes.h"

#include <string>

using namespace GameTableTestKit;

namespace GuildRankTestNamespace
{
	// Twelve tab-separated columns: the name, the persistence key, the sort key, then nine
	// permission columns. Each data row gives its values in this order.
	char const * const cs_header = "name\tpersistence\tsort\tpromote\tdemote\ttransfer\tinvite\tkick\tc8\tc9\tc10\tc11\n";

	// Leader, member and officer, so that persistence order and sort order differ.
	std::string const cs_ranks = std::string(cs_header) +
		"leader\t0\t0\t1\t1\t1\t1\t1\t1\t1\t1\t1\n"
		"member\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
		"officer\t2\t1\t1\t1\t0\t0\t1\t0\t0\t0\t0\n";
	// Ranks are addressed by persistence key. The officer is 2 even though its sort key of 1 puts
	// it between leader and member.
	int32 const cs_leader = 0;
	int32 const cs_member = 1;
	int32 const cs_officer = 2;

	// true makes runChain run only entry 0 of the project chain.
	class GuildRankTest : public GameTableTest<&GuildRank::install, true>
	{
	protected:
		void loadRanks(std::string const & text)
		{
			// The rank table is tab-separated text, so it is written raw rather than built with
			// DataFileBuilder.
			m_kit.writeFile(GuildRank::cms_fileName, text);
			runChain();
		}

		int32 readRank(uint32 const value)
		{
			// Sends a plain 32-bit value through a message so that GuildRank::read maps it the way
			// it maps a rank read from a roster message.
			std::string const bytes = WireBuilder().u32(value).bytes();
			MessageReader reader("rank", bytes.data(), bytes.size());
			return GuildRank::read(reader);
		}
	};
}

using namespace GuildRankTestNamespace;

TEST_F(GuildRankTest, answersEveryQueryAndTestFromTheTable)
{
	loadRanks(cs_ranks);
	// Clears the warnings raised by loading, so the last check sees only warnings from the
	// queries.
	m_errors.clear();
	EXPECT_EQ(GuildRank::getNumberOfRanks(), 3);
	struct Case
	{
		char const * what;
		bool actual;
		bool expected;
	};
	// Expected answers follow the cs_ranks columns: the leader has every flag, the officer has
	// promote, demote and kick, and the member has none. Even the leader cannot promote the
	// officer or demote the member. A rank of -1 is false in every row.
	Case const cases[] =
	{
		{"promote leader -> member", GuildRank::canPromote(cs_leader, cs_member), true},
		{"promote leader -> officer (one rank below)", GuildRank::canPromote(cs_leader, cs_officer), false},
		{"promote officer -> member", GuildRank::canPromote(cs_officer, cs_member), false},
		{"promote member -> member", GuildRank::canPromote(cs_member, cs_member), false},
		{"promote leader -> no rank", GuildRank::canPromote(cs_leader, -1), false},
		{"promote no rank -> member", GuildRank::canPromote(-1, cs_member), false},
		{"demote leader -> member (lowest)", GuildRank::canDemote(cs_leader, cs_member), false},
		{"demote leader -> officer", GuildRank::canDemote(cs_leader, cs_officer), true},
		{"demote officer -> officer", GuildRank::canDemote(cs_officer, cs_officer), false},
		{"demote leader -> leader", GuildRank::canDemote(cs_leader, cs_leader), false},
		{"kick leader -> officer", GuildRank::canKick(cs_leader, cs_officer), true},
		{"kick officer -> member", GuildRank::canKick(cs_officer, cs_member), true},
		{"kick officer -> leader", GuildRank::canKick(cs_officer, cs_leader), false},
		{"kick officer -> officer", GuildRank::canKick(cs_officer, cs_officer), false},
		{"kick member -> member", GuildRank::canKick(cs_member, cs_member), false},
		{"kick leader -> no rank", GuildRank::canKick(cs_leader, -1), false},
		{"transfer leader -> officer", GuildRank::canTransferLeadershipTo(cs_leader, cs_officer), true},
		{"transfer leader -> leader", GuildRank::canTransferLeadershipTo(cs_leader, cs_leader), false},
		{"transfer officer -> member", GuildRank::canTransferLeadershipTo(cs_officer, cs_member), false},
		{"transfer leader -> no rank", GuildRank::canTransferLeadershipTo(cs_leader, -1), false},
		{"can transfer: leader", GuildRank::canTransferLeadership(cs_leader), true},
		{"can transfer: officer", GuildRank::canTransferLeadership(cs_officer), false},
		{"invite: leader", GuildRank::canInvite(cs_leader), true},
		{"invite: officer", GuildRank::canInvite(cs_officer), false},
		{"invite: no rank", GuildRank::canInvite(-1), false},
		{"leader: leader", GuildRank::isLeader(cs_leader), true},
		{"leader: officer", GuildRank::isLeader(cs_officer), false},
		{"leader: no rank", GuildRank::isLeader(-1), false},
		{"valid: member", GuildRank::isValid(cs_member), true},
		{"valid: no rank", GuildRank::isValid(-1), false},
		{"same: member, member", GuildRank::isSameRank(cs_member, cs_member), true},
		{"same: member, officer", GuildRank::isSameRank(cs_member, cs_officer), false},
	};
	for (Case const & row : cases)
		EXPECT_EQ(row.actual, row.expected) << row.what;

	EXPECT_EQ(GuildRank::getName(cs_officer), "officer");
	// A rank outside the table gives an empty name and a sort key of -1.
	EXPECT_EQ(GuildRank::getName(-1), "");
	// getSortKey returns the sort column, not the persistence key: the member's sort key is 2, its
	// persistence key 1.
	EXPECT_EQ(GuildRank::getSortKey(cs_member), 2);
	EXPECT_EQ(GuildRank::getSortKey(-1), -1);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(GuildRankTest, aRankFromAMessageIsMappedIntoTheTable)
{
	loadRanks(cs_ranks);
	// 2 is an existing persistence key, so it maps to itself.
	EXPECT_EQ(readRank(2), cs_officer);
	// The persistence key of the last by sort key: the member.
	EXPECT_EQ(readRank(7), cs_member);
	// Even a value as large as 0x80000000 maps to the member. Only 0xFFFFFFFF reads as no rank.
	EXPECT_EQ(readRank(0x80000000u), cs_member);
	EXPECT_EQ(readRank(0xFFFFFFFFu), -1);

	BufferedMessageWriter writer;
	// write is the reverse of read: -1 goes on the wire as 0xFFFFFFFF, and a rank goes on as its
	// persistence key.
	GuildRank::write(writer, -1);
	GuildRank::write(writer, cs_officer);
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()), WireBuilder().u32(0xFFFFFFFFu).u32(2).bytes());
}

TEST_F(GuildRankTest, aRankOutsideTheTableCountsAsNoRankWithAWarning)
{
	loadRanks(cs_ranks);
	m_errors.clear();
	for (int32 const rank : {3, 7, -2})
	{
		SCOPED_TRACE(rank);
		// Cleared on each pass, so the count below covers one rank value only.
		m_errors.clear();
		EXPECT_EQ(GuildRank::getName(rank), "");
		EXPECT_EQ(GuildRank::getSortKey(rank), -1);
		EXPECT_FALSE(GuildRank::isValid(rank));
		EXPECT_FALSE(GuildRank::isLeader(rank));
		EXPECT_FALSE(GuildRank::canKick(cs_leader, rank));
		EXPECT_FALSE(GuildRank::canPromote(cs_leader, rank));
		EXPECT_FALSE(GuildRank::canKick(rank, cs_member));
		// Each of the seven calls above warns once, whether the bad rank is the first argument or
		// the second.
		EXPECT_EQ(m_errors.countWarningsContaining("is not one of the 3 ranks"), 7u);
	}
}

TEST_F(GuildRankTest, withoutATableItWarnsAndEveryTestIsFalse)
{
	loadRanks(cs_ranks);
	// The table is loaded first and the file is then removed, so the rerun of the chain is shown
	// to empty the table rather than keep the old ranks.
	m_kit.removeFile(GuildRank::cms_fileName);
	m_errors.clear();
	runChain();
	EXPECT_TRUE(m_errors.hasWarningContaining("GuildRank::install: unabled to find data table \"system/guild_rank.tab\""));
	EXPECT_EQ(GuildRank::getNumberOfRanks(), 0);
	// With no ranks, every value read, 0 included, maps to no rank.
	EXPECT_EQ(readRank(0), -1);
	EXPECT_EQ(readRank(7), -1);
	EXPECT_EQ(readRank(0xFFFFFFFFu), -1);
	EXPECT_FALSE(GuildRank::canInvite(-1));
	EXPECT_FALSE(GuildRank::canKick(-1, -1));
	EXPECT_FALSE(GuildRank::isLeader(readRank(0)));
}

TEST_F(GuildRankTest, keysWithGapsOrRepeatsAreFatal)
{
	// Persistence keys 0 and 2 leave a gap at 1, which is fatal and names row b.
	EXPECT_FATAL(loadRanks(std::string(cs_header) + "a\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\nb\t2\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"),
		"GuildRank::install: persistence_key error for \"b\" in \"system/guild_rank.tab\"");
	// Both rows have sort key 0, and the repeated sort key is fatal with its own message.
	EXPECT_FATAL(loadRanks(std::string(cs_header) + "a\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\nb\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"),
		"sort_key error for");
}

TEST_F(GuildRankTest, eachColumnSetsItsBitAndNoneSets0x10)
{
	// Any nonzero cell, whether 5 or -1, sets its column's bit.
	loadRanks(std::string(cs_header) +
		"all\t0\t0\t5\t5\t5\t5\t5\t5\t5\t5\t5\n"
		"kick\t1\t1\t0\t0\t0\t0\t-1\t0\t0\t0\t0\n"
		"last\t2\t2\t0\t0\t0\t0\t0\t0\t0\t0\t1\n");
	// Bits by column: promote 0x1, demote 0x2, transfer 0x4, invite 0x8, kick 0x20, c8 0x40, c9
	// 0x80, c10 0x100, c11 0x200. Bit 0x10 is skipped, so all nine columns give 0xF + 0x3E0 =
	// 0x3EF.
	EXPECT_EQ(GuildRank::getPermissions(0), 0x3EFu);
	EXPECT_EQ(GuildRank::getPermissions(1), 0x20u);
	EXPECT_EQ(GuildRank::getPermissions(2), 0x200u);
	// No rank has no permissions.
	EXPECT_EQ(GuildRank::getPermissions(-1), 0u);
}

// ======================================================================

TEST_F(GuildRankTest, aMemberCarriesItsClassBeforeItsLevelAndItsRankThroughTheTable)
{
	loadRanks(cs_ranks);
	std::string const id(16, '\x21');
	// The instance bytes are dungeon id 5, a u32 of 0, sixteen 0x01 bytes, then three single
	// bytes; 0xC8 (200) is what getLevel returns.
	std::string const instance = WireBuilder().u32(5).u32(0).raw(std::string(16, '\x01')).u8(0).u8(0xC8).u8(1).bytes();
	// Member layout, as the checks below confirm: a 16-byte id, the name, class 0xFE (254) before
	// level 0x1E (30), rank 2 as a u32, online byte 1, then the instance.
	std::string const bytes = WireBuilder().raw(id).str("Ann").u8(0xFE).u8(0x1E).u32(2).u8(1).raw(instance).bytes();
	MessageReader reader("member", bytes.data(), bytes.size());
	GuildMember member;
	member.read(reader);
	EXPECT_FALSE(reader.hasFailed());
	// No bytes are left over, so read consumes exactly this layout.
	EXPECT_EQ(reader.getBytesRemaining(), 0u);
	EXPECT_EQ(member.getName(), "Ann");
	EXPECT_EQ(member.getClass(), 254u);
	EXPECT_EQ(member.getLevel(), 30u);
	EXPECT_EQ(member.getRank(), cs_officer);
	EXPECT_TRUE(member.isOnline());
	EXPECT_EQ(member.getInstance().getDungeonId(), 5);
	EXPECT_EQ(member.getInstance().getLevel(), 200u);
	BufferedMessageWriter writer;
	member.write(writer);
	// Writing gives back the same bytes, so write mirrors read field for field.
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()), bytes);

	member.setName("Anna");
	EXPECT_EQ(member.getName(), "Anna");
	// A default member has rank -1 and the default instance.
	EXPECT_EQ(GuildMember().getRank(), -1);
	EXPECT_EQ(GuildMember().getInstance(), GameInstanceInfo::cms_default);
	EXPECT_EQ(size_t(GuildMember::cms_minimumWireSize), 52u);
}
