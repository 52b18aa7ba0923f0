/*
 * Tests the shared game configuration loader against files built by hand from their layout. The
 * fixture installs the engine over a test data kit and adds the configuration to the initialize
 * chain, and load() reruns entry 0 on whatever file was last written. A table of the 44 DATA
 * values pairs each writer with the text its accessor must answer, so one helper builds a test or
 * default file and another checks every accessor at once. Loads either replace state, merge newbie
 * dungeons, or are refused and keep the previous state.
 */
#include "shared/core/SharedGameConfig.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/Exception.h"

#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/AnswerText.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace SharedGameConfigTestScope
{

namespace SharedGameConfigTestNamespace
{
	// The path the configuration is read from; the warning and fatal texts below quote the same
	// path.
	char const * const cs_fileName = "system/shared_game_config.xml";

	using AnswerText::text;

	// One value of the "DATA" chunk: the accessor that answers it, the value the test file
	// gives and the default as the file would give it (both written as the layout types the
	// field), what the accessor answers for the test file and what it answers by default.
	// The test values differ from the defaults and, but for the switches, from each other.
	struct Field
	{
		// Shown in failure messages and used by makeFile to pick out field 19 for the loadout
		// override; the numbers run 1 to 44 in file order.
		int number;
		char const * accessor;
		// Each writer appends exactly one value in the field's layout type, so a writer that wrote
		// two values would shift every later field of DATA.
		void (*writeTest)(DataFileBuilder & tree);
		void (*writeDefault)(DataFileBuilder & tree);
		// Calls the accessor and turns its result into text, so booleans, numbers and strings all
		// compare as strings against testAnswer or defaultAnswer.
		std::string (*answer)();
		std::string testAnswer;
		std::string defaultAnswer;
	};

// Builds one Field per row: #accessor keeps the accessor's name for messages, the two lambdas call
// the builder method named by type with the test or default value, and the third lambda calls the
// accessor.
#define FIELD(number, type, testValue, defaultValue, accessor, testAnswer, defaultAnswer) \
	Field{number, #accessor, [](DataFileBuilder & tree) { tree.type(testValue); }, [](DataFileBuilder & tree) { tree.type(defaultValue); }, \
		[] { return text(SharedGameConfig::accessor()); }, text(testAnswer), text(defaultAnswer)}

	std::vector<Field> const & getFields()
	{
		// Built once on first call and shared by every test. The row order is the order makeFile
		// writes DATA, so it must follow the file layout. Field 19 uses 119 rather than 1019
		// because the loadout count is bounded to 0..256 with a warning, and a larger value would
		// break the no-warning checks.
		static std::vector<Field> const fields{
			FIELD(1, i8, 0, 1, isAccountVerificationSupported, false, true),
			// Any non-zero value is true.
			FIELD(2, i8, -3, 0, isGrantingSkillsOfAllLevels, true, false),
			FIELD(3, i8, 0, 1, isAutoAttackEnabled, false, true),
			FIELD(4, i32, 1004, 5, getAttributePointsPerLevel, 1004, 5),
			FIELD(5, i32, 1005, 25, getMaximumLevel, 1005, 25),
			FIELD(6, i32, 1006, 5, getJoinLevelRange, 1006, 5),
			FIELD(7, i32, 1007, 9999999, getMaximumCash, 1007, 9999999),
			FIELD(8, i32, 1008, 9999, getMaximumHealthPotions, 1008, 9999),
			FIELD(9, i32, 1009, 9999, getMaximumManaPotions, 1009, 9999),
			FIELD(10, i32, 1010, 3, getMaximumActiveQuests, 1010, 3),
			FIELD(11, i32, 1011, 250, getMaximumAuctionSlots, 1011, 250),
			FIELD(12, i32, 1012, 250, getMaximumInventorySlots, 1012, 250),
			FIELD(13, i32, 1013, 250, getMaximumStashSlots, 1013, 250),
			FIELD(14, i32, 1014, 5, getRemovedItemHistorySize, 1014, 5),
			FIELD(15, i32, 1015, 12, getNumberOfSkillSlots, 1015, 12),
			FIELD(16, i32, 1016, 4, getMaximumTradeItems, 1016, 4),
			FIELD(17, i32, 1017, 2, getRespecAttributePointsPlatinumCost, 1017, 2),
			FIELD(18, i32, 1018, 10, getCustomizationPlatinumCost, 1018, 10),
			FIELD(19, i32, 119, 4, getNumberOfLoadouts, 119, 4),
			FIELD(20, i32, 1020, 4, getNumberOfAttributeBuilds, 1020, 4),
			FIELD(21, i32, -1021, 3, getNoExperienceLevelDifference, -1021, 3),
			FIELD(22, i32, 1022, 2, getRespecSkillPointsPlatinumCost, 1022, 2),
			FIELD(23, i32, 1023, 1, getRevivePlatinumCost, 1023, 1),
			FIELD(24, i32, 1024, 5, getRevengePlatinumCost, 1024, 5),
			FIELD(25, i32, 1025, 240, getMaximumChatLength, 1025, 240),
			FIELD(26, i32, 1026, 0, getLevelRequirementAllowance, 1026, 0),
			FIELD(27, i32, 1027, 3, getMaximumReferrals, 1027, 3),
			FIELD(28, i32, 1028, 5, getDefaultIterationBuyOffPrice, 1028, 5),
			FIELD(29, i32, 1029, 5, getDefaultTimerBuyOffPrice, 1029, 5),
			FIELD(30, i32, 1030, 5, getDefaultPlayerLimit, 1030, 5),
			// Degrees in the file, radians answered.
			FIELD(31, f32, 90.0f, 0.0f, getTurnSlowdownMinimumAngle, 1.5707964f, 0.0f),
			FIELD(32, f32, 180.0f, 45.0f, getTurnSlowdownMaximumAngle, 3.1415927f, 0.7853982f),
			FIELD(33, f32, 33.5f, 0.0f, getTurnSlowdownSpeedFactor, 33.5f, 0.0f),
			FIELD(34, i8, 0, 1, isTargetSelectedBeforeAttack, false, true),
			FIELD(35, f32, 35.5f, 0.05f, getAuctionListingFeeRate, 35.5f, 0.05f),
			FIELD(36, str, "name 36", "abilityeffect/system/leash.aet", getLeashAbilityEffect, "name 36", "abilityeffect/system/leash.aet"),
			FIELD(37, f32, 37.5f, 0.3f, getChargeEffectDelay, 37.5f, 0.3f),
			FIELD(38, str, "name 38", "", getHudAbilityName, "name 38", ""),
			FIELD(39, str, "text 39 %DPS%", "", getWeaponDescriptionFormat, "text 39 %DPS%", ""),
			FIELD(40, str, "text 40 %MISSION_NAME%", "", getMissionGoalDescriptionFormat, "text 40 %MISSION_NAME%", ""),
			FIELD(41, f32, 41.5f, 0.5f, getReducedCashRewardMultiplier, 41.5f, 0.5f),
			FIELD(42, f32, 42.5f, 0.0f, getReducedExperienceRewardMultiplier, 42.5f, 0.0f),
			FIELD(43, i8, 1, 0, isMissionGoalSequenceEnabled, true, false),
			FIELD(44, str, "name 44", "last_checkpoint", getLastCheckpointName, "name 44", "last_checkpoint"),
		};
		return fields;
	}

#undef FIELD

	// The chunks after "DATA", as a test gives them.
	struct Lists
	{
		// Each string becomes one tag of the RCHP chunk; a tag that is not four characters is
		// refused as fatal, as the failure test shows.
		std::vector<std::string> dungeonTags;
		// Written to STGP under the same four-character rule.
		std::vector<std::string> secondTags;
		// Each pair is written as two i32 values into AUCT; the single default pair makes every
		// written file differ from the built-in default of {86400, 1000}.
		std::vector<std::pair<int32, int32>> auctionDurations{{3600, 10}};
		// Written to REGN; a load replaces the answered regions with exactly this list.
		std::vector<std::string> regions;
		// {key, second name, dungeon name}.
		std::vector<std::array<std::string, 3>> newbies{{"newbie", "second", "dungeon/newbie.dng"}};
	};

	// Chooses which of each Field's two writers makeFile calls.
	enum class Values
	{
		Test,
		Default
	};

	// The file written by hand from its layout; "DATA" holds the first valueCount values.
	// A loadout count given replaces field 19's.
	DataFileBuilder makeFile(Lists const & lists, Values const values = Values::Test, std::string const & version = "0044", size_t const valueCount = 44, int32 const * const loadouts = nullptr)
	{
		DataFileBuilder tree;
		// SHCF holds a form named by the version, which holds the six chunks; the three end()
		// calls at the close shut the last chunk and both forms. Every chunk is written even when
		// its list is empty.
		tree.form("SHCF").form(version).chunk("DATA");
		// With valueCount 20, DATA stops after field 20 and the reader runs short, which the
		// failure test expects to raise FormatErrorException.
		for (size_t i = 0; i < valueCount; ++i)
		{
			// The override wins over both Values choices, so the loadout test varies field 19
			// alone while every other field keeps its test value.
			if (loadouts && getFields()[i].number == 19)
				tree.i32(*loadouts);
			else
				(values == Values::Test ? getFields()[i].writeTest : getFields()[i].writeDefault)(tree);
		}
		// Each end() closes the chunk before the next one opens, which keeps the chunks in the
		// order RCHP, STGP, AUCT, REGN, NOOB.
		tree.end().chunk("RCHP");
		for (std::string const & tag : lists.dungeonTags)
			tree.str(tag);
		tree.end().chunk("STGP");
		for (std::string const & tag : lists.secondTags)
			tree.str(tag);
		tree.end().chunk("AUCT");
		for (auto const & duration : lists.auctionDurations)
			tree.i32(duration.first).i32(duration.second);
		tree.end().chunk("REGN");
		for (std::string const & region : lists.regions)
			tree.str(region);
		tree.end().chunk("NOOB");
		// Each newbie entry is three strings in a row, key first, then the second name, then the
		// dungeon.
		for (auto const & newbie : lists.newbies)
			tree.str(newbie[0]).str(newbie[1]).str(newbie[2]);
		tree.end().end().end();
		return tree;
	}

	// isNewbieDungeon takes the checksum of a dungeon's name, so the tests pass names through
	// Crc::calculate.
	uint32 crc(char const * const name)
	{
		return Crc::calculate(name);
	}

	// Turns the loaded CrcString regions into text so a whole list, order included, compares in
	// one EXPECT_EQ.
	std::vector<std::string> describeRegions()
	{
		std::vector<std::string> regions;
		for (CrcString const & region : SharedGameConfig::getRegions())
			regions.push_back(text(region));
		return regions;
	}

	// The engine over a kit, with the configuration the only entry of the game's chain.
	class SharedGameConfigTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The engine goes first, and the chain is installed before the configuration adds the
			// entry that load() runs as index 0.
			m_kit.installEngine();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
		}

		void TearDown() override
		{
			// Returns the configuration to its defaults and removes its chain entry, as the exit
			// chain test checks, so no test sees another's load.
			ExitChain::run();
		}

		void write(DataFileBuilder const & file)
		{
			// Always the IFF encoding; the two-encoding test writes XML through m_kit directly.
			m_kit.writeFile(cs_fileName, file.toIff());
		}

		static void load()
		{
			// Each call reloads the file as it stands now; what an earlier load left stays
			// wherever the new file is refused or merges.
			ProjectInitializeChain::runEntry(0);
		}

		// testValues picks which expected text every accessor must give; a mismatch names the
		// field's number and accessor.
		static void expectEveryAnswer(bool const testValues)
		{
			for (Field const & field : getFields())
				EXPECT_EQ(field.answer(), testValues ? field.testAnswer : field.defaultAnswer) << field.number << " " << field.accessor;
		}

		// Declared before m_kit, so it is constructed first and destroyed last, outliving the kit.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace SharedGameConfigTestNamespace;

TEST_F(SharedGameConfigTest, withoutTheFileEveryAccessorAnswersItsDefault)
{
	// With the file removed, the engine warns that it is not found, yet the load completes;
	// nothing is read, so every answer is the built-in default.
	m_kit.removeFile(cs_fileName);
	load();
	EXPECT_TRUE(m_errors.hasWarningContaining("[system/shared_game_config.xml] not found"));
	expectEveryAnswer(false);
	EXPECT_EQ(SharedGameConfig::getAuctionDurations(), (std::vector<SharedGameConfig::AuctionDuration>{{86400, 1000}}));
	EXPECT_TRUE(SharedGameConfig::getDungeonObjectPropertyTags().empty());
	EXPECT_TRUE(SharedGameConfig::getSecondTags().empty());
	EXPECT_TRUE(SharedGameConfig::getRegions().empty());
	// Zero and 0xffffffff probe the edges of the checksum range; with no file, no newbie dungeon
	// is known, not even the one the default Lists would give.
	for (uint32 const dungeon : {0u, crc("dungeon/newbie.dng"), crc("dungeon/tutorial.dng"), 0xffffffffu})
		EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(dungeon)) << dungeon;
}

