// The ability timer table and the ability effect category table, each read from files written
// by hand in every encoding, with their order and their validation warnings.
#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityTimerTable.h"

#include "../player/GameTableTestKit.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <utility>

using namespace GameTableTestKit;

namespace AbilityTablesTestNamespace
{
	// The timer table's fixture; the effect category table's fixture below differs in its install
	// function and in the second template argument.
	typedef GameTableTest<&AbilityTimerTable::install, true> AbilityTimerTableTest;
	typedef GameTableTest<&AbilityEffectCategoryTable::install, false> AbilityEffectCategoryTableTest;
}

using namespace AbilityTablesTestNamespace;

TEST_F(AbilityTimerTableTest, uniqueComesFirstThenTheFileInOrderWithDuplicatesAndEmptyNames)
{
	{
		// Counts the changes signalled on the table's event context: one per load, three in all
		// for the three encodings.
		ChangeCounter counter(AbilityTimerTable::getLocalEventContext());
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			// The same names in IFF, the second IFF encoding and XML; each must give the same
			// list.
			load(AbilityTimerTable::cms_fileName, makeNames("ATMT", {"potion", "global", "", "potion", "<unique>"}), encoding);
			// "<unique>" always comes first. The file's names follow in file order, keeping the
			// duplicate "potion", the empty name and a second "<unique>" read from the file.
			EXPECT_EQ(texts(AbilityTimerTable::getTimerNames()), (std::vector<std::string>{"<unique>", "potion", "global", "", "potion", "<unique>"}));
		}
		// Each load starts afresh.
		EXPECT_EQ(counter.changes, 3);
	}
	// The unique timer's name is a constant, whatever the file holds.
	EXPECT_EQ(AbilityTimerTable::getUniqueTimerName(), CrcString("<unique>"));

	// An empty chunk leaves "<unique>" alone.
	load(AbilityTimerTable::cms_fileName, makeNames("ATMT", {}));
	// A file with no names still yields the one "<unique>" entry.
	EXPECT_EQ(texts(AbilityTimerTable::getTimerNames()), (std::vector<std::string>{"<unique>"}));

	// The exit chain empties the names and drops the event context.
	ExitChain::run();
	EXPECT_TRUE(AbilityTimerTable::getTimerNames().empty());
	EXPECT_FALSE(AbilityTimerTable::getLocalEventContext());
}

TEST_F(AbilityTimerTableTest, validationWarnsOfANameNoEntryEqualsLetterCaseIncluded)
{
	// The table then holds "<unique>", "potion" and the empty name.
	load(AbilityTimerTable::cms_fileName, makeNames("ATMT", {"potion", ""}));
	struct Case
	{
		char const * name;
		bool warns;
	};
	Case const cases[] = {
		{"potion", false},
		{"<unique>", false},
		// The file's empty name is an entry.
		{"", false},
		{"Potion", true},
		{"global", true},
	};
	for (Case const & check : cases)
	{
		// Cleared per case so that each case counts only its own warnings.
		m_errors.clear();
		// The second argument names the referring file in the warning text.
		AbilityTimerTable::validateTimer(CrcString(check.name), CrcString("ability/bolt.abt"));
		ASSERT_EQ(m_errors.warnings().size(), check.warns ? 1u : 0u) << check.name;
		if (check.warns)
		{
			EXPECT_TRUE(m_errors.hasWarningContaining(std::string("[ability/bolt.abt] references bad ability timer [") + check.name + "]")) << m_errors.warnings()[0];
		}
	}

	// Without a file's names only "<unique>" passes.
	load(AbilityTimerTable::cms_fileName, makeNames("ATMT", {}));
	m_errors.clear();
	AbilityTimerTable::validateTimer(CrcString("potion"), CrcString("context"));
	AbilityTimerTable::validateTimer(CrcString("<unique>"), CrcString("context"));
	EXPECT_EQ(m_errors.warnings().size(), 1u);
}

TEST_F(AbilityTimerTableTest, anotherVersionOrAMissingFileIsFatal)
{
	// The file is written but not loaded; runChain's install reads it and fails on the version.
	write(AbilityTimerTable::cms_fileName, makeNames("ATMT", {"potion"}, "0001"));
	EXPECT_FATAL(runChain(), "[system/abilitytimer_table.xml] unknown version tag 0001, path=[");
	// With the file gone, the same install fails as not found.
	m_kit.removeFile(AbilityTimerTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/abilitytimer_table.xml] not found");
}

