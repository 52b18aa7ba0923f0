// The daily reward table from hand-written bytes in both encodings and from the starter kit: an
// empty record before the load and after the remove, every field by position, the fatal errors,
// and a short chunk that raises and keeps the previous record.
#include "shared/dailyReward/DailyRewardTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/core/ProjectInitializeChain.h"

#include "starterDataKit/DailyRewardKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DailyRewardTableTestNamespace
{
	// The chunk's eleven values; a cut after the cash drops the rest.
	DataFileBuilder makeDailyRewardTable(char const * const version = "0000", bool const cutAfterCash = false)
	{
		// Each value carries its label as the second argument; six values come before the cut
		// point and five after it, eleven in all.
		DataFileBuilder tree;
		tree.form("DART").chunk(version);
		tree.str("Daily Gift", "Name").str("Come back tomorrow.", "Description").str("ui/icon/gift", "Icon");
		tree.str("Granted!", "Reward Text").str("Granted, a little less.", "Pinched Reward Text").i32(-250, "Cash");
		if (!cutAfterCash)
		{
			tree.str("loot/standard.llt", "Standard Reward Level Loot Table").str("loot/special.llt", "Special Reward Level Loot Table");
			tree.i32(5, "Consecutive Days For Special Reward");
			// 2^33 seconds does not fit in 32 bits, so the check catches a reader that narrows it;
			// cash and the pinch interval are negative so the test shows their signs are kept.
			tree.i64(int64(1) << 33, "Reward Interval in Seconds").i64(-3600, "Pinch Interval in Seconds (0 to disable)");
		}
		// Closes the version chunk, then the DART form.
		tree.end().end();
		return tree;
	}

	// What the table answers with no record loaded: empty texts and icon, and zero days, cash and
	// reward interval.
	void expectEmpty()
	{
		EXPECT_EQ(DailyRewardTable::getName(), "");
		EXPECT_EQ(DailyRewardTable::getDescription(), "");
		EXPECT_EQ(DailyRewardTable::getIcon(), CrcString());
		EXPECT_EQ(DailyRewardTable::getRewardText(), "");
		EXPECT_EQ(DailyRewardTable::getPinchedRewardText(), "");
		EXPECT_EQ(DailyRewardTable::getConsecutiveDaysForSpecialReward(), 0);
		EXPECT_EQ(DailyRewardTable::getData()->cash, 0);
		EXPECT_EQ(DailyRewardTable::getData()->rewardInterval.getTotalSeconds(), 0);
	}

	class DailyRewardTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			DailyRewardTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		void load(std::string const & bytes)
		{
			// cms_fileName is the path the table reads; index 0 is the table's own load, since the
			// first test asserts it is the only entry.
			m_kit.writeFile(DailyRewardTable::cms_fileName, bytes);
			ProjectInitializeChain::runEntry(0);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace DailyRewardTableTestNamespace;

TEST_F(DailyRewardTableTest, theRecordIsEmptyBeforeTheLoadAndAgainAfterTheRemove)
{
	// The table must be the chain's only entry for load() to reach it as index 0.
	ASSERT_EQ(ProjectInitializeChain::getEntryNames(), std::vector<std::string>{"DailyRewardTable"});
	expectEmpty();
	load(makeDailyRewardTable().toIff());
	EXPECT_EQ(DailyRewardTable::getName(), "Daily Gift");
	// getData hands out a shared pointer to the current record, so holding it keeps that record
	// alive after the table drops it.
	std::shared_ptr<DailyRewardTable::Data const> const held = DailyRewardTable::getData();
	ExitChain::run();
	expectEmpty();
	// A holder of the old record keeps it.
	EXPECT_EQ(held->name, "Daily Gift");
}

TEST_F(DailyRewardTableTest, theChunkIsReadFieldByFieldInBothEncodings)
{
	DataFileBuilder const table = makeDailyRewardTable();
	// Both encodings come from one builder; remove() at the end of each pass empties the table so
	// the XML pass cannot pass on leftovers.
	for (std::string const & bytes : {table.toIff(), table.toXml()})
	{
		load(bytes);
		EXPECT_EQ(DailyRewardTable::getName(), "Daily Gift");
		EXPECT_EQ(DailyRewardTable::getDescription(), "Come back tomorrow.");
		EXPECT_EQ(DailyRewardTable::getIcon(), CrcString("ui/icon/gift"));
		EXPECT_EQ(DailyRewardTable::getRewardText(), "Granted!");
		EXPECT_EQ(DailyRewardTable::getPinchedRewardText(), "Granted, a little less.");
		EXPECT_EQ(DailyRewardTable::getConsecutiveDaysForSpecialReward(), 5);
		std::shared_ptr<DailyRewardTable::Data const> const data = DailyRewardTable::getData();
		EXPECT_EQ(data->cash, -250);
		EXPECT_EQ(data->standardRewardLevelLootTable, CrcString("loot/standard.llt"));
		EXPECT_EQ(data->specialRewardLevelLootTable, CrcString("loot/special.llt"));
		EXPECT_EQ(data->rewardInterval.getTotalSeconds(), int64(1) << 33);
		EXPECT_EQ(data->pinchInterval.getTotalSeconds(), -3600);
		DailyRewardTable::remove();
	}
}

TEST_F(DailyRewardTableTest, theStarterKitsTableOffersSevenConsecutiveDays)
{
	// The kit gives encoded bytes; only non-empty texts and the day count are checked.
	load(DailyRewardKitFiles::makeDailyRewardTable());
	EXPECT_FALSE(DailyRewardTable::getName().empty());
	EXPECT_FALSE(DailyRewardTable::getRewardText().empty());
	EXPECT_FALSE(DailyRewardTable::getPinchedRewardText().empty());
	EXPECT_EQ(DailyRewardTable::getConsecutiveDaysForSpecialReward(), 7);
}

TEST_F(DailyRewardTableTest, anUnknownVersionIsFatalAndAShortChunkKeepsThePreviousRecord)
{
	// The unknown version is fatal before any record is loaded; the good load that follows gives
	// the record the cut chunk must leave alone.
	EXPECT_FATAL(load(makeDailyRewardTable("0001").toIff()), "[system/daily_reward_table.xml] unknown version tag 0001, path=[");
	load(makeDailyRewardTable().toIff());
	// The cut chunk throws FormatErrorException. The checks after it include the pinch interval,
	// which lies past the cut, so that value can only come from the earlier load.
	EXPECT_THROW(load(makeDailyRewardTable("0000", true).toIff()), FormatErrorException);
	EXPECT_EQ(DailyRewardTable::getName(), "Daily Gift");
	EXPECT_EQ(DailyRewardTable::getConsecutiveDaysForSpecialReward(), 5);
	EXPECT_EQ(DailyRewardTable::getData()->pinchInterval.getTotalSeconds(), -3600);
}

// Writes the seeds of the daily reward table's fuzz target into QM_WRITE_DAILY_REWARD_CORPUS.
TEST(DailyRewardTableFuzzCorpus, writeSeeds)
{
	// Seeds are written only when the variable is set; these seeds are raw table files with no
	// selector byte in front.
	char const * const directory = getenv("QM_WRITE_DAILY_REWARD_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_DAILY_REWARD_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"table", makeDailyRewardTable().toIff()},
		{"table-xml", makeDailyRewardTable().toXml()},
		{"table-kit", DailyRewardKitFiles::makeDailyRewardTable()},
		{"table-cut-after-cash", makeDailyRewardTable("0000", true).toIff()},
		{"table-version-0001", makeDailyRewardTable("0001").toIff2()},
	};
	// The version-0001 seed uses the third encoding, toIff2.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