TEST_F(SharedGameConfigTest, everyValueIsReadIntoItsOwnFieldInEveryEncoding)
{
	Lists lists;
	lists.dungeonTags = {"abcd", "wxyz"};
	lists.secondTags = {"STG1", "stg2", "STG3"};
	lists.auctionDurations = {{3600, 10}, {86400, -20}, {604800, 2147483647}};
	lists.regions = {"north", "south", "east"};
	// Built once and encoded twice; the XML load follows the IFF load with no exit in between, and
	// must still answer the same values.
	DataFileBuilder const file = makeFile(lists);
	for (bool const xml : {false, true})
	{
		SCOPED_TRACE(xml ? "XML" : "IFF");
		m_kit.writeFile(cs_fileName, xml ? file.toXml() : file.toIff());
		load();
		expectEveryAnswer(true);
		// Besides the text comparison, the degree-to-radian conversion is checked as a number: 90
		// degrees gives about 1.5707964 and 180 gives about 3.1415927, within 1e-6.
		EXPECT_NEAR(SharedGameConfig::getTurnSlowdownMinimumAngle(), 1.5707964f, 1.0e-6f);
		EXPECT_NEAR(SharedGameConfig::getTurnSlowdownMaximumAngle(), 3.1415927f, 1.0e-6f);

		// The first character in the low byte.
		ASSERT_EQ(SharedGameConfig::getDungeonObjectPropertyTags().size(), 2u);
		EXPECT_EQ(SharedGameConfig::getDungeonObjectPropertyTags()[0] & 0xffu, static_cast<uint32>('a'));
		EXPECT_EQ(SharedGameConfig::getDungeonObjectPropertyTags()[0], makeTag("abcd"));
		EXPECT_EQ(SharedGameConfig::getDungeonObjectPropertyTags()[1], makeTag("wxyz"));
		EXPECT_EQ(SharedGameConfig::getSecondTags(), (std::vector<Tag>{makeTag("STG1"), makeTag("stg2"), makeTag("STG3")}));
		// The durations come back exactly as written: -20 and 2147483647 are kept.
		EXPECT_EQ(SharedGameConfig::getAuctionDurations(), (std::vector<SharedGameConfig::AuctionDuration>{{3600, 10}, {86400, -20}, {604800, 2147483647}}));
		EXPECT_EQ(describeRegions(), (std::vector<std::string>{"north", "south", "east"}));
		EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(crc("dungeon/newbie.dng")));
		// The key and the second name are not dungeons.
		EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(crc("newbie")));
		EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(crc("second")));
	}
	// Neither encoding may warn, which also shows field 19's 119 lies inside the loadout bound.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(SharedGameConfigTest, theLoadoutCountIsBoundedToZeroTo256WithAWarning)
{
	struct Case
	{
		int32 given;
		int32 answered;
		char const * warning;
	};
	// The bounds are inclusive: 256 and 0 pass without a warning, while 257 and 2147483647 become
	// 256 and -1 becomes 0, each with one warning naming the given and the used count.
	Case const cases[] = {
		{2147483647, 256, "SharedGameConfig: numberOfLoadouts 2147483647 is outside 0..256; 256 are used"},
		{257, 256, "SharedGameConfig: numberOfLoadouts 257 is outside 0..256; 256 are used"},
		{-1, 0, "SharedGameConfig: numberOfLoadouts -1 is outside 0..256; 0 are used"},
		{256, 256, nullptr},
		{0, 0, nullptr},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.given);
		// Warnings pile up across rows of one test, so each row counts only what its own load
		// added.
		size_t const warningsBefore = m_errors.warnings().size();
		// Every other field keeps its test value; only field 19 carries row.given.
		write(makeFile(Lists(), Values::Test, "0044", 44, &row.given));
		load();
		EXPECT_EQ(SharedGameConfig::getNumberOfLoadouts(), row.answered);
		EXPECT_EQ(m_errors.warnings().size() - warningsBefore, row.warning ? 1u : 0u);
		if (row.warning)
		{
			EXPECT_TRUE(m_errors.hasWarningContaining(row.warning));
		}
	}
}

