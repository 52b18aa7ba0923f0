/*
 * Tests the login protocol's data tables by running the engine over a private data kit, writing
 * table files as XML or IFF, running the InitializeChain and checking what each table exposes.
 * Before each test the fixture writes the account flag and game tables and removes the reward and
 * first-event tables. TearDown runs the ExitChain so tables start empty for the next test. The
 * tests cover ordering, reloads, fatal or warned-on missing files, version handling and which file
 * a report names.
 */
#include "shared/AccountKind.h"
#include "shared/AccountRewardTable.h"
#include "shared/AuthAccountFlagTable.h"
#include "shared/GameTable.h"
#include "shared/SetupLoginProtocol.h"
#include "shared/UserAuthFirstEventTable.h"
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/resource/ResourceList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LoginTablesTestNamespace
{
	// Builds an AAFT/0000 tree with an EDTR chunk holding the given editor flags and a SERV chunk
	// holding five fixed service flags.
	DataFileBuilder flagTable(std::vector<std::string> const & editorFlags)
	{
		DataFileBuilder tree;
		tree.form("AAFT").form("0000").chunk("EDTR");
		for (std::string const & flag : editorFlags)
			tree.str(flag);
		tree.end().chunk("SERV");
		for (char const * flag : {"service_a", "service_b", "service_c", "service_d", "service_e"})
			tree.str(flag);
		tree.end().end().end();
		return tree;
	}

	DataFileBuilder gameTable()
	{
		DataFileBuilder tree;
		tree.form("GMTB").form("0000");
		// The second game id is written in braces; the game-table test reads it back without them.
		tree.chunk("DATA").str("00112233-4455-6677-8899-aabbccddeeff").str("quillmarch").end();
		tree.chunk("DATA").str("{ffeeddcc-bbaa-9988-7766-554433221100}").str("other").end();
		tree.end().end();
		return tree;
	}

	// Each report with the file whose loading was under way when it was made.
	std::vector<std::string> ms_reportedWhileLoading;

	// Observer for the error handler: records each report prefixed by the file being fetched at
	// that moment, with a tab in between.
	void noteLoadingFile(char const * const text)
	{
		ms_reportedWhileLoading.push_back(std::string(ResourceList::AutoFetch::getCurrentFileName().getString()) + "\t" + text);
	}

	// The file being loaded when the one report holding the text was made.
	std::string findReport(std::string const & text)
	{
		// If several reports match, the last one wins; with none, the placeholder comes back so
		// the comparison fails visibly.
		std::string found = "(no such report)";
		for (std::string const & report : ms_reportedWhileLoading)
			if (report.find(text) != std::string::npos)
				found = report.substr(0, report.find('\t'));
		return found;
	}

	// The engine runs over a data kit of the test's own; the two tables whose absence is
	// fatal are there unless a test replaces them, and the two that may be missing are not
	// there unless a test writes them.
	class LoginTablesTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The flag table is XML and the game table is IFF, so both encodings load in every
			// test.
			m_data.writeFile("system/auth_account_flag_table.xml", flagTable({"zeta", "alpha", "Mid"}).toXml());
			m_data.writeFile("system/game_table.xml", gameTable().toIff());
			m_data.removeFile("system/account_reward_table.xml");
			m_data.removeFile("system/userauthfirstevent_table.xml");
		}

		void TearDown() override
		{
			// Runs the removes registered by install, so table contents do not carry over into the
			// next test.
			ExitChain::run();
		}

		void installAndLoad()
		{
			// The engine is installed first, then the login protocol, and only then does the chain
			// run that actually loads the tables.
			m_data.installEngine();
			SetupLoginProtocol::Data loginData;
			loginData.codeVersion = 62020;
			SetupLoginProtocol::install(loginData);
			InitializeChain::run();
		}

		static std::vector<std::string> allFlags()
		{
			std::vector<CrcString> flags;
			AuthAccountFlagTable::getAllFlags(flags);
			std::vector<std::string> names;
			for (CrcString const & flag : flags)
				names.push_back(flag.getString());
			return names;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_data;
	};
}

using namespace LoginTablesTestNamespace;

