/*
 * Tests the advancement table, which is read from tab-separated text: a header line, then one row
 * per level, fetched through AdvancementTableList. Each table gets a file name of its own, so
 * every fetch reads new text. The tests cover lookup of level records clamped to the table's ends,
 * addExperience carrying leftover experience up to the configured level cap, tables with no rows
 * or no file, running totals of automatic skills, and validate's warnings. Those warnings depend
 * on a configuration switch and a character-option default, which the fixture rewrites and reloads
 * through the first two entries of the initialize chain. A last test writes fuzz seeds when asked.
 */
#include "shared/advancement/AdvancementTable.h"
#include "shared/advancement/AdvancementTableList.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillList.h"
#include "shared/player/skill/SkillRules.h"

#include "shared/core/CallChain.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/SkillFile.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace AdvancementTableTestNamespace
{
	// Eight tab-separated columns; every row that row() builds has exactly eight fields.
	std::string const cs_header = "first\texperience\tskillPoints\tskill\tstrength\tdexterity\tintelligence\tautoSkills\n";

	// One data row: experience to the next level, total skill points, the level's skill and
	// its automatic skills; the other columns count up from the level's experience.
	std::string row(int const experience, int const skillPoints, std::string const & skill = "", std::string const & automaticSkills = "")
	{
		// The first column is always 9, and the three attribute columns are experience + 1, + 2
		// and + 3, e.g. row(100, 1) gives "9\t100\t1\t\t101\t102\t103\t\n".
		return "9\t" + std::to_string(experience) + "\t" + std::to_string(skillPoints) + "\t" + skill + "\t" + std::to_string(experience + 1) + "\t"
			+ std::to_string(experience + 2) + "\t" + std::to_string(experience + 3) + "\t" + automaticSkills + "\n";
	}

	std::string text(std::vector<CrcString> const & names)
	{
		// Each name is followed by a space, so {"a", "b", "a"} gives "a b a " and duplicates stay
		// visible.
		std::string joined;
		for (CrcString const & name : names)
			joined += name.getStdString() + " ";
		return joined;
	}

	std::map<std::string, int32> text(AdvancementTable::SkillCounts const & counts)
	{
		// Keys the counts by text, so expected maps can be written as string literals.
		std::map<std::string, int32> result;
		for (auto const & [name, count] : counts)
			result[name.getStdString()] = count;
		return result;
	}

	class AdvancementTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The engine comes first; the configuration and character options come before the
			// advancement list and skill list.
			m_kit.installEngine();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			CharacterOptionTable::install();
			AdvancementTableList::install();
			SkillList::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// The configuration with one switch or number changed, and the kit's character options.
		void loadConfiguration(char const * const name, float const value)
		{
			// Writes the kit configuration with the one value changed, then reruns entries 0 and
			// 1, so the configuration and the character options are both read again.
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging(name, value));
			ProjectInitializeChain::runEntry(0);
			ProjectInitializeChain::runEntry(1);
		}

		// The character options with "auto_advancement" only, at that default.
		void loadAutoAdvancementDefault(uint32 const value)
		{
			DataFileBuilder tree;
			// A single option record named "auto_advancement" with the given default; only entry 1
			// is rerun, since the configuration is unchanged.
			tree.form("COPT").chunk("0003").str("auto_advancement").u32(value).i8(1).i8(0).end().end();
			m_kit.writeFile(SharedGameKitFiles::cms_characterOptionTableName, tree.toIff());
			ProjectInitializeChain::runEntry(1);
		}

		// Each under a name of its own, so that no table comes from the list's cache.
		std::shared_ptr<AdvancementTable const> makeTable(std::string const & rows)
		{
			// The first table of a test is always test1.adv, and the warning texts the tests
			// expect depend on that.
			std::string const name = "advancement/test" + std::to_string(++m_tables) + ".adv";
			m_kit.writeFile(name, cs_header + rows);
			return AdvancementTableList::fetch(CrcString(name.c_str()));
		}

		void writeSkill(char const * const name, SkillFile const & file)
		{
			m_kit.writeFile(name, file.tree().toIff());
		}

		// Skills of passive ranks: "skill/ok.skl" of three ranks, and one of each refusal.
		void writeRefusingSkills()
		{
			SkillFile ok = SkillFile::passive("Ok");
			// Three copies of the first rank, so "Ok" can be granted three times.
			ok.ranks.resize(3, ok.ranks.front());
			writeSkill("skill/ok.skl", ok);
			SkillFile noRanks = SkillFile::passive("No ranks");
			// With no ranks at all, even the first grant finds the skill at its maximum rank.
			noRanks.ranks.clear();
			noRanks.passiveDescription.clear();
			writeSkill("skill/noranks.skl", noRanks);
			SkillFile requiresSkill = SkillFile::passive("Requires a skill");
			requiresSkill.requiredSkill = "skill/base.skl";
			requiresSkill.requiredSkillRank = 1;
			writeSkill("skill/requiresskill.skl", requiresSkill);
			SkillFile requiresLevel = SkillFile::passive("Requires level 5");
			requiresLevel.ranks.front().requiredLevel = 5;
			writeSkill("skill/requireslevel.skl", requiresLevel);
			writeSkill("skill/ungranted.skl", SkillFile::passive("Never granted"));
			SkillFile requiresFlag = SkillFile::passive("Requires a flag");
			requiresFlag.requiredFlag = "vip";
			requiresFlag.requiredFlagDescription = "For VIPs";
			writeSkill("skill/requiresflag.skl", requiresFlag);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		int m_tables = 0;
	};
}

