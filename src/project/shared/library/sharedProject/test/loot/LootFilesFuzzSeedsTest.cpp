// Writes the seeds of the loot files' fuzz target into QM_WRITE_LOOT_FILES_CORPUS: the byte
// that chooses the file (0 a loot table, 1 a level loot table, 2 an item pack, 3 the loot
// category table, 4 the deferred loot table), then the file.
#include "LootTestKit.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

using namespace LootTestKit;

TEST(LootFilesFuzzCorpus, writeSeeds)
{
	// Without the environment variable the test is skipped, so normal runs write nothing.
	char const * const directory = getenv("QM_WRITE_LOOT_FILES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_LOOT_FILES_CORPUS not set";
	// A NaN weight, used in the table's third list.
	float const nan = std::numeric_limits<float>::quiet_NaN();
	LootTableFile table;
	// The lists include an empty list and a repeated item name.
	table.lists = {{0.5f, {"item/default.itm", "item/platinum/gem.itm", "item/default.itm"}}, {1.5f, {}}, {nan, {"item/missing.itm"}}};
	LootTableFile older;
	older.version = "0000";
	// A "0000" table with a negative weight, written with toIff2 in the seeds below.
	older.lists = {{-0.25f, {"item/default.itm"}}};
	LootTableFile effect;
	effect.removeEffect = "abilityeffect/system/death.aet";
	// An empty name in an item list, which the editor's trip must keep.
	LootTableFile emptyName;
	emptyName.lists = {{0.5f, {"", "item/default.itm"}}};
	LootTableFile later;
	// Version tag "0002", the seed named unknown-version.
	later.version = "0002";

	DataFileBuilder pack;
	// An "0004" item pack, used as both IFF and XML seeds, and an "0000" one below; the values are
	// written unlabelled.
	pack.form("IPAK").form("0004").chunk("DATA").i32(10).i32(1).i32(2).i8(1).i8(0).end().chunk("ILST").i32(2)
		.f32(0.5f).str("item/default.itm").str("levelloot/default.llt").i8(1).i8(0).f32(1.0f).str("").str("").i8(0).i8(1).end().end().end();
	DataFileBuilder oldPack;
	oldPack.form("IPAK").form("0000").chunk("DATA").i32(1).i32(2).i32(3).end().chunk("ILST").i32(1).f32(2.0f).str("item/default.itm").end().end().end();
	DataFileBuilder categories;
	categories.form("LCAT").chunk("0000").str("boss").str("trash").str("boss").end().end();
	DataFileBuilder deferred;
	// A "0004" deferred table covering every part: an item whose template is missing, a slot with
	// an empty default and a rarity, and cash with an empty default and one tier.
	deferred.form("DLOO").form("0004").chunk("DATA").i8(1).i8(1).f32(1.0f).f32(2.0f).f32(3.0f).f32(4.0f).f32(5.0f).end()
		.chunk("ITEM").str("item/default.itm").str("object/missing.obt").str("").str("grant").end()
		.form("SLOT").chunk("DATA").str("head").end().chunk("DFLT").end().chunk("RARE").str("rare").str("").str("").str("g").end().end()
		.form("CASH").chunk("DFLT").end().chunk("DATA").i32(100).end().end().end().end();
	DataFileBuilder deferredOld;
	deferredOld.form("DLOO").form("0002").chunk("DATA").i8(0).end().end().end();

	// Each seed is the selector character prepended to the file's bytes. "loottable-missing" is
	// the selector alone, with no file after it.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"loottable-0001", '\0' + table.tree().toIff()},
		{"loottable-0001-xml", '\0' + table.tree().toXml()},
		{"loottable-0000-negative", '\0' + older.tree().toIff2()},
		{"loottable-effect", '\0' + effect.tree().toIff()},
		{"loottable-empty-name", '\0' + emptyName.tree().toIff()},
		{"loottable-unknown-version", '\0' + later.tree().toIff()},
		{"loottable-missing", std::string(1, '\0')},
		{"levelloot-unsorted", '\1' + levelLootTable({{20, "loot/default.ltb"}, {-3, "loot/missing.ltb"}, {20, "loot/other.ltb"}}).toIff()},
		{"levelloot-empty-xml", '\1' + levelLootTable({}).toXml()},
		{"levelloot-unknown-version", '\1' + levelLootTable({{1, "loot/default.ltb"}}, "0001").toIff()},
		{"itempack-0004", '\2' + pack.toIff()},
		{"itempack-0004-xml", '\2' + pack.toXml()},
		{"itempack-0000", '\2' + oldPack.toIff()},
		{"lootcategories", '\3' + categories.toIff()},
		{"lootcategories-xml", '\3' + categories.toXml()},
		{"deferred-0004", '\4' + deferred.toIff()},
		{"deferred-0002-disabled", '\4' + deferredOld.toIff()},
	};
	std::string failedPath;
	// On failure, failedPath holds the path that could not be written, and it is printed with the
	// failure.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
