// Validating dungeon templates written by hand against the collision, the dungeon table, the
// zone flags and the pieces' templates: every warning of a case in one table, and a collision
// template holding no collision skipping the checks that need one.
#include "../loot/LootTestKit.h"
#include "../spawning/GameTemplateTestKit.h"
#include "DungeonPieceForms.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEdgePropertyTemplate.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/loot/LootCategoryPropertyTemplate.h"
#include "shared/loot/LootCategoryTable.h"
#include "shared/motion/MotionPropertyTemplate.h"
#include "shared/player/ZoneFlagTable.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"

#include "shared/data/FileResourceExistsValidator.h"
#include "shared/file/FileSystem.h"

#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/CollisionFiles.h"
#include "testSupport/DungeonTableFiles.h"
#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/ItemTemplateFile.h"

#include <functional>
#include <optional>

using namespace GameTemplateTestKit;

namespace DungeonTemplateValidationTestNamespace
{
	using DungeonTemplateFiles::DungeonFile;
	using DungeonTemplateFiles::Piece;

	// The validate helper writes each case's dungeon to this path, and the dungeon table's one row
	// names it, so the table's checkpoint check applies to every case.
	char const * const cs_dungeon = "dungeon/test.dng";
	// Both gates carry a CLSN form, 20 long here and 10 for cs_shortGate. Placed at (0,0) with
	// rotation 0, the long gate spans (-10,0) to (10,0), two corners across room A, and it draws
	// no warning.
	char const * const cs_gatePiece = "object/gate.obt";
	char const * const cs_shortGate = "object/short_gate.obt";
	// A mobile is marked only by its AI_P form, which counts because configurationWithMobileTag
	// makes AI_P the mobile tag.
	char const * const cs_mobilePiece = "object/mobile.obt";
	char const * const cs_wideMobile = "object/wide_mobile.obt";
	// cs_wideMobile refers to this file through its NAME form. With it, the mobile at (5,0) is
	// reported unreachable even though room A contains that point.
	char const * const cs_wideMotion = "property/motion/wide.mpc";
	// The rock has no properties. It is warned of when placed directly, and through
	// cs_rockParent's child it is warned of as "parent -> child".
	char const * const cs_spawnedRock = "object/spawned/rock.obt";
	char const * const cs_rockParent = "object/rock_parent.obt";
	// The camp holds a spawner of the rock and draws no warning when placed alone. As a
	// client-only child of cs_hiddenCampParent, it draws the client-only spawner warning.
	char const * const cs_rockCamp = "object/rock_camp.obt";
	char const * const cs_hiddenCampParent = "object/hidden_camp_parent.obt";
	// The chest has a loot category form but nothing spawns it, so placing it directly draws the
	// non-spawned loot category warning.
	char const * const cs_chest = "object/chest.obt";
	// The expected warnings show that the first list is checked for grants and the third for
	// completions. quest/b.qst is in only one giver's first list and in the other givers' second
	// lists, and it draws no warning.
	char const * const cs_firstGiver = "object/giver.obt";
	char const * const cs_secondGiver = "object/other_giver.obt";
	char const * const cs_groupOnlyGiver = "object/group_giver.obt";

	// Room A (−10..10 on both axes, a corner at the middle of each side) and room B
	// (30..50 × −10..10), their walls facing in.
	DataFileBuilder twoRoomsCollision()
	{
		// Room A's eight corners are listed in order, so the last corner (0,-10) and the first
		// (-10,-10) are neighbours. The short gate at (-5,-10) spans exactly those two corners.
		return CollisionFiles::build({{CollisionFiles::makePolygon({Vector2d(-10.0f, -10.0f), Vector2d(-10.0f, 0.0f), Vector2d(-10.0f, 10.0f), Vector2d(0.0f, 10.0f),
			Vector2d(10.0f, 10.0f), Vector2d(10.0f, 0.0f), Vector2d(10.0f, -10.0f), Vector2d(0.0f, -10.0f)}), CollisionFiles::makeRoom(30.0f, -10.0f, 50.0f, 10.0f)}});
	}

	// One CHLD entry of a template, with clientOnly written as the CLNT byte 1 or 0.
	struct ChildRecord
	{
		std::string objectTemplate;
		bool clientOnly;
	};

