// The statistic table: its built-in entries, the display names and prefix that
// "system/statistic_table.xml" replaces in each of its two versions and encodings, and its
// exact name look-ups.
#include "StatisticTestKit.h"

#include "shared/core/Exception.h"

using namespace StatisticTestKit;

namespace StatisticTableTestNamespace
{
	std::vector<std::string> displayNames()
	{
		std::vector<std::string> names;
		for (int index = 0; index < StatisticTable::cms_numberOfStatistics; ++index)
			names.push_back(StatisticTable::getDisplayName(index));
		return names;
	}

	std::vector<std::string> const cs_defaultDisplayNames = {"Str", "Dex", "Int", "Dodge", "Hit", "Crit", "Health", "H/s", "Mana", "M/s", "Damage", "Armor"};

	class StatisticTableTest : public StatisticTest
	{
	protected:
		// Only the table on the chain: the configuration's entry is left out.
		void load(DataFileBuilder const & tree, Encoding const encoding)
		{
			write(StatisticTable::cms_fileName, tree, encoding);
			ProjectInitializeChain::runEntry(1);
		}
	};
}

using namespace StatisticTableTestNamespace;

TEST_F(StatisticTableTest, theBuiltInEntriesNameTheTwelveStatisticsInIndexOrder)
{
	std::vector<std::string> const names = {"strength", "dexterity", "intelligence", "dodgeChance", "hitChance", "criticalHitChance", "health",
		"healthRegeneration", "mana", "manaRegeneration", "damage", "armor"};
	ASSERT_EQ(ProjectInitializeChain::getEntryNames(), (std::vector<std::string>{"SharedGameConfig", "StatisticTable"}));
	for (int index = 0; index < StatisticTable::cms_numberOfStatistics; ++index)
	{
		EXPECT_EQ(StatisticTable::getName(index), names[static_cast<size_t>(index)]);
		EXPECT_EQ(StatisticTable::isPercentage(index), index >= 3 && index <= 5) << index;
		EXPECT_EQ(StatisticTable::getStatisticIndex(names[static_cast<size_t>(index)], CrcString("x")), index);
	}
	EXPECT_EQ(displayNames(), cs_defaultDisplayNames);
	EXPECT_EQ(StatisticTable::getBaseDisplayNamePrefix(), "Base ");

	// Exact: case and length count.
	EXPECT_FATAL(StatisticTable::getStatisticIndex("Strength", CrcString("item/sword.itm")), "item/sword.itm: unknown statistic Strength");
	EXPECT_FATAL(StatisticTable::getStatisticIndex("healt", CrcString("a")), "a: unknown statistic healt");
	EXPECT_FATAL(StatisticTable::getEntry(12), "StatisticTable: statistic 12 out of range [0..12)");
	EXPECT_FATAL(StatisticTable::getDisplayName(-1), "StatisticTable: statistic -1 out of range [0..12)");

	// The tokenizer's look-up takes the longest name the text begins with.
	size_t length = 0;
	EXPECT_EQ(StatisticTable::findStatisticAtStart("healthRegeneration*2", length), 7);
	EXPECT_EQ(length, 18u);
	EXPECT_EQ(StatisticTable::findStatisticAtStart("healthx", length), 6);
	EXPECT_EQ(length, 6u);
	EXPECT_EQ(StatisticTable::findStatisticAtStart("x", length), -1);
}

TEST_F(StatisticTableTest, eachVersionReplacesOnlyTheNamesItHoldsInEveryEncoding)
{
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		std::unique_ptr<GameTableTestKit::ChangeCounter> counter = std::make_unique<GameTableTestKit::ChangeCounter>(StatisticTable::getLocalEventContext());
		// Version "0001": a prefix, then two statistics out of order.
		DataFileBuilder first;
		first.form("STAT").chunk("0001").str("Basic ", "prefix").str("mana", "name").str("MP", "display").str("strength").str("STR").end().end();
		load(first, encoding);
		std::vector<std::string> expected = cs_defaultDisplayNames;
		expected[8] = "MP";
		expected[0] = "STR";
		EXPECT_EQ(displayNames(), expected);
		EXPECT_EQ(StatisticTable::getBaseDisplayNamePrefix(), "Basic ");

		// Version "0000" over it: one name more; the prefix and the other names stay.
		DataFileBuilder second;
		second.form("STAT").chunk("0000").str("armor").str("AC").end().end();
		load(second, encoding);
		expected[11] = "AC";
		EXPECT_EQ(displayNames(), expected);
		EXPECT_EQ(StatisticTable::getBaseDisplayNamePrefix(), "Basic ");
		EXPECT_EQ(counter->changes, 2);
		counter.reset();

		// The exit chain puts the built-in texts back for the next install.
		SetupSharedEngine::remove();
		EXPECT_EQ(displayNames(), cs_defaultDisplayNames);
		EXPECT_EQ(StatisticTable::getBaseDisplayNamePrefix(), "Base ");
		EXPECT_FALSE(StatisticTable::getLocalEventContext());
		SetUp();
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(StatisticTableTest, theKitsFileHoldsTheBuiltInTextsAndBadFilesAreFatalOrChangeNothing)
{
	ProjectInitializeChain::runEntry(1);
	EXPECT_EQ(displayNames(), cs_defaultDisplayNames);
	EXPECT_EQ(StatisticTable::getBaseDisplayNamePrefix(), "Base ");

	DataFileBuilder wrongName;
	wrongName.form("STAT").chunk("0000").str("mana").str("MP").str("Strength").str("S").end().end();
	EXPECT_FATAL(load(wrongName, Encoding::Iff), "system/statistic_table.xml: unknown statistic Strength");
	EXPECT_EQ(displayNames(), cs_defaultDisplayNames);

	DataFileBuilder wrongVersion;
	wrongVersion.form("STAT").chunk("0002").end().end();
	EXPECT_FATAL(load(wrongVersion, Encoding::Iff), "unknown version tag 0002");

	// A name without its display name breaks off the file: nothing of it is taken.
	DataFileBuilder cut;
	cut.form("STAT").chunk("0001").str("Basic ").str("mana").str("MP").str("armor").end().end();
	EXPECT_THROW(load(cut, Encoding::Iff), FormatErrorException);
	EXPECT_EQ(displayNames(), cs_defaultDisplayNames);
	EXPECT_EQ(StatisticTable::getBaseDisplayNamePrefix(), "Base ");
}