TEST_F(AbilityEffectCategoryTableTest, theCategoriesAreSortedByteWiseWithTheShorterOfAPrefixFirst)
{
	{
		// Counts the change signal of each of the three loads.
		ChangeCounter counter(AbilityEffectCategoryTable::getLocalEventContext());
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			// Mixed case, an underscore, a name that is a prefix of another, and a duplicate in
			// different case.
			load(AbilityEffectCategoryTable::cms_fileName, makeNames("AECT", {"stun", "Stun", "poison_strong", "Burn", "poison", "_hidden"}), encoding);
			// Byte order puts 'B' (66) and 'S' (83) before '_' (95) before 'p' (112) and 's'
			// (115), and "poison" before "poison_strong" because it is the shorter prefix. "stun"
			// and "Stun" are both kept.
			EXPECT_EQ(texts(AbilityEffectCategoryTable::getCategories()), (std::vector<std::string>{"Burn", "Stun", "_hidden", "poison", "poison_strong", "stun"}));
		}
		EXPECT_EQ(counter.changes, 3);
	}
	// The labels are fixed strings, apart from the file's contents.
	EXPECT_STREQ(AbilityEffectCategoryTable::cms_categoriesLabel, "AbilityEffectCategories");
	EXPECT_STREQ(AbilityEffectCategoryTable::cms_categoryLabel, "AbilityEffectCategory");

	// Each load starts afresh.
	load(AbilityEffectCategoryTable::cms_fileName, makeNames("AECT", {"slow"}));
	// The one name replaces all six of the earlier load.
	EXPECT_EQ(texts(AbilityEffectCategoryTable::getCategories()), (std::vector<std::string>{"slow"}));

	// The exit chain empties the categories and drops the event context.
	ExitChain::run();
	EXPECT_TRUE(AbilityEffectCategoryTable::getCategories().empty());
	EXPECT_FALSE(AbilityEffectCategoryTable::getLocalEventContext());
}

TEST_F(AbilityEffectCategoryTableTest, validationWarnsOfACategoryTheTableLacksExactlyAndNeverOfTheEmptyOne)
{
	struct Case
	{
		char const * category;
		bool warns;
	};
	// Matching is exact: a different case, a prefix and a name the table lacks each warn, while
	// the empty category never does.
	Case const cases[] = {
		{"stun", false},
		{"poison_strong", false},
		{"", false},
		{"Stun", true},
		{"poison_", true},
		{"burn", true},
	};
	// Runs every case before and after the load, so the same table of cases checks both states.
	auto const check = [&](bool const loaded) {
		for (Case const & row : cases)
		{
			m_errors.clear();
			AbilityEffectCategoryTable::validate(CrcString(row.category), CrcString("abilityeffect/frost.aet"));
			// Before the load every non-empty category warns, whatever its row says.
			bool const warns = row.warns || (!loaded && row.category[0] != '\0');
			ASSERT_EQ(m_errors.warnings().size(), warns ? 1u : 0u) << row.category << (loaded ? " loaded" : " before loading");
			if (warns)
			{
				EXPECT_TRUE(m_errors.hasWarningContaining(std::string("abilityeffect/frost.aet specifies unknown ability effect category: ") + row.category)) << m_errors.warnings()[0];
			}
		}
	};
	// Before the load the table is empty: every name but the empty one warns.
	check(false);
	// The loaded names include "poison", so "poison_" warns only as an inexact prefix.
	load(AbilityEffectCategoryTable::cms_fileName, makeNames("AECT", {"stun", "poison_strong", "poison"}));
	check(true);
}

TEST_F(AbilityEffectCategoryTableTest, anotherVersionOrAMissingFileIsFatal)
{
	// Version "0001" is written to disk; runChain's install reads it and is fatal.
	write(AbilityEffectCategoryTable::cms_fileName, makeNames("AECT", {"stun"}, "0001"));
	EXPECT_FATAL(runChain(), "[system/abilityeffectcategory_table.xml] unknown version tag 0001, path=[");
	// A missing category file is fatal too.
	m_kit.removeFile(AbilityEffectCategoryTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/abilityeffectcategory_table.xml] not found");
}

// Writes the seeds of the ability tables' fuzz target into QM_WRITE_ABILITY_TABLES_CORPUS:
// the byte that chooses the table, then the file.
TEST(AbilityTablesFuzzCorpus, writeSeeds)
{
	// Seeds are written only when the variable names a directory; otherwise the test is skipped.
	char const * const directory = getenv("QM_WRITE_ABILITY_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ABILITY_TABLES_CORPUS not set";
	// Each seed's first byte chooses the table, '\0' for categories and '\1' for timers, followed
	// by the file's bytes. The "missing" seed is the selector byte alone.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"categories", '\0' + makeNames("AECT", {"stun", "Stun", "poison", "poison_strong"}).toIff()},
		{"categories-xml", '\0' + makeNames("AECT", {"burn", ""}).toXml()},
		{"categories-unknown-version", '\0' + makeNames("AECT", {}, "0001").toIff()},
		{"categories-missing", std::string(1, '\0')},
		{"timers", '\1' + makeNames("ATMT", {"potion", "", "potion", "<unique>"}).toIff()},
		{"timers-iff2", '\1' + makeNames("ATMT", {"global"}).toIff2()},
		{"timers-empty", '\1' + makeNames("ATMT", {}).toXml()},
	};
	std::string failedPath;
	// On failure, failedPath holds the path that could not be written.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