	// Builds OBJT > 0003 > PROP from the given property forms and closes PROP. It then appends one
	// CHLD > 0000 form per child, holding CLNT and OBJT chunks, and the last two end calls close
	// 0003 and OBJT.
	std::string templateWithChildren(std::vector<DataFileBuilder> const & properties, std::vector<ChildRecord> const & children)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		for (DataFileBuilder const & property : properties)
			tree.append(property);
		tree.end();
		for (ChildRecord const & child : children)
			tree.form("CHLD").form("0000").chunk("CLNT").i8(child.clientOnly ? 1 : 0).end().chunk("OBJT").str(child.objectTemplate).end().end().end();
		tree.end().end();
		return tree.toIff();
	}

	// The CLSN chunk holds the edge length, 0.5 and the zone flag "gate_open", which is one of the
	// flags written to the ZFLG table in SetUp.
	DataFileBuilder gateForm(float const length)
	{
		DataFileBuilder tree;
		tree.form("CLSN").chunk("0000").f32(length).f32(0.5f).str("gate_open").end().end();
		return tree;
	}

	// A NAME form whose DATA chunk names another file, used to give the wide mobile its motion
	// template.
	DataFileBuilder namedForm(char const * const fileName)
	{
		DataFileBuilder tree;
		tree.form("NAME").chunk("DATA").str(fileName).end().end();
		return tree;
	}

	// The kit's configuration with "AI_P" as the one tag that makes a template a mobile.
	std::string configurationWithMobileTag()
	{
		std::string text = SharedGameKitFiles::makeConfiguration();
		std::string const empty = "<chunk tag=\"RCHP\" />";
		// The replacement happens only if the kit's configuration has the empty RCHP chunk.
		// Without that chunk the text is returned unchanged, and no tag marks a mobile.
		size_t const at = text.find(empty);
		if (at != std::string::npos)
			text.replace(at, empty.size(), "<chunk tag=\"RCHP\"><string value=\"AI_P\" /></chunk>");
		return text;
	}

	// Warns as the engine's validator of missing files would, for every name it is given.
	class MissingFileWarnings : public FileResourceExistsValidator::Implementation
	{
	public:
		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
			// Warns only when the file doesn't exist, in the same words as the flags case's
			// "dungeon/test.dng references missing file appearance/gone.apt".
			WARNING(!FileSystem::exists(fileName, true), ("%s references missing file %s", referencedBy.getString(), fileName.getString()));
		}
	};

	// The rooms, a clean default spawn area and the dungeon table's checkpoint: no warning but
	// those of the case.
	DungeonFile cleanFile()
	{
		DungeonFile file;
		file.collision = twoRoomsCollision();
		// red_a is the dungeon table's checkpoint spawn location. Keeping it here lets the clean
		// case pass the checkpoint check, and every case starts from this file.
		file.spawnLocations = {{"red_a", 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}};
		return file;
	}

	class DungeonTemplateValidationTest : public GameTemplateTest
	{
	protected:
		void SetUp() override
		{
			// The base setup runs first, and the templates, tables and file validator are
			// installed before any data file is written.
			GameTemplateTest::SetUp();
			QuestProviderPropertyTemplate::install();
			CollisionEdgePropertyTemplate::install();
			bindMarker<makeTag("LCAT")>();
			// The default motion file is written before MotionPropertyTemplate::install.
			m_kit.writeFile(MotionPropertyTemplate::cms_defaultFileName, SharedGameKitFiles::makeMotionTemplate());
			MotionPropertyTemplate::install();
			Collision::Quadrant::install();
			SharedGameConfig::install();
			DungeonCategoryTable::install();
			DungeonTable::install();
			ZoneFlagTable::install();
			FileResourceExistsValidator::install(std::make_shared<MissingFileWarnings>());

			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, configurationWithMobileTag());
			m_kit.writeFile(DungeonTableFiles::cms_categoryTableName, DungeonTableFiles::makeCategoryTable({{"north", "", "", 1}}).toIff());
			// The only row of the dungeon table names cs_dungeon, in the "north" category written
			// just above.
			DungeonTableFiles::Row row = DungeonTableFiles::row(cs_dungeon, 2, "north");
			row.checkpointSpawnLocation = "red_a";
			m_kit.writeFile(DungeonTableFiles::cms_dungeonTableName, DungeonTableFiles::makeDungeonTable("0021", {row}).toIff());
			DataFileBuilder flags;
			// "gate_open" and "bridge_down" are the only known flags, so the flags case warns
			// about "no_such_flag" alone.
			flags.form("ZFLG").chunk("0000").str("gate_open").str("bridge_down").end().end();
			m_kit.writeFile(ZoneFlagTable::cms_fileName, flags.toIff());
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			// Only the four named initialize entries are run, each found by its index in the
			// chain. They run after their files are written, so each entry finds its file.
			for (char const * const entry : {"SharedGameConfig", "DungeonCategoryTable", "DungeonTable", "ZoneFlagTable"})
				for (size_t index = 0; index < names.size(); ++index)
					if (names[index] == entry)
						ProjectInitializeChain::runEntry(static_cast<int>(index));

			DataFileBuilder wideMotion;
			wideMotion.form("CMOT").chunk("0001").f32(10.0f).f32(360.0f).f32(12.0f).end().end();
			m_kit.writeFile(cs_wideMotion, wideMotion.toIff());
			m_kit.writeFile(cs_gatePiece, objectTemplateFile({gateForm(20.0f)}));
			m_kit.writeFile(cs_shortGate, objectTemplateFile({gateForm(10.0f)}));
			m_kit.writeFile(cs_mobilePiece, objectTemplateFile({emptyForm("AI_P")}));
			m_kit.writeFile(cs_wideMobile, objectTemplateFile({emptyForm("AI_P"), namedForm(cs_wideMotion)}));
			m_kit.writeFile(cs_spawnedRock, objectTemplateFile({}));
			m_kit.writeFile(cs_rockParent, templateWithChildren({}, {{cs_spawnedRock, false}}));
			m_kit.writeFile(cs_rockCamp, objectTemplateFile({DungeonPieceForms::spawner(true, cs_spawnedRock)}));
			m_kit.writeFile(cs_hiddenCampParent, templateWithChildren({}, {{cs_rockCamp, true}}));
			m_kit.writeFile(cs_chest, objectTemplateFile({emptyForm("LCAT")}));
			m_kit.writeFile(cs_firstGiver, objectTemplateFile({DungeonPieceForms::questGiver({"quest/a.qst", "quest/b.qst"}, {}, {"quest/c.qst"})}));
			m_kit.writeFile(cs_secondGiver, objectTemplateFile({DungeonPieceForms::questGiver({"quest/a.qst"}, {"quest/b.qst"}, {"quest/c.qst"})}));
			m_kit.writeFile(cs_groupOnlyGiver, objectTemplateFile({DungeonPieceForms::questGiver({}, {"quest/b.qst"}, {})}));
			// This appearance file exists, so of the two environment entries in the flags case
			// only appearance/gone.apt is reported.
			m_kit.writeFile("appearance/here.apt", "here");
			// Warnings raised by the setup are discarded, so each test sees only its own.
			takeWarnings();
		}

		void TearDown() override
		{
			// The file validator is removed before the base teardown.
			FileResourceExistsValidator::install(nullptr);
			GameTemplateTest::TearDown();
		}

		std::vector<std::string> validate(DungeonFile const & file)
		{
			m_kit.writeFile(cs_dungeon, DungeonTemplateFiles::makeDungeon(file).toIff());
			std::shared_ptr<DungeonTemplate const> const dungeon = std::make_shared<DungeonTemplate>(CrcString(cs_dungeon));
			// Warnings from loading the dungeon are discarded, so the returned list holds only
			// what validate() reports.
			takeWarnings();
			dungeon->validate();
			return takeWarnings();
		}
	};

	// The loot tables over items of the loot kit, and loot categories on objects.
	class DungeonLootValidationTest : public LootTestKit::LootTest
	{
	protected:
		void SetUp() override
		{
			LootTest::SetUp();
			SpawnerPropertyTemplate::install();
			LootCategoryPropertyTemplate::install();
			LootCategoryTable::install();
			DataFileBuilder categories;
			// The loot category table knows boss, trash and gems. The dungeon's "mystery" category
			// is therefore reported unknown.
			categories.form("LCAT").chunk("0000").str("boss").str("trash").str("gems").end().end();
			m_kit.writeFile(LootCategoryTable::cms_fileName, categories.toIff());
			LootCategoryTable::load();

			// The sword is the only tradable item. Of the two untradable items below, only
			// item/cursed.itm is expected in a warning.
			writeItem("item/sword.itm", "common");
			for (char const * const untradable : {"item/cursed.itm", "item/gold/coins.itm"})
			{
				ItemTemplateFile item;
				item.name = untradable;
				item.tradable = false;
				m_kit.writeFile(untradable, item.tree().toIff());
			}
			LootTestKit::LootTableFile boss;
			boss.lists = {{1.0f, {"item/sword.itm", "item/cursed.itm", "item/gold/coins.itm"}}};
			m_kit.writeFile("loot/boss.ltb", boss.tree().toIff());
			m_kit.writeFile("levelloot/boss.llt", LootTestKit::levelLootTable({{1, "loot/boss.ltb"}}).toIff());

			// Each chest carries one loot category and is spawned by its own camp. The dungeon
			// gives loot for boss but not for gems, so only the gem camp's chain is reported.
			for (std::pair<char const *, char const *> const chest : {std::pair<char const *, char const *>{"object/gem_chest.obt", "gems"}, {"object/boss_chest.obt", "boss"}})
			{
				DataFileBuilder category;
				category.form("LCAT").chunk("0000").str(chest.second).end().end();
				m_kit.writeFile(chest.first, objectTemplateFile({category}));
			}
			m_kit.writeFile("object/gem_camp.obt", objectTemplateFile({DungeonPieceForms::spawner(true, "object/gem_chest.obt")}));
			m_kit.writeFile("object/boss_camp.obt", objectTemplateFile({DungeonPieceForms::spawner(true, "object/boss_chest.obt")}));
			takeWarnings();
		}
	};
}