TEST_F(LoginTablesTest, accountFlagsAreSortedEditorFlagsThenTheFiveServiceFlags)
{
	installAndLoad();
	EXPECT_EQ(SetupLoginProtocol::getCodeVersion(), 62020);
	// The editor flags come sorted, with uppercase "Mid" before the lowercase names, and the five
	// service flags follow in file order.
	EXPECT_EQ(allFlags(), (std::vector<std::string>{"Mid", "alpha", "zeta", "service_a", "service_b", "service_c", "service_d", "service_e"}));
	EXPECT_EQ(AuthAccountFlagTable::getFirstServiceFlagId(), Crc::calculate("service_a"));
	EXPECT_EQ(AuthAccountFlagTable::getSecondServiceFlagId(), Crc::calculate("service_b"));

	// The removes empty the tables.
	ExitChain::run();
	// After the removes the five service slots remain but hold empty names, and the service flag
	// id reads 0.
	EXPECT_EQ(allFlags(), std::vector<std::string>(5, ""));
	EXPECT_EQ(AuthAccountFlagTable::getFirstServiceFlagId(), 0u);
	EXPECT_TRUE(GameTable::getGames().empty());
}

TEST_F(LoginTablesTest, anEmptyEditorChunkLeavesOnlyTheServiceFlags)
{
	// Written as IFF rather than XML; an empty EDTR chunk is accepted.
	m_data.writeFile("system/auth_account_flag_table.xml", flagTable({}).toIff());
	installAndLoad();
	EXPECT_EQ(allFlags(), (std::vector<std::string>{"service_a", "service_b", "service_c", "service_d", "service_e"}));
}

TEST_F(LoginTablesTest, runningTheInitializeChainAgainReadsTheTablesAfresh)
{
	installAndLoad();
	// Rewriting the file between runs shows the chain re-reads it. One editor flag plus five
	// service flags gives 6, and the game table holds 2 entries, not 4.
	m_data.writeFile("system/auth_account_flag_table.xml", flagTable({"new"}).toXml());
	InitializeChain::run();
	EXPECT_EQ(allFlags().size(), 6u);
	EXPECT_EQ(allFlags()[0], "new");
	EXPECT_EQ(GameTable::getGames().size(), 2u);
}

TEST_F(LoginTablesTest, theGameTableKeepsItsGamesInFileOrder)
{
	installAndLoad();
	std::vector<GameTable::Game> const & games = GameTable::getGames();
	ASSERT_EQ(games.size(), 2u);
	EXPECT_EQ(games[0].gameId, UniqueId("00112233-4455-6677-8899-aabbccddeeff"));
	EXPECT_STREQ(games[0].gameName.getString(), "quillmarch");
	// getString gives the id without the braces that the file had.
	EXPECT_EQ(games[1].gameId.getString(), "ffeeddcc-bbaa-9988-7766-554433221100");
	EXPECT_STREQ(games[1].gameName.getString(), "other");
}

TEST_F(LoginTablesTest, aMissingFlagOrGameTableIsFatal)
{
	m_data.removeFile("system/game_table.xml");
	EXPECT_FATAL(installAndLoad(), "[system/game_table.xml] not found");
}

TEST_F(LoginTablesTest, aMissingAccountFlagTableIsFatal)
{
	m_data.removeFile("system/auth_account_flag_table.xml");
	EXPECT_FATAL(installAndLoad(), "[system/auth_account_flag_table.xml] not found");
}

TEST_F(LoginTablesTest, anUnknownVersionIsFatal)
{
	DataFileBuilder tree;
	tree.form("GMTB").form("0001").chunk("DATA").str("x").str("y").end().end().end();
	m_data.writeFile("system/game_table.xml", tree.toXml());
	// Only version 0000 is accepted for the game table; 0001 is fatal.
	EXPECT_FATAL(installAndLoad(), "[system/game_table.xml] unknown version tag 0001");
}

TEST_F(LoginTablesTest, aMissingRewardTableIsSilentAndAMissingFirstEventTableWarns)
{
	installAndLoad();
	// The reward table's absence raises no warning and its lookups return 0, while the first-event
	// table's absence gives exactly one warning.
	EXPECT_TRUE(AccountRewardTable::getRewardIds().empty());
	EXPECT_EQ(AccountRewardTable::getPlatinumGrantAmount(Crc::calculate("anything")), 0);
	EXPECT_TRUE(UserAuthFirstEventTable::getEvents().empty());
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("[system/userauthfirstevent_table.xml] not found"), std::string::npos) << m_errors.warnings()[0];
}

TEST_F(LoginTablesTest, eachTableIsNamedAsTheFileBeingLoadedWhileItLoads)
{
	// Every report now also passes through noteLoadingFile.
	m_errors->observer = &noteLoadingFile;
	installAndLoad();
	EXPECT_EQ(findReport("[system/userauthfirstevent_table.xml] not found"), "system/userauthfirstevent_table.xml");
	// A depth of 0 means no fetch was left open after loading.
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);

	// A load that ends in a fatal report leaves no name behind.
	ms_reportedWhileLoading.clear();
	m_data.removeFile("system/game_table.xml");
	// Reruns only the chain, with the engine and protocol still installed from the first run.
	EXPECT_FATAL(InitializeChain::run(), "[system/game_table.xml] not found");
	EXPECT_EQ(findReport("[system/game_table.xml] not found"), "system/game_table.xml");
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);
}

