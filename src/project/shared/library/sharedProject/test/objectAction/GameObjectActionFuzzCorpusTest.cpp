// Writes the seeds of the action-list fuzz target into QM_WRITE_OBJECT_ACTION_LIST_CORPUS:
// lists of every kind's forms as the tests write them, in both encodings, and forms the
// readers refuse.
#include "GameObjectActionTestKit.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

using namespace GameObjectActionTestKit;

// Only writes seed files and checks nothing of the actions themselves; with the variable unset it
// reports as skipped.
TEST(ObjectActionListFuzzCorpus, write)
{
	// getenv returns null when the variable is absent; an empty value still counts as set and is
	// passed on as the directory.
	char const * const directory = getenv("QM_WRITE_OBJECT_ACTION_LIST_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_OBJECT_ACTION_LIST_CORPUS not set";

	// A kind no registry knows, so a list reader has to step over it.
	DataFileBuilder unknownKind;
	unknownKind.form("ZZZZ").chunk("0000").str("anything").end().end();
	// The cash form at its accepted version, but holding only the amount, so the reader runs out
	// before the tracking category.
	DataFileBuilder cutShort;
	cutShort.form("ACOA").chunk("0001").i32(5).end().end();
	// A 1500-character game-event name, longer than the 1022 characters a description keeps.
	DataFileBuilder longName;
	longName.form("IGEO").chunk("0000").str(std::string(1500, 'x')).end().end();

	// The composite, targeted, travel and interface kinds, the deprecated ones among them.
	DataFileBuilder composites;
	// A composite holding a prerequisite list with one level comparison, then an action list with
	// one checkpoint; the chained end calls close the nested forms in order.
	composites.form("COAC").form("0000").form("PRQL").append(GameObjectPrerequisiteTestKit::comparisonForm("LEVP", 5, "greaterEqual")).end()
		.append(list({nameForm("SCPO", "Checkpoint", "met_king")})).end().end();
	// A weighted form whose nested list puts an unregistered kind beside a known one, followed by
	// a chunk of two weights.
	composites.form("WBOA").form("0000").append(list({emptyForm("RETA"), unknownKind})).chunk("WTS ").f32(1.0f, "Weight").f32(2.0f, "Weight").end().end().end();
	DataFileBuilder targeted;
	// Nests the composites' list inside the targeted form, so this seed reaches several levels of
	// forms.
	targeted.form("TOAC").form("0000").chunk("DATA").i32(1, "target type").i32(3, "max targets").f32(7.5f, "range").str("object/a.obt", "obt").end()
		.append(list({composites})).end().end();
	targeted.form("ECTR").chunk("0001").str("abilityeffect/a.aet").i32(0).end().end();
	targeted.form("RCTR").chunk("0001").str("abilityeffect/a.aet").i32(9).i32(2).f32(3.0f).end().end();
	DataFileBuilder travel;
	travel.form("DSOA").form("0000").end().end();
	travel.form("EGOA").chunk("0000").end().end();
	travel.form("EDO2").chunk("0000").str("dungeon/a.dng", "DungeonTemplate").str("", "SpawnLocation").i8(0, "Private").i8(1, "AllowExistingInstance").end().end();
	travel.form("ETOA").chunk("0000").str("dungeon/towne.dng", "DungeonTemplate").str("well", "SpawnLocation").end().end();
	DataFileBuilder interface;
	interface.form("SMSA").chunk("0000").str("hello", "text").end().end();
	interface.form("SSWA").chunk("0001").str("hero", "name").str("", "context").str("", "obt").end().end();
	interface.form("SPVW").chunk("0000").str("gems", "PlatinumVendor").str("north", "DungeonCategory").end().end();
	interface.form("TANS").chunk("0000").str("combat", "Current Tutorial Category").str("move", "Current Tutorial Stage").end().end();
	interface.form("IPCW").chunk("0000").str("").str("").i8(1).end().end();

	// Starts from the prerequisite kit's per-kind list seeds built from the kind cases; the pairs
	// below are appended as a name and the encoded bytes.
	std::vector<std::pair<std::string, std::string>> seeds = GameObjectPrerequisiteTestKit::kindListSeeds("ACTL", makeKindCases());
	seeds.insert(seeds.end(), {
		{"elixir", list({multiplierForm("ASMO", 1.5f), multiplierForm("RSMO", 1.25f), multiplierForm("RAMO", 1.0f), multiplierForm("ALRC", -0.5f, "Reroll Chance")}).toIff()},
		{"unknown-version", list({multiplierForm("AAMO", 2.0f), cashForm(1, "vendor", "0000")}).toIff()},
		{"unknown-kind", list({emptyForm("RETA"), unknownKind, emptyForm("RLOO")}).toIff()},
		{"cut-short", list({cutShort}).toIff()},
		{"long-name", list({longName}).toIff()},
		{"empty", list({}).toIff()},
		{"composite-targeted", list({targeted}).toIff()},
		{"composite-targeted-xml", list({targeted}).toXml()},
		{"travel-interface", list({travel, interface}).toIff()},
	});
	// Receives the path that could not be written when FuzzSeeds::write fails, so the failure
	// message names it.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