TEST_F(SharedGameConfigTest, newbieDungeonsMergeAcrossLoadsWhileTheListsAreReplaced)
{
	Lists first;
	first.regions = {"north", "south", "east"};
	first.dungeonTags = {"abcd"};
	// Newbie entries merge by key: "dropped" is absent from the second file yet its dungeon stays
	// known, while "changed" moves from old.dng to new.dng.
	first.newbies = {{"dropped", "", "dungeon/kept.dng"}, {"changed", "", "dungeon/old.dng"}};
	write(makeFile(first));
	load();

	Lists second;
	second.regions = {"west"};
	// A repeated key takes the last values.
	second.newbies = {{"changed", "", "dungeon/new.dng"}, {"twice", "", "dungeon/first.dng"}, {"twice", "x", "dungeon/last.dng"}};
	write(makeFile(second));
	load();

	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(crc("dungeon/kept.dng")));
	EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(crc("dungeon/old.dng")));
	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(crc("dungeon/new.dng")));
	EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(crc("dungeon/first.dng")));
	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(crc("dungeon/last.dng")));
	// Regions and dungeon tags are replaced whole: the second file's one region stands alone, and
	// its empty tag list empties the tags.
	EXPECT_EQ(describeRegions(), (std::vector<std::string>{"west"}));
	EXPECT_TRUE(SharedGameConfig::getDungeonObjectPropertyTags().empty());
}