TEST_F(LoginTablesTest, rewardsOfEveryVersionKeepTheFirstOfAnId)
{
	struct Case
	{
		char const * version;
		char const * rewardedInGame;
		char const * playedGameName;
	};
	// Version 0000 has neither optional string, 0001 adds the played game name, and 0002 adds the
	// in-game reward name as well.
	Case const cases[] = {{"0000", "", ""}, {"0001", "", "played"}, {"0002", "ingame", "played"}};
	installAndLoad();
	for (Case const & c : cases)
	{
		std::string const version = c.version;
		DataFileBuilder tree;
		tree.form("ARTB").form(version);
		// reward_b is written twice, first with 500 and then with 999, to show that the first
		// entry for an id is kept.
		for (int i = 0; i < 2; ++i)
		{
			tree.chunk("RWRD").str("reward_b");
			if (version == "0002")
				tree.str("ingame");
			tree.str("flag_b");
			if (version != "0000")
				tree.str("played");
			tree.i32(i == 0 ? 500 : 999).str("item/platinum_grant/b.itm").end();
		}
		tree.chunk("RWRD").str("reward_a");
		if (version == "0002")
			tree.str("");
		tree.str("flag_a");
		if (version != "0000")
			tree.str("");
		tree.i32(25).str("").end();
		tree.end().end();
		// Version 0001 is written as IFF and the others as XML.
		m_data.writeFile("system/account_reward_table.xml", version == "0001" ? tree.toIff() : tree.toXml());
		// Each run of the chain reads the tables afresh, as after a patch download.
		InitializeChain::run();
		std::vector<CrcString> const ids = AccountRewardTable::getRewardIds();
		ASSERT_EQ(ids.size(), 2u) << c.version;
		// Id order is CRC order.
		EXPECT_TRUE(ids[0] < ids[1]);
		EXPECT_EQ(AccountRewardTable::getPlatinumGrantAmount(Crc::calculate("reward_b")), 500) << c.version;
		EXPECT_EQ(AccountRewardTable::getPlatinumGrantAmount(Crc::calculate("reward_a")), 25);
		// An unknown id yields 0.
		EXPECT_EQ(AccountRewardTable::getPlatinumGrantAmount(Crc::calculate("reward_c")), 0);
		AccountRewardTable::Reward const * const reward = AccountRewardTable::findReward(CrcString("reward_b"));
		ASSERT_TRUE(reward);
		EXPECT_STREQ(reward->rewardedInGame.getString(), c.rewardedInGame);
		EXPECT_STREQ(reward->playedGameName.getString(), c.playedGameName);
		EXPECT_STREQ(reward->userFlag.getString(), "flag_b");
		EXPECT_STREQ(reward->platinumGrantItemTemplate.getString(), "item/platinum_grant/b.itm");
	}
	ExitChain::run();
	EXPECT_TRUE(AccountRewardTable::getRewardIds().empty());
}

TEST_F(LoginTablesTest, firstLoginEventsKeepTheirFileOrder)
{
	DataFileBuilder tree;
	tree.form("UAFE").form("0000");
	// The enabled flags are single signed bytes, 1 and 0.
	tree.chunk("DATA").str("first_login").i8(1).end();
	tree.chunk("DATA").str("tutorial").i8(0).end();
	tree.end().end();
	m_data.writeFile("system/userauthfirstevent_table.xml", tree.toIff2());
	installAndLoad();
	std::vector<UserAuthFirstEventTable::Event> const & events = UserAuthFirstEventTable::getEvents();
	ASSERT_EQ(events.size(), 2u);
	EXPECT_STREQ(events[0].name.getString(), "first_login");
	EXPECT_TRUE(events[0].enabled);
	EXPECT_STREQ(events[1].name.getString(), "tutorial");
	EXPECT_FALSE(events[1].enabled);
	// With the file present no warning is raised, unlike the missing-file case.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST(AccountKind, namesByIndex)
{
	EXPECT_STREQ(AccountKind::getAccountKindName(0), "qel");
	EXPECT_STREQ(AccountKind::getAccountKindName(1), "facebook");
	EXPECT_STREQ(AccountKind::getAccountKindName(2), "google");
	EXPECT_STREQ(AccountKind::getAccountKindName(3), "trial");
	// Index 4 is past the known kinds and yields an empty name.
	EXPECT_STREQ(AccountKind::getAccountKindName(4), "");
}