using namespace AdvancementTableTestNamespace;

TEST_F(AdvancementTableTest, levelsAreReadByColumnAndClampedIntoTheTable)
{
	writeSkill("skill/slash.skl", SkillFile::passive("Slash"));
	// "a|b|a" is split on '|' and keeps the duplicate in order; the empty automatic-skills column
	// gives an empty list.
	std::shared_ptr<AdvancementTable const> const table = makeTable(row(100, 1, "skill/slash.skl", "a|b|a") + row(200, 2) + row(400, 4, "", "c"));
	ASSERT_EQ(table->getNumberOfLevels(), 3);

	AdvancementTable::Level const & first = table->getLevel(1);
	EXPECT_EQ(first.firstValue, 9);
	EXPECT_EQ(first.experienceToNextLevel, 100);
	EXPECT_EQ(first.skillPoints, 1);
	ASSERT_TRUE(first.skill);
	EXPECT_EQ(first.skill->getName().getStdString(), "skill/slash.skl");
	EXPECT_EQ(first.skill->getDisplayName(), "Slash");
	// From row(100, ...): 100 + 1, 100 + 2 and 100 + 3.
	EXPECT_EQ(first.strengthGranted, 101);
	EXPECT_EQ(first.dexterityGranted, 102);
	EXPECT_EQ(first.intelligenceGranted, 103);
	EXPECT_EQ(text(first.automaticSkills), "a b a ");
	EXPECT_FALSE(table->getLevel(2).skill);
	EXPECT_TRUE(table->getLevel(2).automaticSkills.empty());

	struct Case
	{
		int level;
		int experience;
	};
	// Levels below 1 give the first record and levels past 3 the last one.
	Case const cases[] = {{-5, 100}, {0, 100}, {1, 100}, {2, 200}, {3, 400}, {7, 400}};
	for (Case const & check : cases)
		EXPECT_EQ(table->getLevel(check.level).experienceToNextLevel, check.experience) << check.level;
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(AdvancementTableTest, experienceCarriesOverLevelByLevelUpToTheCap)
{
	std::shared_ptr<AdvancementTable const> const table = makeTable(row(100, 1) + row(200, 2) + row(400, 3));
	std::shared_ptr<AdvancementTable const> const free = makeTable(row(0, 1) + row(100, 2));
	float const nan = std::numeric_limits<float>::quiet_NaN();
	struct Case
	{
		AdvancementTable const * table;
		int32 level;
		float progress;
		float experience;
		int32 newLevel;
		float newProgress;
	};
	// Row 1: level 1 at 0.5 holds 50 of 100; adding 60 makes 110, which reaches level 2 with 10 of
	// 200, so progress is 0.05. With 1150 from level 1: 100 + 200 + 400 reach level 4, another 400
	// reaches level 5, and 50 of 400 is 0.125. The default cap is 25: a level above it is pulled
	// down, and reaching it clears the progress.
	Case const cases[] = {
		{table.get(), 1, 0.5f, 60.0f, 2, 0.05f},
		{table.get(), 1, 0.0f, 50.0f, 1, 0.5f},
		{table.get(), 1, 0.0f, 100.0f, 2, 0.0f},
		// Past the last record each level needs what the last one does.
		{table.get(), 1, 0.0f, 1150.0f, 5, 0.125f},
		{table.get(), 25, 0.3f, 1000.0f, 25, 0.0f},
		{table.get(), 30, 0.3f, 0.0f, 25, 0.0f},
		{table.get(), 24, 0.5f, 200.0f, 25, 0.0f},
		{table.get(), 1, 0.0f, 1.0e9f, 25, 0.0f},
		// A level that needs nothing is passed at once.
		{free.get(), 1, 0.0f, 10.0f, 2, 0.1f},
		// Nothing above 0 changes nothing: no division by a level that needs 0, no NaN levels.
		{table.get(), 2, 0.25f, 0.0f, 2, 0.25f},
		{table.get(), 2, 0.25f, -50.0f, 2, 0.25f},
		{table.get(), 2, 0.25f, nan, 2, 0.25f},
		{free.get(), 1, 0.0f, -10.0f, 1, 0.0f},
		{free.get(), 1, 0.0f, nan, 1, 0.0f},
		// Levels of 0 and below keep their number and use the first record.
		{table.get(), 0, 0.0f, 50.0f, 0, 0.5f},
		{table.get(), -3, 0.5f, 200.0f, -1, 0.5f},
		{table.get(), 0, 0.0f, 150.0f, 1, 0.5f},
	};
	for (Case const & check : cases)
	{
		std::pair<int32, float> const result = check.table->addExperience(check.level, check.progress, check.experience);
		EXPECT_EQ(result.first, check.newLevel) << check.level << " " << check.experience;
		EXPECT_NEAR(result.second, check.newProgress, 1.0e-6f) << check.level << " " << check.experience;
	}
}

TEST_F(AdvancementTableTest, aLevelCapFarAboveTheTableIsReachedWithoutALoopPerLevel)
{
	// 2.0e9 as a float still converts to a level above one billion, which is far too many levels
	// to step through one at a time.
	loadConfiguration("maximumLevel", 2.0e9f);
	ASSERT_GT(SharedGameConfig::getMaximumLevel(), 1000000000);
	std::shared_ptr<AdvancementTable const> const table = makeTable(row(100, 1) + row(1, 2));
	std::pair<int32, float> const result = table->addExperience(1, 0.0f, 3.0e38f);
	EXPECT_EQ(result.first, SharedGameConfig::getMaximumLevel());
	EXPECT_EQ(result.second, 0.0f);
	// 100 reaches level 2, and each further level needs 1, so the remaining 1000.5 adds 1000
	// levels with 0.5 left over.
	std::pair<int32, float> const some = table->addExperience(1, 0.0f, 100.0f + 1000.5f);
	EXPECT_EQ(some.first, 1002);
	EXPECT_NEAR(some.second, 0.5f, 1.0e-3f);
	std::shared_ptr<AdvancementTable const> const free = makeTable(row(100, 1) + row(0, 2));
	// Once a level needs 0, every level after it is passed, straight up to the cap.
	EXPECT_EQ(free->addExperience(1, 0.0f, 101.0f).first, SharedGameConfig::getMaximumLevel());

	// So are the levels below the first record, however far below.
	int32 const lowest = std::numeric_limits<int32>::min();
	EXPECT_EQ(table->addExperience(lowest, 0.0f, 3.0e38f), std::make_pair(SharedGameConfig::getMaximumLevel(), 0.0f));
	std::pair<int32, float> const below = table->addExperience(-1000000000, 0.0f, 1050.0f);
	// Levels below the first record use its 100: 1050 is 10 levels with 50 left, so level
	// -999999990 at 0.5.
	EXPECT_EQ(below.first, -999999990);
	EXPECT_NEAR(below.second, 0.5f, 1.0e-3f);
	std::shared_ptr<AdvancementTable const> const freeFirst = makeTable(row(0, 1) + row(100, 2));
	std::pair<int32, float> const crossed = freeFirst->addExperience(lowest, 0.0f, 50.0f);
	// Every level up to 1 needs 0 under the first record, so the whole distance is crossed at
	// once; 50 of level 2's 100 then gives 0.5.
	EXPECT_EQ(crossed.first, 2);
	EXPECT_NEAR(crossed.second, 0.5f, 1.0e-6f);
}

TEST_F(AdvancementTableTest, aTableWithoutRowsHoldsOneZeroLevelAndAHeaderAloneNone)
{
	// A missing table is the list's default, under the name asked for.
	std::shared_ptr<AdvancementTable const> const missing = AdvancementTableList::fetch(CrcString("advancement/missing.adv"));
	// A missing file is replaced by the list's default of three levels, with one warning naming
	// the file.
	EXPECT_EQ(missing->getNumberOfLevels(), 3);
	EXPECT_EQ(missing->getName().getStdString(), "advancement/missing.adv");
	EXPECT_EQ(m_errors.countWarningsContaining("advancement/missing.adv"), 1u);
	m_errors.clear();

	std::shared_ptr<AdvancementTable const> const headerOnly = makeTable("");
	// A header with no rows warns once and holds no levels; an empty file and a table built with
	// no file each hold one all-zero level.
	EXPECT_EQ(m_errors.countWarningsContaining("advancement/test1.adv has no levels"), 1u);
	m_kit.writeFile("advancement/empty.adv", "");
	std::shared_ptr<AdvancementTable const> const empty = AdvancementTableList::fetch(CrcString("advancement/empty.adv"));
	std::shared_ptr<AdvancementTable const> const noFile = std::make_shared<AdvancementTable>(CrcString("advancement/nowhere.adv"));
	EXPECT_EQ(headerOnly->getNumberOfLevels(), 0);
	EXPECT_EQ(empty->getNumberOfLevels(), 1);
	EXPECT_EQ(noFile->getNumberOfLevels(), 1);
	for (AdvancementTable const * const table : {headerOnly.get(), empty.get(), noFile.get()})
	{
		for (int const level : {0, 1, 9})
		{
			AdvancementTable::Level const & record = table->getLevel(level);
			// The sum is 0 only if every field is 0 here; records from a table with no rows come
			// back zeroed as well.
			EXPECT_EQ(record.firstValue + record.experienceToNextLevel + record.skillPoints + record.strengthGranted + record.dexterityGranted + record.intelligenceGranted, 0);
			EXPECT_FALSE(record.skill);
			EXPECT_TRUE(record.automaticSkills.empty());
		}
	}
	// A level that needs nothing: passed at once, up to the cap.
	EXPECT_EQ(empty->addExperience(1, 0.0f, 5.0f), std::make_pair(25, 0.0f));
	EXPECT_EQ(noFile->addExperience(1, 0.0f, 5.0f), std::make_pair(25, 0.0f));
	// No record at all: the level stays and nothing is earned.
	EXPECT_EQ(headerOnly->addExperience(3, 0.5f, 5.0f), std::make_pair(3, 0.0f));
	EXPECT_TRUE(headerOnly->getAutomaticSkillCounts(5).empty());
	// The only warning left is the header-only table's, given when it was made.
	EXPECT_EQ(m_errors.warnings().size(), 1u);
}

TEST_F(AdvancementTableTest, theAutomaticSkillCountsAddUpTheLevelsUpToTheOneAsked)
{
	// Automatic skills are running totals: level 4's "b|b" brings b to 3, and level 3 adds
	// nothing.
	std::shared_ptr<AdvancementTable const> const table = makeTable(row(1, 2, "", "a|b") + row(1, 3, "", "a") + row(1, 3) + row(1, 5, "", "b|b"));
	struct Case
	{
		int level;
		std::map<std::string, int32> counts;
	};
	Case const cases[] = {
		{0, {}},
		{1, {{"a", 1}, {"b", 1}}},
		{2, {{"a", 2}, {"b", 1}}},
		{3, {{"a", 2}, {"b", 1}}},
		{4, {{"a", 2}, {"b", 3}}},
		{9, {{"a", 2}, {"b", 3}}},
	};
	for (Case const & check : cases)
		EXPECT_EQ(text(table->getAutomaticSkillCounts(check.level)), check.counts) << check.level;
}

TEST_F(AdvancementTableTest, validationWarnsAboutEveryRefusedAutomaticSkill)
{
	// Every level's skill is granted before the first automatic one is checked.
	loadConfiguration("grantingSkillsOfAllLevels", 1.0f);
	writeRefusingSkills();
	std::shared_ptr<AdvancementTable const> const table = makeTable(
		row(1, 6, "skill/noranks.skl", "skill/noranks.skl|skill/requiresskill.skl|skill/requireslevel.skl|skill/ungranted.skl|skill/requiresflag.skl|skill/ok.skl")
		+ row(1, 7, "skill/requiresskill.skl", "skill/ok.skl") + row(1, 7, "skill/requireslevel.skl") + row(1, 7, "skill/requiresflag.skl") + row(1, 7, "skill/ok.skl"));
	table->validate();
	// Each refused skill warns once, in the column's order, and a summary warning closes the list.
	std::vector<std::string> const expected = {
		"advancement/test1.adv could not autogrant 'skill/noranks.skl' for playerLevel 1 because the skill is already at the maximum rank",
		"advancement/test1.adv could not autogrant 'skill/requiresskill.skl' for playerLevel 1 because the required skill is missing",
		"advancement/test1.adv could not autogrant 'skill/requireslevel.skl' for playerLevel 1 because the player is not at the right level",
		"advancement/test1.adv could not autogrant 'skill/ungranted.skl' for playerLevel 1 because the player skill is not granted",
		"advancement/test1.adv could not autogrant 'skill/requiresflag.skl' for playerLevel 1 because it requires a character flag",
		// The refused ones were not granted as the table asks.
		"advancement/test1.adv could not be verified",
	};
	EXPECT_EQ(m_errors.takeWarnings(), expected);

	// Three ranks granted one a level match the table; a fourth is above the skill's ranks.
	std::shared_ptr<AdvancementTable const> const matching = makeTable(row(1, 1, "skill/ok.skl", "skill/ok.skl") + row(1, 2, "", "skill/ok.skl") + row(1, 3, "", "skill/ok.skl"));
	matching->validate();
	EXPECT_TRUE(m_errors.takeWarnings().empty());
	std::shared_ptr<AdvancementTable const> const beyond = makeTable(row(1, 1, "skill/ok.skl", "skill/ok.skl") + row(1, 2, "", "skill/ok.skl") + row(1, 3, "", "skill/ok.skl") + row(1, 4, "", "skill/ok.skl"));
	beyond->validate();
	EXPECT_EQ(m_errors.takeWarnings(), (std::vector<std::string>{
		"advancement/test3.adv could not autogrant 'skill/ok.skl' for playerLevel 4 because the skill is already at the maximum rank",
		"advancement/test3.adv could not be verified",
	}));
}

TEST_F(AdvancementTableTest, validationChecksTheAutomaticSkillsAgainstThePointsWhenAutoAdvancementIsTheDefault)
{
	// The kit's option defaults to 1. Level 2 grants 2 points but one automatic skill.
	loadConfiguration("grantingSkillsOfAllLevels", 0.0f);
	writeRefusingSkills();
	// At level 2 the table grants 3 - 1 = 2 points but only one automatic skill, which gives the
	// single warning.
	std::shared_ptr<AdvancementTable const> const table = makeTable(row(1, 1, "skill/ok.skl", "skill/ok.skl") + row(1, 3, "", "skill/ok.skl") + row(1, 4, "", "skill/ok.skl"));
	table->validate();
	EXPECT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("advancement/test1.adv has insufficient autoskills at level 2 for skill points granted"), 1u);

	m_errors.clear();
	// With the default at 0, validate no longer compares the automatic skills with the points.
	loadAutoAdvancementDefault(0);
	table->validate();
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(AdvancementTableTest, withTheAllLevelsSwitchEveryLevelsSkillIsGrantedFirst)
{
	writeSkill("skill/one.skl", SkillFile::passive("One"));
	writeSkill("skill/two.skl", SkillFile::passive("Two"));
	std::shared_ptr<AdvancementTable const> const table = makeTable(row(1, 1, "skill/one.skl", "skill/two.skl") + row(1, 2, "skill/two.skl", "skill/one.skl"));

	// Level 1 asks for the skill that level 2 grants.
	loadConfiguration("grantingSkillsOfAllLevels", 0.0f);
	table->validate();
	EXPECT_EQ(m_errors.takeWarnings(), (std::vector<std::string>{
		"advancement/test1.adv could not autogrant 'skill/two.skl' for playerLevel 1 because the player skill is not granted",
		"advancement/test1.adv could not be verified",
	}));

	// With the switch on, both levels' skills are granted first, so every automatic skill is
	// allowed.
	loadConfiguration("grantingSkillsOfAllLevels", 1.0f);
	ASSERT_TRUE(SharedGameConfig::isGrantingSkillsOfAllLevels());
	table->validate();
	EXPECT_TRUE(m_errors.takeWarnings().empty());
}

// Writes the advancement and attribute fuzz target's seeds into QM_WRITE_ADVANCEMENT_CORPUS:
// the byte that chooses the kind (even advancement, odd attribute), then the table.
TEST(AdvancementTableFuzzCorpus, writeAdvancementSeeds)
{
	char const * const directory = getenv("QM_WRITE_ADVANCEMENT_CORPUS");
	// Skips unless the directory is named, so ordinary runs write nothing.
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ADVANCEMENT_CORPUS not set";
	// The seeds cover a short row, fewer columns than the header, negative values, an experience
	// near the int32 maximum, and an attribute row with a fractional field.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"advancement-levels", '\0' + cs_header + row(100, 1, "skill/slash.skl", "a|b|a") + row(200, 2) + row(0, 4, "", "c")},
		{"advancement-header-only", '\0' + cs_header},
		{"advancement-empty", std::string(1, '\0')},
		{"advancement-short-row", '\0' + cs_header + "1\t2\n"},
		{"advancement-few-columns", std::string(1, '\0') + "a\tb\n1\t2\n"},
		{"advancement-negative", '\0' + cs_header + row(-100, -1, "", "|") + row(2147483600, 0)},
		{"attribute-rows", std::string(1, '\1') + "a\tb\tc\td\te\tf\tg\th\n1\t2\t3\t4\t2.5\t6\t7\t8\n"},
		{"attribute-header-only", std::string(1, '\1') + "a\tb\tc\td\te\tf\tg\th\n"},
		{"attribute-few-columns", std::string(1, '\1') + "a\tb\n1\t2\n"},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