TEST_F(SharedGameConfigTest, aFileThatFailsLeavesTheLastGoodLoadInForce)
{
	Lists good;
	good.regions = {"north", "south"};
	good.dungeonTags = {"abcd"};
	good.newbies = {{"newbie", "", "dungeon/good.dng"}};
	// The good load carries test values, so expectEveryAnswer(true) after each refused file shows
	// nothing of that file was taken.
	write(makeFile(good));
	load();

	// Every value of the bad files would change what the good one gave.
	Lists other;
	other.regions = {"west"};
	other.dungeonTags = {"wxyz"};
	other.auctionDurations = {{1, 2}, {3, 4}};
	other.newbies = {{"newbie", "", "dungeon/bad.dng"}, {"more", "", "dungeon/more.dng"}};
	// Copies of other that differ in one bad list only, so the fatal report comes from that list.
	Lists badTag = other;
	badTag.dungeonTags = {"wxyz", "abc"};
	Lists badSecondTag = other;
	badSecondTag.secondTags = {"abcde"};

	struct Case
	{
		char const * name;
		DataFileBuilder file;
		// A fatal report holding this text; none for the reader's format error.
		char const * fatal;
	};
	// The first three cases are fatal reports caught by EXPECT_FATAL, and the cut DATA chunk
	// raises FormatErrorException instead. Every bad file has default values, a new region, tag,
	// durations and newbie entries, so taking any part of one would show.
	std::vector<Case> const cases = {
		{"unknown version", makeFile(other, Values::Default, "0043"), "[system/shared_game_config.xml] unknown version tag 0043, path=["},
		{"three-character tag", makeFile(badTag, Values::Default), "Invalid string passed to ConvertTagToString(abc)."},
		{"five-character second tag", makeFile(badSecondTag, Values::Default), "Invalid string passed to ConvertTagToString(abcde)."},
		{"DATA cut after value 20", makeFile(other, Values::Default, "0044", 20), nullptr},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		write(c.file);
		if (c.fatal)
			EXPECT_FATAL(load(), c.fatal);
		else
			EXPECT_THROW(load(), FormatErrorException);

		// The whole previous load must still answer after each refused file, newbie dungeons
		// included, although those otherwise merge.
		expectEveryAnswer(true);
		EXPECT_EQ(describeRegions(), (std::vector<std::string>{"north", "south"}));
		EXPECT_EQ(SharedGameConfig::getDungeonObjectPropertyTags(), std::vector<Tag>{makeTag("abcd")});
		EXPECT_EQ(SharedGameConfig::getAuctionDurations(), (std::vector<SharedGameConfig::AuctionDuration>{{3600, 10}}));
		EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(crc("dungeon/good.dng")));
		EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(crc("dungeon/bad.dng")));
		EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(crc("dungeon/more.dng")));
	}

	// A missing file keeps the values too, with the file system's warning.
	m_kit.removeFile(cs_fileName);
	load();
	EXPECT_TRUE(m_errors.hasWarningContaining("[system/shared_game_config.xml] not found"));
	expectEveryAnswer(true);
	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(crc("dungeon/good.dng")));
}

