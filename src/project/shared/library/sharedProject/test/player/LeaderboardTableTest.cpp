// The leaderboard table from files written here, and the leaderboard messages' edge cases.
#include "shared/leaderboard/LeaderboardMessages.h"
#include "shared/leaderboard/LeaderboardTable.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"

#include "GameTableTestKit.h"

#include "testSupport/FuzzSeeds.h"
#include "testSupport/WireBytes.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace GameTableTestKit;

namespace LeaderboardTableTestNamespace
{
	struct Row
	{
		// The fields of one INFO chunk. minimumLevel is written only for version 0002.
		std::string key;
		std::string category;
		std::string description;
		std::string header;
		int32 minimumLevel;
	};

	DataFileBuilder makeTable(std::string const & version, std::string const & overallLabel, std::vector<Row> const & rows)
	{
		// LEAT, then the version form, a DATA chunk holding the overall label, then one INFO chunk
		// per row. The two final end() calls close the version form and LEAT.
		DataFileBuilder tree;
		tree.form("LEAT").form(version).chunk("DATA").str(overallLabel).end();
		for (Row const & row : rows)
		{
			tree.chunk("INFO").str(row.key).str(row.category).str(row.description).str(row.header);
			// Only 0002 carries the minimum level, so a 0001 file reads as level 0.
			if (version == "0002")
				tree.i32(row.minimumLevel);
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	std::vector<std::string> describe()
	{
		std::vector<std::string> result;
		// Joins each leaderboard's fields with | so that a whole table compares as one vector of
		// strings.
		for (LeaderboardTable::Leaderboard const & row : LeaderboardTable::getLeaderboards())
			result.push_back(row.leaderboard.getStdString() + "|" + row.category + "|" + row.description + "|" + row.header + "|" + std::to_string(row.minimumCharacterLevel));
		return result;
	}

	// true makes runChain run only entry 0 of the project chain.
	typedef GameTableTest<&LeaderboardTable::install, true> LeaderboardTableTest;
}

using namespace LeaderboardTableTestNamespace;

TEST_F(LeaderboardTableTest, bothVersionsReadTheLabelAndTheLeaderboardsInFileOrder)
{
	std::vector<Row> const rows = {{"xp", "Heroes", "Most experienced", "XP", 10}, {"kills", "Slayers", "Most kills", "Kills", 25}};
	// Four loads follow (two versions in two encodings), and each must fire one change.
	ChangeCounter counter(LeaderboardTable::getLocalEventContext());
	for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
	{
		load(LeaderboardTable::cms_fileName, makeTable("0001", "Everyone", rows), encoding);
		EXPECT_EQ(LeaderboardTable::getOverallLabel(), "Everyone");
		// "0001" has no minimum level.
		EXPECT_EQ(describe(), (std::vector<std::string>{"xp|Heroes|Most experienced|XP|0", "kills|Slayers|Most kills|Kills|0"}));

		load(LeaderboardTable::cms_fileName, makeTable("0002", "All Classes", rows), encoding);
		EXPECT_EQ(LeaderboardTable::getOverallLabel(), "All Classes");
		EXPECT_EQ(describe(), (std::vector<std::string>{"xp|Heroes|Most experienced|XP|10", "kills|Slayers|Most kills|Kills|25"}));
		// The stored leaderboard name has the same crc as a CrcString made from its key.
		EXPECT_EQ(LeaderboardTable::getLeaderboards()[1].leaderboard.getCrc(), CrcString("kills").getCrc());
	}
	EXPECT_EQ(counter.changes, 4);

	// A 0002 file with no rows leaves the leaderboard list empty.
	load(LeaderboardTable::cms_fileName, makeTable("0002", "", {}));
	EXPECT_TRUE(LeaderboardTable::getLeaderboards().empty());
}

TEST_F(LeaderboardTableTest, anUnknownVersionOrAMissingFileIsFatal)
{
	write(LeaderboardTable::cms_fileName, makeTable("0003", "x", {}));
	EXPECT_FATAL(runChain(), "[system/leaderboard_table.xml] unknown version tag 0003, path=[");
	m_kit.removeFile(LeaderboardTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/leaderboard_table.xml] not found");
}

TEST_F(LeaderboardTableTest, theKitOffersOneLeaderboard)
{
	// No file is written here, so the chain reads the kit's default table, which holds one
	// leaderboard.
	runChain();
	EXPECT_EQ(LeaderboardTable::getLeaderboards().size(), 1u);
	// Running the exit chain empties the leaderboards and clears the local event context.
	ExitChain::run();
	EXPECT_TRUE(LeaderboardTable::getLeaderboards().empty());
	EXPECT_EQ(LeaderboardTable::getLocalEventContext(), nullptr);
}

TEST(LeaderboardMessages, aResponseOfNoRowsReadsAndARequestForAllClassesCarriesZero)
{
	// The response bytes are the leaderboard id, a class filter of 0 and an entry count of 0 as a
	// u16.
	std::string const bytes = WireBuilder().u32(0x01020304u).u32(0).u16(0).bytes();
	MessageReader reader("LeaderboardResponse", bytes.data(), bytes.size());
	LeaderboardResponseMessage const response(reader);
	EXPECT_FALSE(reader.hasFailed());
	EXPECT_EQ(response.getLeaderboardId(), 0x01020304u);
	EXPECT_EQ(response.getClassFilter(), 0u);
	EXPECT_TRUE(response.getEntries().empty());

	BufferedMessageWriter writer;
	// A class filter of 0 packs as a plain zero after the crc.
	LeaderboardRequestMessage(CrcString("xp").getCrc(), 0).pack(writer);
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()), WireBuilder().u32(CrcString("xp").getCrc()).u32(0).bytes());
}

// Writes the leaderboard seeds of the guild and leaderboard tables' fuzz target into
// QM_WRITE_GUILD_LEADERBOARD_CORPUS: the byte that chooses the table (1), then the file.
TEST(GuildAndLeaderboardTablesFuzzCorpus, writeLeaderboardSeeds)
{
	char const * const directory = getenv("QM_WRITE_GUILD_LEADERBOARD_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_GUILD_LEADERBOARD_CORPUS not set";
	std::vector<Row> const rows = {{"xp", "Heroes", "Most experienced", "XP", 10}, {"kills", "", "", "", -5}};
	// The leading byte 1 chooses the leaderboard table. The second row's empty strings and level
	// of -5 add edge values.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"leaderboards-0001", '\1' + makeTable("0001", "Everyone", rows).toIff()},
		{"leaderboards-0002", '\1' + makeTable("0002", "All Classes", rows).toIff()},
		{"leaderboards-0002-xml", '\1' + makeTable("0002", "", {rows[0]}).toXml()},
		{"leaderboards-0002-iff2", '\1' + makeTable("0002", "x", {}).toIff2()},
		{"leaderboards-unknown-version", '\1' + makeTable("0003", "x", rows).toIff()},
	};
	std::string failedPath;
	// When a seed cannot be written, failedPath names it in the failure message.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
