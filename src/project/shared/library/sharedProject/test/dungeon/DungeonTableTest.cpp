// The dungeon table read from hand-written files of every version: the fields, the computed
// player limit of the old versions, the look-ups and predicates, the player-versus-player
// level range, the fatal errors, and a file that fails part-way leaving the previous rows.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/object/Object.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/DungeonTableFiles.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace DungeonTableTestNamespace
{
	using DungeonTableFiles::Row;
	using DungeonTableFiles::row;

	// A row whose values all differ.
	Row fullRow()
	{
		// The values differ from one another and from the defaults, so a field read into the wrong
		// place or left unread shows up.
		Row r = row("dungeon/crypt.dng", 3, "north");
		r.displayName = "The Crypt";
		r.spareNameA = "spare_a";
		r.purchaseRequiredCharacterFlag = "crypt_bought";
		r.checkpointCharacterFlag = "crypt_checkpoint";
		r.checkpointSpawnLocation = "spawn_middle";
		r.checkpointImage = "image/crypt.tex";
		r.spareNameB = "spare_b";
		r.followupDungeon = "dungeon/next.dng";
		r.minimumAiLevel = 4;
		r.maximumAiLevel = 9;
		r.storyPage = "ui/story.uip";
		r.cutscene = "cutscene/crypt.cut";
		r.introClientEffect = "clienteffect/intro.cef";
		r.hudPage = "ui/hud.uip";
		r.ambientSound = "sound/drip.snd";
		r.musicSound = "sound/theme.snd";
		r.visible = false;
		r.playerLimit = 7;
		r.arenaMaximumScore = 30;
		r.purchaseVendorFileName = "vendor/crypt.vnd";
		r.purchaseItemFileName = "item/crypt.itm";
		r.allowKillCompletion = false;
		r.allowFlagCompletion = false;
		r.continuousKillsMinimum = 1.5f;
		r.continuousKillsMaximum = 2.5f;
		r.continuousKillsTimerLength = 3.5f;
		r.continuousKillsTimerPenalty = 4.5f;
		r.continuousKillsAchievedEffect = "abilityeffect/streak.aet";
		r.continuousKillsRadius = 5.5f;
		r.lobbyIcon = "icon/lobby.tex";
		r.lobbyDescription = {"first line", "second line"};
		r.fictionIcon = "icon/fiction.tex";
		r.fictionDescription = {"once"};
		return r;
	}

	std::vector<std::string> texts(std::vector<CrcString> const & names)
	{
		std::vector<std::string> result;
		for (CrcString const & name : names)
			result.push_back(name.getStdString());
		return result;
	}

	// Answers GetLevelQuery for one object with a fixed level for as long as it lives. The
	// destructor unsubscribes the same this the constructor subscribed, and copying is deleted so
	// each subscription has a single owner.
	class LevelAnswer
	{
	public:
		explicit LevelAnswer(Object & object, int32 const level) : m_object(object), m_level(level) { GetLevelQuery::get().subscribe(m_object, this, &LevelAnswer::answer); }
		~LevelAnswer() { GetLevelQuery::get().unsubscribe(m_object, this, &LevelAnswer::answer); }
		LevelAnswer(LevelAnswer const &) = delete;
		LevelAnswer & operator=(LevelAnswer const &) = delete;
		int32 answer() { return m_level; }

	private:
		// Held by reference, so the object must outlive the answer.
		Object & m_object;
		int32 m_level;
	};

	// SetUp writes a category table in which "north" recommends level 12, then runs entries 0 and
	// 1. Configuration and categories are therefore in place before any test reads dungeons
	// through entry 2.
	class DungeonTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			DungeonCategoryTable::install();
			DungeonTable::install();
			m_kit.writeFile(DungeonTableFiles::cms_categoryTableName, DungeonTableFiles::makeCategoryTable({{"north", "", "", 12}}).toIff());
			ProjectInitializeChain::runEntry(0);
			ProjectInitializeChain::runEntry(1);
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Entry 0 is the configuration, 1 the categories, 2 the dungeons.
		void load(std::string const & version, std::vector<Row> const & rows, bool const xml = false)
		{
			// Builds the dungeon table for the given version tag, writes it as IFF or XML, and
			// reruns entry 2 only.
			DataFileBuilder const table = DungeonTableFiles::makeDungeonTable(version, rows);
			m_kit.writeFile(DungeonTableFiles::cms_dungeonTableName, xml ? table.toXml() : table.toIff());
			ProjectInitializeChain::runEntry(2);
		}

		// Rewrites the configuration with one value changed and rereads it through entry 0.
		void loadConfiguration(char const * const name, float const value)
		{
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging(name, value));
			ProjectInitializeChain::runEntry(0);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace DungeonTableTestNamespace;

TEST_F(DungeonTableTest, everyVersionReadsItsFieldsAndKeepsTheDefaultsOfTheOthers)
{
	// Covers versions "0016" to "0021" in both formats; "00" + std::to_string(16) gives "0016".
	for (int version = 16; version <= 21; ++version)
		for (bool const xml : {false, true})
		{
			std::string const tag = "00" + std::to_string(version);
			SCOPED_TRACE(tag + (xml ? " XML" : " IFF"));
			load(tag, {fullRow(), row("dungeon/second.dng", 0)}, xml);
			ASSERT_EQ(DungeonTable::getRows().size(), 2u);
			DungeonTable::Dungeon const & d = DungeonTable::getRows()[0];
			EXPECT_EQ(d.getName(), CrcString("dungeon/crypt.dng"));
			EXPECT_EQ(d.getCategoryName(), CrcString("north"));
			EXPECT_EQ(d.getDisplayName(), "The Crypt");
			EXPECT_EQ(d.getSpareNameA(), CrcString("spare_a"));
			EXPECT_EQ(d.getPurchaseRequiredCharacterFlag(), CrcString("crypt_bought"));
			// Fields come in by version: cutscene from 17, purchase files from 18, kill streak
			// values from 20, checkpoint fields from 21. Older versions keep the empty or zero
			// defaults.
			bool const checkpoint = version >= 21;
			EXPECT_EQ(d.getCheckpointCharacterFlag(), checkpoint ? CrcString("crypt_checkpoint") : CrcString());
			EXPECT_EQ(d.getCheckpointSpawnLocation(), checkpoint ? CrcString("spawn_middle") : CrcString());
			EXPECT_EQ(d.getCheckpointImage(), checkpoint ? CrcString("image/crypt.tex") : CrcString());
			EXPECT_EQ(d.getSpareNameB(), CrcString("spare_b"));
			EXPECT_EQ(d.getFollowupDungeon(), CrcString("dungeon/next.dng"));
			EXPECT_EQ(d.getMinimumAiLevel(), 4);
			EXPECT_EQ(d.getMaximumAiLevel(), 9);
			EXPECT_EQ(d.getStoryPage(), CrcString("ui/story.uip"));
			EXPECT_EQ(d.getCutscene(), version >= 17 ? CrcString("cutscene/crypt.cut") : CrcString());
			EXPECT_EQ(d.getIntroClientEffect(), CrcString("clienteffect/intro.cef"));
			EXPECT_EQ(d.getHudPage(), CrcString("ui/hud.uip"));
			EXPECT_EQ(d.getAmbientSound(), CrcString("sound/drip.snd"));
			EXPECT_EQ(d.getMusicSound(), CrcString("sound/theme.snd"));
			EXPECT_FALSE(d.isVisible());
			EXPECT_EQ(d.getType(), 3);
			// Before "0019" a type-3 row outside the newbie list holds 5.
			EXPECT_EQ(d.getPlayerLimit(), version >= 19 ? 7 : 5);
			EXPECT_EQ(d.getArenaMaximumScore(), 30);
			bool const purchase = version >= 18;
			EXPECT_EQ(d.getPurchaseVendorFileName(), purchase ? CrcString("vendor/crypt.vnd") : CrcString());
			EXPECT_EQ(d.getPurchaseItemFileName(), purchase ? CrcString("item/crypt.itm") : CrcString());
			// Before 18 the purchase files are empty, so no purchase is required, and the
			// completion flags are not read and stay true. From 18 on, fullRow's false values are
			// read.
			EXPECT_EQ(d.isPurchaseRequired(), purchase);
			EXPECT_EQ(d.isKillCompletionAllowed(), !purchase);
			EXPECT_EQ(d.isFlagCompletionAllowed(), !purchase);
			bool const kills = version >= 20;
			EXPECT_EQ(d.getContinuousKillsMinimum(), kills ? 1.5f : 0.0f);
			EXPECT_EQ(d.getContinuousKillsMaximum(), kills ? 2.5f : 0.0f);
			EXPECT_EQ(d.getContinuousKillsTimerLength(), kills ? 3.5f : 0.0f);
			EXPECT_EQ(d.getContinuousKillsTimerPenalty(), kills ? 4.5f : 0.0f);
			EXPECT_EQ(d.getContinuousKillsAchievedEffect(), kills ? CrcString("abilityeffect/streak.aet") : CrcString());
			EXPECT_EQ(d.getContinuousKillsRadius(), kills ? 5.5f : 0.0f);
			EXPECT_EQ(d.getLobbyIcon(), CrcString("icon/lobby.tex"));
			EXPECT_EQ(texts(d.getLobbyDescription()), (std::vector<std::string>{"first line", "second line"}));
			EXPECT_EQ(d.getFictionIcon(), CrcString("icon/fiction.tex"));
			EXPECT_EQ(texts(d.getFictionDescription()), std::vector<std::string>{"once"});
			EXPECT_EQ(DungeonTable::getRows()[1].getName(), CrcString("dungeon/second.dng"));
		}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(DungeonTableTest, theOldVersionsComputeThePlayerLimitAndTheNewOnesKeepIt)
{
	// The kit's configuration names "dungeon/tutorial.dng" a newbie dungeon.
	struct Case
	{
		char const * name;
		int8 type;
		int32 computed;
	};
	// Versions before "0019" ignore the stored 9 and compute the limit: 25 for type 0, 1 for the
	// newbie tutorial, 5 for other type-2 and type-5 rows, and 9 for types 1 and 4. From "0019"
	// on, every row keeps 9.
	Case const cases[] = {
		{"dungeon/towne.dng", 0, 25}, {"dungeon/tutorial.dng", 2, 1}, {"dungeon/crypt.dng", 2, 5},
		{"dungeon/arena.dng", 4, 9}, {"dungeon/duel.dng", 1, 9}, {"dungeon/odd.dng", 5, 5},
	};
	for (char const * const version : {"0016", "0017", "0018", "0019", "0020", "0021"})
	{
		std::vector<Row> rows;
		for (Case const & c : cases)
		{
			Row r = row(c.name, c.type);
			r.playerLimit = 9;
			rows.push_back(r);
		}
		load(version, rows);
		// Comparing as strings works because every tag has four digits.
		bool const stored = std::string(version) >= "0019";
		for (Case const & c : cases)
			EXPECT_EQ(DungeonTable::getDungeonByName(CrcString(c.name)).getPlayerLimit(), stored ? 9 : c.computed) << version << " " << c.name;
	}

	// A "0018" row ending after the purchase item keeps both completion flags.
	Row r = row("dungeon/short.dng", 2);
	// withoutCompletionFlags leaves both fields out of the row, so the reader keeps true for them.
	// The following fullRow still reads its false values, which shows the short row did not shift
	// the next one.
	r.allowKillCompletion = false;
	r.allowFlagCompletion = false;
	r.withoutCompletionFlags = true;
	load("0018", {r, fullRow()});
	EXPECT_TRUE(DungeonTable::getRows()[0].isKillCompletionAllowed());
	EXPECT_TRUE(DungeonTable::getRows()[0].isFlagCompletionAllowed());
	EXPECT_FALSE(DungeonTable::getRows()[1].isKillCompletionAllowed());
}

TEST_F(DungeonTableTest, lookUpsFindTheFirstOfANameAndElseTheDefaultRow)
{
	// Rows read start from the configured default; the default row keeps the built-in 5.
	loadConfiguration("defaultPlayerLimit", 9.0f);
	Row first = row("dungeon/crypt.dng", 2);
	first.displayName = "first";
	Row second = row("dungeon/crypt.dng", 2);
	second.displayName = "second";
	load("0021", {first, second});
	// With two rows of the same name, the look-ups by name and by CRC both give the first row.
	EXPECT_EQ(&DungeonTable::getDungeonByName(CrcString("dungeon/crypt.dng")), &DungeonTable::getRows()[0]);
	EXPECT_EQ(&DungeonTable::getDungeon(Crc::calculate("dungeon/crypt.dng")), &DungeonTable::getRows()[0]);
	// An id of 0 or an unknown CRC gives the default row: empty name, type 2, visible, and limit 5
	// even though the configured default is 9.
	for (uint32 const id : {0u, Crc::calculate("dungeon/nowhere.dng")})
	{
		DungeonTable::Dungeon const & missing = DungeonTable::getDungeon(id);
		EXPECT_TRUE(missing.getName().isEmpty()) << id;
		EXPECT_EQ(missing.getType(), 2);
		EXPECT_TRUE(missing.isVisible());
		EXPECT_EQ(missing.getPlayerLimit(), 5);
	}
	// An unknown name resolves to the same default-row object as id 0.
	EXPECT_EQ(&DungeonTable::getDungeonByName(CrcString("dungeon/nowhere.dng")), &DungeonTable::getDungeon(0));

	// An empty version form empties the table.
	load("0021", {});
	EXPECT_TRUE(DungeonTable::getRows().empty());
	EXPECT_TRUE(DungeonTable::getDungeonByName(CrcString("dungeon/crypt.dng")).getName().isEmpty());
}

TEST_F(DungeonTableTest, thePredicatesOfARow)
{
	// The category "north" recommends level 12.
	Row purchase = row("dungeon/bought.dng", 2, "north");
	purchase.purchaseRequiredCharacterFlag = "flag";
	purchase.purchaseVendorFileName = "vendor/v.vnd";
	purchase.purchaseItemFileName = "item/i.itm";
	Row noFlag = purchase, noVendor = purchase, noItem = purchase;
	noFlag.name = "dungeon/noflag.dng";
	noFlag.purchaseRequiredCharacterFlag.clear();
	noVendor.name = "dungeon/novendor.dng";
	noVendor.purchaseVendorFileName.clear();
	noItem.name = "dungeon/noitem.dng";
	noItem.purchaseItemFileName.clear();
	load("0021", {row("dungeon/towne.dng", 0, "north"), row("dungeon/duel.dng", 1, "north"), row("dungeon/crypt.dng", 2, "north"),
		row("dungeon/deep.dng", 3, "west"), row("dungeon/arena.dng", 4, "north"), row("dungeon/odd.dng", 5, "north"),
		row("a/guildhall_x.dng", 0), row("a/GuildHall.dng", 0), row("dungeon/tutorial.dng", 2), purchase, noFlag, noVendor, noItem});
	struct Case
	{
		char const * name;
		bool towne, pvp, pve, guildHall, newbie, purchaseRequired;
		int32 minimumEntryLevel;
	};
	// Type 0 is towne, types 1 and 4 are player-versus-player, types 2 and 3 are
	// player-versus-environment, and type 5 is none of these. Towne and player-versus-player rows
	// need level 0. Every other row, including type 5, takes its category's level. The guild hall
	// match is case-sensitive: "a/GuildHall.dng" is not one. The empty name gives the default row.
	Case const cases[] = {
		{"dungeon/towne.dng", true, false, false, false, false, false, 0},
		{"dungeon/duel.dng", false, true, false, false, false, false, 0},
		{"dungeon/crypt.dng", false, false, true, false, false, false, 12},
		// An unknown category: the default category's level 1.
		{"dungeon/deep.dng", false, false, true, false, false, false, 1},
		{"dungeon/arena.dng", false, true, false, false, false, false, 0},
		{"dungeon/odd.dng", false, false, false, false, false, false, 12},
		{"a/guildhall_x.dng", true, false, false, true, false, false, 0},
		{"a/GuildHall.dng", true, false, false, false, false, false, 0},
		{"dungeon/tutorial.dng", false, false, true, false, true, false, 1},
		{"dungeon/bought.dng", false, false, true, false, false, true, 12},
		{"dungeon/noflag.dng", false, false, true, false, false, false, 12},
		{"dungeon/novendor.dng", false, false, true, false, false, false, 12},
		{"dungeon/noitem.dng", false, false, true, false, false, false, 12},
		{"", false, false, true, false, false, false, 1},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		DungeonTable::Dungeon const & d = DungeonTable::getDungeonByName(CrcString(c.name));
		EXPECT_EQ(d.getName(), CrcString(c.name));
		EXPECT_EQ(d.isTowne(), c.towne);
		EXPECT_EQ(d.isPvp(), c.pvp);
		EXPECT_EQ(d.isPve(), c.pve);
		EXPECT_EQ(d.isGuildHall(), c.guildHall);
		EXPECT_EQ(d.isNewbieDungeon(), c.newbie);
		EXPECT_EQ(d.isPurchaseRequired(), c.purchaseRequired);
		EXPECT_EQ(d.getMinimumEntryLevel(), c.minimumEntryLevel);
	}
}

TEST_F(DungeonTableTest, thePvpLevelRangeIsTakenAroundThePlayersLevelWithoutOverflow)
{
	// With a join range of 2 and a player at level 10, levels 8 to 12 are accepted. A null player
	// is matched as level 0, so -2 to 2 pass and 3 fails.
	loadConfiguration("joinLevelRange", 2.0f);
	Object player;
	{
		LevelAnswer const level(player, 10);
		for (auto const & [gameLevel, within] : std::vector<std::pair<int32, bool>>{{7, false}, {8, true}, {10, true}, {12, true}, {13, false}})
			EXPECT_EQ(DungeonTable::isWithinPvpLevelRange(gameLevel, &player), within) << gameLevel;
	}
	EXPECT_TRUE(DungeonTable::isWithinPvpLevelRange(-2, nullptr));
	EXPECT_TRUE(DungeonTable::isWithinPvpLevelRange(2, nullptr));
	EXPECT_FALSE(DungeonTable::isWithinPvpLevelRange(3, nullptr));
	int32 const top = std::numeric_limits<int32>::max();
	// At the int32 maximum, top - 2 is still within the range and top - 3 is not. The int32
	// minimum is rejected without the difference overflowing.
	LevelAnswer const level(player, top);
	EXPECT_TRUE(DungeonTable::isWithinPvpLevelRange(top, &player));
	EXPECT_TRUE(DungeonTable::isWithinPvpLevelRange(top - 2, &player));
	EXPECT_FALSE(DungeonTable::isWithinPvpLevelRange(top - 3, &player));
	EXPECT_FALSE(DungeonTable::isWithinPvpLevelRange(std::numeric_limits<int32>::min(), &player));
}

TEST_F(DungeonTableTest, aFileCutInsideARowRaisesAndLeavesThePreviousRows)
{
	load("0021", {row("dungeon/crypt.dng", 2)});
	DungeonTable::Dungeon const * const before = &DungeonTable::getRows()[0];
	DataFileBuilder cut;
	// The row stops after its name and category. Reading it raises FormatErrorException, and the
	// earlier row stays at the same address, so the table was left untouched.
	cut.form("DUNG").form("0021").chunk("DATA").str("dungeon/other.dng").str("north").end().end().end();
	m_kit.writeFile(DungeonTableFiles::cms_dungeonTableName, cut.toIff());
	EXPECT_THROW(ProjectInitializeChain::runEntry(2), FormatErrorException);
	ASSERT_EQ(DungeonTable::getRows().size(), 1u);
	EXPECT_EQ(&DungeonTable::getDungeonByName(CrcString("dungeon/crypt.dng")), before);
}

TEST_F(DungeonTableTest, aMissingFileOrAnUnknownVersionIsFatalAndRemoveEmptiesTheTable)
{
	// The kit holds the starter file.
	m_kit.removeFile(DungeonTableFiles::cms_dungeonTableName);
	EXPECT_FATAL(ProjectInitializeChain::runEntry(2), "[system/dungeon_table.xml] not found");
	load("0021", {row("dungeon/crypt.dng", 2)});
	// "0015" is below the oldest version read, so this is fatal like a missing file.
	m_kit.writeFile(DungeonTableFiles::cms_dungeonTableName, DungeonTableFiles::makeDungeonTable("0015", {}).toIff());
	EXPECT_FATAL(ProjectInitializeChain::runEntry(2), "[system/dungeon_table.xml] unknown version tag 0015, path=[");
	ASSERT_TRUE(DungeonTable::getLocalEventContext());
	// The exit chain empties the rows and drops the event context.
	ExitChain::run();
	EXPECT_TRUE(DungeonTable::getRows().empty());
	EXPECT_FALSE(DungeonTable::getLocalEventContext());
}

// Writes the seeds of the dungeon tables' fuzz target into QM_WRITE_DUNGEON_TABLES_CORPUS: the
// byte that chooses the table (0 categories, 1 dungeons), then the file.
TEST(DungeonTablesFuzzCorpus, writeSeeds)
{
	// Seeds are written only when the variable is set; otherwise the test is skipped.
	char const * const directory = getenv("QM_WRITE_DUNGEON_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_DUNGEON_TABLES_CORPUS not set";

	Row purchase = fullRow();
	Row shortRow = row("dungeon/short.dng", 2);
	shortRow.withoutCompletionFlags = true;
	DataFileBuilder cut;
	cut.form("DUNG").form("0021").chunk("DATA").str("dungeon/other.dng").str("north").end().end().end();
	std::vector<std::pair<std::string, std::string>> seeds{
		{"categories-0011", '\0' + DungeonTableFiles::makeCategoryTable({{"north", "flag", "item/keys/north.itm", 12}, {"south"}}).toIff()},
		{"categories-0011-xml", '\0' + DungeonTableFiles::makeCategoryTable({{"north", "", "", -5}}).toXml()},
		{"categories-empty", '\0' + DungeonTableFiles::makeCategoryTable({}).toIff()},
		{"categories-missing", std::string(1, '\0')},
		{"dungeons-0018-short", '\1' + DungeonTableFiles::makeDungeonTable("0018", {shortRow, purchase}).toIff()},
		{"dungeons-cut", '\1' + cut.toIff()},
		{"dungeons-unknown-version", '\1' + DungeonTableFiles::makeDungeonTable("0015", {purchase}).toIff()},
		{"dungeons-missing", std::string(1, '\1')},
	};
	// One seed per version holds the full row, a towne row and a type-4 row named like a guild
	// hall.
	for (int version = 16; version <= 21; ++version)
	{
		std::string const tag = "00" + std::to_string(version);
		seeds.emplace_back("dungeons-" + tag, '\1' + DungeonTableFiles::makeDungeonTable(tag, {purchase, row("dungeon/towne.dng", 0, "north"), row("a/guildhall.dng", 4)}).toIff());
	}
	seeds.emplace_back("dungeons-0021-xml", '\1' + DungeonTableFiles::makeDungeonTable("0021", {purchase}).toXml());
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