using namespace DungeonTemplateValidationTestNamespace;

TEST_F(DungeonTemplateValidationTest, eachCheckWarnsInItsOwnWordsAndOnlyOfWhatItFinds)
{
	// A case's change is applied to a fresh cleanFile, and its warnings are compared as a whole
	// list, so their order and count must match.
	struct Case
	{
		char const * name;
		std::function<void (DungeonFile &)> change;
		std::vector<std::string> warnings;
	};
	std::vector<Case> const cases = {
		{"clean", [](DungeonFile &) {}, {}},
		{"spawn areas", [](DungeonFile & file) {
			// With startRadius at 0, the file's own yaw of 401 draws no warning. The next case
			// keeps the clean radius and warns about a yaw of -401.
			file.startRadius = 0.0f;
			file.playerYaw = 401.0f;
			// "north" at x 8, with 4 as its fourth value, overlaps room A's wall at 10. "gate" has
			// 401 as its fifth value and 0 as its fourth, and it draws no warning. "east" is
			// reported for both its yaws, its fifth and sixth values.
			file.spawnLocations = {{"north", 8.0f, 0.0f, 4.0f, 0.0f, 0.0f}, {"gate", 0.0f, 0.0f, 0.0f, 401.0f, 0.0f}, {"east", 0.0f, 0.0f, 0.5f, 401.0f, -401.0f},
				{"red_a", 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}};
			// A team's locations are checked too, and the warning names them as "team|location".
			file.teams = {{"red", {{"red_a", 0.0f, 0.0f, 1.0f, 0.0f, 401.0f}}}};
		}, {"player start area north|north overlaps collision", "player spawn location east|east has bad player yaw", "player spawn location east|east has bad camera yaw",
			"player spawn location red|red_a has bad camera yaw"}},
		{"default spawn area", [](DungeonFile & file) { file.playerYaw = -401.0f; }, {"player spawn location default|default has bad player yaw"}},
		// The checkpoint names only a team's location.
		{"checkpoint", [](DungeonFile & file) { file.spawnLocations.clear(); file.teams = {{"red", {{"red_a", 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}}}}; },
			{"DungeonTable entry for dungeon/test.dng has checkpoint spawn location red_a which does not exist in that dungeon."}},
		// Across the room from corner to corner stands; along one side (the last and the first
		// corner are neighbours too), or off every corner, does not.
		{"gates", [](DungeonFile & file) {
			// The first gate spans corners across room A. The rotated short gate at (-10,5) and
			// the other short gate each lie along one side, and the gate at (0,30) touches no
			// corner.
			file.pieces = {{cs_gatePiece, 0.0f, 0.0f, 0}, {cs_shortGate, -10.0f, 5.0f, 1}, {cs_shortGate, -5.0f, -10.0f, 0}, {cs_gatePiece, 0.0f, 30.0f, 0}};
		}, {"Dungeon dungeon/test.dng contains object template object/short_gate.obt with an invalid collision edge between (-10.000000, 10.000000) and (-10.000000, 0.000000)",
			"Dungeon dungeon/test.dng contains object template object/short_gate.obt with an invalid collision edge between (-10.000000, -10.000000) and (0.000000, -10.000000)",
			"Dungeon dungeon/test.dng contains object template object/gate.obt with an invalid collision edge between (-10.000000, 30.000000) and (10.000000, 30.000000)"}},
		// Room B is reached only from the team's location there; outside both rooms nothing
		// reaches; a wide mobile does not fit through the room.
		{"mobiles", [](DungeonFile & file) {
			// The team location at (40,0) lies in room B and makes the mobile at (45,5). The one
			// at (3,3) is reached from red_a in room A, and (20,0) lies between the rooms.
			file.teams = {{"blue", {{"blue_a", 40.0f, 0.0f, 1.0f, 0.0f, 0.0f}}}};
			file.pieces = {{cs_mobilePiece, 3.0f, 3.0f, 0}, {cs_mobilePiece, 45.0f, 5.0f, 0}, {cs_mobilePiece, 20.0f, 0.0f, 0}, {cs_wideMobile, 5.0f, 0.0f, 0}};
		}, {"Dungeon dungeon/test.dng contains piece {object/mobile.obt @ <20.000000, 0.000000>} with mobile object/mobile.obt which spawns at an unreachable location",
			"Dungeon dungeon/test.dng contains piece {object/wide_mobile.obt @ <5.000000, 0.000000>} with mobile object/wide_mobile.obt which spawns at an unreachable location"}},
		{"spawned objects", [](DungeonFile & file) {
			// All five pieces stand at the origin. Each warning names a template alone, or a
			// "parent -> child" chain when the reference comes through a child.
			file.pieces = {{cs_spawnedRock, 0.0f, 0.0f, 0}, {cs_rockParent, 0.0f, 0.0f, 0}, {cs_rockCamp, 0.0f, 0.0f, 0}, {cs_hiddenCampParent, 0.0f, 0.0f, 0}, {cs_chest, 0.0f, 0.0f, 0}};
		}, {"Dungeon template 'dungeon/test.dng' references spawned object 'object/spawned/rock.obt'",
			"Dungeon template 'dungeon/test.dng' references spawned object 'object/rock_parent.obt -> object/spawned/rock.obt'",
			"Dungeon template 'dungeon/test.dng' references client only spawner 'object/hidden_camp_parent.obt -> object/rock_camp.obt'",
			"Dungeon template 'dungeon/test.dng' references non-spawned object with loot category property 'object/chest.obt'"}},
		{"flags and scenery", [](DungeonFile & file) {
			file.zoneFlags = std::vector<std::string>{"gate_open", "no_such_flag"};
			file.environment = std::vector<DungeonTemplateFiles::Environment>{{"appearance/here.apt"}, {"appearance/gone.apt"}};
		}, {"'dungeon/test.dng' specifies unknown zone flag 'no_such_flag'",
			"dungeon/test.dng references missing file appearance/gone.apt"}},
		// Offered groups are not counted.
		{"quests", [](DungeonFile & file) {
			// quest/a.qst is granted, and quest/c.qst completed, by both of the first two givers.
			// Each of these warnings is followed by one warning per giver's template.
			file.pieces = {{cs_firstGiver, 0.0f, 0.0f, 0}, {cs_secondGiver, 1.0f, 0.0f, 0}, {cs_groupOnlyGiver, 2.0f, 0.0f, 0}};
		}, {"In dungeon dungeon/test.dng, quest quest/a.qst is granted by multiple objects:", "object/giver.obt", "object/other_giver.obt",
			"In dungeon dungeon/test.dng, quest quest/c.qst is completed by multiple objects:", "object/giver.obt", "object/other_giver.obt"}},
		{"no light", [](DungeonFile & file) { file.light[0] = 0.0f; file.light[1] = 0.0f; file.light[2] = 0.0f; },
			{"Dungeon dungeon/test.dng specifies player light with light intensity (0.000000) <= 0"}},
		{"negative light", [](DungeonFile & file) { file.light[0] = -1.0f; file.light[1] = -1.0f; file.light[2] = -1.0f; },
			{"Dungeon dungeon/test.dng specifies player light with light intensity (-1.000000) <= 0", "Dungeon dungeon/test.dng specifies player light with max light radius (-1.000000) < 0",
				"Dungeon dungeon/test.dng specifies player light with fade light radius (-1.000000) < 0"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		// A fresh file for each case, so one case's change never leaks into the next.
		DungeonFile file = cleanFile();
		c.change(file);
		EXPECT_EQ(validate(file), c.warnings);
	}
}

// A collision template that holds no collision skips the checks that need one, whatever the
// pieces and spawn locations; the rest still run.
TEST_F(DungeonTemplateValidationTest, withoutACollisionTheChecksThatNeedOneAreSkipped)
{
	DungeonFile file = cleanFile();
	// "COLT" > "0000" holding nothing.
	file.collision = DataFileBuilder();
	// None of this yaw, the overlapping "north" area, the stray gate and the unreachable mobile is
	// reported below. Only the chest and the light warnings remain.
	file.playerYaw = 401.0f;
	file.spawnLocations = {{"north", 8.0f, 0.0f, 4.0f, 0.0f, 0.0f}};
	file.pieces = {{cs_gatePiece, 0.0f, 30.0f, 0}, {cs_mobilePiece, 20.0f, 0.0f, 0}, {cs_chest, 0.0f, 0.0f, 0}};
	// With only the first light value at 0, the warning reports intensity 0, so that value is the
	// light intensity.
	file.light[0] = 0.0f;
	// The file is written and loaded here only to check its collision state. validate() writes the
	// same file again and loads a fresh template.
	m_kit.writeFile(cs_dungeon, DungeonTemplateFiles::makeDungeon(file).toIff());
	std::shared_ptr<DungeonTemplate const> const dungeon = std::make_shared<DungeonTemplate>(CrcString(cs_dungeon));
	ASSERT_TRUE(dungeon->getCollisionTemplate());
	ASSERT_FALSE(dungeon->getCollision());
	EXPECT_EQ(validate(file), (std::vector<std::string>{"Dungeon template 'dungeon/test.dng' references non-spawned object with loot category property 'object/chest.obt'",
		"Dungeon dungeon/test.dng specifies player light with light intensity (0.000000) <= 0"}));
}

// Spawned chests whose loot category the dungeon lacks; each category checked against the
// table, its level loot table against the files, and the items its loot tables can drop.
TEST_F(DungeonLootValidationTest, lootCategoriesAreKnownAndTheirTablesDropNoItemThatCannotBeTradedButVirtualOnes)
{
	DungeonFile file;
	file.collision = DataFileBuilder();
	file.pieces = {{"object/gem_camp.obt", 0.0f, 0.0f, 0}, {"object/boss_camp.obt", 0.0f, 0.0f, 0}};
	// "boss" is known and its table exists, "mystery" is unknown, and "trash" is known but names a
	// level loot table that doesn't exist.
	file.lootCategories = {{"boss", "levelloot/boss.llt"}, {"mystery", ""}, {"trash", "levelloot/gone.llt"}};
	m_kit.writeFile("dungeon/loot.dng", DungeonTemplateFiles::makeDungeon(file).toIff());
	std::shared_ptr<DungeonTemplate const> const dungeon = std::make_shared<DungeonTemplate>(CrcString("dungeon/loot.dng"));
	takeWarnings();
	dungeon->validate();
	// The virtual coins and the tradable sword pass; the missing table is fetched anyway, as
	// its list's default.
	EXPECT_EQ(takeWarnings(), (std::vector<std::string>{
		"Dungeon template 'dungeon/loot.dng' does not specify loot for category 'gems' used by 'object/gem_camp.obt -> object/gem_chest.obt'",
		"dungeon/loot.dng: dungeon has loot category boss which contains loot table loot/boss.ltb, which contains untradable nonvirtual item item/cursed.itm",
		"'dungeon/loot.dng' specifies unknown loot category: 'mystery'",
		"dungeon/loot.dng loot category trash missing levelloottable 'levelloot/gone.llt'",
		"LevelLootTableList::fetch: file resource <null> specifies file resource levelloot/gone.llt which does not exist, fetching default file resource levelloot/default.llt"}));
}