TEST_F(SharedGameConfigTest, aFileWithoutNewbieDungeonsIsFatalWhenNoneIsKnownYet)
{
	Lists lists;
	lists.regions = {"north"};
	// NOOB is empty and no newbie dungeon is known yet, so the load is refused as fatal.
	lists.newbies.clear();
	write(makeFile(lists));
	EXPECT_FATAL(load(), "No newbie dungeon templates specified in system/shared_game_config.xml.");
	// Nothing of the refused file is taken.
	expectEveryAnswer(false);
	EXPECT_TRUE(SharedGameConfig::getRegions().empty());

	// Once one is known, a file without any keeps it.
	write(makeFile(Lists()));
	load();
	write(makeFile(lists));
	load();
	EXPECT_EQ(describeRegions(), (std::vector<std::string>{"north"}));
	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(crc("dungeon/newbie.dng")));
}

TEST_F(SharedGameConfigTest, theExitChainBringsTheDefaultsBack)
{
	Lists lists;
	lists.regions = {"north"};
	lists.dungeonTags = {"abcd"};
	write(makeFile(lists));
	load();
	// Run by hand inside the test; TearDown runs the exit chain a second time afterwards.
	ExitChain::run();
	expectEveryAnswer(false);
	EXPECT_EQ(SharedGameConfig::getAuctionDurations(), (std::vector<SharedGameConfig::AuctionDuration>{{86400, 1000}}));
	EXPECT_TRUE(SharedGameConfig::getDungeonObjectPropertyTags().empty());
	EXPECT_TRUE(SharedGameConfig::getRegions().empty());
	EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(crc("dungeon/newbie.dng")));
	// The exit also takes the configuration's entry out of the initialize chain.
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), 0);
}

TEST_F(SharedGameConfigTest, theStarterKitsFileHoldsTheDefaultsARegionAndANewbieDungeon)
{
	// makeConfiguration already returns the encoded bytes, so no DataFileBuilder is used.
	m_kit.writeFile(cs_fileName, SharedGameKitFiles::makeConfiguration());
	load();
	EXPECT_TRUE(m_errors.warnings().empty());
	// Every default but the heads-up display's static ability, the kit's own.
	for (Field const & field : getFields())
		EXPECT_EQ(field.answer(), field.number == 38 ? std::string(SampleKitFiles::cms_powerAbilityName) : field.defaultAnswer) << field.number << " " << field.accessor;
	EXPECT_EQ(SharedGameConfig::getAuctionDurations(), (std::vector<SharedGameConfig::AuctionDuration>{{86400, 1000}}));
	// The kit's file carries one region, "default", and the newbie dungeon dungeon/tutorial.dng.
	EXPECT_EQ(describeRegions(), std::vector<std::string>{"default"});
	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(crc("dungeon/tutorial.dng")));
}

// Writes the configuration's and the game event table's seeds of the shared game tables' fuzz
// target into QM_WRITE_SHARED_GAME_TABLES_CORPUS: a first byte that chooses the file (0 the
// configuration, 1 the game event table), then the file; the first byte alone for no file.
TEST(SharedGameTablesFuzzCorpus, writeConfigurationAndGameEventSeeds)
{
	// Files are written only when the variable names a directory; otherwise the test is skipped.
	char const * const directory = getenv("QM_WRITE_SHARED_GAME_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_SHARED_GAME_TABLES_CORPUS not set";

	Lists full;
	full.dungeonTags = {"abcd", "wxyz"};
	full.secondTags = {"STG1"};
	full.auctionDurations = {{3600, 10}, {86400, -20}, {604800, 2147483647}};
	full.regions = {"north", "south", "east"};
	// The repeated key "twice" from the merge test goes into the corpus too, with the last entry's
	// dungeon being newbie.dng.
	full.newbies = {{"changed", "", "dungeon/new.dng"}, {"twice", "", "dungeon/first.dng"}, {"twice", "x", "dungeon/newbie.dng"}};
	Lists badTag = full;
	// A three-character tag, refused as fatal as in the failure test.
	badTag.dungeonTags = {"abc"};
	Lists noNewbies = full;
	noNewbies.newbies.clear();
	DataFileBuilder gameEvents;
	// A GEVT form with version chunk 0000 holding four strings, one of them empty; the form below
	// uses 0001 for an unknown version.
	gameEvents.form("GEVT").chunk("0000").str("b").str("").str("a").str("c").end().end();
	DataFileBuilder gameEventsUnknown;
	gameEventsUnknown.form("GEVT").chunk("0001").str("a").end().end();
	// The files read whole hold the defaults and the refused ones the test values, so that a
	// refused file that changed the configuration shows whatever came before it. The file
	// without newbie dungeons is refused only while none is known, so it holds the defaults.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"config-iff", '\0' + makeFile(full, Values::Default).toIff()},
		{"config-xml", '\0' + makeFile(full, Values::Default).toXml()},
		{"config-iff2", '\0' + makeFile(full, Values::Default).toIff2()},
		{"config-defaults", '\0' + makeFile(Lists(), Values::Default).toIff()},
		{"config-kit", '\0' + SharedGameKitFiles::makeConfiguration()},
		{"config-unknown-version", '\0' + makeFile(full, Values::Test, "0043").toIff()},
		{"config-bad-tag", '\0' + makeFile(badTag, Values::Test).toIff()},
		{"config-no-newbies", '\0' + makeFile(noNewbies, Values::Default).toIff()},
		{"config-cut-after-20", '\0' + makeFile(full, Values::Test, "0044", 20).toIff()},
		{"config-missing", std::string(1, '\0')},
		{"gameevents", '\1' + gameEvents.toIff()},
		{"gameevents-xml", '\1' + gameEvents.toXml()},
		{"gameevents-unknown-version", '\1' + gameEventsUnknown.toIff()},
		{"gameevents-missing", std::string(1, '\1')},
	};
	// Each seed is its selector byte prepended to the file's bytes; std::string(1, '\0') gives the
	// selector alone, since a lone char is not a string. FuzzSeeds::write answers whether every
	// seed was written and fills failedPath, which the failure message prints.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
}
